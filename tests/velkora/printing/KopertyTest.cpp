// Envelope filling from the envelope dialog's state: symbols, cash on delivery, logo, contract.
#include "printing/Koperty.h"

#include "DaneTestowe.h"
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "printing/UkladOgolny.h"

#include <gtest/gtest.h>

namespace {

using namespace velkora::druk;

class Koperty : public ::testing::Test {
protected:
    // Builds envelope data for form druk that reads its files from the test catalog, with the
    // envelope options started by opcjeKopertyPoczatkowe from that data.
    DaneWydruku koperta(int druk = 16)
    {
        DaneWydruku d = dane_testowe::dane(druk);
        d.katalogDanych = katalog.katalog();
        d.koperta = opcjeKopertyPoczatkowe(d);
        return d;
    }
    // Dereferences the found image without a check, so it is only called with names these pages
    // hold.
    static QRectF ramka(const raport::Strona& s, const char* nazwa)
    {
        return s.znajdz<raport::Obraz>(nazwa)->ramka;
    }

    // katalog is the data folder that symbol and logo files are written to; msg collects the
    // messages shown during layout.
    KatalogTestowy katalog;
    KomunikatySkrypt msg;
};

TEST_F(Koperty, DialogStartsFromTheFormsOptionsTheAmountAndThePayersBank)
{
    DaneWydruku d = dane_testowe::dane(15);
    // Form options map in order to polecony, express, pobranie, parAvion, pm, umowa and priorytet,
    // so options 1, 3, 6 and 7 set polecony, pobranie, umowa and priorytet.
    d.opcje = {true, false, true, false, false, true, true};
    // A 70-character bank name is expected cut to 64 characters, and the 40-character account
    // below to 32.
    d.kartaNadawcy[5] = QString(70, 'B');
    d.kartaNadawcy[6] = QString(40, '1');
    const OpcjeKoperty k = opcjeKopertyPoczatkowe(d);
    EXPECT_TRUE(k.polecony && k.pobranie && k.umowa && k.priorytet);
    EXPECT_FALSE(k.express || k.parAvion || k.pm);
    EXPECT_EQ(k.kwota, "12,50");
    EXPECT_EQ(k.bank, QString(64, 'B'));
    EXPECT_EQ(k.rachunek, QString(32, '1'));
}

TEST_F(Koperty, NothingChosenPrintsAddressesOnly)
{
    // With no envelope option chosen the symbol labels and images stay empty, the contract block
    // has height 0 and no message appears, while both address blocks are still laid out.
    const raport::Strona s = ulozStrone(koperta());
    EXPECT_TRUE(s.znajdz("QRRichText1") && s.znajdz("QRRichText101"));
    for (const char* n : {"QRLabel1", "QRLabel101", "QRLabel102", "QRLabel105"})
        EXPECT_EQ(s.znajdz<raport::Tekst>(n)->tresc, "") << n;
    EXPECT_EQ(s.znajdz<raport::BlokTekstu>("QRRichText5")->ramka.height(), 0);
    for (const char* n : {"QRImage2", "QRImage3", "QRImage4", "QRImage5", "QRImage6"})
        EXPECT_TRUE(s.znajdz<raport::Obraz>(n)->obraz.isNull()) << n;
    EXPECT_TRUE(msg.wszystkie().isEmpty());
}

TEST_F(Koperty, MissingSymbolShowsTheMessageAndPrintsWithoutSymbols)
{
    // Only the par avion symbol file is written, so the other chosen symbols find no file.
    dane_testowe::zapiszSymbole(katalog.katalog(), {"paravion.jpg"});
    DaneWydruku d = koperta();
    d.koperta.polecony = d.koperta.express = d.koperta.pobranie = d.koperta.parAvion = true;
    d.koperta.pm = d.koperta.umowa = true;
    const raport::Strona s = ulozStrone(d);
    // One message although several symbols are missing, and all five symbol images end with an
    // empty frame.
    EXPECT_EQ(msg.teksty(), QStringList{"Brak jednego z wybranych symboli"});
    for (const char* n : {"QRImage2", "QRImage3", "QRImage4", "QRImage5", "QRImage6"})
        EXPECT_TRUE(ramka(s, n).size().isNull()) << n;
    // What came before the failure stays; what comes after it is not done.
    EXPECT_EQ(s.znajdz<raport::Tekst>("QRLabel1")->tresc, "POLECONY");
    EXPECT_EQ(s.znajdz<raport::Tekst>("QRLabel101")->tresc, "ZŁ: 12,50");
    // umowa was chosen too, yet its block keeps height 0.
    EXPECT_EQ(s.znajdz<raport::BlokTekstu>("QRRichText5")->ramka.height(), 0);
    EXPECT_TRUE(s.znajdz("QRRichText1") && s.znajdz("QRRichText101"));
}

TEST_F(Koperty, CashOnDeliveryAmountThatIsNoNumberCountsAsAMissingSymbol)
{
    // All symbol files are written here, so only the amount can bring the message.
    dane_testowe::zapiszSymbole(katalog.katalog());
    DaneWydruku d = koperta(17);
    d.koperta.pobranie = true;
    // "12,5x" does not read as a number: it gets the missing-symbol message, no cash-on-delivery
    // image and no amount in words.
    d.koperta.kwota = "12,5x";
    const raport::Strona s = ulozStrone(d);
    EXPECT_EQ(msg.teksty(), QStringList{"Brak jednego z wybranych symboli"});
    EXPECT_TRUE(ramka(s, "QRImage3").size().isNull());
    EXPECT_EQ(s.znajdz<raport::Tekst>("QRLabel102")->tresc, "");
}

TEST_F(Koperty, CashOnDeliveryWordsAlsoForZero)
{
    dane_testowe::zapiszSymbole(katalog.katalog());
    DaneWydruku d = koperta(18);
    d.koperta.pobranie = true;
    // A zero amount still gets its figure and its words; the expected words have two spaces after
    // "słownie:".
    d.koperta.kwota = "0,00";
    const raport::Strona s = ulozStrone(d);
    EXPECT_EQ(s.znajdz<raport::Tekst>("QRLabel101")->tresc, "ZŁ: 0,00");
    EXPECT_EQ(s.znajdz<raport::Tekst>("QRLabel102")->tresc, "słownie:  zero , 00/100");
    EXPECT_TRUE(msg.wszystkie().isEmpty());
}

TEST_F(Koperty, ContractBlockShownByTheFormsOptionOrTheDialog)
{
    const struct {
        bool opcja6, umowa;
        double wysokosc;
    } przypadki[] = {{false, false, 0}, {true, false, 125}, {false, true, 125}, {true, true, 125}};
    for (const auto& p : przypadki) {
        DaneWydruku d = koperta(15);
        d.opcje[5] = p.opcja6;
        d.koperta.umowa = p.umowa;
        const auto* b = ulozStrone(d).znajdz<raport::BlokTekstu>("QRRichText5");
        EXPECT_EQ(b->ramka.size(), QSizeF(245, p.wysokosc)) << p.opcja6 << p.umowa;
        EXPECT_EQ(b->tresc, "Umowa nr 123/UP/2024");
    }
}

TEST_F(Koperty, LogoReplacesTheSenderBlockAndAMissingFileLeavesBothOut)
{
    // A 250 by 100 image; the expected frames place it at its own pixel size.
    QImage logo(250, 100, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(katalog.sciezka("logo.bmp"), "BMP"));
    // Form 15 gets a bare file name found in the test catalog and puts it at 70,70; form 17 gets a
    // full path and puts it at 40,40; form 16 gets a missing file, for which no image is placed.
    const struct {
        int druk;
        QString plik;
        QPointF miejsce;
    } przypadki[] = {{15, "logo.bmp", {70, 70}},
                     {17, katalog.sciezka("logo.bmp"), {40, 40}},
                     {16, "brak.bmp", {}}};
    for (const auto& p : przypadki) {
        DaneWydruku d = koperta(p.druk);
        d.program.logo = true;
        d.program.plikLogo = p.plik;
        const raport::Strona s = ulozStrone(d);
        // The sender block is gone whenever the logo option is on, even when the logo file is
        // missing.
        EXPECT_FALSE(s.znajdz("QRRichText1")) << p.druk;
        const auto* obraz = s.znajdz<raport::Obraz>("QRImage1");
        if (p.miejsce.isNull()) {
            EXPECT_FALSE(obraz);
        } else {
            ASSERT_TRUE(obraz);
            EXPECT_EQ(obraz->ramka, QRectF(p.miejsce, QSizeF(250, 100)));
        }
    }
    // A missing logo file shows no message.
    EXPECT_TRUE(msg.wszystkie().isEmpty());
}

} // namespace
