#pragma once
// The listing of dispatched items ("Zestawienie wysyłek"): the register list as a table on
// A4 landscape pages, the same for the window's print and the one without a window.
#include "ZapytaniePrzesylek.h"
#include "raport/Raport.h"

#include <QFontMetricsF>
#include <functional>

#include <optional>
#include <vector>

namespace vivurid {

// What the header tells of the filters.
struct NaglowekZestawienia {
    std::optional<QString> liniaNadawcy; // the chosen sender's list line, sender filter on
    std::optional<QString> rodzaj;       // kind filter on
    std::optional<Okres> okres;          // date range on
};

QString tytulZestawienia(const NaglowekZestawienia& n);
QString podtytulZestawienia(const NaglowekZestawienia& n);
// "000123"; empty for a number that cannot be shown in six digits' pattern (negative).
QString numerWpisu(qint64 id);

inline const QString kZestawienie = QStringLiteral("Zestawienie wysyłek");

// The listing's pages laid out row by row and handed on as each is complete, so that a listing
// of any length holds one page: the header on each, one detail band per row, grown for long
// texts. There is always at least one page.
class UkladZestawienia {
public:
    // False: the page could not be taken (a failed write); the listing stops.
    using StronaGotowa = std::function<bool(const raport::Strona&)>;
    UkladZestawienia(const NaglowekZestawienia& n, StronaGotowa strona);
    bool dodaj(const Przesylka& p);
    // Hands on the last page.
    bool zakoncz();
    int stron() const { return stron_; }

private:
    void nowaStrona();
    bool oddajStrone();

    NaglowekZestawienia naglowek_;
    StronaGotowa strona_;
    raport::Czcionka czcionka_;
    QFontMetricsF miara_;
    double wiersz_ = 0;
    raport::Strona biezaca_ = raport::Strona::a4(QPageLayout::Landscape);
    double y_ = 0;
    int wierszeNaStronie_ = 0;
    int stron_ = 0;
};

// The whole listing as one report (a small register: the window's preview).
raport::Raport zestawienie(const NaglowekZestawienia& n, const std::vector<Przesylka>& wiersze);

} // namespace vivurid
