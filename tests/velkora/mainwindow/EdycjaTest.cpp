// The record editor, the group editor and the list editor opened from the main window, on real
// tables: what they write and how the list, the cards and the groups follow.
#include "OknoZDanymi.h"
#include "core/LiniaListy.h"
#include "core/PlikTekstowy.h"
#include "ui/uDane.h"
#include "ui/uDialog.h"
#include "ui/uGrupa.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace velkora;
using core::Odpowiedz;

namespace {

// Same UTF-8 helper as the summary tests, for expected texts with Polish letters.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The fixture works on a window loaded with real tables. The ids used below, such as najnowszy,
// nowak, abc and nadawca, come from OknoZDanymi.
class Edycja : public OknoZDanymi {
protected:
    // The editor as a person gets it: shown, so that it prepares itself and closes on saving.
    void wEdytorze(std::function<void(ui::TfDane&)> krok)
    {
        dialogi.potem<ui::TfDane>([krok](ui::TfDane& d) {
            d.show();
            krok(d);
            EXPECT_FALSE(d.isVisible()) << "the editor closes";
        });
    }
    // This reads straight from the database rather than from the window. An empty optional means
    // the row is gone, which the deleting test relies on.
    std::optional<core::RekordAdresowy> rekord(Tabela t, qint64 id)
    {
        return baza::wczytajRekord(dane.db(), t, id);
    }
};

TEST_F(Edycja, AddedAddresseeJoinsTheGroupChosenInTheEditorAndBecomesCurrent)
{
    wybierzGrupe("Lubelskie");
    // REWERS is checked so that the Edit13 text later shows up in ComboBox3 with the "REWERS: "
    // prefix.
    okno.REWERS->click();
    wEdytorze([](ui::TfDane& d) {
        EXPECT_EQ(d.windowTitle(), "ADRESAT");
        EXPECT_EQ(d.BitBtn10->text(), "&Zapisz");
        EXPECT_EQ(d.Edit3->text(), "") << "cleared, not the current addressee";
        EXPECT_EQ(d.ComboBox4->currentText(), "Lubelskie");
        d.Edit3->setText(u("Wiśniewski"));
        d.Edit13->setText("faktura 7");
        d.ComboBox4->setCurrentText(u("Zakłady"));
        d.BitBtn10->click();
    });
    // The answer is queued before the click because the question is asked during the editor's
    // save, inside that click.
    komunikaty.odpowiedz(Odpowiedz::Tak);
    okno.b_AdresatDodaj->click();

    EXPECT_EQ(komunikaty.teksty(),
              QStringList{u("Czy na pewno dodać do bazy ADRESATÓW, do grupy: \"Zakłady\"?")});
    const qint64 nowy = okno.stan().adresat;
    ASSERT_NE(nowy, najnowszy);
    const auto r = rekord(Tabela::Adresat, nowy);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Nazwisko, u("Wiśniewski"));
    EXPECT_TRUE(r->Visible);
    EXPECT_EQ(okno.GrupyAdresatow->currentText(), u("Zakłady"));
    // Zakłady starts with no addressees, so after the add the count reads (1).
    EXPECT_EQ(okno.Label23->text(), u("LISTA ADRESATÓW Z GRUPY : \"Zakłady\" (1)"));
    EXPECT_EQ(wybranaLinia(), nowy);
    EXPECT_EQ(karta(okno.SG_ADRESAT, 0), u("Wiśniewski"));
    EXPECT_EQ(okno.ComboBox3->currentText(), "REWERS: faktura 7");
}

TEST_F(Edycja, AddedSenderBecomesCurrentInTheSenderList)
{
    wEdytorze([](ui::TfDane& d) {
        EXPECT_EQ(d.windowTitle(), "NADAWCA");
        // A sender has no group, so the group box stays empty.
        EXPECT_EQ(d.ComboBox4->count(), 0);
        EXPECT_EQ(d.Label13->text(), ui::kOpisInneNadawca);
        d.Edit4->setText("Spółdzielnia");
        d.BitBtn10->click();
    });
    komunikaty.odpowiedz(Odpowiedz::Tak);
    okno.b_NadawcaDodaj->click();

    EXPECT_EQ(komunikaty.teksty(), QStringList{u("Czy na pewno dodać do bazy NADAWCÓW?")});
    EXPECT_EQ(okno.stan().rodzajListy, RodzajListy::Nadawcy);
    // The count of 3 means the data held two senders before this one was added.
    EXPECT_EQ(okno.Label23->text(), u("LISTA NADAWCÓW (3)"));
    EXPECT_EQ(rekord(Tabela::Nadawca, okno.stan().nadawca)->Firma, u("Spółdzielnia"));
    EXPECT_EQ(wybranaLinia(), okno.stan().nadawca);
    EXPECT_EQ(karta(okno.SG_NADAWCA, 1), u("Spółdzielnia"));
}

TEST_F(Edycja, AddingAnsweredNoWritesNothingAndKeepsTheEditorOpen)
{
    wybierzGrupe("Lubelskie");
    wEdytorze([this](ui::TfDane& d) {
        d.Edit3->setText("Nowy");
        // With No the editor stays open, and Powrót then closes it so wEdytorze's visibility check
        // holds.
        komunikaty.odpowiedz(Odpowiedz::Nie);
        d.BitBtn10->click();
        EXPECT_TRUE(d.isVisible());
        d.BitBtn1->click(); // "Powrót"
    });
    okno.b_AdresatDodaj->click();
    EXPECT_EQ(linie().size(), 3);
    EXPECT_EQ(okno.stan().adresat, najnowszy);
    // After Powrót the editor shows the current addressee again, najnowszy, whose surname is
    // Łukasik.
    EXPECT_EQ(okno.fDane->Edit3->text(), u("Łukasik")) << "back reloads the current record";
}

TEST_F(Edycja, CorrectingIntoAnotherGroupMovesTheAddresseeAndTheMainWindowFollows)
{
    wybierzGrupe("Lubelskie");
    wybierzLinie(nowak);
    wEdytorze([](ui::TfDane& d) {
        EXPECT_EQ(d.BitBtn10->text(), "&Korekta");
        EXPECT_EQ(d.Edit3->text(), "Nowak");
        EXPECT_EQ(d.ComboBox1->currentText(), "Lublin");
        EXPECT_EQ(d.Label14->text(), ui::kPrzeniesDoGrupy);
        d.Edit2->setText("Adam");
        d.ComboBox4->setCurrentText(u("Łódzkie"));
        d.BitBtn10->click();
    });
    // A double-click on the addressee grid opens the editor in correction mode, with the Korekta
    // button.
    QTest::mouseDClick(okno.SG_ADRESAT->viewport(), Qt::LeftButton);

    EXPECT_TRUE(komunikaty.teksty().isEmpty()) << "a correction asks nothing";
    EXPECT_FALSE(okno.stan().trybEdycji);
    const auto r = rekord(Tabela::Adresat, nowak);
    EXPECT_EQ(r->Imie, "Adam");
    EXPECT_EQ(r->Grupa, lodzkie);
    EXPECT_EQ(okno.GrupyAdresatow->currentText(), u("Łódzkie"));
    EXPECT_EQ(okno.stan().grupa, lodzkie);
    EXPECT_EQ(okno.stan().adresat, nowak);
    // Łódzkie held one addressee before, so moving nowak there leaves two lines. The window
    // switches to that group and keeps nowak current.
    EXPECT_EQ(linie().size(), 2);
    EXPECT_EQ(wybranaLinia(), nowak);
    EXPECT_EQ(karta(okno.SG_ADRESAT, 0), "Adam Nowak");
}

TEST_F(Edycja, CorrectedSenderStaysCurrent)
{
    okno.b_ListaNadawcow->click();
    wybierzLinie(nadawca);
    wEdytorze([](ui::TfDane& d) {
        EXPECT_EQ(d.Edit4->text(), u("Urząd"));
        d.Edit4->setText(u("Urząd Gminy"));
        d.BitBtn10->click();
    });
    okno.b_NadawcaEdytuj->click();
    EXPECT_EQ(rekord(Tabela::Nadawca, nadawca)->Firma, u("Urząd Gminy"));
    EXPECT_EQ(okno.stan().nadawca, nadawca);
    EXPECT_EQ(wybranaLinia(), nadawca);
    EXPECT_EQ(karta(okno.SG_NADAWCA, 1), u("Urząd Gminy"));
    EXPECT_FALSE(okno.stan().trybEdycji);
}

// Deleting never shows the editor (DialogiSkrypt fails on any window): it asks by the name at
// the start of the list line, and on Yes the first line becomes current.
TEST_F(Edycja, DeletingAsksByTheLineNameAndRemovesOnlyOnYes)
{
    struct Przypadek {
        Tabela tabela;
        QToolButton* przycisk;
        qint64 id;
        QString nazwa;
    };
    wybierzGrupe("Lubelskie");
    const Przypadek przypadki[] = {{Tabela::Adresat, okno.b_AdresatUsun, abc, u("ABC Zięba")},
                                   {Tabela::Nadawca, okno.b_NadawcaUsun, nadawca, u("Urząd")}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa.toStdString());
        if (p.tabela == Tabela::Adresat)
            okno.b_ListaAdresatow->click();
        else
            okno.b_ListaNadawcow->click();
        wybierzLinie(p.id);
        const QString pytanie = u("Czy na pewno usunąć ") + p.nazwa + "?";

        // On No the record stays and the selected line does not move.
        komunikaty.odpowiedz(Odpowiedz::Nie);
        p.przycisk->click();
        EXPECT_TRUE(rekord(p.tabela, p.id));
        EXPECT_EQ(wybranaLinia(), p.id);

        komunikaty.odpowiedz(Odpowiedz::Tak);
        p.przycisk->click();
        EXPECT_FALSE(rekord(p.tabela, p.id));
        EXPECT_EQ(core::indeksLinii(linie(), p.id), -1);
        // The same list widget shows both addressees and senders, so index 0 is checked for both
        // cases.
        EXPECT_EQ(okno.Lista_adresatow->currentIndex(), 0);
        const qint64 biezacy =
            p.tabela == Tabela::Adresat ? okno.stan().adresat : okno.stan().nadawca;
        EXPECT_EQ(biezacy, core::numerZLinii(linie().value(0)));
        EXPECT_NE(biezacy, p.id);
        EXPECT_EQ(komunikaty.teksty(), (QStringList{pytanie, pytanie}));
        // Clearing the texts lets the second case expect exactly its own two questions.
        komunikaty.wyczysc();
    }
}

TEST_F(Edycja, GroupAddedUnderAWithdrawnNameIsRestoredWithItsAddressees)
{
    // An addressee is placed in the withdrawn group first. Restoring the group must bring the old
    // group record back with it, which the expected count of (1) and the current addressee
    // confirm.
    const qint64 dawny = dodaj(Tabela::Adresat, wycofana, "", "Dawny", "Chełm", "");
    wybierzGrupe("Lubelskie");
    dialogi.potem<ui::TfGrupa>([](ui::TfGrupa& g) {
        EXPECT_EQ(g.ComboBox1->currentText(), "Lubelskie");
        EXPECT_EQ(g.Edit1->text(), "Lubelskie");
        g.Edit1->setText("Wycofana");
        g.BitBtn3->click();
    });
    // Two answers are queued because adding a withdrawn name asks twice: once to add, then once to
    // restore.
    komunikaty.odpowiedz(Odpowiedz::Tak); // add a group?
    komunikaty.odpowiedz(Odpowiedz::Tak); // restore it?
    okno.b_GrupyAdresatow->click();

    EXPECT_EQ(grupy(), (QStringList{"Lubelskie", u("Łódzkie"), "Wycofana", u("Zakłady")}));
    EXPECT_EQ(okno.GrupyAdresatow->currentText(), "Wycofana");
    EXPECT_EQ(okno.stan().grupa, wycofana) << "the old record, not a new one";
    EXPECT_EQ(baza::wczytajGrupy(dane.db(), false).size(), 4);
    EXPECT_EQ(okno.Label23->text(), u("LISTA ADRESATÓW Z GRUPY : \"Wycofana\" (1)"));
    EXPECT_EQ(okno.stan().adresat, dawny);
}

TEST_F(Edycja, WithdrawingTheChosenGroupShowsTheLastRemainingOne)
{
    wybierzGrupe("Lubelskie");
    // BitBtn1 withdraws Lubelskie after one Yes. Of the two groups left, Zakłady is the one shown,
    // with no addressees.
    dialogi.potem<ui::TfGrupa>([](ui::TfGrupa& g) { g.BitBtn1->click(); });
    komunikaty.odpowiedz(Odpowiedz::Tak);
    okno.b_GrupyAdresatow->click();

    EXPECT_EQ(grupy(), (QStringList{u("Łódzkie"), u("Zakłady")}));
    EXPECT_EQ(okno.GrupyAdresatow->currentText(), u("Zakłady"));
    EXPECT_EQ(okno.Label23->text(), u("LISTA ADRESATÓW Z GRUPY : \"Zakłady\" (0)"));
    EXPECT_TRUE(linie().isEmpty());
}

TEST_F(Edycja, GroupChosenInTheGroupEditorIsListedAsAddresseesEvenOverSenders)
{
    okno.b_ListaNadawcow->click();
    dialogi.potem<ui::TfGrupa>([](ui::TfGrupa& g) {
        // Picking the group means setting the index and then calling the change handler, which
        // loads it. BitBtn4 then shows it as an addressee list, even though senders were listed.
        g.ComboBox1->setCurrentIndex(g.ComboBox1->findText(u("Łódzkie")));
        g.ComboBox1Change();
        g.BitBtn4->click();
    });
    okno.b_GrupyAdresatow->click();

    EXPECT_EQ(okno.GrupyAdresatow->currentText(), u("Łódzkie"));
    EXPECT_EQ(okno.Label23->text(), u("LISTA ADRESATÓW Z GRUPY : \"Łódzkie\" (1)"));
    // The change handler makes the first line current, so stan().adresat and the card follow
    // wLodzkim.
    okno.Lista_adresatow->setCurrentIndex(0);
    okno.Lista_adresatowChange();
    EXPECT_EQ(okno.stan().adresat, wLodzkim);
    EXPECT_EQ(karta(okno.SG_ADRESAT, 0), "Kowalska");
}

TEST_F(Edycja, PaymentTitlesAreEditedAndTheBoxReloaded)
{
    // The file is written before the click so that the dialog opens listing "czynsz".
    ASSERT_TRUE(core::zapiszLinie(katalog.sciezka("Config/wplata.vek"), {"czynsz"}));
    dialogi.potem<ui::TfDialog>([this](ui::TfDialog& d) {
        EXPECT_EQ(d.elementy(), QStringList{"czynsz"});
        d.ListBox1->insertItem(0, "abonament");
        komunikaty.odpowiedz(Odpowiedz::Tak);
        // Yes answers the save question. Afterwards ComboBox3 holds both titles, and the inserted
        // "abonament" is current.
        d.BitBtn3Click();
    });
    okno.b_TytulWplaty->click();
    EXPECT_EQ(dialogi.tytuly(), QStringList{u("Tytuł wpłaty")});
    EXPECT_EQ(okno.ComboBox3->count(), 2);
    EXPECT_EQ(okno.ComboBox3->currentText(), "abonament");
}

// No help site is set: the missing page of the main window is reported, no download offered.
TEST_F(Edycja, HelpButtonAndMenuReportTheMissingHelpPage)
{
    okno.BitBtn5->click();
    okno.mPomoc->trigger();
    // The path is built from the test directory, and the same text is expected from both the
    // button and the menu.
    const QString brak = "Brak pliku pomocy: " + katalog.sciezka("Pomoc/index.html");
    EXPECT_EQ(komunikaty.teksty(), (QStringList{brak, brak}));
}

} // namespace
