// The transfer summary and the sent-mail reports in the main window, on real tables: the menu
// "Raport" in its place, INS adding the current addressee to the summary when the panel shows
// it, the summary printed as one PDF, and both reports opening on the current records.
#include "OknoZDanymi.h"
#include "baza/Rejestr.h"
#include "dispatch/PanelKsiazki.h"
#include "dispatch/uRaport.h"
#include "dispatch/uTemp.h"
#include "Poppler.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace velkora;
using namespace velkora::ksiazka;

namespace {

// Short form for UTF-8 literals in the expectations.
QString u(const char* t)
{
    return QString::fromUtf8(t);
}

class ZestawienieWOknie : public OknoZDanymi {
protected:
    void SetUp() override
    {
        // Set before the base SetUp and removed in TearDown, so each test's PDFs go to its own
        // temporary folder.
        qputenv("VELKORA_PDF_DIR", pdf.path().toUtf8());
        OknoZDanymi::SetUp();
        // Gives addressee abc and the sender the same account number in the tables before the
        // window reloads them.
        for (auto [tabela, id] : {std::pair{"adresat", abc}, std::pair{"nadawca", nadawca}}) {
            QSqlQuery q(dane.db());
            ASSERT_TRUE(q.prepare(QStringLiteral("UPDATE %1 SET Rachunek = ? WHERE ID = ?")
                                      .arg(QLatin1String(tabela))));
            q.addBindValue(QStringLiteral("11 2222 3333 4444 5555 6666 7777"));
            q.addBindValue(id);
            ASSERT_TRUE(q.exec());
        }
        // Senders are reloaded and one is picked, then the group and addressee abc. This makes
        // both records current, and the window is activated so key clicks reach it.
        okno.WczytajNadawce();
        wybierzLinie(nadawca);
        wybierzGrupe("Lubelskie");
        wybierzLinie(abc);
        okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    }
    void TearDown() override { qunsetenv("VELKORA_PDF_DIR"); }
    PanelKsiazki& panel() { return *okno.PanelKsiazki; }

    QTemporaryDir pdf;
};

TEST_F(ZestawienieWOknie, RaportMenuStandsBeforeHelp)
{
    QStringList menu;
    for (QAction* a : okno.menuBar()->actions())
        menu << a->text();
    EXPECT_EQ(menu, (QStringList{u("Włącz"), u("Książka nadawcza"), u("Lista druków"), "Raport",
                                 "Pomoc", "O programie", u("&Zakończ")}));
    QStringList pozycje;
    for (QAction* a : okno.mRaport->actions())
        pozycje << a->text();
    EXPECT_EQ(pozycje, (QStringList{u("Pokaż korespondencję wysłaną do aktualnego adresata"),
                                    u("Pokaż korespondencję wysłaną przez aktualnego nadawcę")}));
}

TEST_F(ZestawienieWOknie, InsAddsToTheSummaryWhichPrintsAsOnePdf)
{
    // RadioButton2 and the amount 100 are set before INS, which goes to the focused addressee
    // list.
    panel().RadioButton2->click();
    panel().Edit5->setText("100");
    okno.Lista_adresatow->setFocus();
    QTest::keyClick(okno.Lista_adresatow, Qt::Key_Insert);
    // The summary gets one row for the addressee, and the book itself stays empty.
    ASSERT_EQ(panel().zestawienie().liczba(), 1) << qPrintable(komunikaty.teksty().join('|'));
    EXPECT_EQ(panel().zestawienie().wiersz(1)[zOdbiorca], "ABC");
    EXPECT_TRUE(panel().ksiazka().pusta());

    // The printed book's date question: "&Z datą" puts the chosen date on the sheet.
    dialogi.potem<TfTemp>([](TfTemp& t) {
        EXPECT_EQ(t.windowTitle(), u("Wprowadź datę ..."));
        t.DateEdit1->setDate(QDate(2024, 4, 2));
        t.BitBtn2->click();
    });
    // Printing the summary leaves exactly one PDF in the folder and no messages. The date chosen
    // in the dialog appears in the text only when poppler can read it.
    panel().SpeedButton[3]->click();
    const QStringList pliki = QDir(pdf.path()).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(pliki.size(), 1);
    EXPECT_TRUE(komunikaty.teksty().isEmpty());
    if (poppler::dostepny()) {
        EXPECT_TRUE(poppler::tekst(QDir(pdf.path()).filePath(pliki[0])).contains("02.04.2024"));
    }
}

TEST_F(ZestawienieWOknie, ReportsOpenOnTheCurrentRecords)
{
    const QDateTime kiedy(QDate(2024, 3, 5), QTime(10, 0));
    // One book entry links abc and the sender, dated 5 March 2024, so each report shows one row.
    ASSERT_TRUE(baza::dodajWpis(okno.polaczenie().db(),
                                {0, abc, nadawca, kiedy, "Przelew", "100,00", "Faktura 1"}));
    // Each TfRaport script is queued before the trigger that opens that report. The first checks
    // the title, the row, each header, and each column width against kKolumnyRaportu.
    dialogi.potem<TfRaport>([](TfRaport& r) {
        EXPECT_EQ(r.windowTitle(), u("Wysłane do: Zięba ABC"));
        EXPECT_EQ(r.DBGrid1->model()->rowCount(), 1);
        EXPECT_EQ(r.DBGrid1->model()->index(0, 0).data().toString(), "05.03.2024");
        EXPECT_EQ(r.DBGrid1->model()->index(0, 1).data().toString(), u("Urząd"));
        EXPECT_EQ(r.BitBtn1->text(), u("Powrót <Esc>"));
        QStringList naglowki;
        for (int k = 0; k < r.DBGrid1->model()->columnCount(); ++k) {
            naglowki << r.DBGrid1->model()->headerData(k, Qt::Horizontal).toString();
            EXPECT_EQ(r.DBGrid1->columnWidth(k), kKolumnyRaportu[k].szerokosc);
        }
        EXPECT_EQ(naglowki, (QStringList{"Data", "Nazwa", "Adres", "Poczta", "Zdarzenie",
                                         "Kwota", "Uwagi"}));
        EXPECT_GE(r.minimumWidth(), 644);
    });
    okno.mAdresat->trigger();
    // The sender report lists the addressee's name in the Nazwa column.
    dialogi.potem<TfRaport>([](TfRaport& r) {
        EXPECT_EQ(r.windowTitle(), u("Wysłane przez: Urząd"));
        EXPECT_EQ(r.DBGrid1->model()->index(0, 1).data().toString(), u("ABC Zięba"));
    });
    okno.mNadawca->trigger();
    // The book's popup item is the addressee report.
    dialogi.potem<TfRaport>([](TfRaport& r) { EXPECT_EQ(r.DBGrid1->model()->rowCount(), 1); });
    panel().mHistoria->trigger();
}

} // namespace
