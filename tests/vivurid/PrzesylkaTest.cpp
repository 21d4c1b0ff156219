// The item dialog: adding (warnings, the question, a new addressee of its own), editing (what
// is kept), deleting, leaving; and the register window around it.
#include "FiltryOkna.h"
#include "LimitPisania.h"
#include "PodgladTestowy.h"
#include "RejestrTestowy.h"
#include "core/LiniaListy.h"
#include "uAdresat.h"
#include "uVederov.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using core::Odpowiedz;
using namespace vivurid;

namespace {

// The fixture adds two senders and one addressee whose bank field is 45 characters long. It adds
// one entry dated 2024-05-06 14:30:15 with a kind missing from the dialog's list, then opens the
// register window on the shared connection.
class Przesylka_ : public RejestrTestowy {
protected:
    void SetUp() override
    {
        RejestrTestowy::SetUp();
        nadawca = osoba(baza::Tabela::Nadawca, "Biuro Bilans");
        drugi = osoba(baza::Tabela::Nadawca, "Kancelaria");
        core::RekordAdresowy a;
        a.Firma = "Huta Opole";
        a.Nazwisko = QString::fromUtf8("Żółkiewski");
        a.Bank = QString(45, 'B'); // longer than the dialog's limit of 30
        a.Miasto = "Opole";
        adresat = *baza::dodajRekord(db(), baza::Tabela::Adresat, a);
        wpisNr = wpis(adresat, nadawca, QDateTime(QDate(2024, 5, 6), QTime(14, 30, 15)),
                      "Nieznany rodzaj", "stare uwagi");
        okno = std::make_unique<TfVederov>(polaczenie);
        okno->FormShow();
    }
    void TearDown() override
    {
        // The window, built on `polaczenie`, is destroyed before the base fixture's teardown runs.
        okno.reset();
        RejestrTestowy::TearDown();
    }
    int liczba(const char* tabela)
    {
        QSqlQuery q(db());
        // A failed query or a missing row gives -1, which no real count can equal. The table name
        // goes into the SQL as plain text.
        return q.exec(QString("SELECT COUNT(*) FROM %1").arg(tabela)) && q.next()
                   ? q.value(0).toInt()
                   : -1;
    }
    // Runs `dzialanie` once the dialog is open; the dialog's own result comes back.
    template <class F>
    TfAdresat::Wynik wDialogu(std::function<TfAdresat::Wynik()> otworz, F dzialanie)
    {
        // A zero-delay timer runs only once an event loop turns. Here that is the loop of the
        // dialog that otworz() opens. The action must be queued first because otworz() returns
        // only after the dialog has closed, with the dialog's result. Using the dialog as the
        // context object drops the call if the dialog is gone.
        QTimer::singleShot(0, &okno->dialog(), [&] { dzialanie(okno->dialog()); });
        return otworz();
    }

    // Record numbers from SetUp. The tests compare saved entries against them.
    qint64 nadawca, drugi, adresat, wpisNr;
    std::unique_ptr<TfVederov> okno;
};

TEST_F(Przesylka_, AddingStopsAtTheFirstMissingValue)
{
    struct Przypadek {
        const char* nazwa;
        std::function<void(DanePrzesylki&)> zmien;
        std::optional<BladDodania> blad;
    };
    const Przypadek przypadki[] = {
        {"everything missing: the sender first", [](DanePrzesylki& d) { d.nadawca = 0; },
         BladDodania::Nadawca},
        {"no name, surname or firm", [](DanePrzesylki& d) { d.adresat = {}; },
         BladDodania::Adresat},
        {"no kind", [](DanePrzesylki& d) { d.rodzaj.clear(); }, BladDodania::Rodzaj},
        {"a firm alone is an addressee", [](DanePrzesylki& d) { d.adresat.Nazwisko.clear(); },
         std::nullopt},
        {"a first name alone is too",
         [](DanePrzesylki& d) {
             d.adresat.Nazwisko.clear(), d.adresat.Firma.clear(), d.adresat.Imie = "Jan";
         },
         std::nullopt},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        DanePrzesylki d;
        // The base data has every required value, so the single change in each case decides the
        // result. A firm alone or a first name alone still counts as an addressee.
        d.nadawca = 1, d.adresat.Firma = "F", d.adresat.Nazwisko = "N", d.rodzaj = "Przelew";
        p.zmien(d);
        // std::nullopt means sprawdzDodanie found nothing missing.
        EXPECT_EQ(sprawdzDodanie(d), p.blad);
    }
    EXPECT_EQ(tekstBledu(BladDodania::Adresat), QString::fromUtf8("Błąd! Nie podano adresata."));
}

TEST_F(Przesylka_, AddingWithAFirmAloneMakesAnAddresseeOfItsOwnAndListsTheItemFirst)
{
    // The count before the add, so the check below can prove that exactly one addressee record was
    // created.
    const int adresatow = liczba("adresat");
    wDialogu(
        [&] {
            okno->Dodaj();
            return TfAdresat::Wynik::Nic;
        },
        [&](TfAdresat& d) {
            // In add mode BitBtn3 is disabled and BitBtn2 is enabled. The editing test expects the
            // reverse.
            EXPECT_FALSE(d.BitBtn3->isEnabled());
            EXPECT_TRUE(d.BitBtn2->isEnabled());
            d.Lista_nadawcow->setCurrentIndex(0);
            QTest::keyClicks(d.Edit4, "Nowa Firma");
            d.ComboBox2->setCurrentIndex(d.ComboBox2->findText(kPrzesylkaPolecona));
            // The answer is queued before the click that asks the question. The only question
            // asked is kPytanieDodanie, as the check after the dialog confirms.
            msg.odpowiedz(Odpowiedz::Tak);
            d.BitBtn2Click();
        });
    EXPECT_EQ(msg.teksty(), QStringList{kPytanieDodanie});
    ASSERT_EQ(liczba("adresat"), adresatow + 1);
    QSqlQuery q(db());
    // The newest addressee row (highest ID) is the one the add created. It must have Grupa 0,
    // Visible 1 and the typed firm.
    ASSERT_TRUE(q.exec("SELECT Grupa, Visible, Firma FROM adresat ORDER BY ID DESC LIMIT 1") &&
                q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    EXPECT_EQ(q.value(1).toInt(), 1);
    EXPECT_EQ(q.value(2).toString(), "Nowa Firma");
    // The window's model already shows the new item in row 0, with the typed firm as its name.
    EXPECT_EQ(okno->model().przesylka(0)->Nazwa, "Nowa Firma");
    EXPECT_EQ(okno->model().przesylka(0)->Zdarzenie, kPrzesylkaPolecona);
}

TEST_F(Przesylka_, TheAddresseeFilterKeepsItsAddresseeAfterAnAdd)
{
    // Checking CheckBox4 turns on the addressee filter and selects a line. numerZLinii takes the
    // record number from that line, and 0 there would mean no addressee.
    okno->CheckBox4->click();
    const qint64 filtr = core::numerZLinii(okno->Lista_adresatow->currentText());
    ASSERT_NE(filtr, 0);
    const QString przed = okno->Label1->text();
    wDialogu(
        [&] {
            okno->Dodaj();
            return TfAdresat::Wynik::Nic;
        },
        [&](TfAdresat& d) {
            d.Lista_nadawcow->setCurrentIndex(0);
            QTest::keyClicks(d.Edit4, "Inna Firma");
            d.ComboBox2->setCurrentIndex(d.ComboBox2->findText(kPrzesylkaPolecona));
            msg.odpowiedz(Odpowiedz::Tak);
            d.BitBtn2Click();
        });
    // Adding a different firm must not move the filter's selection to another addressee.
    EXPECT_EQ(core::numerZLinii(okno->Lista_adresatow->currentText()), filtr);
    okno->Wczytaj_przesylki(); // "SZUKAJ <F3>"
    EXPECT_EQ(filtryOkna(okno->stan()).adresat, filtr);
    // The same filter gives the same result label as before the add, and it is not the zero-found
    // text.
    EXPECT_EQ(okno->Label1->text(), przed);
    EXPECT_NE(okno->Label1->text(), kZnaleziono + "0");
}

TEST_F(Przesylka_, ADateTypedAsShownIsThatDate)
{
    okno->CheckBox2->click();
    // The window is shown and activated because the key clicks into the date edits need a focused,
    // active window.
    okno->show();
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    // As shown, with a separator after each full part, or with short parts.
    struct Przypadek {
        const char* tekst;
        QDate data;
    };
    // The dates are typed with separators as shown, with no separators at all, and with one-digit
    // month and day.
    const Przypadek przypadki[] = {{"2025.03.04", QDate(2025, 3, 4)},
                                   {"20250304", QDate(2025, 3, 4)},
                                   {"2024.1.5", QDate(2024, 1, 5)},
                                   {"2023.11.30", QDate(2023, 11, 30)}};
    // Every text is typed into both date edits in three ways: after tab focus, after a click 12 px
    // into the field, and after a click 30 px from its right edge. Each time Tab commits the
    // value, which must equal the expected date.
    for (QDateEdit* d : {okno->DataOD, okno->DataDO})
        for (const Przypadek& p : przypadki) {
            d->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(d, p.tekst);
            QTest::keyClick(d, Qt::Key_Tab);
            EXPECT_EQ(d->date(), p.data) << d->objectName().toStdString() << " " << p.tekst;
            // After a click the cursor stands inside a part, nothing selected.
            d->setDate(QDate(2026, 12, 13));
            QTest::mouseClick(d->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(12, 8));
            QTest::keyClicks(d, p.tekst);
            QTest::keyClick(d, Qt::Key_Tab);
            EXPECT_EQ(d->date(), p.data) << d->objectName().toStdString() << " " << p.tekst;
            // Clicked on the day: the whole date typed is still that date.
            d->setDate(QDate(2026, 12, 13));
            QTest::mouseClick(d->findChild<QLineEdit*>(), Qt::LeftButton, {},
                              QPoint(d->findChild<QLineEdit*>()->width() - 30, 8));
            QTest::keyClicks(d, p.tekst);
            QTest::keyClick(d, Qt::Key_Tab);
            EXPECT_EQ(d->date(), p.data) << d->objectName().toStdString() << " " << p.tekst;
        }
}

TEST_F(Przesylka_, TheDialogOpensInTheFirstFieldAndShowsAWholeAccount)
{
    // Both modes are checked: add mode, and edit mode on model row 0, which is the fixture's
    // entry.
    for (const bool dodawanie : {true, false}) {
        SCOPED_TRACE(dodawanie ? "add" : "edit");
        wDialogu(
            [&] {
                return dodawanie ? okno->dialog().dodaj()
                                 : okno->dialog().edytuj(*okno->model().przesylka(0));
            },
            [&](TfAdresat& d) {
                // Focus must start in Edit2, the first field.
                EXPECT_EQ(d.focusWidget(), d.Edit2);
                const QString rachunek = "12 3456 7890 1234 5678 9012 3456";
                const QMargins m = d.Edit10->textMargins();
                // Edit10 must be wide enough for a grouped 26-digit account number, plus both text
                // margins and 8 px to spare. BitBtn4 then closes the dialog.
                EXPECT_GE(d.Edit10->width(), d.Edit10->fontMetrics().horizontalAdvance(rachunek) +
                                                 m.left() + m.right() + 8);
                d.BitBtn4->click();
            });
    }
}

TEST_F(Przesylka_, CopyingAnAddresseeAddsASecondRecordWithItsDataUncut)
{
    // Picking the first addressee line and calling Lista_adresatowChange fills the fields from
    // that record. Answering Tak to the question saves it as a new item.
    const auto w = wDialogu([&] { return okno->dialog().dodaj(); },
                            [&](TfAdresat& d) {
                                d.Lista_nadawcow->setCurrentIndex(0);
                                d.Lista_adresatow->setCurrentIndex(0);
                                d.Lista_adresatowChange();
                                // The dialog's limit holds for typing only.
                                EXPECT_EQ(d.Edit9->text(), QString(45, 'B'));
                                d.ComboBox2->setCurrentIndex(0);
                                msg.odpowiedz(Odpowiedz::Tak);
                                d.BitBtn2Click();
                            });
    ASSERT_EQ(w, TfAdresat::Wynik::Dodano);
    QSqlQuery q(db());
    // Bank equal to the 45 B's and Grupa 0 select both the fixture's record and the copy. A count
    // of 2 means the copy was saved as a record of its own, with its bank uncut.
    ASSERT_TRUE(q.exec("SELECT COUNT(*), MIN(ID) <> MAX(ID) FROM adresat WHERE Bank = '" +
                       QString(45, 'B') + "' AND Grupa = 0") &&
                q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
}

TEST_F(Przesylka_, TypingStopsAtTheLimit)
{
    TfAdresat d(db());
    // Of 40 typed characters only 30 stay, because typing stops at the limit.
    QTest::keyClicks(d.Edit9, QString(40, 'x'));
    EXPECT_EQ(d.Edit9->text().size(), 30);
    // wpiszTekst puts in 45 characters, above the limit, as a loaded record would. One more typed
    // character is refused.
    wpiszTekst(d.Edit9, QString(45, 'B'));
    QTest::keyClicks(d.Edit9, "x");
    EXPECT_EQ(d.Edit9->text(), QString(45, 'B'));
    // With the cursor at the end, Backspace still removes one character, so text above the limit
    // can be shortened.
    d.Edit9->setCursorPosition(45);
    QTest::keyClick(d.Edit9, Qt::Key_Backspace);
    EXPECT_EQ(d.Edit9->text().size(), 44);
}

TEST_F(Przesylka_, AddWarningsKeepTheDialogOpenAndBackNeverAsksInAddMode)
{
    const auto w = wDialogu([&] { return okno->dialog().dodaj(); },
                            [&](TfAdresat& d) {
                                // No sender is chosen, so the first add stops at kBrakNadawcy. The
                                // sender is then chosen and no kind is set, so the second add
                                // stops at kBrakRodzaju.
                                d.Lista_nadawcow->setCurrentIndex(-1);
                                QTest::keyClicks(d.Edit2, "Jan");
                                d.BitBtn2Click();
                                d.Lista_nadawcow->hidePopup();
                                d.Lista_nadawcow->setCurrentIndex(0);
                                d.BitBtn2Click();
                                d.ComboBox2->hidePopup();
                                // After both warnings the dialog is still open. BitBtn4 then
                                // leaves add mode without asking, since only the two warnings are
                                // shown.
                                EXPECT_TRUE(d.isVisible());
                                d.BitBtn4Click();
                            });
    EXPECT_EQ(w, TfAdresat::Wynik::Nic);
    EXPECT_EQ(msg.teksty(), (QStringList{kBrakNadawcy, kBrakRodzaju}));
    // Only the fixture's entry is in the register, so nothing was added.
    EXPECT_EQ(liczba("vederov"), 1);
}

TEST_F(Przesylka_, EditingOnlyTheNotesKeepsSenderAddresseeDateAndTimeOfDay)
{
    const auto w = wDialogu([&] { return okno->dialog().edytuj(*okno->model().przesylka(0)); },
                            [&](TfAdresat& d) {
                                // Edit mode has BitBtn3 enabled and BitBtn2 disabled.
                                EXPECT_TRUE(d.BitBtn3->isEnabled());
                                EXPECT_FALSE(d.BitBtn2->isEnabled());
                                // A kind missing from the list is kept, not replaced.
                                EXPECT_EQ(d.ComboBox2->currentText(), "Nieznany rodzaj");
                                EXPECT_EQ(d.Edit9->text(), QString(45, 'B'));
                                // Loading the record does not count as a change.
                                EXPECT_FALSE(d.zmienione());
                                d.Edit13->selectAll();
                                QTest::keyClicks(d.Edit13, "nowe uwagi");
                                msg.odpowiedz(Odpowiedz::Tak);
                                // Leaving with changed notes asks kPytanieZapis. The queued Tak
                                // saves, and the dialog reports Zmieniono.
                                d.BitBtn4Click();
                            });
    EXPECT_EQ(w, TfAdresat::Wynik::Zmieniono);
    EXPECT_EQ(msg.teksty(), QStringList{kPytanieZapis});
    const auto e = baza::wczytajWpis(db(), wpisNr);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Uwagi, "nowe uwagi");
    EXPECT_EQ(e->ID_nadawca, nadawca);
    EXPECT_EQ(e->ID_adresat, adresat);
    // Date and time, to the second, are those of the fixture entry, so only the notes changed.
    EXPECT_EQ(e->Data, QDateTime(QDate(2024, 5, 6), QTime(14, 30, 15)));
    EXPECT_EQ(e->Zdarzenie, "Nieznany rodzaj");
}

TEST_F(Przesylka_, SavingChangesTheChosenValuesAndSkipsAVanishedEntry)
{
    DanePrzesylki d;
    d.data = QDate(2024, 6, 1), d.rodzaj = "Przelew", d.kwota = "5,00", d.uwagi = "u";
    // The sender is switched to `drugi`. The addressee argument is 0, which keeps the stored
    // addressee, as the check below expects.
    ASSERT_TRUE(zapiszPrzesylke(db(), wpisNr, drugi, 0, d));
    auto e = baza::wczytajWpis(db(), wpisNr);
    EXPECT_EQ(e->ID_nadawca, drugi);
    EXPECT_EQ(e->ID_adresat, adresat); // no addressee line chosen: kept
    // The date comes from a QDate alone, so the stored time becomes midnight.
    EXPECT_EQ(e->Data, QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
    EXPECT_EQ(e->Kwota, "5,00");
    baza::usunWpis(db(), wpisNr);
    // Saving over a deleted entry returns false and shows no message.
    EXPECT_FALSE(zapiszPrzesylke(db(), wpisNr, drugi, 0, d));
    EXPECT_TRUE(msg.teksty().isEmpty());
}

TEST_F(Przesylka_, DeletingAsksTwiceAndKeepsTheRowPosition)
{
    // Five more entries make six in all, so deleting row 2 leaves a row after it.
    for (int i = 0; i < 5; ++i)
        wpis(adresat, nadawca, QDateTime(QDate(2024, 5, 7 + i), QTime(8, 0)));
    okno->Wczytaj_przesylki();
    QTableView* g = okno->DBGrid2;
    g->setCurrentIndex(okno->model().index(2, 0));
    const qint64 trzeci = okno->model().przesylka(2)->ID_1;
    const qint64 czwarty = okno->model().przesylka(3)->ID_1;
    // Answers are used in order. Tak and then Nie on the second question, kNaPewno, keeps the
    // entry. Tak and Tak deletes it.
    msg.odpowiedz(Odpowiedz::Tak);
    msg.odpowiedz(Odpowiedz::Nie);
    okno->Usun();
    EXPECT_TRUE(baza::wczytajWpis(db(), trzeci));
    msg.odpowiedz(Odpowiedz::Tak);
    msg.odpowiedz(Odpowiedz::Tak);
    okno->Usun();
    EXPECT_EQ(msg.teksty(),
              (QStringList{kPytanieUsuniecie, kNaPewno, kPytanieUsuniecie, kNaPewno}));
    EXPECT_FALSE(baza::wczytajWpis(db(), trzeci));
    // After the delete the selection stays on row 2, which now holds the entry that was row 3. The
    // label counts the 5 that remain.
    EXPECT_EQ(g->currentIndex().row(), 2);
    EXPECT_EQ(okno->model().przesylka(2)->ID_1, czwarty);
    EXPECT_EQ(okno->Label1->text(), kZnaleziono + "5");
}

TEST_F(Przesylka_, WindowStartsWithTheSavedSwitchesAndFirstLines)
{
    // The saved switches {true, false, true, false} must appear as CheckBox1 and CheckBox3
    // checked.
    ASSERT_TRUE(zapiszPrzelaczniki({true, false, true, false}));
    TfVederov w(polaczenie);
    w.FormShow();
    EXPECT_TRUE(w.CheckBox1->isChecked());
    EXPECT_TRUE(w.CheckBox3->isChecked());
    EXPECT_TRUE(w.Lista_nadawcow->isEnabled());
    EXPECT_FALSE(w.Lista_adresatow->isEnabled());
    EXPECT_FALSE(w.BitBtn5->isEnabled());
    EXPECT_EQ(w.Lista_nadawcow->currentIndex(), 0);
    EXPECT_EQ(w.ComboBox1->currentIndex(), 0);
    // The start of the date range is a week before today.
    EXPECT_EQ(w.DataOD->date(), QDate::currentDate().addDays(-7));
    EXPECT_EQ(w.windowTitle(), core::tytulAplikacji() + " ver.:5.11.04");
    // A scope chosen without a phrase: the hint, and no search.
    msg.wyczysc();
    // A scope chosen with no phrase shows only kPodpowiedzWzorca.
    w.RadioButton5->click();
    EXPECT_EQ(msg.teksty(), QStringList{kPodpowiedzWzorca});
    // The addressee filter picks the first line.
    w.CheckBox4->click();
    EXPECT_EQ(w.Lista_adresatow->currentIndex(), 0);
    EXPECT_TRUE(w.BitBtn5->isEnabled());
}

TEST_F(Przesylka_, ListingFromTheWindowShowsPagesMadeOnDemandAndPrintsFromThePreview)
{
    // 80 more entries over 20 days, every fifth with long notes, make a listing longer than two
    // pages.
    for (int i = 0; i < 80; ++i)
        wpis(adresat, nadawca, QDateTime(QDate(2024, 5, 7).addDays(i % 20), QTime(9, 0)),
             "Przelew", i % 5 ? QString() : QString("długie uwagi do przesyłki ").repeated(6));
    okno->Wczytaj_przesylki();
    PodgladTestowy podglad;
    // The test preview prints straight from the preview. VELKORA_PDF_DIR is set only for the
    // duration of Drukuj, so the printout goes to the temporary directory.
    podglad.drukujZPodgladu = true;
    QTemporaryDir pdf;
    qputenv("VELKORA_PDF_DIR", pdf.path().toLocal8Bit());
    okno->Drukuj();
    qunsetenv("VELKORA_PDF_DIR");
    EXPECT_EQ(podglad.tytulyStron, QStringList{kZestawienie});
    ASSERT_GT(podglad.liczbaStron, 2);
    // Of more than two pages, only two were made for viewing.
    ASSERT_EQ(podglad.ogladaneStrony.size(), 2u);
    // The last page, made alone, ends with the oldest entry.
    const auto* numer = podglad.ogladaneStrony.front().wszystkie("QRDBText1").back()->jako<raport::Tekst>();
    ASSERT_NE(numer, nullptr);
    // The fixture entry, dated 2024-05-06, is older than all 80 added ones, so its number is the
    // last on the last page.
    EXPECT_EQ(numer->tresc, numerWpisu(wpisNr));
    // Printed from the preview: no question, one file.
    EXPECT_EQ(QDir(pdf.path()).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(msg.teksty().isEmpty()) << msg.teksty().join(" | ").toStdString();
}

} // namespace
