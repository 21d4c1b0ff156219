// The print driver on a generic form: printer choice, copies, confirmation and the register
// entry of each print mode, printed into a PDF folder.
#include "printing/okna/Drukowanie.h"

#include "DaneTestowe.h"
#include "DialogiSkrypt.h"
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "Poppler.h"
#include "baza/Baza.h"
#include "baza/Rejestr.h"
#include "printing/okna/uDrukarka.h"
#include "printing/okna/uOpcjeKoperty.h"
#include "register/DodajDoVederovu.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velkora::druk;
using core::Odpowiedz;

namespace {

constexpr int kFormularz = 10; // a postal form of the generic report

class Sterownik : public ::testing::Test {
protected:
    // Every PDF goes to the temporary folder through VELKORA_PDF_DIR. Only the register table is
    // opened, and the printer list is filled from two empty lists.
    void SetUp() override
    {
        qputenv("VELKORA_PDF_DIR", pdf.path().toUtf8());
        ASSERT_TRUE(polaczenie.otworz({baza::Tabela::Vederov}));
        drukarka.wypelnijDrukarki({}, {});
    }
    // Removing the variable keeps it out of later tests in the same process.
    void TearDown() override { qunsetenv("VELKORA_PDF_DIR"); }

    // A generic form ordered as two copies: the copies text is "2 egz." at index 1, with addressee
    // 7 and sender 3. blankiet and typ together make the "Przekaz pocztowy" quoted in the print
    // question.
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
    QStringList pliki() const { return QDir(pdf.path()).entryList({"*.pdf"}, QDir::Files); }
    // The entries are read in ID order, so w[0] is the first one recorded.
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
    // This member is declared last, so the connection and both windows it is given already exist
    // when it is built.
    SterownikDruku sterownik{polaczenie, drukarka, koperta};
};

const QString kPytanieODruk =
    QString::fromUtf8("Czy drukować : \"Przekaz pocztowy\"\rw ilości : 2 egz. ?");

// Each row describes one run: the three option switches, the scripted answers in order, the
// questions expected, and how many PDFs and entries the run adds (0 or 1).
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
    // Files and entries pile up across cases, so each case is compared with the counts left by the
    // one before.
    int pdfPrzed = 0, wpisyPrzed = 0;
    for (const PrzypadekTrybu& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.wyczysc();
        for (Odpowiedz o : p.odpowiedzi)
            komunikaty.odpowiedz(o);
        ZlecenieDruku z = zlecenie();
        z.opcje.potwierdzenieDruku = p.potwierdzenieDruku;
        z.opcje.autoRejestr = p.autoRejestr;
        z.opcje.potwierdzenieRejestru = p.potwierdzenieRejestru;
        const Przebieg wynik = sterownik.Drukowanie(p.tryb, z);
        // In these cases Przebieg is Wydrukowany exactly when a PDF was written.
        EXPECT_EQ(wynik, p.pdf ? Przebieg::Wydrukowany : Przebieg::Przerwany);
        EXPECT_EQ(komunikaty.teksty(), p.pytania);
        EXPECT_EQ(pliki().size(), pdfPrzed + p.pdf);
        EXPECT_EQ(wpisy().size(), wpisyPrzed + p.wpisy);
        pdfPrzed = int(pliki().size());
        wpisyPrzed = int(wpisy().size());
    }
}

TEST_F(Sterownik, EntryTakesFormNameAmountTextAndTitle)
{
    ZlecenieDruku z = zlecenie();
    z.opcje.autoRejestr = true;
    ASSERT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Wydrukowany);
    // The second print changes only the amount, so its entry shows how a zero amount is stored.
    z.dane.kwota = "0,00";
    ASSERT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Wydrukowany);
    const auto w = wpisy();
    ASSERT_EQ(w.size(), 2);
    EXPECT_EQ(w[0].ID_adresat, 7);
    EXPECT_EQ(w[0].ID_nadawca, 3);
    EXPECT_EQ(w[0].Zdarzenie, "Przekaz");
    // The amount is stored as printed, with a leading "=", and the title becomes the notes.
    EXPECT_EQ(w[0].Kwota, "=12,50");
    EXPECT_EQ(w[0].Uwagi, "Faktura 7/2024");
    EXPECT_EQ(w[1].Kwota, "") << "a zero amount prints no amount text";
}

TEST_F(Sterownik, RewersAsksReverseAndRewritesTheNotes)
{
    ZlecenieDruku z = zlecenie();
    // Under rewers the question gains ODWROTNIE, and the leading "REWERS: " of the title turns
    // into "REWERS " in the notes through uwagiWpisu.
    z.dane.rewers = true;
    z.dane.tytul = "REWERS: Faktura 7/2024";
    z.opcje.potwierdzenieDruku = true;
    z.opcje.autoRejestr = true;
    komunikaty.odpowiedz(Odpowiedz::Tak);
    ASSERT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Wydrukowany);
    EXPECT_EQ(komunikaty.teksty(),
              QStringList{QString::fromUtf8(
                  "Czy drukować ODWROTNIE : \"Przekaz pocztowy\"\rw ilości : 2 egz. ?")});
    ASSERT_EQ(wpisy().size(), 1);
    EXPECT_EQ(wpisy()[0].Uwagi, "REWERS Faktura 7/2024");
}

TEST_F(Sterownik, MissingAddresseeIsToldAfterPrinting)
{
    ZlecenieDruku z = zlecenie();
    // Printing does not need the addressee number. Only the register entry is refused, with
    // kNieZapisano shown after the PDF already exists.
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
    // The dialog's copies box set to 3 overrides the two copies chosen by indeksEgz, so the PDF
    // has three pages.
    dialogi.potem<TfDrukarka>([](TfDrukarka& d) {
        d.Edit3->setValue(3);
        d.accept();
    });
    komunikaty.odpowiedz(Odpowiedz::Tak);
    ASSERT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Wydrukowany);
    EXPECT_EQ(komunikaty.teksty(), QStringList{kPytanieODruk}) << "the question quotes Ilosc_egz";
    ASSERT_EQ(pliki().size(), 1);
    EXPECT_EQ(poppler::liczbaStron(QDir(pdf.path()).filePath(pliki()[0])), 3);

    // With the dialog off, the copy count falls back to indeksEgz, 1 + 1 = 2, giving two pages.
    z.opcje.wyborDrukarki = false;
    komunikaty.odpowiedz(Odpowiedz::Tak);
    ASSERT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Wydrukowany);
    ASSERT_EQ(pliki().size(), 2);
    EXPECT_EQ(poppler::liczbaStron(QDir(pdf.path()).filePath(pliki()[1])), 2)
        << "without the dialog the Ilosc_egz index plus 1";
}

TEST_F(Sterownik, CancelledPrinterDialogEndsSilently)
{
    ZlecenieDruku z = zlecenie();
    z.opcje.wyborDrukarki = true;
    z.opcje.autoRejestr = true;
    // Rejecting the printer dialog gives Przerwany with no message, no file and no entry, even
    // with autoRejestr on.
    dialogi.potem<TfDrukarka>([](TfDrukarka& d) { d.reject(); });
    EXPECT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Przerwany);
    EXPECT_TRUE(komunikaty.teksty().isEmpty());
    EXPECT_TRUE(pliki().isEmpty());
    EXPECT_TRUE(wpisy().isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass is restored";
}

TEST_F(Sterownik, PdfEntryWritesTheChosenFile)
{
    QTemporaryDir inny;
    const QString plik = inny.filePath("wydruk");
    // wybierzPlik returns the name without a dialog. The name lacks ".pdf", the file is written
    // with that suffix added, and nothing lands in the PDF folder.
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

TEST_F(Sterownik, EnvelopeDialogCancelStopsAndSerialRunSkipsIt)
{
    ZlecenieDruku z = zlecenie();
    // Form 15 with opcjeKazdejKoperty opens the envelope options before printing, with the amount
    // field filled from the form's 12,50.
    z.dane = dane_testowe::dane(15);
    z.opcje.opcjeKazdejKoperty = true;
    dialogi.potem<TfOpcjeKoperty>([](TfOpcjeKoperty& d) {
        EXPECT_EQ(d.Edit1->text(), "12,50") << "kwota zł from the amount field";
        d.reject();
    });
    EXPECT_EQ(sterownik.Drukowanie(TrybDruku::Pojedynczy, z), Przebieg::Przerwany);
    EXPECT_TRUE(pliki().isEmpty());
    // A serial run does not open the envelope dialog, so the same order prints one file.
    EXPECT_EQ(sterownik.Drukowanie(TrybDruku::Seryjny, z), Przebieg::Wydrukowany);
    EXPECT_EQ(pliki().size(), 1);
}

TEST(Drukowanie, BranchesAndTexts)
{
    // Forms 3, 24 and 27 are ZUS reports, and 28 to 30 are tax office reports. Any other number,
    // 99 included, gives the generic report.
    for (int d : {3, 24, 27})
        EXPECT_EQ(rodzajRaportu(d), RodzajRaportu::Zus) << d;
    for (int d : {28, 29, 30})
        EXPECT_EQ(rodzajRaportu(d), RodzajRaportu::UrzadSkarbowy) << d;
    for (int d : {1, 15, 31, 99})
        EXPECT_EQ(rodzajRaportu(d), RodzajRaportu::Ogolny) << d;
    // The sender is checked first, so with both numbers zero the sender message wins. An empty
    // text means nothing is missing.
    EXPECT_EQ(brakDanychDoDruku(0, 0), kBrakNadawcy);
    EXPECT_EQ(brakDanychDoDruku(3, 0), kBrakAdresata);
    EXPECT_EQ(brakDanychDoDruku(3, 7), QString());
}

} // namespace
