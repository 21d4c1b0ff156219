// Printing from the main window and the windows of form printing, on real tables: "&Druk"
// without a sender or addressee, a serial run into a PDF folder, profiles, the close question
// of the form options and the visibility editor.
#include "DialogiSkrypt.h"
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "baza/Baza.h"
#include "baza/KatalogDrukow.h"
#include "baza/Rejestr.h"
#include "baza/TabeleAdresowe.h"
#include "core/Ustawienia.h"
#include "mainwindow/uMain.h"
#include "mainwindow/uOpcje.h"
#include "printing/ListaDrukow.h"
#include "printing/okna/Profile.h"
#include "printing/okna/uEdycjaListyDrukow.h"
#include "printing/okna/uMainZus.h"
#include "printing/okna/uOpcjeBlankietu.h"
#include "printing/okna/uProfil.h"
#include "printing/okna/uSeria.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velkora;
using baza::Tabela;
using core::Odpowiedz;

namespace {

class OknaDruku : public ::testing::Test {
protected:
    // Each test starts from cleared settings, writes PDFs to its own temporary folder, and has one
    // group "Klienci" with three addressees and one sender without a group before the window is
    // shown.
    void SetUp() override
    {
        core::ustawienia()->clear();
        // The PDFs written here are what pliki() counts; TearDown unsets the variable so later
        // code does not write into this folder after it is removed.
        qputenv("VELKORA_PDF_DIR", pdf.path().toUtf8());
        ASSERT_TRUE(dane.otworz({Tabela::Nadawca, Tabela::Adresat, Tabela::Grupy}));
        // dodajGrupe and dodajRekord return optional IDs that are dereferenced directly.
        grupa = *baza::dodajGrupe(dane.db(), "Klienci");
        for (const char* nazwisko : {"Nowak", "Kowalska", "Zieliński"})
            adresaci << dodaj(Tabela::Adresat, grupa, QString::fromUtf8(nazwisko));
        nadawca = dodaj(Tabela::Nadawca, 0, QString::fromUtf8("Urząd"));
        okno.show();
    }
    void TearDown() override { qunsetenv("VELKORA_PDF_DIR"); }

    // Adds a record with the given group and surname, city Lublin, and returns its new ID.
    qint64 dodaj(Tabela t, qint64 g, const QString& nazwisko)
    {
        core::RekordAdresowy r;
        r.Grupa = g;
        r.Nazwisko = nazwisko;
        r.Miasto = "Lublin";
        return *baza::dodajRekord(dane.db(), t, r);
    }
    // Moves the current row down the list until the current form's ID matches; FAIL() here only
    // returns from this helper, so the calling test goes on with the last row selected.
    void wybierzDruk(qint64 id)
    {
        for (int i = 0; i < okno.ListaDrukow->model()->rowCount(); ++i) {
            okno.ListaDrukow->setCurrentIndex(okno.ListaDrukow->model()->index(i, 0));
            if (okno.biezacyDruk()->ID == id)
                return;
        }
        FAIL() << "form " << id << " is not in the list";
    }
    // IDs of the forms the current profile lists; with WczytajProfil's default, hidden forms are
    // left out, which the visibility test relies on.
    QList<qint64> drukiNaLiscie()
    {
        QList<qint64> id;
        for (const druk::WierszDruku& w :
             druk::WczytajProfil(okno.polaczenie().db(), okno.ComboBox1->currentText()))
            id << w.ID;
        return id;
    }
    // Counts only *.pdf files directly in the PDF folder.
    int pliki() const { return int(QDir(pdf.path()).entryList({"*.pdf"}, QDir::Files).size()); }
    // The change handler is called directly after the index is set, so the addressees of the group
    // are loaded before a serial run.
    void wybierzGrupe()
    {
        okno.GrupyAdresatow->setCurrentIndex(okno.GrupyAdresatow->findText("Klienci"));
        okno.GrupyAdresatowChange();
    }

    // Members are built in this order and destroyed in reverse, so the window, declared last, has
    // the message and dialog scripts and the database connection for its whole life.
    KatalogTestowy katalog;
    QTemporaryDir pdf;
    KomunikatySkrypt komunikaty;
    DialogiSkrypt dialogi;
    baza::Polaczenie dane{"dane"};
    qint64 grupa = 0, nadawca = 0;
    QList<qint64> adresaci;
    TfMain okno;
};

TEST_F(OknaDruku, StartFillsProfilesAndTheListOfForms)
{
    // On a fresh start the profile combo shows the template profile and the list holds every form
    // of the catalog.
    EXPECT_EQ(okno.ComboBox1->currentText(), baza::nazwaProfiluWzorcowego());
    EXPECT_EQ(okno.ListaDrukow->model()->rowCount(), baza::katalogDrukow().size());
    EXPECT_EQ(okno.ListaDrukow->model()->headerData(0, Qt::Horizontal).toString(),
              QString::fromUtf8("LISTA DRUKÓW"));
    // Selecting form 9 sets the window state's druk and the label text.
    wybierzDruk(9);
    EXPECT_EQ(okno.stan().druk, 9);
    EXPECT_EQ(okno.Label10->text(), "korespondencja :");
}

// BitBtn2 prints the current form, first with neither party and then with only the sender; each
// click stops at its message, so the two messages come in this order and no PDF is written.
TEST_F(OknaDruku, DrukWithoutSenderOrAddressee)
{
    okno.stan().nadawca = 0;
    okno.stan().adresat = 0;
    okno.BitBtn2->click();
    okno.stan().nadawca = nadawca;
    okno.BitBtn2->click();
    EXPECT_EQ(komunikaty.teksty(), (QStringList{"Brak NADAWCY", "Brak ADRESATA"}));
    EXPECT_EQ(pliki(), 0);
}

TEST_F(OknaDruku, SerialRunPrintsOnePdfPerChosenAddressee)
{
    // With autoRejestr on, each printed slip is expected as a row in vederov; potwierdzenieDruku
    // is on as well, yet only three questions appear.
    core::OpcjeProgramu o = okno.opcjeProgramu();
    o.autoRejestr = true;
    o.potwierdzenieDruku = true; // a serial run never asks it
    okno.fOpcje->ustawOpcje(o);
    okno.WczytajNadawce();
    okno.Lista_adresatow->setCurrentIndex(0);
    okno.Lista_adresatowChange();
    wybierzDruk(10);

    // Without a group chosen the serial button only shows kSeriaBezListyAdresatow.
    okno.BitBtn3->click();
    EXPECT_EQ(komunikaty.teksty(), QStringList{druk::kSeriaBezListyAdresatow});
    komunikaty.wyczysc();

    wybierzGrupe();
    QStringList wybrane;
    // The scripted TfSeria picks the first and third of the three addressees, sees the counter
    // label go from 0 to 2, keeps their list lines and starts the print.
    dialogi.potem<druk::TfSeria>([&](druk::TfSeria& s) {
        ASSERT_EQ(s.ListBox1->count(), 3);
        EXPECT_EQ(s.Label3->text(), "0");
        s.ListBox1->item(0)->setSelected(true);
        s.ListBox1->item(2)->setSelected(true);
        EXPECT_EQ(s.Label3->text(), "2");
        wybrane = s.wybrane();
        s.bDrukowanie->click();
    });
    // Answers are queued for the three questions in the order they are asked: start the serial
    // run, confirm it, and add all items to the sending book, which is declined.
    komunikaty.odpowiedz(Odpowiedz::Tak);
    komunikaty.odpowiedz(Odpowiedz::Tak);
    komunikaty.odpowiedz(Odpowiedz::Nie);
    okno.BitBtn3->click();
    ASSERT_EQ(komunikaty.teksty().size(), 3);
    EXPECT_TRUE(komunikaty.teksty()[0].startsWith(
        QString::fromUtf8("Czy rozpocząć drukowanie seryjne na blankietach \"")));
    EXPECT_EQ(komunikaty.teksty()[1], "Czy na pewno?");
    EXPECT_EQ(komunikaty.teksty()[2],
              QString::fromUtf8("Czy dodać wszystkie przesyłki do Książki Nadawczej?"));
    // One PDF for each chosen addressee.
    EXPECT_EQ(pliki(), 2);

    QList<qint64> zapisani;
    QSqlQuery q(okno.polaczenie().db());
    ASSERT_TRUE(q.exec("SELECT ID_adresat, ID_nadawca FROM vederov ORDER BY ID"));
    while (q.next()) {
        zapisani << q.value(0).toLongLong();
        EXPECT_EQ(q.value(1).toLongLong(), nadawca);
    }
    QList<qint64> oczekiwani;
    for (const QString& l : wybrane)
        oczekiwani << l.mid(140, 8).trimmed().toLongLong();
    EXPECT_EQ(zapisani, oczekiwani);
    EXPECT_EQ(okno.stan().adresat, oczekiwani.last()) << "the last one printed stays current";
}

TEST_F(OknaDruku, SelectAllToggleLastsForTheRun)
{
    // The select-all toggle outlives each TfSeria, so it is reset first to make the starting
    // caption known.
    druk::TfSeria::zerujPrzelacznik();
    const QStringList linie = {"a", "b", "c"};
    {
        druk::TfSeria s(linie);
        EXPECT_EQ(s.bWszystkie->text(), "&Wszystkie");
        // Selects all three and turns the caption into "Odznacz &wszystkie".
        s.bWszystkie->click();
        EXPECT_EQ(s.Label3->text(), "3");
        EXPECT_EQ(s.bWszystkie->text(), "Odznacz &wszystkie");
    }
    // A new dialog on the same lines keeps that caption; clicking it with one item selected clears
    // everything and the caption becomes "Wybierz &wszystkie".
    druk::TfSeria s(linie);
    EXPECT_EQ(s.bWszystkie->text(), "Odznacz &wszystkie");
    s.ListBox1->item(1)->setSelected(true);
    s.bWszystkie->click();
    EXPECT_EQ(s.Label3->text(), "0");
    EXPECT_EQ(s.bWszystkie->text(), "Wybierz &wszystkie");
}

TEST_F(OknaDruku, OptionsCloseQuestionCountsOnlyBoxesOneToFive)
{
    wybierzDruk(1);
    // BitBtn1 opens the options dialog for form 1; it is clicked again in each round to reopen the
    // dialog after it closed.
    okno.BitBtn1->click();
    druk::TfOpcjeBlankietu& d = *okno.fOpcjeBlankietu;
    ASSERT_TRUE(d.isVisible());
    // Boxes 1 to 5 ask kPytanieOZapisOpcji on closing, where Cancel keeps the dialog open and No
    // closes it; box 6 closes without a question and keeps its change until WlaczOpcjeBlankietu
    // loads the options again.
    for (int pole = 1; pole <= 6; ++pole) {
        SCOPED_TRACE(pole);
        komunikaty.wyczysc();
        okno.BitBtn1->click();
        QCheckBox* box = d.CheckBox[size_t(pole - 1)];
        const bool zapisany = box->isChecked();
        box->toggle();
        if (pole <= 5) {
            komunikaty.odpowiedz(Odpowiedz::Anuluj);
            d.BitBtn3->click();
            EXPECT_TRUE(d.isVisible()) << "Cancel keeps the dialog open";
            komunikaty.odpowiedz(Odpowiedz::Nie);
            d.BitBtn3->click();
            // Both closing attempts asked the same question, so it appears twice.
            EXPECT_EQ(komunikaty.teksty(), QStringList(2, druk::kPytanieOZapisOpcji));
            EXPECT_EQ(box->isChecked(), zapisany) << "No restores the saved state";
        } else {
            d.BitBtn3->click();
            EXPECT_TRUE(komunikaty.teksty().isEmpty());
            EXPECT_NE(box->isChecked(), zapisany) << "kept for a test print until reloaded";
            okno.WlaczOpcjeBlankietu();
            EXPECT_EQ(box->isChecked(), zapisany);
        }
        EXPECT_FALSE(d.isVisible());
    }
}

// The expected options dialog of one form: zus means BitBtn4 is shown, and jedenIDwaZaznaczone
// means boxes 1 and 2 and options 1 and 2 end up ticked even where those boxes are hidden.
struct PolaFormularza {
    qint64 druk;
    QStringList podpisy; // box n's caption at n - 1; boxes past the list or captioned "" hidden
    QList<int> opcje;    // the form option each shown box loads from
    bool zus = false, jedenIDwaZaznaczone = false;
};

TEST_F(OknaDruku, OptionsShowTheBoxesOfEachFormLoadedFromTheirOptions)
{
    const QStringList bankowy = {"drukuj \"X\"", "drukuj \"PLN\"", "druk egz. nr 1",
                                 "druk egz. nr 2", "druk egz. nr 3", "druk egz. nr 4"};
    const QStringList koperta = {"znak \"Polecony\"", "znak \"Express\"", "znak \"Pobranie\"",
                                 "znak \"ParAvion\"", "znak \"Pm\"", "Umowa z UP",
                                 "znak \"Priorytet\""};
    const QList<int> kolejne = {1, 2, 3, 4, 5, 6, 7};
    // Form 28 shows two boxes loading options 2 and 3; forms 22 and 25 hide boxes 1 and 2 and show
    // box 3 for the QR option; form 26 shows no box but keeps boxes 1 and 2 ticked; forms 3, 24
    // and 27 show only the ZUS button; form 9 shows nothing.
    const PolaFormularza przypadki[] = {
        {1, bankowy, kolejne.mid(0, 6)},
        {2, bankowy, kolejne.mid(0, 6)},
        {4, {QString::fromUtf8("pobranie<->wartość")}, {1}},
        {5, bankowy.mid(0, 2), {1, 2}},
        {6, bankowy.mid(0, 2), {1, 2}},
        {15, koperta, kolejne},
        {18, koperta, kolejne},
        {28, {"drukuj \"PLN\"", "drukuj \"07\""}, {2, 3}},
        {22, {"", "", QString::fromUtf8("kod QR do zapłaty")}, {0, 0, 3}, false, true},
        {25, {"", "", QString::fromUtf8("kod QR do zapłaty")}, {0, 0, 3}, false, true},
        {26, {}, {}, false, true},
        {3, {}, {}, true},
        {24, {}, {}, true},
        {27, {}, {}, true},
        {9, {}, {}},
    };
    druk::TfOpcjeBlankietu& d = *okno.fOpcjeBlankietu;
    // Every option differs from its neighbours, so a box loaded from the wrong one shows it.
    const std::array<bool, 10> zapisane = {true, false, false, true, false,
                                           true, true, false, true, false};
    for (const PolaFormularza& p : przypadki) {
        SCOPED_TRACE(p.druk);
        wybierzDruk(p.druk);
        // A copy of the current row with its options replaced is loaded, so the stored form is
        // left as it is.
        druk::WierszDruku w = *okno.biezacyDruk();
        w.opcje = zapisane;
        d.wczytajDruk(okno.polaczenie(), w, katalog.sciezka(""));
        // The group box is hidden exactly when the form has no captions.
        EXPECT_EQ(d.GroupBox2->isHidden(), p.podpisy.isEmpty());
        EXPECT_EQ(d.BitBtn4->isHidden(), !p.zus);
        for (int pole = 0; pole < druk::kPolaOpcji; ++pole) {
            SCOPED_TRACE(pole + 1);
            QCheckBox* box = d.CheckBox[size_t(pole)];
            const bool pokazany = pole < p.podpisy.size() && !p.podpisy[pole].isEmpty();
            EXPECT_EQ(!box->isHidden(), pokazany);
            if (!pokazany)
                continue;
            EXPECT_EQ(box->text(), p.podpisy[pole]);
            // Each box's 1-based option picks from zapisane; for form 28, box 2 loads option 3,
            // zapisane[2], which is false.
            EXPECT_EQ(box->isChecked(), zapisane[size_t(p.opcje[pole] - 1)]);
        }
        if (p.jedenIDwaZaznaczone) {
            EXPECT_TRUE(d.CheckBox[0]->isChecked());
            EXPECT_TRUE(d.CheckBox[1]->isChecked());
            EXPECT_TRUE(d.opcje()[0] && d.opcje()[1]) << "the drawn slip prints \"X\" and \"PLN\"";
        }
    }
}

TEST_F(OknaDruku, UstawieniaZusMakesATestPrintOfEveryTickedFundWithoutEntries)
{
    // A sender, an addressee and the group are set up as for a real print, with autoRejestr on so
    // that any recorded row would show in vederov.
    core::OpcjeProgramu o = okno.opcjeProgramu();
    o.autoRejestr = true;
    okno.fOpcje->ustawOpcje(o);
    okno.WczytajNadawce();
    okno.Lista_adresatow->setCurrentIndex(0);
    okno.Lista_adresatowChange();
    wybierzGrupe();
    wybierzDruk(24);
    okno.BitBtn1->click();
    druk::TfOpcjeBlankietu& d = *okno.fOpcjeBlankietu;
    ASSERT_TRUE(d.BitBtn4->isVisible());
    EXPECT_EQ(d.BitBtn4->text(), "&Ustawienia ZUS");

    // The only question asks whether the current addressee is meant; it is answered Tak.
    komunikaty.odpowiedz(Odpowiedz::Tak); // "Czy adresatem jest: ...?"
    dialogi.potem<druk::TfMainZus>([](druk::TfMainZus& z) {
        for (int f = 0; f < druk::kFunduszeZus; ++f) {
            // Every fund except the second is ticked, each with 10,00, for period 2024/05.
            z.CheckBoxFundusz[size_t(f)]->setChecked(f != 1);
            z.EditKwota[size_t(f)]->setText("10,00");
        }
        z.ComboBox1->setEditText("2024");
        z.ComboBox2->setEditText("05");
        z.accept();
    });
    d.BitBtn4->click();
    ASSERT_EQ(komunikaty.teksty().size(), 1);
    EXPECT_TRUE(komunikaty.teksty()[0].startsWith("Czy adresatem jest: "));
    EXPECT_EQ(pliki(), 2) << "one page per ticked fund";
    QSqlQuery q(okno.polaczenie().db());
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM vederov") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0) << "a test print of a ZUS slip is not recorded";
}

TEST_F(OknaDruku, OptionsSaveStoresPlacementAndOptions)
{
    // For form 28 the first box reads "drukuj \"PLN\"" and the third is hidden.
    wybierzDruk(28);
    okno.BitBtn1->click();
    druk::TfOpcjeBlankietu& d = *okno.fOpcjeBlankietu;
    EXPECT_EQ(d.CheckBox[0]->text(), "drukuj \"PLN\"");
    EXPECT_FALSE(d.CheckBox[2]->isVisible());
    const bool opcja3 = okno.biezacyDruk()->opcje[2];
    // Left stores the combo index, 510, not the shown margin value.
    d.ComboBox1->setCurrentIndex(510); // margin value 10
    d.CheckBox[1]->setChecked(!opcja3);
    komunikaty.odpowiedz(Odpowiedz::Tak);
    // Tak saves; the dialog closes and the form list is reloaded, which must keep form 28 current.
    d.BitBtn3->click();
    EXPECT_FALSE(d.isVisible());
    ASSERT_EQ(okno.biezacyDruk()->ID, 28) << "the reloaded list keeps the form";
    EXPECT_EQ(okno.biezacyDruk()->Left, 510);
    EXPECT_EQ(okno.biezacyDruk()->opcje[2], !opcja3) << "box 2 of form 28 is option 3";
}

TEST_F(OknaDruku, ToggledVisibilityHidesTheFormFromTheList)
{
    // Opens the visibility editor; the full list with hidden forms comes from WczytajProfil with
    // false.
    okno.Listadrukw1Click();
    druk::TfEdycjaListyDrukow& e = *okno.fEdycjaListyDrukow;
    const QList<druk::WierszDruku> wszystkie =
        druk::WczytajProfil(okno.polaczenie().db(), okno.ComboBox1->currentText(), false);
    // The last row of the full list is toggled, and przelacz takes the editor's row in that same
    // order.
    const int wiersz = int(wszystkie.size()) - 1;
    const qint64 ukryty = wszystkie[wiersz].ID;
    ASSERT_TRUE(drukiNaLiscie().contains(ukryty));
    e.przelacz(wiersz);
    EXPECT_FALSE(drukiNaLiscie().contains(ukryty));
    EXPECT_EQ(okno.ListaDrukow->model()->rowCount(), wszystkie.size() - 1);
    EXPECT_EQ(e.DBGrid1->rowCount(), wszystkie.size()) << "the editor shows hidden forms too";
    // Column 2 shows the visibility, "Nie" for the hidden form.
    EXPECT_EQ(e.DBGrid1->item(wiersz, 2)->text(), "Nie");
    // Toggling the same row again brings the form back to the list.
    e.przelacz(wiersz);
    EXPECT_EQ(okno.ListaDrukow->model()->rowCount(), wszystkie.size());
}

TEST_F(OknaDruku, NewProfileFromTheDialogBecomesCurrent)
{
    // The scripted profile dialog types LASER and saves; the new profile becomes current with
    // every catalog form on its list.
    dialogi.potem<druk::TfProfil>([](druk::TfProfil& p) {
        p.Edit1->setText("LASER");
        p.bZapisz->click();
    });
    okno.BitBtn8Click();
    EXPECT_EQ(okno.ComboBox1->currentText(), "LASER");
    EXPECT_EQ(okno.ListaDrukow->model()->rowCount(), baza::katalogDrukow().size());
}

// Profiles on the tables alone.
class Profile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(polaczenie.otworz()); }
    // Counts the parametr rows of one profile; -1 when the query fails or returns no row.
    int wiersze(qint64 profil)
    {
        QSqlQuery q(polaczenie.db());
        q.prepare("SELECT COUNT(*) FROM parametr WHERE ID_Profil = ?");
        q.addBindValue(profil);
        return q.exec() && q.next() ? q.value(0).toInt() : -1;
    }

    KatalogTestowy katalog;
    KomunikatySkrypt komunikaty;
    baza::Polaczenie polaczenie{"profile"};
};

TEST_F(Profile, NewProfileCopiesProfileOneEvenAfterItWasDeleted)
{
    const QSqlDatabase db = polaczenie.db();
    // More than two rows are required of profile 1, and every new profile must get the same count.
    const int forms = wiersze(1);
    ASSERT_GT(forms, 2);
    const auto drugi = druk::dodajProfil(db, "DRUGI");
    ASSERT_TRUE(drugi);
    EXPECT_EQ(wiersze(*drugi), forms);

    // Two Tak answers, one for each deletion question.
    komunikaty.odpowiedz(Odpowiedz::Tak);
    komunikaty.odpowiedz(Odpowiedz::Tak);
    // Deleting the template profile returns Pierwszy and only DRUGI is listed after it, yet
    // profile 1's rows stay and profilWzorcowy still gives 1, so TRZECI copies the same rows.
    EXPECT_EQ(druk::usunProfil(db, baza::nazwaProfiluWzorcowego()),
              druk::UsuwanieProfilu::Pierwszy);
    EXPECT_EQ(druk::WczytajProfile(db), QStringList{"DRUGI"});
    EXPECT_EQ(wiersze(1), forms) << "profile 1's rows stay as the template";

    const auto trzeci = druk::dodajProfil(db, "TRZECI");
    ASSERT_TRUE(trzeci);
    EXPECT_EQ(druk::profilWzorcowy(db), 1);
    EXPECT_EQ(wiersze(*trzeci), forms);

    komunikaty.odpowiedz(Odpowiedz::Tak);
    komunikaty.odpowiedz(Odpowiedz::Tak);
    // Removing another profile removes its rows as well.
    druk::usunProfil(db, "TRZECI");
    EXPECT_EQ(wiersze(*trzeci), 0) << "another profile's rows go with it";
}

TEST_F(Profile, OnlyProfileCannotBeDeleted)
{
    // Both questions are answered Tak, then the only profile is refused with kJedynyProfil and
    // stays listed.
    komunikaty.odpowiedz(Odpowiedz::Tak);
    komunikaty.odpowiedz(Odpowiedz::Tak);
    const QString nazwa = baza::nazwaProfiluWzorcowego();
    EXPECT_EQ(druk::usunProfil(polaczenie.db(), nazwa), druk::UsuwanieProfilu::Nic);
    EXPECT_EQ(komunikaty.teksty(), (QStringList{druk::pytanieOUsuniecieProfilu(nazwa),
                                                druk::kCzyNaPewnoUsunac, druk::kJedynyProfil}));
    EXPECT_EQ(druk::WczytajProfile(polaczenie.db()), QStringList{nazwa});
}

TEST_F(Profile, TakenNameAndDeclinedDeletion)
{
    const QSqlDatabase db = polaczenie.db();
    // Reusing a taken name fails with kProfilZajety.
    EXPECT_FALSE(druk::dodajProfil(db, baza::nazwaProfiluWzorcowego()));
    EXPECT_EQ(komunikaty.teksty(), QStringList{druk::kProfilZajety});
    ASSERT_TRUE(druk::dodajProfil(db, "DRUGI"));
    komunikaty.wyczysc();
    // Cancel on the first question deletes nothing, No on it returns Pierwszy, and Tak followed by
    // No on the second question deletes nothing, so both profiles remain.
    komunikaty.odpowiedz(Odpowiedz::Anuluj);
    EXPECT_EQ(druk::usunProfil(db, "DRUGI"), druk::UsuwanieProfilu::Nic);
    komunikaty.odpowiedz(Odpowiedz::Nie);
    EXPECT_EQ(druk::usunProfil(db, "DRUGI"), druk::UsuwanieProfilu::Pierwszy)
        << "No selects the first profile and closes";
    komunikaty.odpowiedz(Odpowiedz::Tak);
    komunikaty.odpowiedz(Odpowiedz::Nie);
    EXPECT_EQ(druk::usunProfil(db, "DRUGI"), druk::UsuwanieProfilu::Nic);
    EXPECT_EQ(druk::WczytajProfile(db).size(), 2);
}

TEST(OpcjeBlankietu, PictureFollowsTheCombos)
{
    // Positions scale by a quarter and sizes by a fifth into the panel: -500/4 = -125, 1500/4 =
    // 375, 1050/5 = 210, 1485/5 = 297, and 2100 by 2970 fills 420 by 594.
    const QSize panel(420, 594);
    EXPECT_EQ(druk::ramkaObrazka(0, 0, 2100, 2970, panel), QRect(0, 0, 420, 594));
    EXPECT_EQ(druk::ramkaObrazka(-500, 1500, 1050, 1485, panel), QRect(-125, 375, 210, 297));
    // Halves to even: 10/4 = 2.5 -> 2, 14/4 = 3.5 -> 4.
    EXPECT_EQ(druk::ramkaObrazka(10, 14, 0, 0, panel).topLeft(), QPoint(2, 4));
    // The margin combo has 2001 entries with entry 500 reading "0"; the last size entry reads
    // "3650".
    EXPECT_EQ(druk::pozycjeMarginesu().value(500), "0");
    EXPECT_EQ(druk::pozycjeMarginesu().size(), 2001);
    EXPECT_EQ(druk::pozycjeRozmiaru().last(), "3650");
}

} // namespace
