#pragma once
// What the form options dialog shows and stores: its combo items, the check boxes of each form,
// where the small picture goes, which changes count, and the writes of a save and of the list
// editor.
#include "printing/ListaDrukow.h"

#include <QList>
#include <QRect>
#include <QSqlDatabase>
#include <QString>
#include <array>

namespace velkora::druk {

inline constexpr int kPozycjeMarginesu = 2001; // "-500" .. "1500"
inline constexpr int kPozycjeRozmiaru = 3651;  // "0" .. "3650"
QStringList pozycjeMarginesu();
QStringList pozycjeRozmiaru();

inline constexpr int kPolaOpcji = 10;
// A shown check box: its number (1..10), the form option it loads from and saves to (1..10) and
// its caption.
struct PoleOpcji {
    int pole;
    int opcja;
    QString podpis;
    bool operator==(const PoleOpcji&) const = default;
};
struct UkladOpcji {
    QList<PoleOpcji> pola;
    bool zus = false;              // "&Ustawienia ZUS" shown
    bool zaznaczJedenIDwa = false; // hidden boxes 1 and 2 ticked (drawn slips print "X", "PLN")
};
UkladOpcji ukladOpcji(int druk);

// The small picture on the panel standing for an A4 sheet of 2100 x 2970 tenths of a millimetre:
// moved by the margin values / 4, sized by the form's size; halves round to even.
QRect ramkaObrazka(int lewy, int gorny, int szerokosc, int wysokosc, QSize panel);

// What closing compares with the saved state: the four combo indexes and boxes 1 to 5.
struct StanOpcjiBlankietu {
    std::array<int, 4> indeksy{};
    std::array<bool, 5> pola{};
    bool operator==(const StanOpcjiBlankietu&) const = default;
};
inline const QString kPytanieOZapisOpcji =
    QString::fromUtf8("Ustawienia blankietu zostały zmienione. Czy zapisać wprowadzone zmiany?");

// The save: the placement row of the form in its profile gets the four indexes (no row: nothing
// changes there) and the catalogue row each shown box into its option. False after a reported
// database error.
bool zapiszOpcjeBlankietu(QSqlDatabase db, const WierszDruku& w, const std::array<int, 4>& indeksy,
                          const QList<std::pair<int, bool>>& opcje);

// The list editor's toggle of a placement row's Visible.
bool przelaczWidocznosc(QSqlDatabase db, qint64 idParametru);

} // namespace velkora::druk
