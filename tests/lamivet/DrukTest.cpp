// Printing the label page: serial sheets, the serial dialog, repeated printing and its jobs.
#include "DrukEtykiet.h"
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "PodgladTestowy.h"
#include "SchematEtykiet.h"
#include "StronaEtykiet.h"
#include "Arkusze.h"
#include "core/Komunikaty.h"
#include "raport/UslugaWydruku.h"
#include "uSeria.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lamivet;

namespace {

// What serial printing did: the positions marked on each printed page.
struct Przebieg {
    // One list of marked positions per printed page, in print order.
    QList<QList<int>> strony;
    // Positions marked since the last clear, which become the next page when drukuj is called.
    QList<int> biezaca;
    // Every progress value reported, in order.
    QList<int> postep;
    // The steps capture this, so the Przebieg must outlive them and stay in place while they run.
    // Ids in usuniete make wczytaj fail, as for an addressee who is no longer there.
    KrokiSeryjne kroki(const QSet<qint64>& usuniete = {})
    {
        KrokiSeryjne k;
        k.wczytaj = [usuniete](qint64 id) { return !usuniete.contains(id); };
        k.zaznacz = [this](int q) { biezaca << q; };
        k.wyczysc = [this] { biezaca.clear(); };
        // Copies the marked positions as a page and reports success. Clearing is left to wyczysc.
        k.drukuj = [this] {
            strony << biezaca;
            return true;
        };
        k.postep = [this](int p) { postep << p; };
        return k;
    }
};

// Ids 1..n; n of 0 or less gives an empty list.
QList<qint64> adresaci(int n)
{
    QList<qint64> ids;
    for (int i = 1; i <= n; ++i)
        ids << i;
    return ids;
}

// Positions from od to doo, both included.
QList<int> pozycje(int od, int doo)
{
    QList<int> p;
    for (int i = od; i <= doo; ++i)
        p << i;
    return p;
}

TEST(DrukSeryjny, FillsSheetsInPositionOrderWithNoEmptyLastPage)
{
    struct Przypadek {
        int adresatow, naArkusz, start;
        QList<QList<int>> strony;
    };
    // Each case gives the addressee count, labels per sheet, start position and expected pages.
    // For example, 5 addressees starting at 12 on a 14-label sheet fill 12, 13 and 14, then 1 and
    // 2 on a second page. Exactly 24 gives no empty second page.
    const Przypadek przypadki[] = {
        {25, 24, 1, {pozycje(1, 24), {1}}},
        {48, 24, 1, {pozycje(1, 24), pozycje(1, 24)}},
        {24, 24, 1, {pozycje(1, 24)}},
        {1, 14, 1, {{1}}},
        {5, 14, 12, {pozycje(12, 14), {1, 2}}},
    };
    for (const Przypadek& p : przypadki) {
        Przebieg r;
        // The return value is the number of pages printed.
        EXPECT_EQ(drukujSeryjnie(adresaci(p.adresatow), p.naArkusz, r.kroki(), p.start),
                  p.strony.size())
            << p.adresatow;
        EXPECT_EQ(r.strony, p.strony) << p.adresatow << " na " << p.naArkusz;
        // Progress starts at 0, reaches 100 and is reset to 0 at the end.
        EXPECT_EQ(r.postep.front(), 0);
        EXPECT_EQ(r.postep.last(), 0);
        EXPECT_TRUE(r.postep.contains(100));
    }
}

TEST(DrukSeryjny, AnAddresseeNoLongerThereTakesNoLabel)
{
    // Printing the previous addressee's label twice would send one of them two letters.
    Przebieg r;
    // With id 2 gone, the three remaining addressees take positions 1 to 3 without a gap.
    drukujSeryjnie(adresaci(4), 24, r.kroki({2}));
    EXPECT_EQ(r.strony, (QList<QList<int>>{{1, 2, 3}}));
}

TEST(DrukSeryjny, SheetsNeededRoundUp)
{
    // The count rounds up: 25 on 24 needs 2. Zero labels per sheet gives 0 sheets.
    EXPECT_EQ(iloscArkuszy(0, 24), 0);
    EXPECT_EQ(iloscArkuszy(24, 24), 1);
    EXPECT_EQ(iloscArkuszy(25, 24), 2);
    EXPECT_EQ(iloscArkuszy(48, 24), 2);
    EXPECT_EQ(iloscArkuszy(5, 0), 0);
}

class Seria : public ::testing::Test {
protected:
    KomunikatySkrypt msg;
    Przebieg r;
    bool wrocono = false;

    // Each line is the name padded to 140 characters, followed by the id right-aligned in 8. The
    // dialog's print steps come from r, and powrot sets wrocono.
    std::unique_ptr<TfSeria> dialog(int linii)
    {
        QStringList linie;
        for (int i = 1; i <= linii; ++i)
            linie << QString("Adresat %1").arg(i, 3, 10, QChar('0')).leftJustified(140) +
                         QString::number(i).rightJustified(8);
        auto d = std::make_unique<TfSeria>(linie, 24);
        d->kroki = r.kroki();
        d->powrot = [this] { wrocono = true; };
        return d;
    }
};

// Shown names are cut to their first 20 characters and trimmed. Polish letters follow their base:
// Ć after A, Ł after L, Ś before Z, Ż after Z.
TEST_F(Seria, ListInPolishOrderAsTheMainList)
{
    const char* const nazwy[] = {"Zakład Usług", "Ślusarczyk Jan", "Łukasik", "Adamski",
                                 "Żak Ewa",      "Ćwik",           "Lis"};
    QStringList linie;
    qint64 id = 0;
    for (const char* n : nazwy)
        linie << QString::fromUtf8(n).leftJustified(140) + QString::number(++id).rightJustified(8);
    TfSeria d(linie, 24);
    QStringList pokazane;
    for (int i = 0; i < d.ListBox1->count(); ++i)
        pokazane << d.ListBox1->item(i)->text().left(20).trimmed();
    EXPECT_EQ(pokazane, QString::fromUtf8("Adamski|Ćwik|Lis|Łukasik|Ślusarczyk Jan|Zakład "
                                          "Usług|Żak Ewa")
                            .split('|'));
}

TEST_F(Seria, CountsAndButtonsFollowTheChoice)
{
    auto d = dialog(25);
    EXPECT_EQ(d->windowTitle(), "Drukowanie seryjne");
    EXPECT_EQ(d->LabelWybrani->text(), QString::fromUtf8("Ilość wybranych adresatów : 0"));
    EXPECT_EQ(d->LabelArkusze->text(), QString::fromUtf8("Ilość arkuszy : 0"));
    // Enabled before anything is chosen.
    EXPECT_TRUE(d->BitBtn1->isEnabled());
    EXPECT_TRUE(d->BitBtn2->isEnabled());
    // With nothing chosen, printing only warns.
    d->BitBtn2Click();
    EXPECT_EQ(msg.teksty(), QStringList{QString::fromUtf8("Nie wybrano żadnego adresata.")});
    EXPECT_TRUE(r.strony.isEmpty());

    // Choosing all 25 gives 2 sheets, since 25 on 24 rounds up, and printing fills one full page
    // and a page holding position 1. The progress bar is back at 0 afterwards.
    d->BitBtn4Click();
    EXPECT_EQ(d->LabelWybrani->text(), QString::fromUtf8("Ilość wybranych adresatów : 25"));
    EXPECT_EQ(d->LabelArkusze->text(), QString::fromUtf8("Ilość arkuszy : 2"));
    d->BitBtn2Click();
    EXPECT_EQ(r.strony, (QList<QList<int>>{pozycje(1, 24), {1}}));
    EXPECT_EQ(d->ProgressBar1->value(), 0);

    d->BitBtn1Click();
    EXPECT_EQ(d->LabelWybrani->text(), QString::fromUtf8("Ilość wybranych adresatów : 0"));
    EXPECT_FALSE(d->BitBtn2->isEnabled());
    EXPECT_FALSE(d->BitBtn1->isEnabled());
    // A plain click now adds one line to the choice.
    d->ListBox1->item(3)->setSelected(true);
    EXPECT_EQ(d->wybrani(), QList<qint64>{4});
    d->BitBtn3Click();
    EXPECT_TRUE(wrocono);
}

TEST_F(Seria, EscLeavesAsReturnDoes)
{
    auto d = dialog(3);
    // Rejecting the dialog, as Esc does, calls powrot just like BitBtn3.
    d->reject();
    EXPECT_TRUE(wrocono);
}

TEST_F(Seria, AllOnAnEmptyListDoesNothing)
{
    auto d = dialog(0);
    d->BitBtn1Click();
    d->BitBtn4Click();
    EXPECT_FALSE(d->BitBtn2->isEnabled());
    EXPECT_EQ(d->LabelWybrani->text(), QString::fromUtf8("Ilość wybranych adresatów : 0"));
}

class Wielokrotny : public ::testing::Test {
protected:
    // The print service is pointed at the temporary directory, and zadania counts the PDF files
    // there, one per job sent. TearDown removes the variable again so it does not reach other
    // tests.
    void SetUp() override { qputenv("VELKORA_PDF_DIR", pdf.path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("VELKORA_PDF_DIR"); }
    int zadania() const { return int(QDir(pdf.path()).entryList({"*.pdf"}, QDir::Files).size()); }

    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    QTemporaryDir pdf;
    raport::UslugaWydruku usluga;
    StronaEtykiet strona; // nothing marked: empty pages print
};

TEST_F(Wielokrotny, AsksForTheSheetsAndSendsOneJobEach)
{
    // The question uses arkusza for 1 and arkuszy for 5. No sends nothing, and Yes sends one job
    // per sheet.
    EXPECT_EQ(pytanieWielokrotne(1), QString::fromUtf8("Czy rozpocząć drukowanie 1 arkusza?"));
    EXPECT_EQ(pytanieWielokrotne(5), QString::fromUtf8("Czy rozpocząć drukowanie 5 arkuszy?"));
    msg.odpowiedz(core::Odpowiedz::Nie);
    EXPECT_EQ(drukujWielokrotnie(strona, 5, usluga), 0);
    EXPECT_EQ(zadania(), 0);
    msg.odpowiedz(core::Odpowiedz::Tak);
    EXPECT_EQ(drukujWielokrotnie(strona, 5, usluga), 5);
    EXPECT_EQ(zadania(), 5);
    EXPECT_EQ(msg.teksty().last(), QString::fromUtf8("Czy rozpocząć drukowanie 5 arkuszy?"));
}

TEST_F(Wielokrotny, PrintAsksOnceAndNoKeepsEverything)
{
    msg.odpowiedz(core::Odpowiedz::Nie);
    // Each call asks once: No prints nothing, and Yes sends one job.
    EXPECT_FALSE(drukujEtykiety(strona, usluga));
    EXPECT_EQ(zadania(), 0);
    msg.odpowiedz(core::Odpowiedz::Tak);
    EXPECT_TRUE(drukujEtykiety(strona, usluga));
    EXPECT_EQ(zadania(), 1);
    EXPECT_EQ(msg.teksty(), QStringList(2, QString::fromUtf8("Czy rozpocząć drukowanie?")));
}

// The preview shows the page with what is marked; a page printed from the preview window is
// the job, so nothing is asked or printed after it.
TEST_F(Wielokrotny, PreviewShowsTheMarkedPageAndItsPrintIsTheJob)
{
    // Builds a 3x8 page with only position 5 marked and Jan Kowalski as its second line.
    Probka probka = probkaStartowa();
    probka.WymiaryEtykiet(wymiaryProbki(70, 37), QPoint(8, 12));
    probka.linie[1].tekst = QString::fromUtf8("Jan Kowalski");
    probka.Kerning();
    const auto g = geometria(
        TypArkusza::zPol({"A4 3x8", "70,00", "37,00", "24", "3", "0,50", "0,00", "70,00"}));
    ASSERT_TRUE(g);
    strona.PrzygotowanieDoDruku(5, *g, probka);

    // podglad collects the reports the preview was asked to show.
    PodgladTestowy podglad;
    podgladEtykiet(strona, usluga);
    ASSERT_EQ(podglad.pokazane.size(), 1u);
    const raport::Raport& r = podglad.pokazane[0];
    EXPECT_EQ(r.tytul, core::tytulAplikacji());
    ASSERT_EQ(r.strony.size(), 1u);
    // Position 5 holds print lines 21 to 25; its second line is the name.
    const raport::Element* e = r.strony[0].znajdz(QStringLiteral("QRLabel22"));
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->jako<raport::Tekst>());
    EXPECT_EQ(e->jako<raport::Tekst>()->tresc, QString::fromUtf8("Jan Kowalski"));
    EXPECT_EQ(zadania(), 0);
    EXPECT_TRUE(msg.teksty().isEmpty());

    // From here on the preview window prints. Both calls go through it, so drukujWielokrotnie
    // returns 1 though 5 sheets were asked, and no PDF is written.
    podglad.drukujZPodgladu = true;
    EXPECT_TRUE(drukujEtykiety(strona, usluga));
    EXPECT_EQ(drukujWielokrotnie(strona, 5, usluga), 1);
    EXPECT_EQ(podglad.pokazane.size(), 3u);
    EXPECT_TRUE(msg.teksty().isEmpty());
    EXPECT_EQ(zadania(), 0) << "the preview window printed; the service sent nothing more";
}

} // namespace
