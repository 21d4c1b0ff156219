// Label schemes: the 75 lines written and read back, short and broken files.
#include "KatalogTestowy.h"
#include "SchematEtykiet.h"
#include "StronaEtykiet.h"
#include "core/PlikTekstowy.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace lamivet;

namespace {

// A sample with every line formatted differently, as a clerk leaves it.
Probka sformatowana()
{
    Probka p;
    for (int j = 0; j < kLinii; ++j) {
        FormatLinii f;
        f.czcionka = j == 3 ? QString::fromUtf8("Żółta Czcionka") : QString("Font%1").arg(j);
        f.punkty = 8 + j;
        f.kolor = 0x0000FF + j;
        f.pogrubiona = j % 2;
        f.kursywa = j == 2;
        f.podkreslona = j == 4;
        f.przekreslona = j == 1;
        const Wyrownanie w[] = {Wyrownanie::Lewo, Wyrownanie::Prawo, Wyrownanie::Srodek};
        // Each line gets the list indexes j and j + 1 and one of three alignments in turn. The
        // fixed measure keeps real fonts out of the round trip.
        p.FontRewrite(j, f, j, j + 1, w[j % 3], [](const FormatLinii&, const QString&) {
            return 10.0;
        });
    }
    // The flags and a negative shift also go through the file.
    p.flagi = {"1", "0", "1", "1", "0"};
    p.przesuniecie = -3;
    return p;
}

TEST(Schemat, WrittenAndReadBackThroughTheFile)
{
    KatalogTestowy katalog;
    const Probka zrodlo = sformatowana();
    const ListySchematu listy{.czcionka = 4, .rozmiar = 7, .przesuniecie = "-3", .grupa = 2,
                              .adresat = 11};
    const QStringList linie = zapisSchematu(zrodlo, listy);
    ASSERT_EQ(linie.size(), kLiniiSchematu);
    EXPECT_EQ(linie[10], "Font0");
    EXPECT_EQ(linie[65], "1");
    EXPECT_EQ(linie.mid(70), (QStringList{"4", "7", "-3", "2", "11"}));
    ASSERT_TRUE(core::zapiszPlikKonfiguracji("moj.cfg", linie));
    QFile surowy(katalog.sciezka("Config/moj.cfg"));
    ASSERT_TRUE(surowy.open(QIODevice::ReadOnly));
    const QByteArray bajty = surowy.readAll();
    // Every one of the 75 lines ends in CRLF.
    EXPECT_EQ(bajty.count("\r\n"), kLiniiSchematu);
    EXPECT_TRUE(bajty.contains("\xAF\xF3\xB3ta")); // "Żółta" in Windows-1250

    const auto odczyt = czytajPlikSchematu(plikSchematu("moj.cfg"));
    ASSERT_TRUE(odczyt);
    Probka p;
    ListySchematu l;
    // std::nullopt means the scheme loaded without an error.
    EXPECT_EQ(wczytajSchemat(*odczyt, p, l), std::nullopt);
    for (int j = 0; j < kLinii; ++j) {
        EXPECT_EQ(p.linie[j].format, zrodlo.linie[j].format) << j;
        EXPECT_EQ(p.zapisy[j], zrodlo.zapisy[j]) << j;
    }
    EXPECT_EQ(p.flagi, zrodlo.flagi);
    EXPECT_EQ(p.przesuniecie, -3);
    EXPECT_EQ(l.czcionka, 4);
    EXPECT_EQ(l.rozmiar, 7);
    EXPECT_EQ(l.grupa, 2);
    EXPECT_EQ(l.adresat, 11);
}

TEST(Schemat, ATruncatedSchemeKeepsTheFormatsAndFlagsAndFailsAtLine71)
{
    const Probka zrodlo = sformatowana();
    // Only the first 70 lines are kept, so the formats and flags are present and the lists are
    // missing.
    const QStringList linie = zapisSchematu(zrodlo, {}).mid(0, 70);
    Probka p;
    ListySchematu l;
    const auto blad = wczytajSchemat(linie, p, l);
    ASSERT_TRUE(blad);
    // The error names the first missing line, counted from 1.
    EXPECT_TRUE(blad->contains("wiersz 71")) << blad->toStdString();
    EXPECT_EQ(komunikatSchematu(*blad).left(7), QString("Błąd : "));
    for (int j = 0; j < kLinii; ++j)
        EXPECT_EQ(p.linie[j].format, zrodlo.linie[j].format) << j;
    EXPECT_EQ(p.flagi, zrodlo.flagi);
    // The lists keep their defaults, such as -1 for the font index.
    EXPECT_EQ(l.czcionka, -1); // not reached
}

TEST(Schemat, AnUnformattedSchemeHoldsPlaceholdersAndLoadsThemPlainAndCentred)
{
    Probka swieza;
    // A fresh sample writes placeholder names in place of values.
    const QStringList linie = zapisSchematu(swieza, {});
    EXPECT_EQ(linie.mid(0, 10), (QStringList{"Label61", "Label62", "Label63", "Label64",
                                             "Label65", "Label66", "Label67", "Label68",
                                             "Label69", "Label70"}));
    EXPECT_EQ(linie.mid(65, 5),
              (QStringList{"Label111", "Label112", "Label113", "Label114", "Label115"}));
    Probka p = sformatowana();
    ListySchematu l;
    // Loading placeholders over a formatted sample clears every style flag and centres every line.
    EXPECT_EQ(wczytajSchemat(linie, p, l), std::nullopt);
    for (const LiniaPodgladu& linia : p.linie) {
        EXPECT_FALSE(linia.format.pogrubiona || linia.format.kursywa ||
                     linia.format.podkreslona || linia.format.przekreslona);
        EXPECT_EQ(linia.format.wyrownanie, Wyrownanie::Srodek);
    }
}

TEST(Schemat, AlignmentCodesAndSizesAsTheFileGivesThem)
{
    struct Przypadek {
        QString kod;
        Wyrownanie w;
    };
    // "1" means left and "3" means right. "2", "0" and a placeholder all centre.
    const Przypadek kody[] = {{"1", Wyrownanie::Lewo},   {"3", Wyrownanie::Prawo},
                              {"2", Wyrownanie::Srodek}, {"0", Wyrownanie::Srodek},
                              {"Label68", Wyrownanie::Srodek}};
    for (const Przypadek& k : kody) {
        QStringList linie = zapisSchematu(Probka{}, {});
        linie[7] = k.kod;
        Probka p;
        ListySchematu l;
        wczytajSchemat(linie, p, l);
        EXPECT_EQ(p.linie[0].format.wyrownanie, k.w) << k.kod.toStdString();
    }
    // 17 is not in the size list but stays; a size no printer has is held to the largest.
    const std::pair<QString, int> rozmiary[] = {{"17", 17}, {"100000", kNajwiekszyRozmiar},
                                                {"0", 1}, {"-5", 1}};
    for (const auto& [tekst, punkty] : rozmiary) {
        QStringList linie = zapisSchematu(Probka{}, {});
        linie[12] = tekst;
        Probka p;
        ListySchematu l;
        EXPECT_EQ(wczytajSchemat(linie, p, l), std::nullopt);
        EXPECT_EQ(p.linie[0].format.punkty, punkty) << tekst.toStdString();
    }
}

// Offsets beyond a page would move every label off the sheet, and the sums that place a line
// overflow an int at the extremes: they are held to a page's height, as sizes are held.
TEST(Schemat, OffsetsAndSizesAreHeldToThePageAndPlaceLinesWithoutOverflow)
{
    // Shifts are held to plus or minus kNajwiekszePrzesuniecie, including at both int extremes.
    const std::pair<QString, int> przesuniecia[] = {
        {"-3", -3},
        {"1123", kNajwiekszePrzesuniecie},
        {"100000", kNajwiekszePrzesuniecie},
        {"2147483647", kNajwiekszePrzesuniecie},
        {"-2147483647", -kNajwiekszePrzesuniecie},
        {"-2147483648", -kNajwiekszePrzesuniecie},
    };
    const auto g =
        *geometria(TypArkusza::zPol({"T", "70,00", "37,00", "24", "3", "0,50", "0,00", "70,00"}));
    for (const auto& [tekst, wynik] : przesuniecia) {
        QStringList linie = zapisSchematu(Probka{}, {});
        linie[72] = tekst;
        // The largest size is also set, so line heights reach their limit in the same load.
        linie[12] = "2147483647";
        Probka p;
        ListySchematu l;
        EXPECT_EQ(wczytajSchemat(linie, p, l), std::nullopt) << tekst.toStdString();
        EXPECT_EQ(p.przesuniecie, wynik) << tekst.toStdString();
        // The lists store the held value, not the text from the file.
        EXPECT_EQ(l.przesuniecie, QString::number(wynik));
        EXPECT_EQ(p.linie[0].format.punkty, kNajwiekszyRozmiar);
        // With a zero-width measure no line wraps, so only size and shift drive the heights.
        p.Kerning([](const FormatLinii&, const QString&) { return 0.0; });
        const MiejscePozycji m = miejscePozycji(g, 24, p.przesuniecie);
        // The top of position 24 must stay within 4000 units.
        EXPECT_LE(std::abs(m.gora), 4000) << tekst.toStdString();
    }
    // Placing never overflows, whatever shift the caller holds.
    for (int s : {INT_MAX, INT_MIN, INT_MAX - 1})
        EXPECT_LE(std::abs(miejscePozycji(g, 100, s).gora), 4000) << s;
}

// A binary line is named printably and briefly, never echoed raw to a terminal.
TEST(Schemat, AnUnreadableValueIsQuotedPrintably)
{
    QStringList linie = zapisSchematu(Probka{}, {});
    // A terminal escape sequence followed by 500 BEL characters.
    linie[72] = QString("\x1b[2J") + QString(500, QChar(0x07));
    Probka p;
    ListySchematu l;
    const auto b = wczytajSchemat(linie, p, l);
    ASSERT_TRUE(b);
    EXPECT_TRUE(std::all_of(b->begin(), b->end(), [](QChar c) { return c.isPrint(); }))
        << b->toStdString();
    EXPECT_LT(b->size(), 120);
    EXPECT_TRUE(b->contains("wiersz 73"));
}

TEST(Schemat, BrokenFilesEndInAnErrorNeverInACrash)
{
    KatalogTestowy katalog;
    QByteArray losowe(70000, '\0');
    for (char& c : losowe)
        c = char(QRandomGenerator::global()->bounded(256));
    const std::pair<const char*, QByteArray> pliki[] = {
        {"pusty.cfg", {}},
        {"losowy.cfg", losowe},
        // 20 MB in one line: read as one cut line, not into memory whole.
        {"wielki.cfg", QByteArray(20 * 1024 * 1024, '7')},
    };
    for (const auto& [nazwa, tresc] : pliki) {
        QFile f(katalog.sciezka(QString("Config/") + nazwa));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        f.close();
        const auto linie = czytajPlikSchematu(plikSchematu(nazwa));
        // The reader accepts any existing file but caps it at 75 lines of at most 4096 characters
        // each.
        ASSERT_TRUE(linie) << nazwa;
        EXPECT_LE(linie->size(), kLiniiSchematu);
        for (const QString& l : *linie)
            EXPECT_LE(l.size(), 4096);
        Probka p;
        ListySchematu l;
        // None of these files holds a valid scheme, so loading must report an error.
        EXPECT_TRUE(wczytajSchemat(*linie, p, l)) << nazwa;
    }
    // A missing file gives no lines at all.
    EXPECT_FALSE(czytajPlikSchematu(plikSchematu("brak.cfg")));
}

} // namespace
