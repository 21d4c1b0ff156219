// The printing's steps: the empty book refused, the printer dialog, the date, page by page the
// preview, the question and the print with its copies; No ends it with nothing registered or
// archived; after the last page the register and the archive file.
#include "dispatch/DrukKsiazki.h"

#include "DialogiSkrypt.h"
#include "KomunikatySkrypt.h"
#include "dispatch/PlikKsiazki.h"
#include "dispatch/uTemp.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using core::Odpowiedz;
using namespace velkora::ksiazka;

namespace {

// A fixed moment for every run; the archive file's name in the register test is built from it as
// year, month and day, an underscore, then hour, minute and second.
const QDateTime kChwila(QDate(2024, 3, 5), QTime(14, 30, 0));

// Builds n rows numbered from 1, with addressee A<i> and Id 100+i; the log names each printed page
// by its first row's number, so at ten rows to a page 21 rows print as 1., 11. and 21.
QList<Wiersz> wiersze(int n)
{
    QList<Wiersz> w;
    for (int i = 1; i <= n; ++i) {
        Wiersz r;
        r[kLp] = liczbaPorzadkowa(i);
        r[kAdresat] = QStringLiteral("A%1").arg(i);
        r[kId] = QString::number(100 + i);
        w << r;
    }
    return w;
}

// The person and the printer as the printing sees them, with a log of what happened.
struct Scena {
    std::optional<int> drukarka = 1; // copies typed in TfDrukarka; nothing = cancelled
    std::optional<QDate> data;       // nothing = "Bez daty <Esc>"
    QList<bool> zPodgladu;           // per previewed page: printed from the preview
    QStringList log;
    QStringList daty; // the date field of each printed page

    // Each callback logs one word, so a test can compare the whole order of steps; the lambdas
    // capture this, so the result is used only while this Scena lives.
    UczestnicyDruku uczestnicy()
    {
        UczestnicyDruku u;
        u.wybierzDrukarke = [this] {
            log << "drukarka";
            return drukarka;
        };
        u.zapytajODate = [this] {
            log << "data";
            return data;
        };
        u.podglad = [this](const raport::Raport& r, int kopie) {
            log << QStringLiteral("podglad %1 x%2").arg(tekst(r, "Lp0")).arg(kopie);
            // Pops the next scripted preview answer; once the script runs out the page counts as
            // not printed from the preview, so the ordinary print follows.
            return zPodgladu.isEmpty() ? false : zPodgladu.takeFirst();
        };
        u.drukuj = [this](const raport::Raport& r, int kopie) {
            // Pages go to the printer one at a time.
            EXPECT_EQ(r.strony.size(), 1u);
            log << QStringLiteral("druk %1 x%2").arg(tekst(r, "Lp0")).arg(kopie);
            daty << tekst(r, "Data");
            return true;
        };
        u.zapiszWRejestrze = [this] { log << "rejestr"; };
        return u;
    }
    static QString tekst(const raport::Raport& r, const QString& nazwa)
    {
        const raport::Tekst* t = r.strony.front().znajdz<raport::Tekst>(nazwa);
        // A missing item shows as ? in the log instead of dereferencing null.
        return t ? t->tresc : QStringLiteral("?");
    }
};

class DrukKsiazki : public ::testing::Test {
protected:
    ZlecenieKsiazki zlecenie(int n)
    {
        ZlecenieKsiazki z;
        z.wiersze = wiersze(n);
        z.folder = tmp.path() + "/Nadawcze/";
        z.tytul = "Velkora";
        return z;
    }
    // The files the run left in the archive folder; empty when the folder was never made.
    QStringList archiwum() const { return QDir(tmp.path() + "/Nadawcze").entryList(QDir::Files); }

    QTemporaryDir tmp;
    KomunikatySkrypt komunikaty;
    Scena scena;
};

TEST_F(DrukKsiazki, EmptyBookIsNotPrinted)
{
    EXPECT_EQ(DrukujKsiazkeNadawcza(zlecenie(0), scena.uczestnicy(), kChwila),
              PrzebiegKsiazki::Pusta);
    EXPECT_EQ(komunikaty.teksty(), QStringList{kKsiazkaPusta});
    EXPECT_TRUE(scena.log.isEmpty());
    EXPECT_TRUE(archiwum().isEmpty());
}

TEST_F(DrukKsiazki, AllPagesThenTheRegisterThenTheArchive)
{
    ZlecenieKsiazki z = zlecenie(21);
    z.indeksEgz = 2; // "3 egz."
    z.opcje.potwierdzenieDruku = true;
    // One Tak per page: 21 rows give three pages, and each page is asked about before it prints.
    for (int i = 0; i < 3; ++i)
        komunikaty.odpowiedz(Odpowiedz::Tak);
    scena.data = QDate(2024, 3, 5);
    EXPECT_EQ(DrukujKsiazkeNadawcza(z, scena.uczestnicy(), kChwila), PrzebiegKsiazki::Wydrukowana);
    // The date is asked once, before the first page; indeksEgz 2 prints each page three times; the
    // register comes only after the last page.
    EXPECT_EQ(scena.log,
              (QStringList{"data", "druk 1. x3", "druk 11. x3", "druk 21. x3", "rejestr"}));
    EXPECT_EQ(scena.daty, QStringList(3, "Data: 05.03.2024"));
    EXPECT_EQ(komunikaty.teksty(), QStringList(3, kPytanieODruk));
    ASSERT_EQ(archiwum(), QStringList{"20240305_143000.kn"});
    // The archive holds the very rows that were printed, read back complete.
    const OdczytKsiazki o = czytajKsiazke(tmp.path() + "/Nadawcze/20240305_143000.kn");
    EXPECT_TRUE(o.kompletny());
    EXPECT_EQ(o.wiersze, z.wiersze);
}

TEST_F(DrukKsiazki, NoToTheQuestionEndsAtOnce)
{
    ZlecenieKsiazki z = zlecenie(21);
    z.opcje.potwierdzenieDruku = true;
    // Tak for the first page and Nie for the second, so the run stops before page 11 is printed.
    komunikaty.odpowiedz(Odpowiedz::Tak);
    komunikaty.odpowiedz(Odpowiedz::Nie);
    EXPECT_EQ(DrukujKsiazkeNadawcza(z, scena.uczestnicy(), kChwila), PrzebiegKsiazki::Przerwana);
    EXPECT_EQ(scena.log, (QStringList{"data", "druk 1. x1"}));
    // No date was given, so the printed date field is empty, as tekstDaty gives for no date.
    EXPECT_EQ(scena.daty, QStringList{""});
    // The archive folder is not even created when the run is cut short.
    EXPECT_FALSE(QDir(z.folder).exists());
}

TEST_F(DrukKsiazki, PrinterDialogGivesTheCopiesOrEndsSilently)
{
    ZlecenieKsiazki z = zlecenie(3);
    z.opcje.wyborDrukarki = true;
    z.indeksEgz = 7;
    // A cancelled printer dialog ends the run before the date question, with no message.
    scena.drukarka = std::nullopt;
    EXPECT_EQ(DrukujKsiazkeNadawcza(z, scena.uczestnicy(), kChwila), PrzebiegKsiazki::Przerwana);
    EXPECT_EQ(scena.log, QStringList{"drukarka"});
    EXPECT_TRUE(komunikaty.teksty().isEmpty());

    scena.log.clear();
    // Five copies from the dialog win over indeksEgz 7, which alone would give eight.
    scena.drukarka = 5;
    EXPECT_EQ(DrukujKsiazkeNadawcza(z, scena.uczestnicy(), kChwila), PrzebiegKsiazki::Wydrukowana);
    EXPECT_EQ(scena.log, (QStringList{"drukarka", "data", "druk 1. x5", "rejestr"}));
}

TEST_F(DrukKsiazki, PreviewComesFirstAndAPagePrintedThereIsDone)
{
    ZlecenieKsiazki z = zlecenie(11);
    z.opcje.podglad = true;
    z.opcje.potwierdzenieDruku = true;
    // Page 1 is printed from its preview; page 11 is only viewed, so it goes to the printer
    // afterwards.
    scena.zPodgladu = {true, false};
    // A single Tak: the question is asked only for the page not printed from its preview, and both
    // previews come before it.
    komunikaty.odpowiedz(Odpowiedz::Tak);
    EXPECT_EQ(DrukujKsiazkeNadawcza(z, scena.uczestnicy(), kChwila), PrzebiegKsiazki::Wydrukowana);
    EXPECT_EQ(scena.log,
              (QStringList{"data", "podglad 1. x1", "podglad 11. x1", "druk 11. x1", "rejestr"}));
}

TEST_F(DrukKsiazki, PreviewPrintsTheCopiesThePrintWould)
{
    // Copies from Ilosc_egz, or from the printer dialog when it is asked for.
    struct Przypadek {
        bool wyborDrukarki;
        int indeksEgz;
        std::optional<int> zDrukarki;
        QStringList log;
    };
    // Copies are indeksEgz plus one, 2 giving 3 and 7 giving 8, unless the printer dialog is
    // asked, whose count then wins.
    const Przypadek przypadki[] = {
        {false, 2, 1, {"data", "podglad 1. x3", "rejestr"}},
        {false, 7, 1, {"data", "podglad 1. x8", "rejestr"}},
        {true, 2, 5, {"drukarka", "data", "podglad 1. x5", "rejestr"}},
    };
    for (const Przypadek& p : przypadki) {
        ZlecenieKsiazki z = zlecenie(4);
        z.opcje.podglad = true;
        z.opcje.wyborDrukarki = p.wyborDrukarki;
        z.indeksEgz = p.indeksEgz;
        scena.log.clear();
        scena.drukarka = p.zDrukarki;
        scena.zPodgladu = {true};
        EXPECT_EQ(DrukujKsiazkeNadawcza(z, scena.uczestnicy(), kChwila),
                  PrzebiegKsiazki::Wydrukowana);
        EXPECT_EQ(scena.log, p.log) << p.indeksEgz;
    }
}

TEST_F(DrukKsiazki, FailedPrintOrFinishRegistersAndArchivesNothing)
{
    UczestnicyDruku druk = scena.uczestnicy();
    // A print that reports failure and a finishing step that reports failure both end as Nieudana.
    druk.drukuj = [](const raport::Raport&, int) { return false; };
    UczestnicyDruku plik = scena.uczestnicy();
    plik.zakoncz = [] { return false; };
    // The log is not cleared between the two runs; neither run may ever reach the register.
    for (const UczestnicyDruku& u : {druk, plik}) {
        EXPECT_EQ(DrukujKsiazkeNadawcza(zlecenie(3), u, kChwila), PrzebiegKsiazki::Nieudana);
        EXPECT_FALSE(scena.log.contains("rejestr"));
        EXPECT_TRUE(archiwum().isEmpty());
    }
}

} // namespace

namespace {

// The date form of TfTemp: today in the picker, Enter there moves to "&Z datą" and does not
// close the window; "Bez daty <Esc>" gives no date.
TEST(DataTfTemp, PickerAndButtons)
{
    TfTemp t(kTytulDaty);
    t.pokazDate(QDate(2024, 3, 5));
    t.show();
    t.activateWindow();
    // Keyboard focus works only in the active window, so the test waits for it before pressing
    // Enter.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.DateEdit1->setFocus();
    QTest::keyClick(t.DateEdit1, Qt::Key_Return);
    EXPECT_TRUE(t.isVisible());
    EXPECT_TRUE(t.BitBtn2->hasFocus());
    EXPECT_EQ(t.DateEdit1->date(), QDate(2024, 3, 5));

    DialogiSkrypt dialogi;
    // Scripted in order: the first TfTemp opened is closed with BitBtn1, the second takes a new
    // date and is closed with BitBtn2.
    dialogi.potem<TfTemp>([](TfTemp& d) { d.BitBtn1->click(); });
    dialogi.potem<TfTemp>([](TfTemp& d) {
        d.DateEdit1->setDate(QDate(2024, 12, 31));
        d.BitBtn2->click();
    });
    EXPECT_EQ(zapytajODateTfTemp(kTytulDaty), std::nullopt);
    EXPECT_EQ(zapytajODateTfTemp(kTytulDaty), QDate(2024, 12, 31));
    EXPECT_EQ(tekstDaty(QDate(2024, 12, 31)), "Data: 31.12.2024");
    EXPECT_EQ(tekstDaty(std::nullopt), "");
}

} // namespace
