// The main window as a whole: start, exit question, Esc, the list of forms, the "Włącz" menu and
// starting siblings.
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "OknoZDanymi.h"
#include "baza/Baza.h"
#include "baza/KatalogDrukow.h"
#include "baza/TabeleAdresowe.h"
#include "core/PlikTekstowy.h"
#include "core/PojedynczaInstancja.h"
#include "core/Ustawienia.h"
#include "mainwindow/KonfiguracjaVek.h"
#include "mainwindow/uMain.h"
#include "printing/okna/uOpcjeBlankietu.h"
#include "ui/Klawiatura.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace velkora;
using core::Odpowiedz;

namespace {

// The exit question. The tests compare the whole list of messages against this one text.
const QString kPytanie = QString::fromUtf8("Czy zakończyć pracę programu ?");

// Clears the settings before each test and restores the C locale afterwards, because starting the
// window changes the default locale (see the "1234,50" check). katalog supplies the data
// directory; komunikaty records messages and answers questions.
class Okno : public ::testing::Test {
protected:
    void SetUp() override { core::ustawienia()->clear(); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    KatalogTestowy katalog;
    KomunikatySkrypt komunikaty;
};

// Answering No refuses the close and keeps the window, the instance lock and the database open,
// and writes no config. Answering Yes closes everything and writes the config.
TEST_F(Okno, ExitAnsweredNoKeepsRunning)
{
    // The instance is taken before the window receives it, so the later zajeta() checks show that
    // only a confirmed exit releases it.
    core::PojedynczaInstancja instancja(QStringLiteral("Velkora test zamykania"));
    ASSERT_TRUE(instancja.zajmij());
    TfMain okno(&instancja);
    okno.show();

    komunikaty.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(okno.close());
    EXPECT_TRUE(okno.isVisible());
    EXPECT_TRUE(instancja.zajeta());
    EXPECT_TRUE(okno.polaczenie().otwarte());
    EXPECT_FALSE(QFile::exists(katalog.sciezka("Config/config.vek")));
    EXPECT_EQ(komunikaty.teksty(), QStringList{kPytanie});

    // Sets the state directly, so the written file shows that config.vek is taken from stan().
    okno.stan().nadawca = 4;
    okno.stan().adresat = 11;
    okno.stan().druk = 6;
    komunikaty.odpowiedz(Odpowiedz::Tak);
    EXPECT_TRUE(okno.close());
    EXPECT_FALSE(okno.isVisible());
    EXPECT_FALSE(instancja.zajeta());
    EXPECT_FALSE(okno.polaczenie().otwarte());
    // The config holds four steps in the order Nadawca, Grupa, Adresat, Druk. Grupa is 0 because
    // this test never sets it.
    EXPECT_EQ(wczytajKonfiguracje(katalog.sciezka("Config/config.vek")),
              (QList<KrokKonfiguracji>{{SekcjaKonfiguracji::Nadawca, 4},
                                       {SekcjaKonfiguracji::Grupa, 0},
                                       {SekcjaKonfiguracji::Adresat, 11},
                                       {SekcjaKonfiguracji::Druk, 6}}));
    // Exiting also stores the window size in the settings.
    EXPECT_TRUE(core::ustawienia()->contains("fMain/Width"));
}

TEST_F(Okno, EscapeAsksToExit)
{
    TfMain okno;
    okno.show();
    okno.activateWindow();
    // Key presses go to the active window, so the test waits for activation before pressing Esc.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    komunikaty.odpowiedz(Odpowiedz::Nie);
    QTest::keyClick(&okno, Qt::Key_Escape);
    EXPECT_EQ(komunikaty.teksty(), QStringList{kPytanie});
    EXPECT_TRUE(okno.isVisible());
}

using OknoZListami = OknoZDanymi;

// Esc inside an open drop-down must close only that popup, with no question asked. Esc on a closed
// list still asks the exit question.
TEST_F(OknoZListami, EscWithAnOpenDropDownOnlyClosesIt)
{
    ui::wlaczKlawiature();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    wybierzGrupe("Lubelskie");
    for (QComboBox* lista : {okno.GrupyAdresatow, okno.Lista_adresatow, okno.Ilosc_egz}) {
        lista->showPopup();
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << qPrintable(lista->objectName());
        // Inside a popup, keys go to the widget that has focus, so the key is sent there and falls
        // back to the popup itself.
        QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << qPrintable(lista->objectName());
    }
    EXPECT_TRUE(komunikaty.teksty().isEmpty());
    EXPECT_TRUE(okno.isVisible());

    komunikaty.odpowiedz(Odpowiedz::Nie);
    QTest::keyClick(okno.Lista_adresatow, Qt::Key_Escape);
    EXPECT_EQ(komunikaty.teksty(), QStringList{kPytanie});
}

TEST_F(OknoZListami, ListOfFormsShowsWholeNamesAndVariants)
{
    okno.resize(1280, 960); // the screen of an office desk, not the window's minimum
    const QTableView* lista = okno.ListaDrukow;
    const QFontMetrics miara = lista->fontMetrics();
    EXPECT_GE(lista->columnWidth(0), 200);
    EXPECT_GE(lista->columnWidth(1), 136);
    // Every catalogue entry's Blankiet and Typ must fit, with room to spare, in its column's pixel
    // width, measured with the list's own font.
    for (const baza::PozycjaKatalogu& w : baza::katalogDrukow()) {
        EXPECT_GT(lista->columnWidth(0), miara.horizontalAdvance(w.Blankiet))
            << qPrintable(w.Blankiet);
        EXPECT_GT(lista->columnWidth(1), miara.horizontalAdvance(w.Typ)) << qPrintable(w.Typ);
    }
    // Both columns together must fit in the viewport.
    EXPECT_LE(lista->columnWidth(0) + lista->columnWidth(1), lista->viewport()->width())
        << "no column runs under the scroll bar";
}

// The config points to a real sender, group and addressee, and to form 99, which matches no row.
// The start must restore the first three and keep 99.
TEST_F(Okno, StartRestoresLastChoiceEvenWithVanishedForm)
{
    qint64 grupa = 0, adresat = 0, nadawca = 0;
    {
        // The setup works on a separate named connection inside a block, so that connection is
        // destroyed before TfMain opens its own.
        baza::Polaczenie przygotowanie(QStringLiteral("przygotowanie"));
        ASSERT_TRUE(przygotowanie.otworz({baza::Tabela::Grupy, baza::Tabela::Adresat,
                                          baza::Tabela::Nadawca}));
        // "Urzędy" is added first, so "Banki" is not the first group and must be found by its id.
        baza::dodajGrupe(przygotowanie.db(), QString::fromUtf8("Urzędy"));
        grupa = baza::dodajGrupe(przygotowanie.db(), QStringLiteral("Banki")).value_or(0);
        core::RekordAdresowy r;
        r.Grupa = grupa;
        r.Firma = QStringLiteral("Bank Pierwszy");
        adresat = baza::dodajRekord(przygotowanie.db(), baza::Tabela::Adresat, r).value_or(0);
        // A second addressee is inserted after the saved one, so taking the group's newest record
        // would give the wrong row.
        r.Firma = QStringLiteral("Bank Drugi");
        baza::dodajRekord(przygotowanie.db(), baza::Tabela::Adresat, r);
        r.Grupa = 0;
        r.Firma = QStringLiteral("Nadawca");
        nadawca = baza::dodajRekord(przygotowanie.db(), baza::Tabela::Nadawca, r).value_or(0);
    }
    // The ids are passed in the order nadawca, grupa, adresat, druk, the same order the config is
    // read back in the exit test.
    ASSERT_TRUE(zapiszKonfiguracje({nadawca, grupa, adresat, 99}));
    // Two payment titles are written; the window later shows them in ComboBox3, which must have 2
    // items.
    ASSERT_TRUE(core::zapiszLinie(katalog.sciezka("Config/wplata.vek"),
                                  {QString::fromUtf8("czynsz"), QString::fromUtf8("faktura")}));

    TfMain okno;
    okno.show();
    EXPECT_EQ(okno.windowTitle(), "Velkora ver.: 6.03.15");
    EXPECT_EQ(okno.stan().nadawca, nadawca);
    EXPECT_EQ(okno.SG_NADAWCA->item(1, 1)->text(), "Nadawca");
    EXPECT_EQ(okno.stan().grupa, grupa);
    EXPECT_EQ(okno.GrupyAdresatow->currentText(), "Banki");
    EXPECT_EQ(okno.stan().adresat, adresat) << "the saved one, not the group's newest";
    EXPECT_EQ(okno.SG_ADRESAT->item(1, 1)->text(), "Bank Pierwszy");
    EXPECT_EQ(okno.stan().druk, 99) << "kept until the user chooses a form";
    ASSERT_GT(okno.ListaDrukow->model()->rowCount(), 1);
    // No row has id 99, so the selection stays on the last row visited and no form options are
    // loaded (ID 0).
    EXPECT_EQ(okno.ListaDrukow->currentIndex().row(), okno.ListaDrukow->model()->rowCount() - 1)
        << "the walk ends on the last row";
    EXPECT_EQ(okno.fOpcjeBlankietu->druk().ID, 0) << "no form options loaded for that row";
    EXPECT_EQ(okno.stan().rodzajListy, RodzajListy::Adresaci);
    // The label shows the group's name and its number of addressees, 2.
    EXPECT_EQ(okno.Label23->text(), QString::fromUtf8("LISTA ADRESATÓW Z GRUPY : \"Banki\" (2)"));
    EXPECT_EQ(okno.ComboBox3->count(), 2);
    EXPECT_EQ(okno.Ilosc_egz->currentText(), "1 egz.");
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), "1234,50");
    EXPECT_TRUE(komunikaty.wszystkie().isEmpty()) << komunikaty.teksty().join('\n').toStdString();
}

// Only the Vivurid and preview files exist in the data directory, and empty files are enough.
// Opening the menu enables mVederov and mPrzeglad and disables the other two.
TEST_F(Okno, WlaczEnablesInstalledProgramsOnly)
{
    for (const char* plik : {"Vivurid", "preview"}) {
        QFile f(katalog.sciezka(plik));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    TfMain okno;
    // Emitting aboutToShow runs the same check as opening the menu, without showing it.
    Q_EMIT okno.mWlacz->aboutToShow();
    EXPECT_TRUE(okno.mVederov->isEnabled());
    EXPECT_FALSE(okno.mLamivet->isEnabled());
    EXPECT_FALSE(okno.mKody->isEnabled());
    EXPECT_TRUE(okno.mPrzeglad->isEnabled());
}

// For each sibling, the test holds an instance under that program's name. Triggering the action
// must give exactly one warning instead of starting the program.
TEST_F(Okno, RunningSiblingIsNotStartedAgain)
{
    TfMain okno;
    const std::pair<QAction*, QString> pozycje[] = {
        {okno.mVederov, QStringLiteral("Vivurid korespondencji")},
        {okno.mLamivet, QStringLiteral("Lamivet")},
        {okno.mKody, QString::fromUtf8("Książka kodowa")},
        {okno.mPrzeglad, QStringLiteral("Przeglad grup")}};
    for (const auto& [akcja, nazwa] : pozycje) {
        core::PojedynczaInstancja uruchomiony(nazwa);
        ASSERT_TRUE(uruchomiony.zajmij());
        // Clears the messages on each pass, so the count of 1 belongs to this action alone.
        komunikaty.wyczysc();
        akcja->trigger();
        ASSERT_EQ(komunikaty.wszystkie().size(), 1) << nazwa.toStdString();
        EXPECT_EQ(komunikaty.wszystkie()[0].rodzaj, Komunikat::Rodzaj::Ostrzezenie);
        EXPECT_TRUE(komunikaty.teksty()[0].startsWith("Program jest już uruchomiony. W celu"));
    }
}

#ifndef Q_OS_WIN
TEST_F(Okno, LamivetGetsGroupIndexAndRecordInDataDirectory)
{
    QFile skrypt(katalog.sciezka("Lamivet"));
    ASSERT_TRUE(skrypt.open(QIODevice::WriteOnly));
    // The script writes its arguments one per line to a temporary file and then renames it, so the
    // test never reads a half-written argumenty.txt. Both files are relative to the working
    // directory.
    skrypt.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > argumenty.tmp && mv argumenty.tmp "
                 "argumenty.txt\n");
    skrypt.close();
    skrypt.setPermissions(skrypt.permissions() | QFile::ExeOwner);

    TfMain okno;
    // Selects the third group, whose index 2 is expected as an argument.
    okno.GrupyAdresatow->addItems({"Banki", "Klienci", "Urzędy"});
    okno.GrupyAdresatow->setCurrentIndex(2);
    // The entry is the name padded to 140 characters, followed by an 8-digit id. "00000015" is
    // expected to reach Lamivet as 15.
    okno.Lista_adresatow->addItem(QString("Kowalski Jan").leftJustified(140) + "00000015");
    okno.mLamivet->trigger();
    EXPECT_TRUE(komunikaty.wszystkie().isEmpty()) << komunikaty.teksty().join('\n').toStdString();

    // The program runs in a separate process, so the test polls for the file for up to 10 seconds.
    QDeadlineTimer limit(10000);
    while (!QFile::exists(katalog.sciezka("argumenty.txt")) && !limit.hasExpired())
        QTest::qWait(20);
    // The file is read from the data directory, so finding it there shows Lamivet ran with that
    // directory as its working directory.
    QFile wynik(katalog.sciezka("argumenty.txt"));
    ASSERT_TRUE(wynik.open(QIODevice::ReadOnly)) << "Lamivet did not run in the data directory";
    // On the same data directory, whatever the directory Lamivet would find alone.
    EXPECT_EQ(wynik.readAll(), ("--data-dir\n" + katalog.katalog() + "\n2\n15\n").toUtf8());
}
#endif

} // namespace
