// Lamivet's main window on a data directory with two groups of addressees.
#include "Poppler.h"
#include "Arkusze.h"
#include "EtykietyWsadowe.h"
#include "ImportKsiazki.h"
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "LinieEtykiety.h"
#include "SchematEtykiet.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "core/Komunikaty.h"
#include "core/LiniaKsiazki.h"
#include "core/LiniaListy.h"
#include "core/PlikTekstowy.h"
#include "uEdytor.h"
#include "uMain.h"
#include "uSeria.h"
#include "ui/Dialogi.h"
#include "ui/ListyWyboru.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace lamivet;

namespace {

// Fixture for the window tests. SetUp writes the group KLIENCI with a1 and a2 and the group URZĘDY
// with a3 through its own connection, which it closes before any window opens. msg collects the
// messages the window shows and hands back the answers scripted with odpowiedz. The ids stay 0
// until SetUp has run.
class Okno : public ::testing::Test {
protected:
    void SetUp() override
    {
        baza::Polaczenie p("przygotowanie");
        ASSERT_TRUE(p.otworz());
        // Only g2 is kept as a member, because the refresh test writes it into index.id; KLIENCI
        // is always found by its name.
        const qint64 g1 = *baza::dodajGrupe(p.db(), "KLIENCI");
        g2 = *baza::dodajGrupe(p.db(), "URZĘDY");
        // Each addressee gets the same first name, street, number, postcode and city, so only the
        // company and the surname tell the sample lines apart.
        const auto dodaj = [&](qint64 g, const QString& firma, const QString& nazwisko) {
            core::RekordAdresowy r;
            r.Grupa = g;
            r.Firma = firma;
            r.Imie = "Jan";
            r.Nazwisko = nazwisko;
            r.Ulica = "Polna";
            r.Nr_posesji = "1";
            r.Kod_pocztowy = "00-001";
            r.Miasto = "Warszawa";
            return *baza::dodajRekord(p.db(), baza::Tabela::Adresat, r);
        };
        a1 = dodaj(g1, "Alfa", "Kowalski");
        a2 = dodaj(g1, "", "Nowak");
        a3 = dodaj(g2, "Urząd Skarbowy", "Zieliński");
        p.zamknij();
    }

    // The window started as the program starts it (FormShow), without showing it.
    std::unique_ptr<TfMain> start(const QStringList& argumenty = {})
    {
        // The window has no parent, and the unique_ptr returned by start owns it.
        auto o = std::make_unique<TfMain>(nullptr, argumenty);
        o->FormShow();
        return o;
    }

    void wybierzAdresata(TfMain& o, qint64 id)
    {
        // Looks up the position of the id among the list's entries. ASSERT_GE stops the test if
        // that addressee is not in the list of the current group.
        const int i = core::indeksLinii(ui::elementyListy(o.Lista_adresatow), id);
        ASSERT_GE(i, 0);
        o.Lista_adresatow->setCurrentIndex(i);
        // Setting the index alone does not fill the lines; the change handler loads the chosen
        // addressee into them, so it has to follow.
        o.Lista_adresatowChange();
    }

    void wybierzArkusz(TfMain& o, const QString& wpis)
    {
        // findText returns -1 for an entry that is not in the list, and that leaves no sheet
        // selected. Both handlers then run, the click handler before the change handler.
        o.Lista_etykiet->setCurrentIndex(o.Lista_etykiet->findText(wpis));
        o.Lista_etykietClick();
        o.Lista_etykietChange();
    }

    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    qint64 a1 = 0, a2 = 0, a3 = 0, g2 = 0;
};

// The text must match the list entry exactly, including the double space. With 3x8 the sheet has
// 24 positions, and each position holds five print lines.
const QString k3x8 = "A4 3x8  70,00 x 37,00 mm";

TEST_F(Okno, AGroupSelectsItsNewestAddresseeAndFillsTheLines)
{
    auto o = start();
    // A first start applies the first sheet type of the catalogue.
    EXPECT_EQ(o->Lista_etykiet->currentIndex(), 0);
    EXPECT_GT(o->miniatura().pozycje.size(), 0);
    o->GrupyAdresatow->setCurrentIndex(o->GrupyAdresatow->findText("KLIENCI"));
    o->GrupyAdresatowChange();
    // Choosing the group selects a2, the newest addressee of KLIENCI.
    EXPECT_EQ(o->stan().adresat, a2);
    // "(2)" is the number of addressees in KLIENCI.
    EXPECT_EQ(o->Label23->text(), QString::fromUtf8("LISTA ADRESATÓW Z GRUPY : \"KLIENCI\" (2)"));
    // No company: line 2 of the sample shows phrase and name.
    EXPECT_EQ(o->probka().linie[1].tekst, "Sz. P.  Jan Nowak");
    EXPECT_EQ(o->Edit[2]->text(), "Polna 1");
    wybierzAdresata(*o, a1);
    EXPECT_EQ(o->probka().linie[1].tekst, "Alfa");
    EXPECT_EQ(o->Edit[0]->text(), "Jan Kowalski");
}

TEST_F(Okno, TwoAddresseesMarkedOnOnePageKeepTheirOwnTexts)
{
    auto o = start();
    wybierzArkusz(*o, k3x8);
    o->GrupyAdresatow->setCurrentIndex(o->GrupyAdresatow->findText("KLIENCI"));
    o->GrupyAdresatowChange();
    wybierzAdresata(*o, a1);
    // A click on a position marks it with the text of the addressee shown at that moment, so each
    // mark keeps its own text.
    o->ShapeMouseDown(1);
    wybierzAdresata(*o, a2);
    o->ShapeMouseDown(9);
    EXPECT_EQ(o->strona().linia(2).tekst, "Alfa");
    EXPECT_EQ(o->strona().linia(5 * 8 + 2).tekst, "Sz. P.  Jan Nowak");
    EXPECT_EQ(o->strona().linia(5 * 8 + 1).lewa, 265);
    // Clicking a marked position clears it; changing the sheet type loses every mark.
    o->ShapeMouseDown(1);
    EXPECT_FALSE(o->strona().zaznaczona(1));
    EXPECT_FALSE(o->strona().linia(2).widoczna);
    EXPECT_TRUE(o->strona().zaznaczona(9));
    wybierzArkusz(*o, "A4 2x8  105,00 x 37,00 mm");
    EXPECT_FALSE(o->strona().zaznaczona(9));
}

TEST_F(Okno, DoubleClickTogglesEveryPositionOfTheSheetAndClearingAsks)
{
    auto o = start();
    wybierzArkusz(*o, "A4 2x7  99,10 x 38,10 mm");
    // A double click marks each position of the 2x7 sheet, which is 14 in all. Position 15 lies
    // beyond the sheet and stays unmarked.
    o->ArkuszDblClick();
    for (int n = 1; n <= 14; ++n)
        EXPECT_TRUE(o->strona().zaznaczona(n)) << n;
    EXPECT_FALSE(o->strona().zaznaczona(15));
    // Clearing asks first: the answer Nie leaves the marks in place, and Tak clears them.
    msg.odpowiedz(core::Odpowiedz::Nie);
    o->BitBtn6Click();
    EXPECT_TRUE(o->strona().zaznaczona(1));
    msg.odpowiedz(core::Odpowiedz::Tak);
    o->BitBtn6Click();
    EXPECT_FALSE(o->strona().zaznaczona(1));
}

TEST_F(Okno, TheDispatchBookMarksPositionKForLineK)
{
    QDir().mkpath(katalog.sciezka("Nadawcze"));
    const QString kn = katalog.sciezka("Nadawcze/ksiazka.kn");
    const auto linia = [](qint64 id) {
        // Each book line carries the addressee's id. The book below has four lines, ids a1, a3,
        // 9999 and a2, so line k corresponds to position k.
        return core::kn::zapiszLinie({"Adresat"}, QString::number(id));
    };
    ASSERT_TRUE(core::zapiszLinie(kn, {linia(a1), linia(a3), linia(9999), linia(a2)}));
    auto o = start();
    wybierzArkusz(*o, k3x8);
    o->ShapeMouseDown(2); // already marked: the import clears it
    // Clears the earlier messages so that only the import's messages are compared.
    msg.wyczysc();
    o->ImportKsiazki(kn);
    EXPECT_TRUE(o->strona().zaznaczona(1));
    EXPECT_EQ(o->strona().linia(2).tekst, "Alfa");
    EXPECT_FALSE(o->strona().zaznaczona(2));
    // An addressee that no longer exists is skipped and counted, as without a window.
    EXPECT_FALSE(o->strona().zaznaczona(3));
    EXPECT_TRUE(o->strona().zaznaczona(4));
    EXPECT_EQ(msg.teksty(), QStringList{kPominieciAdresaci.arg(1)});

    // A damaged line refuses the whole book: nothing is marked, the line is named.
    ASSERT_TRUE(core::zapiszLinie(kn, {linia(a1), linia(a1).left(200)}));
    // A fresh window, so no marks are left over from o.
    auto o2 = start();
    wybierzArkusz(*o2, k3x8);
    msg.wyczysc();
    o2->ImportKsiazki(kn);
    EXPECT_FALSE(o2->strona().zaznaczona(1));
    ASSERT_EQ(msg.teksty().size(), 1);
    EXPECT_TRUE(msg.teksty()[0].startsWith("Błędna linia nr 2 w pliku"))
        << msg.teksty()[0].toStdString();
}

TEST_F(Okno, BoldOnLineThreeFormatsThatLineOnly)
{
    auto o = start();
    o->RadioButtonClick(2);
    o->SpeedButton21->setChecked(true);
    o->FormatCzcionki();
    EXPECT_TRUE(o->probka().linie[2].format.pogrubiona);
    const ZapisFormatu& z = o->probka().zapisy[2];
    EXPECT_EQ(z[0], QString::number(o->FontList->currentIndex()));
    EXPECT_EQ(z[1], QString::number(o->FontSize->currentIndex()));
    EXPECT_EQ(z[3], "1");
    EXPECT_EQ(z[7], "2");
    EXPECT_EQ(z[8], "Label69");
    for (int j : {0, 3, 4}) {
        EXPECT_EQ(o->probka().zapisy[j], zapisPoczatkowy()) << j;
        EXPECT_FALSE(o->probka().linie[j].format.pogrubiona) << j;
    }
    // Line 2 took the start font and size once.
    EXPECT_EQ(o->probka().linie[1].format.punkty, 10);
    EXPECT_NE(o->probka().zapisy[1], zapisPoczatkowy());
}

TEST_F(Okno, SwitchingLineOneOffMovesTheOthersUp)
{
    auto o = start();
    o->Linia[0]->setChecked(true);
    o->Linia_Click(0);
    const int gora2 = o->probka().linie[1].gora;
    EXPECT_EQ(o->LabelPomoc->text(), kPomocNaglowekWlaczony);
    o->Linia[0]->setChecked(false);
    o->Linia_Click(0);
    EXPECT_EQ(o->probka().linie[1].gora, gora2 - o->probka().linie[0].wysokosc);
    EXPECT_EQ(o->probka().flagi[0], "0");
    EXPECT_EQ(o->probka().flagi[1], "Label112");
}

TEST_F(Okno, CashOnDeliveryRefusesATextThatIsNoAmount)
{
    auto o = start();
    // Field 2 takes the cash on delivery amount. A word is refused with kBladPola2, and the text
    // is left in the field, not cleared.
    o->Edit[1]->setText("Alfa");
    o->Edit2Enter();
    EXPECT_EQ(msg.teksty(), QStringList{kBladPola2});
    EXPECT_EQ(o->Edit[1]->text(), "Alfa");
}

TEST_F(Okno, VelkorasArgumentsChooseGroupAndAddressee)
{
    // Arguments "1" and the id of a3 select a3's own group, URZĘDY, and load a3 into the lines.
    // Edit[1] then shows its company.
    auto o = start({"1", QString::number(a3)});
    EXPECT_EQ(o->GrupyAdresatow->currentText(), QString::fromUtf8("URZĘDY"));
    EXPECT_EQ(o->stan().adresat, a3);
    EXPECT_EQ(o->Edit[1]->text(), QString::fromUtf8("Urząd Skarbowy"));
}

// A sheet that cannot be printed (no columns; labels past the page's edge) stays in the list,
// so that the editor can correct it, but is refused naming it when chosen, and the marks stay.
TEST_F(Okno, ASheetWithNoColumnsOrOutsideItsLimitsIsReportedAndKeepsTheMarks)
{
    // Two sheets that cannot be printed: the first has 0 columns, the second has three columns of
    // 90,00 mm. Each one gets a fresh window.
    const QStringList arkusze[] = {
        {"Zero", "70,00", "37,00", "24", "0", "0,00", "0,00", "70,00"},
        {"Szeroki", "90,00", "37,00", "24", "3", "0,00", "0,00", "90,00"},
    };
    for (const QStringList& pola : arkusze) {
        auto o = start();
        wybierzArkusz(*o, k3x8);
        // A mark is made on a valid sheet first, so the test can check that the refusal keeps it.
        o->ShapeMouseDown(4);
        const TypArkusza typ = TypArkusza::zPol(pola);
        ASSERT_TRUE(dodajArkusz(o->polaczenie().db(), typ));
        // The list is reloaded, so the new sheet appears in it next to the catalogue's sheets.
        o->WczytajListeEtykiet();
        EXPECT_GE(o->Lista_etykiet->findText(typ.wpis()), 0) << typ.Nazwa.toStdString();
        msg.wyczysc();
        wybierzArkusz(*o, typ.wpis());
        ASSERT_EQ(msg.wszystkie().size(), 1) << typ.Nazwa.toStdString();
        EXPECT_EQ(msg.wszystkie()[0].rodzaj, Komunikat::Rodzaj::Blad);
        EXPECT_TRUE(msg.teksty()[0].contains(QString::fromUtf8("„%1”").arg(typ.Nazwa)));
        // The count stays at 24 because the 3x8 sheet remains applied after the refusal.
        EXPECT_EQ(o->miniatura().ilosc, 24);
        EXPECT_TRUE(o->strona().zaznaczona(4));
        // Marking on it reports the same and marks nothing.
        o->ShapeMouseDown(5);
        EXPECT_EQ(msg.wszystkie().size(), 2);
        EXPECT_FALSE(o->strona().zaznaczona(5));
    }
}

TEST_F(Okno, HoldingAnArrowRepeatsItsStepUntilReleased)
{
    auto o = start();
    const int gora = o->probka().linie[1].gora;
    // Pressing the button starts Timer1. The test calls each tick directly instead of waiting, and
    // the release stops the timer.
    QTest::mousePress(o->Button12, Qt::LeftButton);
    EXPECT_TRUE(o->Timer1->isActive());
    o->Timer1Timer();
    o->Timer1Timer();
    QTest::mouseRelease(o->Button12, Qt::LeftButton);
    EXPECT_FALSE(o->Timer1->isActive());
    // Two ticks and the click that follows the release.
    EXPECT_EQ(o->probka().przesuniecie, 4);
    EXPECT_EQ(o->Edit6->text(), "4");
    EXPECT_EQ(o->probka().linie[1].gora, gora + 3);
    // Stepping by -1 undoes one step: 4 becomes 3.
    o->PrzesunClick(-1);
    EXPECT_EQ(o->probka().przesuniecie, 3);
}

TEST_F(Okno, RefreshTakesTheAddresseeVelkoraShowedLast)
{
    // The file has four lines. The window takes the group from the third (g2) and the addressee
    // from the fourth (a3), not a1 from the second.
    ASSERT_TRUE(
        core::zapiszLinie(katalog.sciezka("Config/index.id"),
                          {"1", QString::number(a1), QString::number(g2), QString::number(a3)}));
    auto o = start();
    o->bRefreshClick();
    EXPECT_EQ(o->GrupyAdresatow->currentText(), QString::fromUtf8("URZĘDY"));
    EXPECT_EQ(o->stan().adresat, a3);
    EXPECT_EQ(core::numerZLinii(o->Lista_adresatow->currentText()), a3);
    EXPECT_EQ(o->Edit[1]->text(), QString::fromUtf8("Urząd Skarbowy"));
}

TEST_F(Okno, RefreshWithoutVelkorasFileReloadsTheWindowsOwnGroup)
{
    auto o = start();
    o->GrupyAdresatow->setCurrentIndex(o->GrupyAdresatow->findText("KLIENCI"));
    o->GrupyAdresatowChange();
    wybierzAdresata(*o, a1);
    o->Edit[2]->setText("poprawiona ulica");
    // With no Velkora file, refresh reloads the window's own group and addressee, which throws
    // away the hand edit.
    ASSERT_FALSE(QFile::exists(katalog.sciezka("Config/index.id")));
    o->bRefreshClick();
    EXPECT_EQ(o->GrupyAdresatow->currentText(), "KLIENCI");
    EXPECT_EQ(core::numerZLinii(o->Lista_adresatow->currentText()), a1);
    EXPECT_EQ(o->Edit[2]->text(), "Polna 1"); // emptied and loaded again
    EXPECT_EQ(o->windowTitle(), core::tytulAplikacji() + " ver.: 5.11.04");
}

// Line 74 of -1 chooses no group as any other index chooses one: the lines are emptied and
// the current addressee is loaded into them again, so a hand-made change is gone.
TEST_F(Okno, ASchemeWithNoGroupEmptiesTheLines)
{
    auto o = start();
    o->GrupyAdresatow->setCurrentIndex(o->GrupyAdresatow->findText("KLIENCI"));
    o->GrupyAdresatowChange();
    wybierzAdresata(*o, a1);
    o->Edit[2]->setText(QString::fromUtf8("ręczna zmiana"));
    const QStringList linie = zapisSchematu(o->probka(), {.czcionka = 0, .rozmiar = 3});
    ASSERT_EQ(linie.value(73), "-1");
    ASSERT_TRUE(core::zapiszPlikKonfiguracji("bez_grupy.cfg", linie));
    o->LoadConfig("bez_grupy.cfg", true);
    EXPECT_EQ(o->GrupyAdresatow->currentIndex(), -1);
    EXPECT_EQ(o->Edit[2]->text(), "Polna 1");
    EXPECT_EQ(o->Edit[1]->text(), "Alfa");
}

TEST_F(Okno, AfterASchemeTheButtonsShowTheEditedLinesFormat)
{
    auto o = start();
    o->SpeedButton21->click(); // line 2 bold, left in the buttons before the load
    ASSERT_TRUE(o->probka().linie[1].format.pogrubiona);
    Probka p = o->probka();
    p.zapisy[1][3] = "0"; // bold
    p.zapisy[1][4] = "1"; // italic
    p.zapisy[1][7] = "3"; // right
    ASSERT_TRUE(core::zapiszPlikKonfiguracji("kursywa.cfg", zapisSchematu(p, {})));
    o->LoadConfig("kursywa.cfg", false);
    EXPECT_FALSE(o->SpeedButton21->isChecked());
    EXPECT_TRUE(o->SpeedButton22->isChecked());
    EXPECT_TRUE(o->SpeedButton8->isChecked());
    EXPECT_FALSE(o->FontList->isEditable());
    // The next style button acts on that format, not the former one.
    o->SpeedButton23->click();
    EXPECT_TRUE(o->probka().linie[1].format.kursywa);
    EXPECT_FALSE(o->probka().linie[1].format.pogrubiona);
}

TEST_F(Okno, ASchemeSavedUnderABareNameGetsItsExtension)
{
    // One name without an extension and one with it. Neither may leave a file called just "wiosna"
    // behind.
    for (const QString& wpisana : {QString("wiosna"), QString("jesien.cfg")}) {
        auto o = start();
        // The handler stands in for the file dialog: it selects the typed name and accepts. The
        // previous handler is put back after the save.
        const auto poprzednia = ui::ustawObslugeDialogow([&](QDialog& d) {
            auto& f = dynamic_cast<QFileDialog&>(d);
            f.selectFile(wpisana);
            return int(QDialog::Accepted);
        });
        o->Zapiszbieceustawieniajako1Click();
        ui::ustawObslugeDialogow(poprzednia);
        const QString nazwa = wpisana.endsWith(".cfg") ? wpisana : wpisana + ".cfg";
        EXPECT_TRUE(QFile::exists(katalog.sciezka("Config/" + nazwa))) << nazwa.toStdString();
        EXPECT_FALSE(QFile::exists(katalog.sciezka("Config/wiosna")));
    }
    struct Przypadek {
        const char *wybrany, *nazwa;
    };
    // nazwaSchematu drops the directory. It keeps ".CFG" whatever its case, and appends ".cfg"
    // after any other extension, as with "zima.v2".
    for (const Przypadek& p :
         {Przypadek{"/x/Config/wiosna", "wiosna.cfg"}, Przypadek{"/x/Config/lato.CFG", "lato.CFG"},
          Przypadek{"/x/Config/zima.v2", "zima.v2.cfg"}})
        EXPECT_EQ(nazwaSchematu(p.wybrany), p.nazwa);
}

TEST_F(Okno, TheRecentListIsWrittenWhenAnotherSheetTypeIsApplied)
{
    {
        auto o = start();
        wybierzArkusz(*o, k3x8);
    }
    const auto linie = core::wczytajLinie(katalog.sciezka("Config/last_ety.vek"));
    ASSERT_TRUE(linie);
    ASSERT_GE(linie->size(), 2);
    auto o = start();
    // The file's first line is the index of the sheet in the list; the lines after it are the
    // recent list.
    EXPECT_EQ(o->Lista_etykiet->currentIndex(), linie->first().toInt());
    EXPECT_EQ(o->ostatnie().wpisy(), linie->mid(1));
}

TEST_F(Okno, TheFiveButtonWithAnEmptyRecentListKeepsTheSheetAndClearsTheMarks)
{
    auto o = start();
    const QString wpis = o->Lista_etykiet->currentText();
    // Position 3 is marked so that the test can see the marks cleared while the sheet stays the
    // same.
    o->ShapeMouseDown(3);
    o->Button5Click();
    EXPECT_EQ(o->Lista_etykiet->currentText(), wpis);
    EXPECT_FALSE(o->strona().zaznaczona(3));
}

TEST_F(Okno, DeletingTheSheetInUseInTheEditorAppliesTheFirstSheetOnReturn)
{
    auto o = start();
    wybierzArkusz(*o, k3x8);
    // The handler drives the editor: it has to open on the sheet in use, it answers Tak to
    // deleting it, and then it closes with Rejected.
    const auto poprzednia = ui::ustawObslugeDialogow([&](QDialog& d) {
        auto& e = dynamic_cast<TfEdytor&>(d);
        EXPECT_EQ(e.Lista_etykiet->currentText(), k3x8);
        msg.odpowiedz(core::Odpowiedz::Tak);
        e.BitBtn1Click();
        return int(QDialog::Rejected);
    });
    o->BitBtn7Click();
    ui::ustawObslugeDialogow(poprzednia);
    EXPECT_EQ(o->Lista_etykiet->currentIndex(), 0);
    EXPECT_EQ(o->Lista_etykiet->findText(k3x8), -1);
    // 14 positions means the first entry, A4 2x7, was applied once the sheet in use was gone.
    EXPECT_EQ(o->miniatura().ilosc, 14); // A4 2x7, the first entry
}

} // namespace

namespace {

TEST_F(Okno, TheDefaultSchemeIsAppliedAtStartAndAFaultInItIsShown)
{
    Probka p;
    p.linie[1].format.punkty = 17;
    p.zapisy[1][7] = "1"; // left
    QStringList linie = zapisSchematu(p, {.czcionka = 0, .rozmiar = 500, .przesuniecie = "5"});
    ASSERT_TRUE(core::zapiszPlikKonfiguracji("default.cfg", linie));
    {
        auto o = start();
        EXPECT_EQ(o->probka().linie[1].format.wyrownanie, Wyrownanie::Lewo);
        EXPECT_EQ(o->probka().linie[1].format.punkty, 17);
        EXPECT_EQ(o->Edit6->text(), "5");
        // An index past the size list is ignored.
        EXPECT_GE(o->FontSize->currentIndex(), 0);
        EXPECT_TRUE(msg.teksty().filter("Błąd").isEmpty());
    }
    linie[72] = "góra";
    ASSERT_TRUE(core::zapiszPlikKonfiguracji("default.cfg", linie));
    auto o = start();
    EXPECT_EQ(o->probka().linie[1].format.wyrownanie, Wyrownanie::Lewo);
    ASSERT_EQ(msg.teksty().filter("Błąd : ").size(), 1);
    EXPECT_TRUE(msg.teksty().filter("Błąd : ").front().contains("wiersz 73"));
}

} // namespace

namespace {

// The words of a PDF's first page with their boxes, rounded to a tenth of a point.
QStringList slowaZPolozeniem(const QString& pdf)
{
    // Each word becomes "word left top" with one decimal, so two PDFs are compared by their text
    // and positions rather than by their bytes.
    QStringList w;
    for (const auto& [slowo, ramka] : poppler::slowa(pdf))
        w << QStringLiteral("%1 %2 %3")
                 .arg(slowo)
                 .arg(ramka.left(), 0, 'f', 1)
                 .arg(ramka.top(), 0, 'f', 1);
    return w;
}

// Each addressee of a serial run is laid out for its own lines: a firm that wraps pushes the
// street down on its label, and the short firm after it closes up again, as --print-labels has
// them. The run starts with a short firm shown, whose heights every label once took.
TEST_F(Okno, ASerialRunLaysEachLabelOutAsPrintLabelsDoes)
{
    POMIN_BEZ_POPPLERA();
    qint64 grupa = 0;
    {
        // The group and its three firms are written through a separate connection, which is closed
        // before the window opens.
        baza::Polaczenie p("firmy");
        ASSERT_TRUE(p.otworz());
        grupa = *baza::dodajGrupe(p.db(), "FIRMY");
        for (const char* firma :
             {"Alfa", "Przedsiębiorstwo Zakład Usług Remontowych i Budowlanych Jaźwiński",
              "Zeta"}) {
            core::RekordAdresowy r;
            r.Grupa = grupa;
            r.Firma = QString::fromUtf8(firma);
            r.Ulica = "ul. Piotrkowska";
            r.Nr_posesji = "8";
            r.Kod_pocztowy = "90-001";
            r.Miasto = QString::fromUtf8("Łódź");
            ASSERT_TRUE(baza::dodajRekord(p.db(), baza::Tabela::Adresat, r));
        }
        p.zamknij();
    }
    QTemporaryDir pdf;
    // The window's print goes to a temporary folder. The variable is unset before the batch run,
    // which writes its own path given by --pdf.
    qputenv("VELKORA_PDF_DIR", pdf.path().toLocal8Bit());
    {
        auto o = start();
        wybierzArkusz(*o, k3x8);
        o->GrupyAdresatow->setCurrentIndex(o->GrupyAdresatow->findText("FIRMY"));
        o->GrupyAdresatowChange(); // shows the newest, "Zeta"
        ASSERT_EQ(o->probka().linie[1].tekst, "Zeta");
        // The batch run reads the window's formats from the default scheme.
        o->SaveConfig("default.cfg");
        // The serial dialog is built on the group's list entries, with the window as its parent,
        // and the window prepares it before the two buttons run it.
        TfSeria seria(ui::elementyListy(o->Lista_adresatow), o->naArkusz(), o.get());
        o->przygotujSerie(seria);
        seria.BitBtn4Click();
        seria.BitBtn2Click();
        // Positions 1..3 by name: Alfa, the long firm in two rows, Zeta. Lines 2 and 3 of
        // position p are print lines 5(p-1)+2 and +3.
        const auto& s = o->strona();
        const auto odstep = [&](int p) {
            return s.linia(5 * (p - 1) + 3).gora - s.linia(5 * (p - 1) + 2).gora;
        };
        // The wrapped firm pushes the street further down. Zeta then closes up to the same gap as
        // Alfa, instead of keeping the long firm's heights.
        EXPECT_GT(odstep(2), odstep(1));
        EXPECT_EQ(odstep(3), odstep(1));
    }
    qunsetenv("VELKORA_PDF_DIR");
    // The window has to write exactly one PDF into the folder.
    const QStringList okno = QDir(pdf.path()).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(okno.size(), 1);
    QString wyjscie, bledy;
    QTextStream w(&wyjscie), b(&bledy);
    // The batch run uses the same data, sheet and group. It must exit with 0, and its stderr text
    // is printed if it fails.
    ASSERT_EQ(wsadowo::drukujWsadowo({"Lamivet", "--data-dir", katalog.katalog(), "--print-labels",
                                      "--sheet", k3x8, "--group", QString::number(grupa), "--pdf",
                                      katalog.sciezka("wsadowo.pdf")},
                                     w, b),
              0)
        << bledy.toStdString();
    const QStringList zOkna = slowaZPolozeniem(QDir(pdf.path()).filePath(okno[0]));
    // Each of the three labels shows the street, so the same word appears three times.
    EXPECT_EQ(zOkna.filter("Piotrkowska").size(), 3) << zOkna.join('\n').toStdString();
    EXPECT_EQ(zOkna, slowaZPolozeniem(katalog.sciezka("wsadowo.pdf")));
}

} // namespace
