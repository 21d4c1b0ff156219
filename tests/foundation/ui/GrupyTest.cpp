/*
 * Tests adding, renaming and withdrawing address groups, and the group editor window, against a
 * test database in which KLIENCI is current and URZĘDY is withdrawn with one addressee.
 * KontekstGrupTestowy records each call the editor makes back on the main window, so a test checks
 * both the database and the order of those calls. msg supplies the queued answers to confirmation
 * questions and keeps their texts, and DialogiSkrypt drives each editor window that EdycjaGrup
 * opens.
 */
#include "ui/Grupy.h"

#include "BazaTestowa.h"
#include "DialogiSkrypt.h"
#include "baza/TabeleAdresowe.h"
#include "ui/Klawiatura.h"
#include "ui/uGrupa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

QString u(const char* s)
{
    // Literals with Polish letters are decoded as UTF-8, so their text matches what the database
    // and the messages hold.
    return QString::fromUtf8(s);
}

// The main window as the group editor sees it: records each call in order.
struct KontekstGrupTestowy : ui::KontekstGrup {
    // db is set in SetUp to the fixture's database and returned by baza().
    QSqlDatabase db;
    QStringList wywolania;
    QSqlDatabase baza() const override { return db; }
    void wczytajGrupy() override { wywolania << "wczytajGrupy"; }
    void wybierzGrupe(const QString& n) override { wywolania << "wybierzGrupe " + n; }
    void ustawNaglowek(const QString& t) override { wywolania << "naglowek " + t; }
    void ustawBiezacaGrupe(qint64 id) override { wywolania << "biezaca " + QString::number(id); }
    void zmienGrupe() override { wywolania << "zmienGrupe"; }
    void wczytajGrupe() override { wywolania << "wczytajGrupe"; }
};

class Grupy : public BazaTestowa {
protected:
    void SetUp() override
    {
        BazaTestowa::SetUp();
        k.db = db();
        klienci = *baza::dodajGrupe(db(), "KLIENCI");
        urzedy = *baza::dodajGrupe(db(), u("URZĘDY"));
        // URZĘDY is withdrawn but not deleted, and its one addressee stays, so a test can restore
        // it with that addressee.
        ASSERT_TRUE(baza::ustawAktualny(db(), urzedy, false));
        ASSERT_TRUE(baza::dodajRekord(db(), baza::Tabela::Adresat, rekord("Urząd", urzedy)));
    }
    QList<core::RekordGrupy> grupy() const { return baza::wczytajGrupy(db(), false); }

    KontekstGrupTestowy k;
    qint64 klienci = 0, urzedy = 0;
};

const QString kPytanieDodania = u("Czy na pewno dodać nową grupę adresatów (do czasu dopisania do "
                                  "tej grupy nowych adresatów - będzie ona pusta)?");

TEST_F(Grupy, AddingUnderAWithdrawnNameRestoresTheOldGroupWithItsAddressees)
{
    // Two Tak answers: one for the add question and one for restoring the withdrawn group of the
    // same name.
    msg.odpowiedz(core::Odpowiedz::Tak);
    msg.odpowiedz(core::Odpowiedz::Tak);
    EXPECT_EQ(ui::DodajGrupe(k, u("URZĘDY")), ui::WynikGrupy::Gotowe);
    EXPECT_EQ(msg.teksty(),
              QStringList({kPytanieDodania, u("Ta grupa była już zarejestrowana. Czy przywrócić ją "
                                              "do listy aktualnie używanych?")}));
    // URZĘDY comes back under its old id and is current again, so no new group is created.
    EXPECT_EQ(grupy(),
              (QList<core::RekordGrupy>{{klienci, "KLIENCI", true}, {urzedy, u("URZĘDY"), true}}));
    // After a restore, the editor reloads the list, selects the group, sets the header and then
    // calls zmienGrupe, in that order.
    EXPECT_EQ(k.wywolania,
              QStringList({"wczytajGrupy", u("wybierzGrupe URZĘDY"),
                           u("naglowek LISTA ADRESATÓW Z GRUPY : \"URZĘDY\""), "zmienGrupe"}));
}

TEST_F(Grupy, AddingRefusalsReopenTheEditorAndWriteNothing)
{
    struct Przypadek {
        QString nazwa;
        QList<core::Odpowiedz> odpowiedzi;
        ui::WynikGrupy wynik;
        QString ostatni;
    };
    const QList<Przypadek> przypadki = {
        {"AB", {}, ui::WynikGrupy::Ponow, u("Nazwa grupy musi mieć długość min. 3 znaków.")},
        {"NOWA", {core::Odpowiedz::Nie}, ui::WynikGrupy::Przerwane, kPytanieDodania},
        {"KLIENCI",
         {core::Odpowiedz::Tak},
         ui::WynikGrupy::Ponow,
         u("Ta nazwa jest już wykorzystywana. Proszę podać inną.")},
        {u("URZĘDY"),
         {core::Odpowiedz::Tak, core::Odpowiedz::Nie},
         ui::WynikGrupy::Ponow,
         u("Ta grupa była już zarejestrowana. Czy przywrócić ją do listy aktualnie używanych?")},
    };
    const auto przed = grupy();
    for (const Przypadek& p : przypadki) {
        // The texts are cleared for each case, so last() is that case's final message.
        msg.wyczysc();
        for (core::Odpowiedz o : p.odpowiedzi)
            msg.odpowiedz(o);
        EXPECT_EQ(ui::DodajGrupe(k, p.nazwa), p.wynik) << qPrintable(p.nazwa);
        EXPECT_EQ(msg.teksty().last(), p.ostatni);
    }
    // None of the refusals changes the groups, and none of them calls back into the main window.
    EXPECT_EQ(grupy(), przed);
    EXPECT_TRUE(k.wywolania.isEmpty());
}

TEST_F(Grupy, NewNameIsInsertedAsCurrentGroup)
{
    msg.odpowiedz(core::Odpowiedz::Tak);
    EXPECT_EQ(ui::DodajGrupe(k, "DOSTAWCY"), ui::WynikGrupy::Gotowe);
    // The new group is current and comes first in the list; the withdrawn URZĘDY is not listed.
    EXPECT_EQ(ui::nazwyGrup(db()), QStringList({"DOSTAWCY", "KLIENCI"}));
}

TEST_F(Grupy, RenamingKeepsTheNumberAndMakesItCurrent)
{
    EXPECT_EQ(ui::PoprawGrupe(k, "KLIENCI", "ODBIORCY"), ui::WynikGrupy::Gotowe);
    // The group keeps its id klienci, so its addressees stay with it under the new name.
    EXPECT_EQ(grupy().first(), (core::RekordGrupy{klienci, "ODBIORCY", true}));
    // The current group is set before the list is reloaded, so the reloaded list selects the
    // renamed group.
    EXPECT_EQ(k.wywolania, QStringList({"biezaca " + QString::number(klienci), "wczytajGrupy",
                                        "wybierzGrupe ODBIORCY",
                                        u("naglowek LISTA ADRESATÓW Z GRUPY : \"ODBIORCY\"")}));
}

TEST_F(Grupy, WithdrawingTheOnlyGroupLeavesTheHeaderEmpty)
{
    msg.odpowiedz(core::Odpowiedz::Tak);
    // With URZĘDY withdrawn, KLIENCI is the only current group, so after it goes the group is
    // selected with an empty name and the header is empty.
    EXPECT_EQ(ui::UsunGrupe(k, "KLIENCI"), ui::WynikGrupy::Gotowe);
    EXPECT_EQ(
        msg.teksty(),
        QStringList{u("Czy napewno usunąć grupę : \"KLIENCI\" wraz z ewentualną zawartością ?")});
    EXPECT_TRUE(ui::nazwyGrup(db()).isEmpty());
    EXPECT_EQ(k.wywolania,
              QStringList({"wczytajGrupy", "wybierzGrupe ", "naglowek ", "wczytajGrupe"}));
    msg.wyczysc();
    // An empty name gives a message and Przerwane, without a question.
    EXPECT_EQ(ui::UsunGrupe(k, ""), ui::WynikGrupy::Przerwane);
    EXPECT_EQ(msg.teksty(), QStringList{u("Nie wybrano grupy do usunięcia.")});
}

TEST_F(Grupy, EditorReopensUntilTheNameIsAccepted)
{
    DialogiSkrypt dialogi;
    // The first window opens on KLIENCI; adding that name fails because it is in use, and the
    // editor comes back.
    dialogi.potem<ui::TfGrupa>([](ui::TfGrupa& g) {
        EXPECT_EQ(g.ComboBox1->currentText(), "KLIENCI");
        EXPECT_EQ(g.Edit1->text(), "KLIENCI");
        g.BitBtn3Click(); // "&Dodaj" with a name in use
    });
    dialogi.potem<ui::TfGrupa>([](ui::TfGrupa& g) {
        g.Edit1->setText("DOSTAWCY");
        g.BitBtn3Click();
    });
    // Two Tak answers, one for each add confirmation; the first is followed by the in-use message.
    msg.odpowiedz(core::Odpowiedz::Tak);
    msg.odpowiedz(core::Odpowiedz::Tak);
    ui::EdycjaGrup(k, "KLIENCI");
    EXPECT_EQ(ui::nazwyGrup(db()), QStringList({"DOSTAWCY", "KLIENCI"}));
    // Message 0 is the first add question and message 1 the in-use refusal, so the refusal came
    // between the two windows.
    EXPECT_EQ(msg.teksty().at(1), u("Ta nazwa jest już wykorzystywana. Proszę podać inną."));
}

TEST_F(Grupy, EnterInTheNameGoesToAddAndEnterThereAdds)
{
    // The editor's keyboard handling is switched on before the window is built.
    ui::wlaczKlawiature();
    ui::TfGrupa g(k);
    g.wczytaj("KLIENCI");
    g.show();
    g.activateWindow();
    // Key clicks need the window to be active, so the test stops if it never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    g.Edit1->setText("DOSTAWCY");
    g.Edit1->setFocus();
    QTest::keyClick(g.Edit1, Qt::Key_Return);
    // Return in the name field only moves focus to the add button; it does not add yet.
    ASSERT_TRUE(g.BitBtn3->hasFocus());
    // Return on the button adds, which accepts the dialog and closes it.
    QTest::keyClick(g.BitBtn3, Qt::Key_Return);
    EXPECT_EQ(g.result(), QDialog::Accepted);
    EXPECT_FALSE(g.isVisible());
}

TEST_F(Grupy, EditorStandsAt52PixelsFromTopAndRight)
{
    ui::TfGrupa g(k);
    g.ustawPolozenie();
    const QRect ekran = g.screen()->geometry();
    // Measured on the frame, window borders included, from the top of the screen the window is on.
    EXPECT_EQ(g.frameGeometry().top(), ekran.top() + 52);
    EXPECT_EQ(ekran.right() - g.frameGeometry().right(), 52);
}

} // namespace
