// The print driver: printer choice, copies, confirmation and the register entry of each print
// mode on a generic form, the ZUS and tax-office branches and the slip date, printed into a PDF
// folder.
#include "printing/okna/Drukowanie.h"

#include "DaneTestowe.h"
#include "DialogiSkrypt.h"
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "PodgladTestowy.h"
#include "Poppler.h"
#include "raport/Podglad.h"
#include "raport/Raport.h"
#include "baza/Baza.h"
#include "baza/Rejestr.h"
#include "printing/okna/uDataPrzelewu.h"
#include "printing/okna/uDrukarka.h"
#include "printing/okna/uMainUS.h"
#include "printing/okna/uMainZus.h"
#include "printing/okna/uOpcjeKoperty.h"
#include "register/DodajDoVederovu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velkora::druk;
using core::Odpowiedz;

namespace {

constexpr int kFormularz = 10; // a postal form of the generic report

// Members are initialised in declaration order, so the connection and the four dialogs exist
// before `sterownik`, which takes them by its constructor, and are destroyed after it. `pdf` is
// declared before any use in `SetUp`, and `polaczenie` is named "sterownik" to keep it apart from
// the "katalog" connection of the other test file.
class Sterownik : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is set before any print, so the PDFs that `pliki()` counts are looked for in
        // this temporary directory. `TearDown` unsets the variable, so a later test does not see a
        // removed path.
        qputenv("VELKORA_PDF_DIR", pdf.path().toUtf8());
        ASSERT_TRUE(polaczenie.otworz({baza::Tabela::Vederov}));
        drukarka.wypelnijDrukarki({}, {});
    }
    void TearDown() override { qunsetenv("VELKORA_PDF_DIR"); }

    // Builds the baseline order that every test starts from. "Przekaz" and "pocztowy" become the
    // quoted name in `kPytanieODruk`. "2 egz." is the text the question quotes, while `indeksEgz`
    // 1 gives 1 + 1 = 2 copies when no printer dialog is shown. Addressee 7 and sender 3 are what
    // a register entry takes. The options are not touched here, so each test switches on only what
    // it checks.
    ZlecenieDruku zlecenie() const
    {
        ZlecenieDruku z;
        z.dane = dane_testowe::dane(kFormularz);
        z.dane.tytul = "Faktura 7/2024";
        z.blankiet = "Przekaz";
        z.typ = "pocztowy";
        z.iloscEgz = "2 egz.";
        z.indeksEgz = 1;
        z.adresat = 7;
        z.nadawca = 3;
        return z;
    }
    // Each case of a table starts with no PDF, no register entry and no message.
    void odNowa()
    {
        // Files are removed by the names that `pliki()` lists, and only "*.pdf" files, so a test
        // that writes elsewhere leaves nothing here.
        for (const QString& plik : pliki())
            QFile::remove(QDir(pdf.path()).filePath(plik));
        // Every register row is deleted, so `wpisy()` counts only what the next print records.
        QSqlQuery(polaczenie.db()).exec("DELETE FROM vederov");
        komunikaty.wyczysc();
    }
    QStringList pliki() const { return QDir(pdf.path()).entryList({"*.pdf"}, QDir::Files); }
    // Reads the IDs in ascending order and loads each one through `wczytajWpis`, so `w[0]` is the
    // first entry written. The dereference expects every listed ID to load.
    QList<baza::WpisRejestru> wpisy() const
    {
        QList<baza::WpisRejestru> w;
        QSqlQuery q(polaczenie.db());
        q.exec("SELECT ID FROM vederov ORDER BY ID");
        while (q.next())
            w << *baza::wczytajWpis(polaczenie.db(), q.value(0).toLongLong());
        return w;
    }

    KatalogTestowy katalog;
    QTemporaryDir pdf;
    KomunikatySkrypt komunikaty;
    DialogiSkrypt dialogi;
    baza::Polaczenie polaczenie{"sterownik"};
    TfDrukarka drukarka;
    TfOpcjeKoperty koperta;
    TfMainZus zus;
    TfMainUS us;
    SterownikDruku sterownik{polaczenie, drukarka, koperta, zus, us};
};

// The "\r" is the line break inside the question. `RewersAsksReverse...` expects the same text
// with "ODWROTNIE" after "drukować".
const QString kPytanieODruk =
    QString::fromUtf8("Czy drukować : \"Przekaz pocztowy\"\rw ilości : 2 egz. ?");

// One row of the mode table: the three options, the answers queued in the order the questions
// come, the questions expected, and `pdf`/`wpisy` as the number of files and entries this row
// adds, 0 or 1.
struct PrzypadekTrybu {
    const char* nazwa;
    TrybDruku tryb;
    bool potwierdzenieDruku, autoRejestr, potwierdzenieRejestru;
    QList<Odpowiedz> odpowiedzi;
    QStringList pytania;
    int pdf, wpisy;
};

TEST_F(Sterownik, ModesAskPrintAndRecordAsTheyShould)
{
    const QString rej = rejestr::kPytanieORejestr;
    // From these rows, the print question comes only with `potwierdzenieDruku` and never in a
    // serial run. The register question follows only a printed single print with
    // `potwierdzenieRejestru`. `autoRejestr` without that confirmation records silently, as the
    // serial row shows. A test print never records, even with `autoRejestr` set. Declining the
    // print also skips the register question.
    const PrzypadekTrybu przypadki[] = {
        {"single, both questions Yes",
         TrybDruku::Pojedynczy,
         true,
         false,
         true,
         {Odpowiedz::Tak, Odpowiedz::Tak},
         {kPytanieODruk, rej},
         1,
         1},
        {"single, print declined: no register question",
         TrybDruku::Pojedynczy,
         true,
         false,
         true,
         {Odpowiedz::Nie},
         {kPytanieODruk},
         0,
         0},
        {"single, register declined",
         TrybDruku::Pojedynczy,
         false,
         false,
         true,
         {Odpowiedz::Nie},
         {rej},
         1,
         0},
        {"single, register options off", TrybDruku::Pojedynczy, false, false, false, {}, {}, 1, 0},
        {"serial: no print question even when set",
         TrybDruku::Seryjny,
         true,
         true,
         false,
         {},
         {},
         1,
         1},
        {"test print: confirmation, never the register",
         TrybDruku::Testowy,
         true,
         true,
         true,
         {Odpowiedz::Tak},
         {kPytanieODruk},
         1,
         0},
        {"test print declined",
         TrybDruku::Testowy,
         true,
         true,
         false,
         {Odpowiedz::Nie},
         {kPytanieODruk},
         0,
         0},
    };
    // The rows share one fixture and `odNowa` is not called, so files and entries pile up. These
    // carry the totals so far. For example, row 1 leaves 1 PDF and 1 entry, row 2 adds none, and
    // row 3 makes it 2 PDFs.
    int pdfPrzed = 0, wpisyPrzed = 0;
    for (const PrzypadekTrybu& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Clears the previous row's messages before queuing this row's answers, so `teksty()`
        // holds only this row's questions.
        komunikaty.wyczysc();
        for (Odpowiedz o : p.odpowiedzi)
            komunikaty.odpowiedz(o);
        ZlecenieDruku z = zlecenie();
        z.opcje.potwierdzenieDruku = p.potwierdzenieDruku;
        z.opcje.autoRejestr = p.autoRejestr;
        z.opcje.potwierdzenieRejestru = p.potwierdzenieRejestru;
        const Przebieg wynik = sterownik.Drukowanie(p.tryb, z);
        // A declined print ends as `Przerwany`, not `Pominiety`. A row expects `Wydrukowany`
        // exactly when it adds a PDF.
        EXPECT_EQ(wynik, p.pdf ? Przebieg::Wydrukowany : Przebieg::Przerwany);
        EXPECT_EQ(komunikaty.teksty(), p.pytania);
        EXPECT_EQ(pliki().size(), pdfPrzed + p.pdf);
        EXPECT_EQ(wpisy().size(), wpisyPrzed + p.wpisy);
        // The baselines are re-read from disk and the table instead of added up, so a failing row
        // does not shift the expectations of the rows after it.
        pdfPrzed = int(pliki().size());
        wpisyPrzed = int(wpisy().size());
    }
}

// Two single prints with `autoRejestr` on and no confirmation, so both record silently. The entry
// takes the addressee, the sender, `blankiet` as the event, the amount text and the title as the
// notes.
TEST_F(Sterownik, EntryTakesFormNameAmountTextAndTitle)
{
    ZlecenieDruku z = zlecenie();
    z.opcje.autoRejestr = true;
    ASSERT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Wydrukowany);
    // Only the second print gets the zero amount. Entries come back in ID order, so `w[1]` is that
    // print.
    z.dane.kwota = "0,00";
    ASSERT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Wydrukowany);
    const auto w = wpisy();
    ASSERT_EQ(w.size(), 2);
    EXPECT_EQ(w[0].ID_adresat, 7);
    EXPECT_EQ(w[0].ID_nadawca, 3);
    EXPECT_EQ(w[0].Zdarzenie, "Przekaz");
    // The amount text is the data's "12,50" with a leading "=".
    EXPECT_EQ(w[0].Kwota, "=12,50");
    EXPECT_EQ(w[0].Uwagi, "Faktura 7/2024");
    EXPECT_EQ(w[1].Kwota, "") << "a zero amount prints no amount text";
}

TEST_F(Sterownik, RewersAsksReverseAndRewritesTheNotes)
{
    ZlecenieDruku z = zlecenie();
    z.dane.rewers = true;
    z.dane.tytul = "REWERS: Faktura 7/2024";
    z.opcje.potwierdzenieDruku = true;
    z.opcje.autoRejestr = true;
    // One answer is enough: `potwierdzenieRejestru` is off, so `autoRejestr` records without a
    // second question.
    komunikaty.odpowiedz(Odpowiedz::Tak);
    ASSERT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Wydrukowany);
    EXPECT_EQ(komunikaty.teksty(),
              QStringList{QString::fromUtf8(
                  "Czy drukować ODWROTNIE : \"Przekaz pocztowy\"\rw ilości : 2 egz. ?")});
    ASSERT_EQ(wpisy().size(), 1);
    // The note drops the colon after "REWERS" in the title.
    EXPECT_EQ(wpisy()[0].Uwagi, "REWERS Faktura 7/2024");
}

// With addressee 0 the slip still prints and the result is `Wydrukowany`. Only afterwards does the
// register step show `kNieZapisano`, and it writes nothing.
TEST_F(Sterownik, MissingAddresseeIsToldAfterPrinting)
{
    ZlecenieDruku z = zlecenie();
    z.adresat = 0;
    z.opcje.autoRejestr = true;
    EXPECT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Wydrukowany);
    EXPECT_EQ(pliki().size(), 1);
    EXPECT_EQ(komunikaty.teksty(), QStringList{rejestr::kNieZapisano});
    EXPECT_TRUE(wpisy().isEmpty());
}

TEST_F(Sterownik, PrinterDialogCopiesWinOverIloscEgz)
{
    POMIN_BEZ_POPPLERA();
    ZlecenieDruku z = zlecenie();
    z.opcje.wyborDrukarki = true;
    z.opcje.potwierdzenieDruku = true;
    // `dialogi.potem` queues a handler that runs on the next `TfDrukarka` dialog. Setting `Edit3`
    // to 3 makes three pages, while the question still quotes "2 egz.".
    dialogi.potem<TfDrukarka>([](TfDrukarka& d) {
        d.Edit3->setValue(3);
        d.accept();
    });
    komunikaty.odpowiedz(Odpowiedz::Tak);
    ASSERT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Wydrukowany);
    EXPECT_EQ(komunikaty.teksty(), QStringList{kPytanieODruk}) << "the question quotes Ilosc_egz";
    ASSERT_EQ(pliki().size(), 1);
    EXPECT_EQ(poppler::liczbaStron(QDir(pdf.path()).filePath(pliki()[0])), 3);

    // Without the dialog the copies come from `indeksEgz`: 1 + 1 = 2 pages.
    z.opcje.wyborDrukarki = false;
    komunikaty.odpowiedz(Odpowiedz::Tak);
    ASSERT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Wydrukowany);
    ASSERT_EQ(pliki().size(), 2);
    EXPECT_EQ(poppler::liczbaStron(QDir(pdf.path()).filePath(pliki()[1])), 2)
        << "without the dialog the Ilosc_egz index plus 1";
}

// Even with `autoRejestr` on, cancelling the printer dialog shows nothing, writes no file and
// records nothing.
TEST_F(Sterownik, CancelledPrinterDialogEndsSilently)
{
    ZlecenieDruku z = zlecenie();
    z.opcje.wyborDrukarki = true;
    z.opcje.autoRejestr = true;
    dialogi.potem<TfDrukarka>([](TfDrukarka& d) { d.reject(); });
    EXPECT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Przerwany);
    EXPECT_TRUE(komunikaty.teksty().isEmpty());
    EXPECT_TRUE(pliki().isEmpty());
    EXPECT_TRUE(wpisy().isEmpty());
    // The early return on cancel must still pop the busy cursor it pushed, or `overrideCursor()`
    // would stay set for the rest of the application.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass is restored";
}

// `wybierzPlik` is replaced, so choosing `kPozycjaPdf` writes to the returned path, which has no
// extension, with ".pdf" appended. The PDF folder stays empty.
TEST_F(Sterownik, PdfEntryWritesTheChosenFile)
{
    QTemporaryDir inny;
    const QString plik = inny.filePath("wydruk");
    drukarka.wybierzPlik = [&](QWidget*) { return plik; };
    ZlecenieDruku z = zlecenie();
    z.opcje.wyborDrukarki = true;
    dialogi.potem<TfDrukarka>([](TfDrukarka& d) {
        d.PRINTERCombo->setCurrentIndex(d.PRINTERCombo->findText(kPozycjaPdf));
        d.accept();
    });
    ASSERT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Wydrukowany);
    EXPECT_TRUE(QFile::exists(plik + ".pdf"));
    EXPECT_TRUE(pliki().isEmpty());
}

// Form 15 with `opcjeKazdejKoperty` opens the envelope options dialog before a single print;
// rejecting it ends as `Przerwany`. The same order in a serial run has no dialog queued, yet it
// prints, so that run skips the dialog.
TEST_F(Sterownik, EnvelopeDialogCancelStopsAndSerialRunSkipsIt)
{
    ZlecenieDruku z = zlecenie();
    z.dane = dane_testowe::dane(15);
    z.opcje.opcjeKazdejKoperty = true;
    dialogi.potem<TfOpcjeKoperty>([](TfOpcjeKoperty& d) {
        EXPECT_EQ(d.Edit1->text(), "12,50") << "kwota zł from the amount field";
        d.reject();
    });
    EXPECT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Przerwany);
    EXPECT_TRUE(pliki().isEmpty());
    EXPECT_EQ(sterownik.Drukowanie(TrybDruku::Seryjny, z), Przebieg::Wydrukowany);
    EXPECT_EQ(pliki().size(), 1);
}

// The addressee question that opens the ZUS branch. It names the addressee of the test data.
const QString kPytanieOAdresata = QString::fromUtf8("Czy adresatem jest: Anna Żak?");

// The ZUS dialog left with OK: an amount per fund and May 2024, the payer as prefilled.
void zatwierdzZus(TfMainZus& d)
{
    EXPECT_EQ(d.Edit4->text(), "Jan Kowalski");
    EXPECT_EQ(d.Edit5->text(), "REGON1") << "'-' and ' ' removed from the sender's row 10";
    EXPECT_EQ(d.Edit6->text(), "1111111111");
    // One amount per fund, in fund order: three funds, as the file counts of the ZUS tests show.
    const char* kwoty[] = {"100,00", "20,50", "3,00"};
    for (int f = 0; f < kFunduszeZus; ++f)
        d.EditKwota[f]->setText(kwoty[f]);
    // Year and month are set through the edit text of the combos. Together they appear in the
    // notes as "2024.05".
    d.ComboBox1->setEditText("2024");
    d.ComboBox2->setEditText("05");
    d.accept();
}

// The first `Tak` answers the addressee question, and the rest answer one print question per fund.
// With the second print declined, only 2 PDFs appear, but all 3 entries are written, in fund
// order.
TEST_F(Sterownik, ZusPrintsAndRecordsEveryTickedFundEvenWhenPrintingIsDeclined)
{
    POMIN_BEZ_POPPLERA();
    const struct {
        const char* nazwa;
        bool potwierdzenieDruku;
        QList<Odpowiedz> druk;
        int pdf;
    } przypadki[] = {
        {"no confirmation", false, {}, 3},
        {"second print declined", true, {Odpowiedz::Tak, Odpowiedz::Nie, Odpowiedz::Tak}, 2},
    };
    // Each note is "fund: year.month", two spaces, then the title.
    const QStringList uwagi = {QString::fromUtf8("społeczne: 2024.05  Faktura 7/2024"),
                               QString::fromUtf8("zdrowotne: 2024.05  Faktura 7/2024"),
                               QString::fromUtf8("fundusz pracy: 2024.05  Faktura 7/2024")};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        odNowa();
        komunikaty.odpowiedz(Odpowiedz::Tak);
        for (Odpowiedz o : p.druk)
            komunikaty.odpowiedz(o);
        dialogi.potem<TfMainZus>(zatwierdzZus);
        ZlecenieDruku z = zlecenie();
        z.dane.druk = 24;
        z.opcje.potwierdzenieDruku = p.potwierdzenieDruku;
        z.opcje.autoRejestr = true;
        EXPECT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Wydrukowany);
        EXPECT_EQ(komunikaty.teksty().value(0), kPytanieOAdresata);
        // The addressee question plus one question per queued print answer: 1 with no
        // confirmation, 4 when each fund asks.
        EXPECT_EQ(komunikaty.teksty().size(), 1 + p.druk.size());
        ASSERT_EQ(pliki().size(), p.pdf);
        for (const QString& plik : pliki())
            EXPECT_EQ(poppler::liczbaStron(QDir(pdf.path()).filePath(plik)), 1)
                << "one page a fund; Ilosc_egz does not apply";
        const auto w = wpisy();
        ASSERT_EQ(w.size(), 3);
        const QStringList kwoty = {"100,00", "20,50", "3,00"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(w[i].Zdarzenie, "Przekaz");
            EXPECT_EQ(w[i].Kwota, kwoty[i]);
            EXPECT_EQ(w[i].Uwagi, uwagi[i]);
        }
    }
}

// Handlers are queued in the order the dialogs open: ZUS first, then the printer. The first run
// cancels the printer after the ZUS data was accepted, so nothing prints and nothing is recorded.
// The second run sets 2 copies, which apply to every fund's slip.
TEST_F(Sterownik, ZusPrinterDialogCopiesAndItsCancel)
{
    POMIN_BEZ_POPPLERA();
    ZlecenieDruku z = zlecenie();
    z.dane.druk = 24;
    z.opcje.wyborDrukarki = true;
    z.opcje.autoRejestr = true;

    komunikaty.odpowiedz(Odpowiedz::Tak);
    dialogi.potem<TfMainZus>(zatwierdzZus);
    dialogi.potem<TfDrukarka>([](TfDrukarka& d) { d.reject(); });
    EXPECT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Przerwany);
    EXPECT_TRUE(pliki().isEmpty());
    EXPECT_TRUE(wpisy().isEmpty()) << "nothing printed, nothing recorded";

    komunikaty.odpowiedz(Odpowiedz::Tak);
    dialogi.potem<TfMainZus>(zatwierdzZus);
    dialogi.potem<TfDrukarka>([](TfDrukarka& d) {
        d.Edit3->setValue(2);
        d.accept();
    });
    EXPECT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Wydrukowany);
    ASSERT_EQ(pliki().size(), kFunduszeZus);
    for (const QString& plik : pliki())
        EXPECT_EQ(poppler::liczbaStron(QDir(pdf.path()).filePath(plik)), 2)
            << "the dialog's copies apply to the ZUS slip";
    EXPECT_EQ(wpisy().size(), kFunduszeZus);
}

// `osoba.pokazane` counts the previews shown, and `drukujZPodgladu` makes the preview itself
// print. Printing from the preview skips the question and the second print: no PDF lands in the
// folder, yet an entry is recorded. A serial item shows no preview. A test print and drawn form 22
// are previewed but never recorded.
TEST_F(Sterownik, PreviewComesBeforeTheQuestionAndPrintingFromItIsTheJob)
{
    const struct {
        const char* nazwa;
        TrybDruku tryb;
        int druk;
        bool drukujZPodgladu;
        QList<Odpowiedz> odpowiedzi;
        int podglady, pdf, wpisy;
    } przypadki[] = {
        {"closed: then the question and the print", TrybDruku::Pojedynczy, kFormularz, false,
         {Odpowiedz::Tak}, 1, 1, 1},
        {"closed, then declined", TrybDruku::Pojedynczy, kFormularz, false, {Odpowiedz::Nie}, 1,
         0, 0},
        {"printed from the preview: no question, no second print, recorded",
         TrybDruku::Pojedynczy, kFormularz, true, {}, 1, 0, 1},
        {"test print previewed, never recorded", TrybDruku::Testowy, kFormularz, false,
         {Odpowiedz::Tak}, 1, 1, 0},
        {"a serial item is never previewed", TrybDruku::Seryjny, kFormularz, false, {}, 0, 1, 1},
        {"a drawn bank slip is previewed like the others", TrybDruku::Testowy, 22, false,
         {Odpowiedz::Tak}, 1, 1, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        odNowa();
        for (Odpowiedz o : p.odpowiedzi)
            komunikaty.odpowiedz(o);
        // Created inside the loop, so `pokazane` counts only this row's previews.
        PodgladTestowy osoba;
        osoba.drukujZPodgladu = p.drukujZPodgladu;
        ZlecenieDruku z = zlecenie();
        z.dane.druk = p.druk;
        z.opcje.podglad = true;
        z.opcje.potwierdzenieDruku = true;
        z.opcje.autoRejestr = true;
        // The result is not checked here; the counts of previews, questions, files and entries
        // tell each case apart.
        sterownik.Drukowanie(p.tryb, z);
        EXPECT_EQ(int(osoba.pokazane.size()), p.podglady);
        EXPECT_EQ(komunikaty.teksty().size(), p.odpowiedzi.size()) << "the question follows it";
        EXPECT_EQ(pliki().size(), p.pdf);
        EXPECT_EQ(wpisy().size(), p.wpisy);
    }
}

// No `potwierdzenieDruku`, so only the addressee question is answered. The preview appears once
// per fund, and each fund still prints.
TEST_F(Sterownik, ZusPreviewShowsEachFund)
{
    PodgladTestowy osoba;
    komunikaty.odpowiedz(Odpowiedz::Tak);
    dialogi.potem<TfMainZus>(zatwierdzZus);
    ZlecenieDruku z = zlecenie();
    z.dane.druk = 24;
    z.opcje.podglad = true;
    EXPECT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Wydrukowany);
    EXPECT_EQ(int(osoba.pokazane.size()), kFunduszeZus);
    EXPECT_EQ(pliki().size(), kFunduszeZus);
}

// Form 3 is in the ZUS branch. `Nie` to the addressee question gives `Pominiety`, and no dialog is
// queued for it. `Tak` followed by a rejected ZUS dialog gives `Przerwany`. A serial run prints
// all three funds but records none, despite `autoRejestr`.
TEST_F(Sterownik, ZusEndsSilentlyOnNoOrCancelAndSerialItemsAreNotRecorded)
{
    ZlecenieDruku z = zlecenie();
    z.dane.druk = 3;
    z.opcje.autoRejestr = true;
    komunikaty.odpowiedz(Odpowiedz::Nie);
    EXPECT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Pominiety)
        << "no dialog follows";

    komunikaty.odpowiedz(Odpowiedz::Tak);
    dialogi.potem<TfMainZus>([](TfMainZus& d) { d.reject(); });
    EXPECT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Przerwany);
    EXPECT_TRUE(pliki().isEmpty());
    EXPECT_TRUE(wpisy().isEmpty());

    komunikaty.odpowiedz(Odpowiedz::Tak);
    dialogi.potem<TfMainZus>(zatwierdzZus);
    EXPECT_EQ(sterownik.Drukowanie(TrybDruku::Seryjny, z), Przebieg::Wydrukowany);
    EXPECT_EQ(pliki().size(), 3);
    EXPECT_TRUE(wpisy().isEmpty()) << "register entries in a single print only";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Form 29 is the tax-office branch. `RadioButton7` with "12,5x" fails the amount check:
// `kBladKwotyDruku`, no file and no entry. The second dialog chooses `RadioButton6`, year index 0,
// month "03" and form "PIT-4R". A test print in this branch is still recorded.
TEST_F(Sterownik, TaxOfficeSlipRefusesABadCashAmountAndRecordsEvenATestPrint)
{
    ZlecenieDruku z = zlecenie();
    z.dane.druk = 29;
    z.opcje.autoRejestr = true;
    dialogi.potem<TfMainUS>([](TfMainUS& d) {
        EXPECT_EQ(d.Edit6->text(), "12,50") << "the amount of the main window";
        d.RadioButton7->setChecked(true);
        d.Edit6->setText("12,5x");
        d.accept();
    });
    EXPECT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Przerwany);
    EXPECT_EQ(komunikaty.teksty(), QStringList{komunikat_us::kBladKwotyDruku});
    EXPECT_TRUE(pliki().isEmpty());
    EXPECT_TRUE(wpisy().isEmpty());

    komunikaty.wyczysc();
    dialogi.potem<TfMainUS>([](TfMainUS& d) {
        d.RadioButton6->setChecked(true);
        d.ComboBox1->setCurrentIndex(0);
        d.ComboBox3->setCurrentText("03");
        d.ComboBox5->setEditText("PIT-4R");
        d.accept();
    });
    EXPECT_EQ(sterownik.Drukowanie(TrybDruku::Testowy, z), Przebieg::Wydrukowany);
    EXPECT_EQ(pliki().size(), 1);
    // Year index 0 stands ten years before the current one, and the note keeps only its last two
    // digits.
    const QString rok = QString::number(QDate::currentDate().year() - 10).right(2);
    ASSERT_EQ(wpisy().size(), 1);
    EXPECT_EQ(wpisy()[0].Kwota, "12,50");
    // The note is "form za: ", the two-digit year, "M", the month, two spaces, then the title.
    EXPECT_EQ(wpisy()[0].Uwagi, "PIT-4R za: " + rok + "M03  Faktura 7/2024");
}

TEST_F(Sterownik, AmountsThatNeverLeftTheirFieldAreCheckedBeforePrinting)
{
    // Amounts read from zus.vek or taken from the main window reach the print unchecked by the
    // fields: a negative one or one past the words stops it.
    for (const char* kwota : {"-1,00", "1000000000,00"}) {
        SCOPED_TRACE(kwota);
        komunikaty.wyczysc();
        komunikaty.odpowiedz(Odpowiedz::Tak);
        // The amount of fund 2 is replaced after `accept()` but before the driver reads the
        // fields. The bad value therefore reaches the driver's own check, which shows
        // `kBlednaKwota` after the addressee question.
        dialogi.potem<TfMainZus>([&](TfMainZus& d) {
            zatwierdzZus(d);
            d.EditKwota[1]->setText(kwota);
        });
        ZlecenieDruku z = zlecenie();
        z.dane.druk = 24;
        z.opcje.autoRejestr = true;
        EXPECT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Przerwany);
        EXPECT_EQ(komunikaty.teksty(), (QStringList{kPytanieOAdresata, komunikat_zus::kBlednaKwota}));

        komunikaty.wyczysc();
        // The same amount, given as the main window amount of form 29. The transfer button is
        // chosen so that this check, not the cash text check, is what stops it.
        z.dane.druk = 29;
        z.dane.kwota = kwota;
        dialogi.potem<TfMainUS>([](TfMainUS& d) {
            d.RadioButton6->setChecked(true); // a transfer: its text is otherwise not checked
            d.accept();
        });
        EXPECT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Przerwany);
        EXPECT_EQ(komunikaty.teksty(), QStringList{komunikat_us::kBladKwotyDruku});
    }
    EXPECT_TRUE(pliki().isEmpty());
    EXPECT_TRUE(wpisy().isEmpty());
}

TEST_F(Sterownik, BankSlipDateAskedInASinglePrintOnlyAndPrintedInPart4)
{
    POMIN_BEZ_POPPLERA();
    // Form 22 with `potwierdzanieDaty`: a single print asks for the date through `TfDataPrzelewu`,
    // and `bZData` confirms it. A serial run has no dialog queued, and its PDF carries no such
    // date.
    const QDate data(2024, 4, 2);
    for (const TrybDruku tryb : {TrybDruku::Pojedynczy, TrybDruku::Seryjny}) {
        const bool seryjny = tryb == TrybDruku::Seryjny;
        SCOPED_TRACE(seryjny ? "serial" : "single");
        if (!seryjny)
            dialogi.potem<TfDataPrzelewu>([&](TfDataPrzelewu& d) {
                d.DateTimePicker1->setDate(data);
                d.bZData->click();
            });
        ZlecenieDruku z = zlecenie();
        z.dane.druk = 22;
        // Index 0 gives 0 + 1 = 1 copy, so page 0 is the only slip.
        z.indeksEgz = 0; // one page to look at
        core::ustawDatowanie(z.opcje, &core::OpcjeProgramu::potwierdzanieDaty, true);
        ASSERT_EQ(sterownik.Drukowanie(tryb, z), Przebieg::Wydrukowany);
        const QString plik = QDir(pdf.path()).filePath(pliki().last());
        const QSizeF strona = poppler::rozmiaryStron(plik).value(0);
        QList<QRectF> daty;
        // Words are matched against the date in "dd.MM.yyyy" form.
        for (const auto& [slowo, ramka] : poppler::slowa(plik))
            if (slowo == data.toString("dd.MM.yyyy"))
                daty << ramka;
        if (seryjny) {
            EXPECT_TRUE(daty.isEmpty());
            continue;
        }
        ASSERT_EQ(daty.size(), 1);
        // Left past half the width and top past half the height means the lower right quarter.
        EXPECT_GT(daty[0].left(), strona.width() / 2) << "part 4 is the lower right one";
        EXPECT_GT(daty[0].top(), strona.height() / 2);
    }
}

// Forms 3, 24 and 27 go to ZUS and 28 to 30 to the tax office; the other forms tried are generic.
// The sender is checked before the addressee, so with both 0 the sender message wins, and an empty
// string means nothing is missing.
TEST(Drukowanie, BranchesAndTexts)
{
    for (int d : {3, 24, 27})
        EXPECT_EQ(rodzajRaportu(d), RodzajRaportu::Zus) << d;
    for (int d : {28, 29, 30})
        EXPECT_EQ(rodzajRaportu(d), RodzajRaportu::UrzadSkarbowy) << d;
    for (int d : {1, 15, 31, 99})
        EXPECT_EQ(rodzajRaportu(d), RodzajRaportu::Ogolny) << d;
    EXPECT_EQ(brakDanychDoDruku(0, 0), kBrakNadawcy);
    EXPECT_EQ(brakDanychDoDruku(3, 0), kBrakAdresata);
    EXPECT_EQ(brakDanychDoDruku(3, 7), QString());
}

// A generic report takes index + 1 = 3 copies. ZUS and tax-office slips take 1, unless the second
// argument is true, in which case the third value, 5, is used. A serial run goes on after printed,
// skipped or unavailable items and stops on `Przerwany` or `Nieudany`.
TEST(Drukowanie, CopiesByReportAndWhereASerialRunStops)
{
    EXPECT_EQ(kopieRaportu(RodzajRaportu::Ogolny, false, 5, 2), 3);
    EXPECT_EQ(kopieRaportu(RodzajRaportu::Zus, false, 5, 2), 1);
    EXPECT_EQ(kopieRaportu(RodzajRaportu::UrzadSkarbowy, false, 5, 2), 1);
    EXPECT_EQ(kopieRaportu(RodzajRaportu::Zus, true, 5, 2), 5);

    const std::pair<Przebieg, bool> przypadki[] = {
        {Przebieg::Wydrukowany, true}, {Przebieg::Pominiety, true}, {Przebieg::Niedostepny, true},
        {Przebieg::Przerwany, false},  {Przebieg::Nieudany, false},
    };
    for (const auto& [p, trwa] : przypadki)
        EXPECT_EQ(seriaTrwa(p), trwa) << int(p);
}

} // namespace
