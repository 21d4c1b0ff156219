// The search result window: its grid, re-ordering on a title click and taking a row.
#include "mainwindow/uListaAdresatow.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace velkora;

namespace {

WynikSzukania wynik(qint64 id, const char* adresat, const char* miasto)
{
    WynikSzukania w;
    w.ID = id;
    w.Adresat = QString::fromUtf8(adresat);
    w.Miasto = QString::fromUtf8(miasto);
    return w;
}

// Fixture: a result window over two rows whose reorder callback logs each requested column and
// answers a fixed three-row list, so a test can see which order was asked for and where each ID
// landed.
class ListaAdresatow : public ::testing::Test {
protected:
    // The window opens on IDs 1 and 2. After any reorder it always holds IDs 2, 3, 1, so ID 1
    // moves from row 0 to row 2.
    TfListaAdresatow okno{"Lista",
                          {wynik(1, "Alfa", "Radom"), wynik(2, "Beta", "Łódź")},
                          [this](std::optional<KolumnaWyniku> k) {
                              // Logs the requested column. The test below expects std::nullopt
                              // after the search-everywhere button and reads it as the order by
                              // Adresat.
                              porzadki.push_back(k);
                              return QList<WynikSzukania>{wynik(2, "Beta", "Łódź"),
                                                          wynik(3, "Gamma", "Radom"),
                                                          wynik(1, "Alfa", "Radom")};
                          }};
    std::vector<std::optional<KolumnaWyniku>> porzadki;
};

TEST_F(ListaAdresatow, GridColumns)
{
    const QStringList tytuly = {
        "Adresat", QString::fromUtf8("Miejscowość"), "Ulica", "Nr", "Nazwa grupy", "Rachunek",
        "Bank"};
    // Pixel widths, in the same column order as the titles above.
    const int szerokosci[] = {240, 160, 146, 48, 120, 186, 176};
    ASSERT_EQ(okno.model().columnCount(), tytuly.size());
    for (int k = 0; k < tytuly.size(); ++k) {
        EXPECT_EQ(okno.model().headerData(k, Qt::Horizontal).toString(), tytuly[k]);
        EXPECT_EQ(okno.model().headerData(k, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                  int(Qt::AlignCenter));
        EXPECT_EQ(okno.DBGrid1->columnWidth(k), szerokosci[k]);
    }
    // Row 1, column 1 is the town of ID 2, which checks that the non-ASCII letters reach the model
    // unchanged.
    EXPECT_EQ(okno.model().index(1, 1).data().toString(), QString::fromUtf8("Łódź"));
    EXPECT_EQ(okno.minimumSize(), QSize(320, 240));
}

TEST_F(ListaAdresatow, TitleClickOrdersByThatColumnAndKeepsTheRow)
{
    okno.show();
    // Before any reorder, row 0 holds ID 1.
    okno.DBGrid1->setCurrentIndex(okno.model().index(0, 0)); // ID 1
    // Emits the header's signal directly instead of simulating a mouse click. Section 1 is
    // Miejscowość, which must map to KolumnaWyniku::Miasto.
    okno.DBGrid1->horizontalHeader()->sectionClicked(1);
    ASSERT_EQ(porzadki.size(), 1u);
    EXPECT_EQ(porzadki[0], KolumnaWyniku::Miasto);
    EXPECT_EQ(okno.model().rowCount(), 3);
    // In the reordered list ID 1 is third. Row 2 shows that the window finds the selected ID again
    // instead of keeping row 0.
    EXPECT_EQ(okno.DBGrid1->currentIndex().row(), 2) << "the row of ID 1 again";

    okno.b_SzukajWszedzie->click();
    EXPECT_EQ(porzadki.back(), std::nullopt) << "ordered by Adresat";
}

TEST_F(ListaAdresatow, EnterTakesTheRowEscTakesNothing)
{
    okno.show();
    // Row 1 holds ID 2, which Enter must hand back through wybrany().
    okno.DBGrid1->setCurrentIndex(okno.model().index(1, 0));
    QTest::keyClick(okno.DBGrid1, Qt::Key_Return);
    ASSERT_TRUE(okno.wybrany());
    EXPECT_EQ(okno.wybrany()->ID, 2);
    EXPECT_EQ(okno.result(), QDialog::Accepted);

    // An empty callback is enough here, since Escape never asks for a reorder.
    TfListaAdresatow inne("Lista", {wynik(1, "Alfa", "Radom")}, {});
    inne.show();
    QTest::keyClick(inne.DBGrid1, Qt::Key_Escape);
    EXPECT_FALSE(inne.wybrany());
    EXPECT_EQ(inne.result(), QDialog::Rejected);
}

} // namespace
