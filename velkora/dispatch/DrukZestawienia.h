#pragma once
// The printed transfer summary: one A4 sheet with two identical copies of the collective
// transfer order side by side, in layout units (raport/Jednostki.h).
#include "Zestawienie.h"
#include "raport/Raport.h"

#include <QColor>
#include <QDate>
#include <functional>
#include <optional>

namespace velkora::ksiazka {

// The sheet's margins and the right copy's offset, in mm.
inline constexpr double kMarginesZestawienia = 10.0;
inline constexpr double kPrzesuniecieKopii = 99.5;

struct DaneZestawienia {
    QDate data;               // the printed date
    QString rachunekNadawcy;  // the sender card's "Nr rachunku"
    QColor kolor = Qt::black; // the report font colour of the advanced settings
};

// The two columns of one copy, one text line each.
QStringList linieRachunkow(const Zestawienie& z);
QStringList linieKwot(const Zestawienie& z);

// Items are named "<element>_L" and "<element>_P" for the left and right copy.
raport::Strona stronaZestawienia(const Zestawienie& z, const DaneZestawienia& d);
raport::Raport raportZestawienia(const Zestawienie& z, const DaneZestawienia& d,
                                 const QString& tytul);

// Where the sheet goes: the printer of the printer dialog's list (empty: the system's default)
// or the PDF file chosen there, and the number of copies.
struct CelWydruku {
    QString drukarka, plikPdf;
    int kopie = 1;
};

// What printing the summary asks of the main window.
struct DrukowanieZestawienia {
    bool wyborDrukarki = false; // "wybór drukarki przed drukowaniem"
    bool podglad = false;
    bool potwierdzenie = false; // "żądanie potwierdzenia drukowania"
    DaneZestawienia dane;       // its date is today's
    QString tytul;              // the print job's name
    // The printer dialog when the printer question is on; nothing when it was cancelled.
    std::function<std::optional<CelWydruku>()> zapytajODrukarke;
    // The printer of the dialog's list, taken as it stands when the question is off.
    std::function<CelWydruku()> biezacaDrukarka;
    // The date question: the date for "&Z datą", nothing for "Bez daty <Esc>" (today stays).
    std::function<std::optional<QDate>()> zapytajODate;
};

enum class PrzebiegZestawienia { Wydrukowany, Przerwany, Nieudany };

// The printer question, the date question, preview and confirmation, then one job with the
// copies of the dialog (1 without it). Nothing is written to the register or to a file.
PrzebiegZestawienia drukujZestawienie(const Zestawienie& z, DrukowanieZestawienia d);

} // namespace velkora::ksiazka
