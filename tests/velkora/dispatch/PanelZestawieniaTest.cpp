// The panel in summary mode: the switch and back, the shared buttons acting on the summary
// (the book left alone), the row editor in summary mode, the print and report hand-offs, and
// the print's printer, confirmation and copies on a real PDF.
#include "dispatch/PanelKsiazki.h"

#include "Poppler.h"
#include "DialogiSkrypt.h"
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "Pomocnicze.h"
#include "dispatch/DrukZestawienia.h"
#include "dispatch/SasiedztwoKsiazki.h"
#include "dispatch/uEdycjaKsiazki.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace velkora::ksiazka;
using core::Odpowiedz;

namespace {

QString u(const char* t)
{
    return QString::fromUtf8(t);
}

const QString kRachunek = QStringLiteral("12345678901234567890123456");

// Stub that records the number of transfers in each printed summary and counts requests for the
// addressee history.
struct Sasiedztwo : SasiedztwoKsiazki {
    // The payee column shows card field 1 when it is not empty and field 0 otherwise; the account
    // number is the card's last field.
    AdresatKsiazki biezacy{{"Jan Nowak", "ACME", "ul. Polna 1", "00-001 Warszawa", "", "Bank",
                            kRachunek},
                           15};
    QList<int> drukowane; // transfers in each printed summary
    int historie = 0;
    AdresatKsiazki biezacyAdresat() const override { return biezacy; }
    void WczytajDaneAdresatazSG(qint64) override {}
    void DrukujZestawieniePrzelewow(const Zestawienie& z) override { drukowane << z.liczba(); }
    void mAdresatClick() override { ++historie; }
};

class PanelZestawienia : public ::testing::Test {
protected:
    // start() runs here, so every test begins with a started panel that shows the book.
    void SetUp() override
    {
        panel.resize(900, 400);
        panel.show();
        panel.start();
    }
    QTableWidget* siatka() { return panel.ZestawieniePrzelewow_SG; }
    QString komorka(int r, int k)
    {
        return siatka()->item(r - 1, k) ? siatka()->item(r - 1, k)->text() : QString();
    }
    QString naglowek() { return siatka()->horizontalHeaderItem(zOdbiorca)->text(); }
    // Sets the amount field and clicks add. In summary mode this adds a transfer; in book mode it
    // adds a book row.
    void dodaj(const QString& kwota)
    {
        panel.Edit5->setText(kwota);
        panel.SpeedButton[0]->click();
    }

    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    Sasiedztwo sasiedztwo;
    PanelKsiazki panel{sasiedztwo};
};

// The summary grid is prepared even before the switch: a separator row and a sum row. Column
// widths are 40% and 17% of the viewport, within one pixel.
TEST_F(PanelZestawienia, SwitchingShowsTheSummaryAndBackKeepsBoth)
{
    EXPECT_TRUE(panel.RadioButton2->isEnabled());
    EXPECT_EQ(naglowek(), "Odbiorca");
    EXPECT_EQ(siatka()->rowCount(), 2); // separator and sum row
    panel.RadioButton2->click();
    EXPECT_TRUE(panel.trybZestawienia());
    EXPECT_EQ(panel.Label7->text(), u("ZESTAWIENIE PRZELEWÓW"));
    EXPECT_TRUE(panel.RadioButton2->font().bold());
    EXPECT_FALSE(panel.RadioButton1->font().bold());
    EXPECT_TRUE(siatka()->isVisible());
    EXPECT_FALSE(panel.KsiazkaNadawcza_SG->isVisible());
    EXPECT_FALSE(panel.Edit4->isEnabled());
    EXPECT_FALSE(panel.Label37->isEnabled());
    EXPECT_EQ(panel.Label38->text(), "Kwota ......................");
    const QStringList podpowiedzi = {u("Dodaj do Zestawienia Przelewów"),
                                     u("Usuń z Zestawienia Przelewów"),
                                     u("Usuń wszystko z Zestawienia Przelewów"),
                                     u("Drukowanie Zestawienia Przelewów")};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(panel.SpeedButton[i]->toolTip(), podpowiedzi[i]);
    for (int i = 4; i < 7; ++i)
        EXPECT_FALSE(panel.SpeedButton[i]->isVisible());
    const int szerokosc = siatka()->viewport()->width();
    EXPECT_NEAR(siatka()->columnWidth(zOdbiorca), szerokosc * 0.40, 1);
    EXPECT_NEAR(siatka()->columnWidth(zKwota), szerokosc * 0.17, 1);

    // A transfer added in summary mode leaves the book empty. The book row added after switching
    // back leaves the summary at one transfer.
    dodaj("12,5");
    EXPECT_EQ(panel.ksiazka().liczba(), 0); // the book is not touched
    panel.RadioButton1->click();
    EXPECT_TRUE(panel.Edit4->isEnabled());
    EXPECT_TRUE(panel.SpeedButton[6]->isVisible());
    EXPECT_EQ(panel.SpeedButton[0]->toolTip(), u("Dodaj do Książki Nadawczej"));
    dodaj("3");
    EXPECT_EQ(panel.ksiazka().liczba(), 1);
    EXPECT_EQ(panel.zestawienie().liczba(), 1);
    // Switching back shows the same transfer under the plain header.
    panel.RadioButton2->click();
    EXPECT_EQ(naglowek(), "Odbiorca");
    EXPECT_EQ(komorka(1, zKwota), "12,50");
}

// Transfers of 100 and 50,50 give "150,50" in the sum row, below the "==========" separator. The
// second payee falls back to field 0 because field 1 was cleared.
TEST_F(PanelZestawienia, ButtonsActOnTheSummary)
{
    panel.RadioButton2->click();
    dodaj("100");
    sasiedztwo.biezacy.karta[1] = "";
    dodaj("50,5");
    EXPECT_EQ(naglowek(), "Odbiorca : 2");
    ASSERT_EQ(siatka()->rowCount(), 4);
    EXPECT_EQ(komorka(1, zOdbiorca), "ACME");
    EXPECT_EQ(komorka(2, zOdbiorca), "Jan Nowak");
    EXPECT_EQ(komorka(2, zKwota), "50,50");
    EXPECT_EQ(komorka(3, zKwota), "==========");
    EXPECT_EQ(komorka(4, zRachunek), "SUMA :");
    EXPECT_EQ(komorka(4, zKwota), "150,50");
    EXPECT_EQ(siatka()->currentRow(), 1); // the new transfer

    // A zero amount (INS in the list): refused, the focus on Edit5.
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    panel.Edit5->setText("0");
    panel.DodajDoKsiazkiNadawczej();
    EXPECT_EQ(msg.teksty(), QStringList{u("Niepoprawna wartość w polu: \"Kwota\"")});
    EXPECT_TRUE(panel.Edit5->hasFocus());
    EXPECT_EQ(panel.zestawienie().liczba(), 2);

    // The Delete key belongs to the book grid only.
    siatka()->setFocus();
    QTest::keyClick(siatka(), Qt::Key_Delete);
    EXPECT_EQ(panel.zestawienie().liczba(), 2);

    // Deleting the first transfer leaves 50,50 both in row 1 and in the sum, which moves up to row
    // 3.
    siatka()->setCurrentCell(0, 0);
    msg.odpowiedz(Odpowiedz::Tak);
    panel.SpeedButton[1]->click();
    EXPECT_EQ(naglowek(), "Odbiorca : 1");
    EXPECT_EQ(komorka(1, zKwota), "50,50");
    EXPECT_EQ(komorka(3, zKwota), "50,50");

    // The print button hands the summary to the neighbourhood; here it holds 1 transfer.
    panel.SpeedButton[3]->click();
    EXPECT_EQ(sasiedztwo.drukowane, QList<int>{1});

    // Clearing everything leaves only the separator and sum rows, with "0,00" in the sum.
    msg.odpowiedz(Odpowiedz::Tak);
    panel.SpeedButton[2]->click();
    EXPECT_EQ(naglowek(), "Odbiorca : 0");
    EXPECT_EQ(siatka()->rowCount(), 2);
    EXPECT_EQ(komorka(2, zKwota), "0,00");
}

TEST_F(PanelZestawienia, DoubleClickEditsTheRowAndRefusesAnAmountThatIsNoNumber)
{
    DialogiSkrypt okna;
    panel.RadioButton2->click();
    panel.SpeedButton[3]->click(); // empty summary: still handed over
    siatka()->setCurrentCell(0, 0);
    panel.ZestawieniePrzelewow_SGDblClick(); // no transfers: no window
    dodaj("100");
    dodaj("20");
    siatka()->setCurrentCell(1, 0);

    // In summary mode the editor relabels the first three fields and disables the rest. "dwa"
    // keeps the dialog open with a message, and 30 then replaces 20, so the sum becomes 100 + 30 =
    // 130,00.
    okna.potem<TfEdycjaKsiazki>([&](TfEdycjaKsiazki& e) {
        EXPECT_EQ(e.windowTitle(), u("Poprawka do Zestawienia przelewów ..."));
        auto* f = e.findChild<QFormLayout*>();
        const auto etykieta = [f](QWidget* w) {
            return qobject_cast<QLabel*>(f->labelForField(w))->text();
        };
        EXPECT_EQ(etykieta(e.Edit1), "Odbiorca");
        EXPECT_EQ(etykieta(e.Edit2), "Nr rachunku");
        EXPECT_EQ(etykieta(e.Edit3), "Kwota");
        EXPECT_EQ(e.Edit3->text(), "20,00");
        for (QWidget* w : std::initializer_list<QWidget*>{e.Edit4, e.Edit5, e.Edit6, e.Edit7,
                                                          e.ComboBox1, e.BitBtn3})
            EXPECT_FALSE(w->isEnabled());
        EXPECT_FALSE(f->labelForField(e.Edit7)->isEnabled());
        EXPECT_TRUE(e.Edit4->text().isEmpty() && e.ComboBox1->currentText().isEmpty());

        e.Edit3->setText("dwa");
        e.BitBtn2->click();
        EXPECT_EQ(e.result(), QDialog::Rejected); // still open
        e.Edit1->setText("Nowa nazwa");
        e.Edit3->setText("30");
        e.BitBtn2->click();
        EXPECT_EQ(e.result(), QDialog::Accepted);
    });
    panel.ZestawieniePrzelewow_SGDblClick();
    EXPECT_EQ(msg.teksty().last(), u("Błędna wartość w polu: \"Kwota\"."));
    EXPECT_EQ(komorka(2, zOdbiorca), "Nowa nazwa");
    EXPECT_EQ(komorka(4, zKwota), "130,00");
}

// The history menu item is passed to the neighbourhood's mAdresatClick.
TEST_F(PanelZestawienia, HistoryItemOpensTheAddresseeReport)
{
    panel.mHistoria->trigger();
    EXPECT_EQ(sasiedztwo.historie, 1);
}

// The print itself: printer question, date question, confirmation and copies.
class DrukowanieZestawieniaTest : public ::testing::Test {
protected:
    // The print routine gets its printers through callbacks. The current printer's target carries
    // 3 and the dialog's target carries 2; the calls to each are counted, and the dialog can be
    // made to cancel.
    void SetUp() override
    {
        // Two transfers that total 150,50, the figure expected in the PDF text.
        z.dodaj({"A", kRachunek, "100,00"});
        z.dodaj({"B", kRachunek, "50,50"});
        // The date used when the date question returns no date.
        d.dane.data = QDate(2024, 5, 7);
        d.dane.rachunekNadawcy = "99 9999";
        d.tytul = "Velkora";
        d.biezacaDrukarka = [this] {
            ++listaDrukarek;
            return CelWydruku{{}, plik, 3};
        };
        d.zapytajODrukarke = [this]() -> std::optional<CelWydruku> {
            ++pytaniaODrukarke;
            if (!drukarkaWybrana)
                return std::nullopt;
            return CelWydruku{{}, plik, 2};
        };
    }

    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    Zestawienie z;
    DrukowanieZestawienia d;
    QString plik = katalog.sciezka("zestawienie.pdf");
    bool drukarkaWybrana = true;
    int pytaniaODrukarke = 0, listaDrukarek = 0;
};

// Printing is aborted either by cancelling the printer question or by answering Nie to the
// confirmation. No PDF is written in either case.
TEST_F(DrukowanieZestawieniaTest, CancelledPrinterOrDeclinedConfirmationPrintsNothing)
{
    d.wyborDrukarki = true;
    drukarkaWybrana = false;
    EXPECT_EQ(drukujZestawienie(z, d), PrzebiegZestawienia::Przerwany);
    d.wyborDrukarki = false;
    d.potwierdzenie = true;
    msg.odpowiedz(Odpowiedz::Nie);
    EXPECT_EQ(drukujZestawienie(z, d), PrzebiegZestawienia::Przerwany);
    EXPECT_EQ(msg.teksty(), QStringList{u("Czy rozpocząć drukowanie?")});
    EXPECT_FALSE(QFile::exists(plik));
}

TEST_F(DrukowanieZestawieniaTest, CopiesComeFromTheDialogOnlyWhenItIsAsked)
{
    POMIN_BEZ_POPPLERA();
    struct Przypadek {
        bool wyborDrukarki;
        int strony;
    } przypadki[] = {{false, 1}, {true, 2}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wyborDrukarki);
        d.wyborDrukarki = p.wyborDrukarki;
        ASSERT_EQ(drukujZestawienie(z, d), PrzebiegZestawienia::Wydrukowany);
        EXPECT_EQ(poppler::liczbaStron(plik), p.strony);
    }
    EXPECT_EQ(pytaniaODrukarke, 1);
    EXPECT_EQ(listaDrukarek, 1); // the printer of the list even with the question off
}

TEST_F(DrukowanieZestawieniaTest, DateOfTheDateQuestionIsPrinted)
{
    POMIN_BEZ_POPPLERA();
    d.zapytajODate = [] { return std::optional<QDate>(QDate(2024, 6, 30)); };
    ASSERT_EQ(drukujZestawienie(z, d), PrzebiegZestawienia::Wydrukowany);
    QString tekst = poppler::tekst(plik);
    // The chosen date and the total each appear twice in the PDF text. An empty answer falls back
    // to dane.data, 07.05.2024.
    EXPECT_EQ(tekst.count("30.06.2024"), 2);
    EXPECT_EQ(tekst.count("150,50"), 2);
    d.zapytajODate = [] { return std::optional<QDate>(); }; // "Bez daty <Esc>"
    ASSERT_EQ(drukujZestawienie(z, d), PrzebiegZestawienia::Wydrukowany);
    EXPECT_EQ(poppler::tekst(plik).count("07.05.2024"), 2);
}

} // namespace
