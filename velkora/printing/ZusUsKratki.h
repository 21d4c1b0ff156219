#pragma once
// Building blocks shared by the ZUS and tax-office slips: character boxes filled one
// character each, and the drawn slip (field rectangles cut into cells, shapes, captions) in
// the colours of one form.
#include "raport/Strona.h"

#include <QColor>
#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace velkora::druk::kratki {

// A character box at (x, y): one character, centred.
raport::Tekst kratka(double x, double y, double szerokosc, const QString& czcionka,
                     const QColor& kolor);

// Spreads the text over the boxes, one character each, in order; characters beyond the last
// box are dropped, boxes beyond the text are emptied.
void wpisz(raport::Strona& s, const std::vector<QString>& kratki, const QString& tekst);

// The drawn slip on one form: hidden on forms that print data only.
struct Wyglad {
    bool rysowany = true;
    QColor linie = Qt::black;
    QColor podpisy = Qt::gray;
    std::optional<QColor> tlo; // the band
};
inline const QColor jasnoczerwony{255, 221, 221};
inline const QColor srebrny{192, 192, 192};
// The two drawn versions of a slip: red with a light-red band, black and grey with a silver one.
inline Wyglad wygladCzerwony()
{
    return {true, Qt::red, Qt::red, jasnoczerwony};
}
inline Wyglad wygladSzary()
{
    return {true, Qt::black, QColor(128, 128, 128), srebrny};
}
// The red version on form `czerwony`, the grey one on `szary`, none (data only) on any other.
inline Wyglad wyglad(int druk, int czerwony, int szary)
{
    if (druk == czerwony)
        return wygladCzerwony();
    if (druk == szary)
        return wygladSzary();
    return {false};
}

// Box n of a slip.
inline QString nazwaKratki(int n)
{
    return QStringLiteral("QRLabel%1").arg(n);
}

enum class Ksztalt {
    Ramka,     // outline only
    Kropki,    // dotted outline
    Tlo,       // the coloured band, no outline
    Biale,     // a field: white with an outline
    BialaLata, // white without outline
    Kolo,      // dotted circle
};

struct Figura {
    QRectF ramka;
    Ksztalt ksztalt;
};

// A field rectangle divided into the cells of columns od..do (thin lines between columns that
// follow each other), with thick lines where the slip has them.
struct PoleRysunku {
    double x, y, szerokosc;
    int od = 0, ddo = 0;
    std::vector<double> grube = {};
};

struct Podpis {
    QString nazwa;
    QRectF ramka;
    QString tekst;
    double punkty = 6;
    bool pogrubiony = false;
    raport::Poziomo poziomo = raport::Poziomo::Lewo;
    raport::Obrot obrot = raport::Obrot::Brak;
    bool zawijanie = false;           // wraps from the top of its box
    std::optional<QColor> kolor = {}; // instead of the form's caption colour
};

// Adds drawn elements named QRShape1, QRShape2, ... in drawing order.
class Rysunek {
public:
    // kolumny: left edges of the box columns (1-based in Pole), each box `szerokoscKratki` wide.
    Rysunek(raport::Strona& s, Wyglad w, QString czcionka, std::vector<double> kolumny,
            double szerokoscKratki, double wysokoscPola = 21);

    // The whole drawing in its order: shapes under the fields, the fields, shapes over them,
    // the captions.
    void rysuj(std::span<const Figura> pod, std::span<const PoleRysunku> pola,
               std::span<const Figura> nad, const std::vector<Podpis>& podpisy);
    void ksztalt(const QRectF& ramka, Ksztalt k);
    void pole(const PoleRysunku& p);
    // Captions keep their text only on a drawn slip.
    void podpis(const Podpis& p);

    // Where the line between column k and k + 1 runs: halfway between their boxes' centres.
    double granica(int k) const;

private:
    void linia(double x, double y, double grubosc);
    QString nastepna();

    raport::Strona& s_;
    Wyglad w_;
    QString czcionka_;
    std::vector<double> kolumny_;
    double szerokoscKratki_, wysokoscPola_;
    int licznik_ = 0;
};

} // namespace velkora::druk::kratki
