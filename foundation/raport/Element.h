#pragma once
// Items of a printed page: plain values in layout units (Jednostki.h), each kept under the
// report element name (QRLabel101, QRRichText3, QRShape29, ...) that layout code and tests
// look it up by.
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <optional>
#include <variant>

namespace raport {

enum class Poziomo { Lewo, Srodek, Prawo };
enum class Pionowo { Gora, Srodek, Dol };
// Quarter turns counter-clockwise: O90 reads bottom-to-top (captions on the slips), O270
// top-to-bottom.
enum class Obrot { Brak = 0, O90 = 90, O270 = 270 };

// A font asked for by family name; fontconfig maps the Windows names to metric twins.
struct Czcionka {
    QString rodzina = QStringLiteral("Arial");
    double punkty = 10;
    bool pogrubiona = false;
    bool kursywa = false;
    bool podkreslona = false;
    bool przekreslona = false;
};

struct Pioro {
    double szerokosc = 1; // layout units; 0 draws no outline
    QColor kolor = Qt::black;
    Qt::PenStyle styl = Qt::SolidLine;
};

// A caption in a box. For a rotated caption the box is still the upright box on the page.
// Text is not clipped: a line wider than an unwrapped box runs out of it on the side
// opposite its alignment.
struct Tekst {
    QRectF ramka;
    QString tresc; // "\n" starts a new line
    Czcionka czcionka;
    QColor kolor = Qt::black;
    Poziomo poziomo = Poziomo::Lewo;
    Pionowo pionowo = Pionowo::Gora;
    bool zawijanie = false;
    Obrot obrot = Obrot::Brak;
    std::optional<QColor> tlo; // none: the paper shows through
    // The box takes the size of the unwrapped text, keeping its corner on the side of the
    // alignment; ramkaWydruku() (Renderer.h) tells where it ends up.
    bool dopasuj = false;
    // Nothing prints outside the box: text wrapped below it is cut off at its lower edge.
    bool przytnij = false;
};

// Formatted text wrapped at the box's width: an HTML fragment (lines of their own size,
// weight and alignment) or plain text, in a default font, colour and alignment. Its height
// does not clip it.
struct BlokTekstu {
    QRectF ramka;
    QString tresc;
    Qt::TextFormat format = Qt::PlainText;
    Czcionka czcionka;
    QColor kolor = Qt::black;
    Poziomo poziomo = Poziomo::Lewo;
};

struct Linia {
    QLineF odcinek; // ends are cut square at the end points
    Pioro pioro;
};

struct Prostokat {
    QRectF ramka;
    Pioro pioro;
    std::optional<QColor> wypelnienie;
};

struct Elipsa {
    QRectF ramka;
    Pioro pioro;
    std::optional<QColor> wypelnienie;
};

// A picture stretched into its box, or scaled to fit and centred when keeping proportions.
struct Obraz {
    QRectF ramka;
    QImage obraz;
    bool zachowajProporcje = false;
};

// One named item. Boxes of zero width or height print nothing, as a hidden element would.
class Element {
public:
    using Dane = std::variant<Tekst, BlokTekstu, Linia, Prostokat, Elipsa, Obraz>;

    QString nazwa;
    Dane dane;
    bool widoczny = true;

    // The item as one kind, or nullptr when it is another.
    template <class T> T* jako() { return std::get_if<T>(&dane); }
    template <class T> const T* jako() const { return std::get_if<T>(&dane); }

    // Moves the whole item, for margin offsets and copies of a part placed lower.
    void przesun(double dx, double dy);
};

} // namespace raport
