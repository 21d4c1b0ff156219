/*
 * Lays out envelopes 15-18 from a table with one row per form, holding the positions of the logo
 * or sender block, the addressee, the contract, the labels and the five symbol frames. ulozKoperte
 * first adds every item, with empty pictures, and places labels 1, 101, 102 and 105. Only then
 * does wypelnij apply the dialog's choices, looking items up by name, so this order must hold. If
 * wypelnij fails, a message is shown and every symbol picture is removed, including any that had
 * loaded.
 */
#include "Koperty.h"

#include "core/Formaty.h"
#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"
#include "core/Kwoty.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace velkora::druk {
namespace {

// Position and point size of one data label.
struct Napis {
    int x, y, punkty;
};

// One column of the envelope table; pictures are stretched into their boxes.
struct Koperta {
    QPoint logo, blokA, blokB, umowa, polecony;
    QRect express, pobranie;
    Napis kwota, slowa, bank;
    QRect paravion, pm, priorytet;
};

// Rows are in form order and are read by druk - 15, so form 17 takes the third row. Each row's
// initialisers follow Koperta's member order.
constexpr Koperta kKoperty[] = {
    // 15
    {{70, 70},
     {70, 70},
     {690, 550},
     {750, 70},
     {120, 500},
     {110, 530, 150, 50},
     {110, 370, 158, 85},
     {150, 455, 12},
     {30, 473, 9},
     {30, 485, 9},
     {110, 580, 150, 50},
     {260, 530, 67, 64},
     {110, 320, 150, 50}},
    // 16
    {{50, 50},
     {50, 50},
     {440, 380},
     {500, 50},
     {120, 360},
     {110, 390, 150, 50},
     {110, 230, 158, 85},
     {150, 315, 12},
     {30, 333, 9},
     {30, 345, 9},
     {110, 440, 150, 50},
     {260, 230, 67, 64},
     {110, 180, 150, 50}},
    // 17
    {{40, 40},
     {40, 40},
     {270, 260},
     {320, 40},
     {70, 245},
     {20, 275, 100, 33},
     {80, 150, 100, 50},
     {90, 205, 9},
     {30, 220, 7},
     {30, 230, 7},
     {120, 275, 100, 33},
     {200, 155, 47, 45},
     {80, 115, 100, 33}},
    // 18
    {{40, 40},
     {40, 40},
     {440, 260},
     {500, 40},
     {70, 245},
     {20, 275, 100, 33},
     {80, 150, 100, 50},
     {90, 205, 9},
     {30, 220, 7},
     {30, 230, 7},
     {120, 275, 100, 33},
     {200, 155, 47, 45},
     {80, 115, 100, 33}},
};

constexpr QSize kLogo(250, 100);
constexpr int kSzerokoscBloku = 260;
constexpr int kSzerokoscUmowy = 245;
constexpr int kWysokoscUmowy = 125;

// Index order is express, pobranie, paravion, pm, priorytet. It matches symbol's `ktory` argument
// and ramkiObrazow in ulozKoperte.
const char* const kObrazy[] = {"QRImage2", "QRImage3", "QRImage4", "QRImage5", "QRImage6"};

// An absolute path is kept as is. A relative one resolves against the print data's directory when
// that is set, otherwise against core::sciezkaDanych.
QString sciezka(const DaneWydruku& d, const QString& wzgledna)
{
    if (QDir::isAbsolutePath(wzgledna))
        return wzgledna;
    return d.katalogDanych.isEmpty() ? core::sciezkaDanych(wzgledna)
                                     : QDir(d.katalogDanych).filePath(wzgledna);
}

// Sets the point size on the label, then places it; umiesc leaves the font as it is.
void umiescNapis(RaportOgolny& r, int numer, const Napis& n)
{
    r.etykieta(numer).czcionka.punkty = n.punkty;
    r.umiesc(numer, QPoint(n.x, n.y));
}

// Puts the symbol in its box; false when its picture cannot be loaded.
bool symbol(RaportOgolny& r, const DaneWydruku& d, int ktory, const QString& plik)
{
    // The result of znajdz is used unchecked, so the five picture items must already have been
    // added. ulozKoperte adds them before calling wypelnij.
    raport::Obraz* o = r.znajdz(QString::fromLatin1(kObrazy[ktory]))->jako<raport::Obraz>();
    return o->obraz.load(sciezka(d, QStringLiteral("Symbole/") + plik));
}

// The list of the envelope dialog's choices in order; false stops it at the first failure.
bool wypelnij(RaportOgolny& r, const DaneWydruku& d)
{
    // Choices are applied in the dialog's order, and the first failure returns at once, leaving
    // the later ones unapplied.
    const OpcjeKoperty& k = d.koperta;
    if (k.polecony)
        r.ustawTekst(1, QStringLiteral("POLECONY"));
    if (k.express && !symbol(r, d, 0, QStringLiteral("express.jpg")))
        return false;
    if (k.pobranie) {
        if (!symbol(r, d, 1, QStringLiteral("pobranie.jpg")))
            return false;
        // The amount label is already set when the words turn out empty.
        r.ustawTekst(101, QStringLiteral("ZŁ: ") + k.kwota);
        const QString slowa = slowaKwotyKoperty(k.kwota);
        // A non-numeric amount gives empty words, and that fails the whole fill.
        if (slowa.isEmpty())
            return false;
        r.ustawTekst(102, QStringLiteral("słownie: ") + slowa);
        r.ustawTekst(105, k.bank + QLatin1Char(' ') + k.rachunek);
    } else {
        // Without cash on delivery, the three placed labels are blanked so they print nothing.
        for (int numer : {101, 102, 105})
            r.ustawTekst(numer, {});
    }
    if (k.parAvion && !symbol(r, d, 2, QStringLiteral("paravion.jpg")))
        return false;
    if (k.pm && !symbol(r, d, 3, QStringLiteral("pm.jpg")))
        return false;
    if (k.priorytet && !symbol(r, d, 4, QStringLiteral("priorytet.jpg")))
        return false;
    if (k.umowa)
        r.znajdz(QStringLiteral("QRRichText5"))
            ->jako<raport::BlokTekstu>()
            ->ramka.setHeight(kWysokoscUmowy);
    return true;
}

} // namespace

QString slowaKwotyKoperty(const QString& kwota)
{
    const auto liczba = core::parsujLiczbe(kwota);
    return liczba ? core::KwotaSlownie(*liczba) : QString();
}

void ulozKoperte(RaportOgolny& r, const DaneWydruku& d, const TekstyWydruku&)
{
    // Only forms 15-18 have a row here.
    const Koperta& p = kKoperty[d.druk - 15];

    // Logo instead of the sender block; the block stays hidden when the file is missing.
    if (d.program.logo) {
        QImage logo;
        const QString plik =
            d.program.plikLogo.isEmpty() ? QString() : sciezka(d, d.program.plikLogo);
        // Only a regular file is read: opening a pipe or a device named in the options would
        // hold the print up for good.
        if (QFileInfo(plik).isFile() && logo.load(plik))
            r.dodaj({QStringLiteral("QRImage1"), raport::Obraz{QRect(p.logo, kLogo), logo}});
    } else {
        // The sender block is copy 1 of buffer A, placed only when no logo is used.
        r.umiescKopie(Bufor::A, 1, p.blokA, kSzerokoscBloku);
    }
    // The addressee is copy 1 of buffer B.
    r.umiescKopie(Bufor::B, 1, p.blokB, kSzerokoscBloku);

    // Starts at zero height. Option 6 (opcje[5]) or the dialog's contract choice sets the height
    // to 125.
    raport::BlokTekstu umowa{QRect(p.umowa, QSize(kSzerokoscUmowy, 0)), d.program.umowa,
                             Qt::PlainText,
                             raport::Czcionka{r.styl().czcionka, double(r.styl().bazowy)}};
    umowa.kolor = r.styl().kolor;
    if (d.opcje[5])
        umowa.ramka.setHeight(kWysokoscUmowy);
    r.dodaj({QStringLiteral("QRRichText5"), umowa});

    const QRect ramkiObrazow[] = {p.express, p.pobranie, p.paravion, p.pm, p.priorytet};
    // Frames pair with kObrazy by index.
    for (size_t i = 0; i < std::size(kObrazy); ++i)
        r.dodaj({QString::fromLatin1(kObrazy[i]), raport::Obraz{ramkiObrazow[i], QImage()}});

    r.umiesc(1, p.polecony);
    umiescNapis(r, 101, p.kwota);
    umiescNapis(r, 102, p.slowa);
    umiescNapis(r, 105, p.bank);

    if (!wypelnij(r, d)) {
        core::komunikaty().informacja(kBrakSymbolu);
        for (const char* nazwa : kObrazy) {
            raport::Obraz* o = r.znajdz(QString::fromLatin1(nazwa))->jako<raport::Obraz>();
            // Zero size and a null image for all five symbols, so a failed fill prints none of
            // them.
            o->ramka.setSize(QSizeF(0, 0));
            o->obraz = QImage();
        }
    }
}

} // namespace velkora::druk
