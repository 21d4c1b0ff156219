/*
 * Tests the print service from start to finish. It writes a report to numbered PDF files in a
 * folder or sends it to a printer, reports each failure both in its result and as one message
 * collected by komunikaty_, and hands the preview the same page layout and target. raportProbny
 * builds a two-sheet report with every kind of item, including diacritics in several fonts,
 * rotated captions and images. Each test points the folder environment variable at a fresh
 * temporary folder for its whole life, and the fixture removes the stored PDF settings afterwards.
 */
#include "raport/UslugaWydruku.h"

#include "KomunikatySkrypt.h"
#include "PodgladTestowy.h"
#include "Poppler.h"
#include "core/Ustawienia.h"
#include "raport/Podglad.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace raport;

namespace {

QImage obrazek()
{
    // A 160 × 80 picture: a coloured field with an antialiased disc and a white rectangle.
    QImage obraz(160, 80, QImage::Format_RGB32);
    obraz.fill(QColor(30, 80, 160));
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(250, 200, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(10, 10, 60, 60));
    p.fillRect(QRectF(90, 20, 60, 40), Qt::white);
    return obraz;
}

// Two sheets of different sizes with everything a form uses.
Raport raportProbny(const QString& tytul = "Velkora")
{
    Strona slip = Strona::a4(QPageLayout::Landscape);
    slip.dodaj("QRLabel1",
               Tekst{.ramka = {70, 40, 500, 30},
                     .tresc = "Zażółć gęślą jaźń",
                     .czcionka = {.rodzina = "Times New Roman", .punkty = 16, .pogrubiona = true}});
    slip.dodaj("QRLabel2", Tekst{.ramka = {70, 80, 500, 30},
                                 .tresc = "ĄĆĘŁŃÓŚŹŻ",
                                 .czcionka = {.rodzina = "Courier New", .punkty = 14}});
    slip.dodaj("QRLabel101", Tekst{.ramka = {380, 160, 150, 24},
                                   .tresc = "=1 234,56",
                                   .czcionka = {.punkty = 12, .pogrubiona = true},
                                   .kolor = QColor(0, 0, 140),
                                   .poziomo = Poziomo::Prawo,
                                   .pionowo = Pionowo::Srodek,
                                   .tlo = QColor(225, 225, 225)});
    slip.dodaj("QRLabel105", Tekst{.ramka = {70, 200, 300, 60},
                                   .tresc = "jeden tysiąc dwieście trzydzieści cztery, 56/100",
                                   .czcionka = {.punkty = 8, .kursywa = true},
                                   .zawijanie = true});
    slip.dodaj("QRLabel7", Tekst{.ramka = {20, 130, 24, 300},
                                 .tresc = "Odcinek dla banku",
                                 .czcionka = {.punkty = 9},
                                 .poziomo = Poziomo::Srodek,
                                 .obrot = Obrot::O90});
    slip.dodaj("QRRichText1",
               BlokTekstu{.ramka = {70, 290, 260, 150},
                          .tresc = "Jan Kowalski<br><b>Przedsiębiorstwo Usługowe „Łąka”</b><br>"
                                   "ul. Żółkiewskiego 5 m. 12<br><span style=\"font-size:12pt\">"
                                   "<b>00-950 Warszawa</b></span>",
                          .format = Qt::RichText,
                          .kolor = QColor(0, 0, 140)});
    slip.dodaj("QRShape1", Prostokat{.ramka = {60, 130, 500, 330}, .pioro = {.szerokosc = 2}});
    slip.dodaj("QRL1", Linia{.odcinek = {60, 190, 560, 190}});
    slip.dodaj("QRL2", Linia{.odcinek = {60, 280, 560, 280},
                             .pioro = {.szerokosc = 1, .kolor = Qt::red, .styl = Qt::DashLine}});
    slip.dodaj("QRShape2", Elipsa{.ramka = {600, 320, 120, 80},
                                  .pioro = {.szerokosc = 1.5},
                                  .wypelnienie = QColor(255, 240, 200)});
    // The same picture appears twice: once keeping its 2:1 proportions in a 250 × 100 box, and
    // once stretched into a 150 × 50 box.
    slip.dodaj("QRImage1",
               Obraz{.ramka = {600, 130, 250, 100}, .obraz = obrazek(), .zachowajProporcje = true});
    slip.dodaj("QRImage2", Obraz{.ramka = {870, 130, 150, 50}, .obraz = obrazek()});

    // The second sheet is 100 × 150 mm, so the two sheets differ in both size and orientation.
    Strona potwierdzenie = Strona::wymiaryMm(100, 150);
    potwierdzenie.dodaj("QRLabel3", Tekst{.ramka = {40, 40, 280, 30},
                                          .tresc = "Strona druga",
                                          .czcionka = {.punkty = 14},
                                          .poziomo = Poziomo::Srodek});
    potwierdzenie.dodaj("QRLabel4", Tekst{.ramka = {330, 100, 30, 400},
                                          .tresc = "Potwierdzenie",
                                          .czcionka = {.punkty = 12},
                                          .obrot = Obrot::O270});
    potwierdzenie.dodaj("QRL3", Linia{.odcinek = {40, 80, 320, 80}, .pioro = {.szerokosc = 1}});
    return {tytul, {slip, potwierdzenie}};
}

QStringList plikiPdf(const QString& katalog)
{
    // Returns only the names of files matching *.pdf, sorted by name.
    return QDir(katalog).entryList({"*.pdf"}, QDir::Files, QDir::Name);
}

class Zmienna {
public:
    // Saves the old value before setting the new one. qgetenv returns a null array for an unset
    // variable, which the destructor turns into unsetting it again.
    Zmienna(const char* nazwa, const QString& wartosc) : nazwa_(nazwa), stara_(qgetenv(nazwa))
    {
        ustaw(wartosc);
    }
    ~Zmienna() { ustaw(stara_.isNull() ? QString() : QString::fromUtf8(stara_)); }
    // A null value removes the variable.
    void ustaw(const QString& wartosc)
    {
        if (wartosc.isNull())
            qunsetenv(nazwa_);
        else
            qputenv(nazwa_, wartosc.toUtf8());
    }

private:
    const char* nazwa_;
    QByteArray stara_;
};

class UslugaWydrukuTest : public testing::Test {
protected:
    // Removes the WydrukPDF group that some tests write, so a saved folder does not carry over
    // into later tests.
    ~UslugaWydrukuTest() override { core::ustawienia()->remove("WydrukPDF"); }

    // Members are built in declaration order: katalog_ exists before pdf_ reads its path, and the
    // variable is set before usluga_ is constructed.
    QTemporaryDir katalog_;
    Zmienna pdf_{"VELKORA_PDF_DIR", katalog_.path()};
    KomunikatySkrypt komunikaty_;
    UslugaWydruku usluga_;
};

TEST_F(UslugaWydrukuTest, WritesTheJobAsPdfWithEachPageOnItsOwnPaper)
{
    POMIN_BEZ_POPPLERA();
    const Wynik wynik = usluga_.drukuj(raportProbny());
    ASSERT_TRUE(wynik.udany) << wynik.blad.toStdString();
    // The first job takes its name from the report title and the number 001, in the folder the
    // variable points to.
    EXPECT_EQ(wynik.sciezka, katalog_.filePath("Velkora-001.pdf"));
    // A successful print posts no message.
    EXPECT_TRUE(komunikaty_.wszystkie().isEmpty());

    EXPECT_EQ(poppler::liczbaStron(wynik.sciezka), 2);
    // A4 landscape and 100 x 150 mm; the PDF writer rounds the sheet to whole points.
    const QList<QSizeF> rozmiary = poppler::rozmiaryStron(wynik.sciezka);
    // A4 landscape is 297 × 210 mm, about 841.89 × 595.28 points, and 100 × 150 mm is about 283.46
    // × 425.20 points. The tolerance is half a point.
    const QSizeF oczekiwane[] = {{841.89, 595.28}, {283.46, 425.20}};
    ASSERT_EQ(rozmiary.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(rozmiary[i].width(), oczekiwane[i].width(), 0.5) << "page " << i + 1;
        EXPECT_NEAR(rozmiary[i].height(), oczekiwane[i].height(), 0.5) << "page " << i + 1;
    }
    const QString tekst = poppler::tekst(wynik.sciezka);
    // The list covers diacritics in several fonts, the rotated captions and the rich-text block.
    // All must be extractable as UTF-8 text.
    for (const char* oczekiwany :
         {"Zażółć gęślą jaźń", "ĄĆĘŁŃÓŚŹŻ", "=1 234,56", "Odcinek dla banku",
          "Przedsiębiorstwo Usługowe „Łąka”", "00-950 Warszawa", "Strona druga", "Potwierdzenie"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(oczekiwany))) << oczekiwany;
}

TEST_F(UslugaWydrukuTest, NeverOverwritesAnEarlierJob)
{
    ASSERT_TRUE(usluga_.drukuj(raportProbny()).udany);
    QFile pierwszy(katalog_.filePath("Velkora-001.pdf"));
    ASSERT_TRUE(pierwszy.open(QIODevice::ReadOnly));
    const QByteArray tresc = pierwszy.readAll();
    pierwszy.close();

    EXPECT_EQ(usluga_.drukuj(raportProbny()).sciezka, katalog_.filePath("Velkora-002.pdf"));
    // Numbering goes on past the highest number, even over gaps.
    QFile(katalog_.filePath("Velkora-007.pdf")).open(QIODevice::WriteOnly);
    EXPECT_EQ(usluga_.drukuj(raportProbny()).sciezka, katalog_.filePath("Velkora-008.pdf"));

    ASSERT_TRUE(pierwszy.open(QIODevice::ReadOnly));
    EXPECT_EQ(pierwszy.readAll(), tresc);
}

TEST_F(UslugaWydrukuTest, FileNameComesFromTheJobTitle)
{
    struct Przypadek {
        const char* tytul;
        const char* plik;
    };
    const Przypadek przypadki[] = {
        {"Vivurid korespondencji", "Vivurid_korespondencji-001.pdf"},
        {"Książka nadawcza: 1/2 *", "Książka_nadawcza_1_2-001.pdf"},
        {"", "Velkora-001.pdf"}, // the application title
        {"?*", "wydruk-001.pdf"},
    };
    // The title becomes the file name, as the cases show: "Książka nadawcza: 1/2 *" becomes
    // "Książka_nadawcza_1_2". An empty title takes the application title, and a title made only of
    // such characters becomes "wydruk".
    for (const auto& p : przypadki) {
        const Wynik wynik = usluga_.drukuj(raportProbny(QString::fromUtf8(p.tytul)));
        EXPECT_EQ(QFileInfo(wynik.sciezka).fileName(), QString::fromUtf8(p.plik)) << p.tytul;
    }
}

TEST_F(UslugaWydrukuTest, CopiesArePrintedIntoTheFile)
{
    POMIN_BEZ_POPPLERA();
    // Three copies of the two-page report give six pages in one file.
    usluga_.ustawKopie(3);
    EXPECT_EQ(poppler::liczbaStron(usluga_.drukuj(raportProbny()).sciezka), 6);
}

TEST_F(UslugaWydrukuTest, EnvironmentComesBeforeTheSetting)
{
    struct Przypadek {
        QString zmienna, ustawienie, katalog;
    };
    // The variable wins when both are set. An empty variable is unset, so the setting is used.
    // With neither set, the folder is an empty string.
    const Przypadek przypadki[] = {
        {"/tmp/a", "", "/tmp/a"},
        {"", "/tmp/b", "/tmp/b"},
        {"/tmp/a", "/tmp/b", "/tmp/a"},
        {"", "", ""},
    };
    for (const auto& p : przypadki) {
        // An empty string becomes a null QString, which unsets the variable.
        pdf_.ustaw(p.zmienna.isEmpty() ? QString() : p.zmienna);
        core::ustawienia()->setValue("WydrukPDF/Katalog", p.ustawienie);
        EXPECT_EQ(UslugaWydruku::katalogPdf(), p.katalog) << p.zmienna.toStdString();
    }
}

TEST_F(UslugaWydrukuTest, FailuresAreReportedNeverTakenForSuccess)
{
    // A plain file stands where the PDF folder's parent should be, so the folder cannot be
    // created.
    QFile zajety(katalog_.filePath("zajety"));
    ASSERT_TRUE(zajety.open(QIODevice::WriteOnly));
    zajety.close();

    struct Przypadek {
        const char* opis;
        QString katalogPdf; // null: to a printer
        QString drukarka;
        Raport raport;
        QString poczatekBledu;
    };
    std::vector<Przypadek> przypadki = {
        {"PDF folder under a file",
         katalog_.filePath("zajety/pdf"),
         {},
         raportProbny(),
         "Nie można utworzyć katalogu wydruków PDF"},
        {"no pages", katalog_.path(), {}, Raport{"pusty", {}}, "Wydruk nie ma żadnej strony."},
        {"unknown printer",
         {},
         "Nie ma takiej drukarki",
         raportProbny(),
         "Nie ma drukarki \"Nie ma takiej drukarki\". Drukarki w systemie:"},
    };
    // This case is added only when the system really has no default printer; otherwise the job
    // would be printed.
    if (UslugaWydruku::drukarkaDomyslna().isEmpty())
        przypadki.push_back(
            {"no default printer", {}, {}, raportProbny(), "Brak drukarki domyślnej w systemie."});

    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty_.wyczysc();
        // A null katalogPdf unsets the variable, which sends the job to a printer.
        pdf_.ustaw(p.katalogPdf);
        usluga_.ustawDrukarke(p.drukarka);
        const Wynik wynik = usluga_.drukuj(p.raport);
        EXPECT_FALSE(wynik.udany);
        EXPECT_TRUE(wynik.blad.startsWith(p.poczatekBledu)) << wynik.blad.toStdString();
        EXPECT_TRUE(wynik.sciezka.isEmpty());
        // There must be exactly one error message, with the same text as the result's error.
        ASSERT_EQ(komunikaty_.wszystkie().size(), 1);
        EXPECT_EQ(komunikaty_.wszystkie()[0].rodzaj, Komunikat::Rodzaj::Blad);
        EXPECT_EQ(komunikaty_.wszystkie()[0].tekst, wynik.blad);
    }
    // After every failure, the folder still holds no PDF file.
    EXPECT_TRUE(plikiPdf(katalog_.path()).isEmpty()) << "no half-written file is left";
}

TEST_F(UslugaWydrukuTest, PreviewIsShownOnThePrinterTheJobWillGoTo)
{
    // Before a PodgladTestowy exists there is no preview to show, and pokazPodglad returns false.
    EXPECT_FALSE(usluga_.pokazPodglad(raportProbny())) << "no preview installed";

    PodgladTestowy podglad;
    usluga_.ustawKopie(2);
    // It returns false here too, yet the preview still receives the title, two copies, landscape
    // A4 with zero margins and full-page mode.
    EXPECT_FALSE(usluga_.pokazPodglad(raportProbny("Blankiet")));
    EXPECT_EQ(podglad.tytuly(), QStringList{"Blankiet"});
    EXPECT_EQ(podglad.dokument, "Blankiet");
    EXPECT_TRUE(podglad.pelnaStrona);
    EXPECT_EQ(podglad.kopie, 2);
    EXPECT_EQ(podglad.uklad.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(podglad.uklad.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(podglad.uklad.margins(), QMarginsF(0, 0, 0, 0));
    // In PDF mode a print from the preview lands where the job would have.
    EXPECT_EQ(podglad.format, QPrinter::PdfFormat);
    // The preview targets the next numbered file, but nothing is written unless a print is made
    // from it.
    EXPECT_EQ(podglad.plik, katalog_.filePath("Blankiet-001.pdf"));
    EXPECT_TRUE(plikiPdf(katalog_.path()).isEmpty()) << "the preview itself writes nothing";
}

} // namespace
