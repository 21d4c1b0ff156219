#pragma once
// The generic report while it is laid out: data labels QRLabel<n> that know their text and font
// before (and whether) they are placed, the three text buffers and the copies of them placed on
// the page, and any other items (pictures, the contract block, the drawn slip). strona() gives
// the printed page: only what was placed is on it.
#include "raport/Strona.h"

#include <QPointF>
#include <array>
#include <map>
#include <vector>

namespace velkora::druk {

enum class Bufor { A, B, C };

// Printing font, colour and base size of one report.
struct Styl {
    QString czcionka = QStringLiteral("Arial");
    QColor kolor = Qt::black;
    int bazowy = 10; // points
};

// A formatted or plain text buffer; every copy prints it at its own position and width.
struct BuforTekstu {
    QString tresc;
    Qt::TextFormat format = Qt::PlainText;
    raport::Czcionka czcionka;
    raport::Poziomo poziomo = raport::Poziomo::Lewo;
};

class RaportOgolny {
public:
    // Positions given to the placing methods are relative to the offsets (h, v).
    RaportOgolny(raport::Strona papier, Styl styl, QPointF przesuniecie);

    const Styl& styl() const { return styl_; }
    const QPointF& przesuniecie() const { return przesuniecie_; }

    // Label QRLabel<numer>, created on first use with the report's style.
    raport::Tekst& etykieta(int numer);
    const raport::Tekst* znajdzEtykiete(int numer) const;
    void ustawTekst(int numer, const QString& tresc) { etykieta(numer).tresc = tresc; }
    // Puts the label's top left corner at (x, y); the label sizes itself to its text.
    void umiesc(int numer, QPointF punkt);
    // Gives the label a fixed box at (x, y) in which its text wraps.
    void umiescWRamce(int numer, QRectF ramka);
    bool umieszczona(int numer) const;
    // Labels in number order, placed or not.
    std::vector<int> numeryEtykiet() const;

    BuforTekstu& bufor(Bufor b) { return bufory_[size_t(b)]; }
    // Copy 1..4 of a buffer printed `szerokosc` wide at (x, y).
    void umiescKopie(Bufor b, int kopia, QPointF punkt, double szerokosc);
    static QString nazwaKopii(Bufor b, int kopia);

    // Any other item, its box relative to the offsets; later items print over earlier ones.
    raport::Element& dodaj(raport::Element element);
    raport::Element* znajdz(const QString& nazwa);

    // The page: other items, then the block copies, then the placed labels by number.
    raport::Strona strona() const;

private:
    struct Etykieta {
        raport::Tekst tekst;
        bool umieszczona = false;
    };
    struct Kopia {
        Bufor bufor;
        int kopia;
        QRectF ramka;
    };

    raport::Strona papier_;
    Styl styl_;
    QPointF przesuniecie_;
    std::map<int, Etykieta> etykiety_;
    std::array<BuforTekstu, 3> bufory_;
    std::vector<Kopia> kopie_;
    std::vector<raport::Element> inne_;
};

} // namespace velkora::druk
