// rysunki_drukow --out DIR: draws the pictures of the shipped catalogue into DIR/Mini,
// DIR/Druki and DIR/Symbole (the committed copies live in data/). Forms with a generic layout
// show their fields where the layout puts them; the slips show their parts.
#include "baza/KatalogDrukow.h"
#include "printing/UkladOgolny.h"
#include "raport/Eksport.h"
#include "raport/Jednostki.h"
#include "raport/Renderer.h"

#include <QDir>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

namespace {

using raport::Strona;

// JPEG quality that zapisz passes to QImage::save for every picture.
constexpr int kJakosc = 80;
// kPole fills the rectangles that mark field positions on laid-out forms; kSzary and kCzerwony are
// the two ink colours chosen by kolorDruku.
const QColor kCzerwony(200, 40, 40), kSzary(90, 90, 90), kPole(235, 245, 235);

// Forms with catalogue IDs 25, 26, 27 and 30 are drawn grey; every other ID is drawn red.
QColor kolorDruku(int id)
{
    switch (id) {
    case 25:
    case 26:
    case 27:
    case 30:
        return kSzary;
    default:
        return kCzerwony;
    }
}

// Wrapping is always on, so a long title breaks inside its frame instead of running past it.
raport::Tekst napis(QRectF ramka, const QString& tresc, double pt, QColor kolor, bool gruby = false,
                    raport::Poziomo p = raport::Poziomo::Lewo)
{
    raport::Tekst t;
    t.ramka = ramka;
    t.tresc = tresc;
    t.czcionka = {QStringLiteral("Arial"), pt, gruby};
    t.kolor = kolor;
    t.poziomo = p;
    t.zawijanie = true;
    return t;
}

// Slip parts: a frame with rows of character boxes.
void czesc(Strona& s, QRectF r, const QColor& kolor, const QString& tytul)
{
    s.dodaj("ramka", raport::Prostokat{r, {2, kolor}});
    s.dodaj("tytul", napis(r.adjusted(8, 4, -8, 0), tytul, 9, kolor, true));
    // Seven box rows share the height left after 40 units go to the title band and margin. For
    // example, a part 320 high gives rows of (320-40)/7 = 40 units, and each box takes 24 of them
    // (60%).
    const double wiersz = (r.height() - 40) / 7;
    for (int i = 0; i < 7; ++i) {
        const double y = r.top() + 34 + i * wiersz;
        s.dodaj("pole", raport::Prostokat{QRectF(r.left() + 12, y, r.width() - 24, wiersz * 0.6),
                                          {1, kolor},
                                          QColor(255, 250, 250)});
    }
}

Strona rysunekDruku(const baza::PozycjaKatalogu& p)
{
    // The page is sized from Width/10 and Height/10 in millimetres, and the layout geometry below
    // gets Width and Height unchanged.
    Strona s = Strona::wymiaryMm(p.Width / 10, p.Height / 10);
    const QSizeF rozmiar = s.rozmiar();
    const QColor kolor = kolorDruku(p.ID);
    s.dodaj("tlo", raport::Prostokat{QRectF(QPointF(0, 0), rozmiar), {4, kolor}, Qt::white});

    using velkora::druk::ukladDruku;
    // Forms known to ukladDruku take their fields from the generic layout; every other form is
    // drawn as slip parts.
    if (ukladDruku(p.ID)) {
        // The fields where the generic layout puts them for a plain sender and addressee.
        velkora::druk::DaneWydruku d;
        d.druk = p.ID;
        // Fixed sample texts give every field content, so the layout produces a frame for it; each
        // card gets 11 lines.
        d.geometria = {"0", "0", QString::number(p.Width), QString::number(p.Height)};
        d.kartaNadawcy = d.kartaAdresata = QStringList(11, QStringLiteral("xxxxxxxxxxxxxxxx"));
        d.kwota = d.wartosc = QStringLiteral("1234,56");
        d.tytul = QStringLiteral("xxxxxxxxxxxxxxxx");
        const Strona uklad = velkora::druk::ulozStrone(d);
        // A non-empty text gives its printed frame, a text block its top-left and width with a
        // fixed height of 70, and an image its frame. Any other element keeps an empty rectangle,
        // which the size check skips.
        for (const raport::Element& e : uklad.elementy()) {
            QRectF r;
            if (const auto* t = e.jako<raport::Tekst>(); t && !t->tresc.isEmpty())
                r = raport::ramkaWydruku(*t);
            else if (const auto* b = e.jako<raport::BlokTekstu>())
                r = QRectF(b->ramka.topLeft(), QSizeF(b->ramka.width(), 70));
            else if (const auto* o = e.jako<raport::Obraz>())
                r = o->ramka;
            // Each rectangle grows by 4 units on every side so the marked area surrounds the text.
            if (r.width() > 0 && r.height() > 0)
                s.dodaj("pole", raport::Prostokat{r.adjusted(-4, -4, 4, 4), {1, kolor}, kPole});
        }
    } else {
        // Slips: four parts on a sheet, one on a single part, two on a ZUS sheet.
        const int czesci = p.Width < 2000 ? 1 : (p.Width < p.Height ? 2 : 4);
        // Four parts are laid out 2 by 2, two parts in one column of two rows, and one part fills
        // the page.
        const int kolumny = czesci == 4 ? 2 : 1;
        const int wiersze = czesci == 1 ? 1 : 2;
        const double w = rozmiar.width() / kolumny;
        // With two parts the height is halved before it is split into two rows, so each part is a
        // quarter of the page high and both lie in the upper half.
        const double h = (czesci == 2 ? rozmiar.height() / 2 : rozmiar.height()) / wiersze;
        // Part i goes to column i % kolumny and row i / kolumny, inset 10 units from its cell on
        // each side.
        for (int i = 0; i < czesci; ++i)
            czesc(s, QRectF((i % kolumny) * w + 10, (i / kolumny) * h + 10, w - 20, h - 20), kolor,
                  p.Blankiet);
    }
    // The form name and type sit on two right-aligned lines in a band 60 units above the bottom
    // edge.
    s.dodaj("tytul", napis(QRectF(12, rozmiar.height() - 60, rozmiar.width() - 24, 50),
                           p.Blankiet + "\n" + p.Typ, 11, kolor, true, raport::Poziomo::Prawo));
    return s;
}

// Describes a sticker: output file name, size, text whose lines are separated by '\n', and
// background and ink colours.
struct Symbol {
    const char* plik;
    QSizeF rozmiar; // layout units, as the envelope prints it
    QString tekst;
    QColor tlo, pismo;
};

Strona rysunekSymbolu(const Symbol& z)
{
    // The page is sized from layout units, so z.rozmiar is also the drawing coordinate space.
    Strona s = Strona::wymiaryMm(raport::naMm(z.rozmiar.width()), raport::naMm(z.rozmiar.height()));
    const QRectF r(QPointF(0, 0), z.rozmiar);
    s.dodaj("tlo", raport::Prostokat{r, {0}, z.tlo});
    // Only paravion.jpg gets diagonal stripes, 12 units apart and alternating red and blue. They
    // run from two steps before the left edge to two past the right edge, so the slanted lines
    // cover the corners. A width of 150 gives i from -2 to 13.
    if (QString(z.plik) == QLatin1String("paravion.jpg"))
        for (int i = -2; i < int(r.width() / 12) + 2; ++i)
            s.dodaj("pasek", raport::Linia{QLineF(i * 12, r.height(), i * 12 + 12, 0),
                                           {4, i % 2 ? QColor(200, 30, 30) : QColor(30, 60, 170)}});
    // The inner rectangle, inset by 5, repaints the background over the stripes, so they show only
    // as a border.
    s.dodaj("biel", raport::Prostokat{r.adjusted(5, 5, -5, -5), {2, z.pismo}, QColor(z.tlo)});
    // The largest size at which the widest line and all lines fit inside the frame.
    const QStringList linie = z.tekst.split('\n');
    // Finds the character count of the longest line, which limits the width.
    qsizetype znaki = 0;
    for (const QString& l : linie)
        znaki = std::max(znaki, l.size());
    // Each line needs 1.25 times the size in height, and each character about 0.72 times in width;
    // the smaller limit is then converted to points. For EXPRESS at 150x50: (50-14)/1.25 = 28.8
    // and 134/(7*0.72) ≈ 26.6, so 26.6 is used.
    const double pt =
        std::min((r.height() - 14) / (linie.size() * 1.25), (r.width() - 16) / (znaki * 0.72)) *
        72 / raport::jednostekNaCal;
    raport::Tekst t =
        napis(r.adjusted(5, 5, -5, -5), z.tekst, pt, z.pismo, true, raport::Poziomo::Srodek);
    // The text is centred vertically as well as horizontally.
    t.pionowo = raport::Pionowo::Srodek;
    s.dodaj("napis", t);
    return s;
}

// The dpi is chosen to come close to the requested pixel width, and qMax keeps it at least 1.
// Rounding can miss by a few pixels, so the image is then scaled to the exact width.
bool zapisz(const Strona& s, double szerokoscPx, const QString& plik)
{
    const int dpi = qMax(1, qRound(szerokoscPx * raport::jednostekNaCal / s.rozmiar().width()));
    QImage obraz = raport::renderujObraz(s, dpi);
    if (obraz.width() != szerokoscPx)
        obraz = obraz.scaledToWidth(int(szerokoscPx), Qt::SmoothTransformation);
    // On a failed save the error is printed and false is returned; the caller goes on with the
    // remaining pictures.
    if (!obraz.save(plik, "JPG", kJakosc)) {
        std::fprintf(stderr, "rysunki_drukow: nie można zapisać %s\n", qPrintable(plik));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The platform is set before QGuiApplication exists, so the tool can render without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = QGuiApplication::arguments();
    const int i = a.indexOf(QStringLiteral("--out"));
    // --out must be followed by a value; otherwise the tool exits with code 2.
    if (i < 0 || i + 1 >= a.size()) {
        std::fprintf(stderr, "użycie: rysunki_drukow --out KATALOG\n");
        return 2;
    }
    const QDir cel(a[i + 1]);
    // Creates the three output folders, together with any missing parents.
    for (const char* folder : {"Mini", "Druki", "Symbole"})
        cel.mkpath(folder);

    // ok starts false for an empty catalogue, so that case ends with exit code 1.
    bool ok = !baza::katalogDrukow().isEmpty();
    for (const baza::PozycjaKatalogu& p : baza::katalogDrukow()) {
        const Strona s = rysunekDruku(p);
        // The call comes before "&& ok", so every picture is still attempted after a failure. The
        // same page is saved 200 px wide into Mini and 800 px wide into Druki.
        ok = zapisz(s, 200, cel.filePath("Mini/" + p.Obrazek)) && ok;
        ok = zapisz(s, 800, cel.filePath("Druki/" + p.Obrazek)) && ok;
    }
    const Symbol symbole[] = {
        {"express.jpg", {150, 50}, "EXPRESS", QColor(210, 30, 30), Qt::white},
        {"pobranie.jpg", {158, 85}, "POBRANIE\nzł ........", Qt::white, QColor(20, 20, 20)},
        {"paravion.jpg", {150, 50}, "PAR AVION\nPRIORITAIRE", Qt::white, QColor(30, 60, 170)},
        {"pm.jpg", {67, 64}, "PM", QColor(255, 210, 0), QColor(20, 20, 20)},
        {"priorytet.jpg", {150, 50}, "PRIORYTET", Qt::white, QColor(210, 30, 30)},
    };
    // Symbols are saved at 3 pixels per layout unit of width.
    for (const Symbol& z : symbole)
        ok = zapisz(rysunekSymbolu(z), z.rozmiar.width() * 3,
                    cel.filePath(QString("Symbole/") + z.plik)) &&
             ok;
    // Exits with 0 only when every picture was saved.
    return ok ? 0 : 1;
}
