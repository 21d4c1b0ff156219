/*
 * Collects a report's contents in four stores: the labels by number, three text buffers, the
 * placed buffer copies and other elements. strona() flattens them into a raport::Strona. The
 * offset is added once, when something is placed or added, never in strona(). Label texts and
 * buffer contents may change after placement, because strona() reads their current state.
 */
#include "RaportOgolny.h"

namespace velkora::druk {
namespace {

// Copies 1 and 2 of each buffer start 150 high in the design; the others are given the same,
// since a block's height does not clip its text here.
constexpr double kWysokoscKopii = 150;

// Amount labels are drawn two points larger than the base: 10 becomes 12.
bool etykietaKwoty(int numer)
{
    return (numer >= 101 && numer <= 104) || (numer >= 109 && numer <= 116);
}

raport::Tekst nowaEtykieta(int numer, const Styl& s)
{
    raport::Tekst t;
    t.dopasuj = true;
    if (numer == 1) {
        // "POLECONY" keeps the design font.
        t.czcionka = {QStringLiteral("Times New Roman"), 16, true};
        return t;
    }
    t.czcionka.rodzina = s.czcionka;
    t.czcionka.punkty = etykietaKwoty(numer) ? s.bazowy + 2 : s.bazowy;
    t.kolor = s.kolor;
    return t;
}

} // namespace

RaportOgolny::RaportOgolny(raport::Strona papier, Styl styl, QPointF przesuniecie)
    : papier_(std::move(papier)), styl_(std::move(styl)), przesuniecie_(przesuniecie)
{
    // Buffers start in the report's font and base size.
    for (BuforTekstu& b : bufory_) {
        b.czcionka.rodzina = styl_.czcionka;
        b.czcionka.punkty = styl_.bazowy;
    }
}

raport::Tekst& RaportOgolny::etykieta(int numer)
{
    auto it = etykiety_.find(numer);
    if (it == etykiety_.end())
        it = etykiety_.emplace(numer, Etykieta{nowaEtykieta(numer, styl_)}).first;
    return it->second.tekst;
}

const raport::Tekst* RaportOgolny::znajdzEtykiete(int numer) const
{
    const auto it = etykiety_.find(numer);
    return it == etykiety_.end() ? nullptr : &it->second.tekst;
}

void RaportOgolny::umiesc(int numer, QPointF punkt)
{
    raport::Tekst& t = etykieta(numer);
    // With offset (5, 3), point (70, 70) gives a zero-size frame at (75, 73) that the text grows
    // from.
    t.ramka = QRectF(punkt + przesuniecie_, QSizeF(0, 0));
    t.dopasuj = true;
    t.zawijanie = false;
    // etykieta has already created the entry, so indexing here adds nothing new.
    etykiety_[numer].umieszczona = true;
}

void RaportOgolny::umiescWRamce(int numer, QRectF ramka)
{
    raport::Tekst& t = etykieta(numer);
    t.ramka = ramka.translated(przesuniecie_);
    t.dopasuj = false;
    t.zawijanie = true;
    etykiety_[numer].umieszczona = true;
}

bool RaportOgolny::umieszczona(int numer) const
{
    const auto it = etykiety_.find(numer);
    return it != etykiety_.end() && it->second.umieszczona;
}

std::vector<int> RaportOgolny::numeryEtykiet() const
{
    std::vector<int> numery;
    for (const auto& [numer, e] : etykiety_)
        numery.push_back(numer);
    return numery;
}

void RaportOgolny::umiescKopie(Bufor b, int kopia, QPointF punkt, double szerokosc)
{
    // Every call appends, so placing the same copy twice prints two blocks under one name.
    kopie_.push_back({b, kopia, QRectF(punkt + przesuniecie_, QSizeF(szerokosc, kWysokoscKopii))});
}

QString RaportOgolny::nazwaKopii(Bufor b, int kopia)
{
    // Copy 1 of buffer A is "QRRichText1", and copy 1 of B is "QRRichText101".
    return QStringLiteral("QRRichText%1").arg(int(b) * 100 + kopia);
}

raport::Element& RaportOgolny::dodaj(raport::Element element)
{
    // The offset is added here, so a caller working on another grid subtracts it beforehand.
    element.przesun(przesuniecie_.x(), przesuniecie_.y());
    return inne_.emplace_back(std::move(element));
}

raport::Element* RaportOgolny::znajdz(const QString& nazwa)
{
    // Returns the first element with that name, or null when there is none.
    for (raport::Element& e : inne_)
        if (e.nazwa == nazwa)
            return &e;
    return nullptr;
}

raport::Strona RaportOgolny::strona() const
{
    // Later additions print over earlier ones: other items, then copies, then labels.
    raport::Strona s = papier_;
    for (const raport::Element& e : inne_)
        s.dodaj(e);
    for (const Kopia& k : kopie_) {
        const BuforTekstu& b = bufory_[size_t(k.bufor)];
        s.dodaj(nazwaKopii(k.bufor, k.kopia),
                raport::BlokTekstu{k.ramka, b.tresc, b.format, b.czcionka, styl_.kolor, b.poziomo});
    }
    for (const auto& [numer, e] : etykiety_)
        if (e.umieszczona)
            s.dodaj(QStringLiteral("QRLabel%1").arg(numer), e.tekst);
    return s;
}

} // namespace velkora::druk
