#pragma once
// What the dispatch book's commands decide: adding the current addressee, the amount fields,
// removing and clearing, the popup menu, the row editor and the title caption. Messages and
// questions go through core::komunikaty(); the one-field input dialog through a callback.
#include "Ksiazka.h"
#include "core/LiniaKsiazki.h"

#include <QKeyCombination>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>

namespace velkora::ksiazka {

// The two amount fields of the panel: Edit4 "Wartość" and Edit5 "Wpłata/pobranie".
enum class PoleKwoty { Wartosc, Pobranie };

// "Błędna wartość w polu: \"<nazwa>\"."
QString komunikatPola(const QString& nazwa);
QString komunikatKwoty(PoleKwoty pole);
// Edit4Exit / Edit5Exit: a valid amount comes back with two decimals and an empty message; a text
// that is no amount (core::parsujKwote: more than two decimals, negative, past
// core::kNajwiekszaKwota) comes back as "0" with the field's message (not shown here).
QString sprawdzKwote(QString& tekst, PoleKwoty pole);
// Both fields in order, the first failure's message shown; the field that failed, if any.
std::optional<PoleKwoty> sprawdzKwoty(QString& wartosc, QString& pobranie);

// The addressee as the book takes it: rows 0–3 of the card and the record's ID.
struct AdresatKsiazki {
    QStringList karta; // "Imię i nazwisko", "Firma", "Adres", "Kod, miasto", ...
    qint64 id = 0;
};
// Column 1: name and firm joined by a space when both are there, else whichever is.
QString nazwaAdresata(const QStringList& karta);
Wiersz wierszAdresata(const AdresatKsiazki& a, const QString& wartosc, const QString& pobranie);

inline const QString kBrakAdresata =
    QString::fromUtf8("Nie wybrano ADRESATA. Wybierz adresata z listy, aby dodać go do Książki "
                      "Nadawczej.");

// DodajDoKsiazkiNadawczej in book mode: refuses an addressee without an ID (none current, as
// after a restore removed it: the row would print as a blank numbered line), then checks both
// amount fields (texts formatted or set to "0") and appends the row, which becomes the selected
// one. Returns the new row (0 when refused), or the field that failed.
struct WynikDodania {
    int wiersz = 0;
    std::optional<PoleKwoty> bledne;
};
WynikDodania DodajDoKsiazkiNadawczej(Ksiazka& k, const AdresatKsiazki& a, QString& wartosc,
                                     QString& pobranie);

// Each returns whether the book changed.
bool UsunZKsiazkiNadawczej(Ksiazka& k);
bool UsunWszystkoZKsiazkiNadawczej(Ksiazka& k, bool pytaj);

// The commands of menuStringGrid1, in menu order.
enum class Polecenie {
    OplataWysokosc,
    OplataDopisz,
    OplataWyczysc,
    OplataWyczyscWszystko,
    UwagiZpo,
    UwagiPm,
    UwagiPriorytet,
    UwagiWyczysc,
    UwagiWyczyscWszystko,
    NumerStart,
    NumerPlus,
    NumerMinus,
    NumerWyczysc,
    NumerWyczyscWszystko,
    MasaUstal,
    MasaWpisz,
    MasaWyczysc,
    MasaWyczyscWszystkie,
};

struct PozycjaMenu {
    Polecenie polecenie;
    const char* grupa; // UTF-8
    const char* tekst; // UTF-8
    QKeyCombination skrot;
};
std::span<const PozycjaMenu> pozycjeMenu();

// TfTemp shown with the caption; the typed text, or nothing for "Anuluj <Esc>".
using PytanieOTekst = std::function<std::optional<QString>(const QString& tytul)>;

// Runs one popup command on the selected row (the clear-all commands on every row after their
// two questions). Returns whether the book changed.
bool wykonaj(Ksiazka& k, Polecenie p, const PytanieOTekst& zapytaj);

// The positions of "####################00000".
inline constexpr int kCyfryNumeru = core::kn::kCyfryNumeru;
// "+1" and "-1" results: at least five digits with leading zeros.
QString formatujNumer(int numer);
// A typed dispatch number: 1..25 digits, blanks dropped (also between groups of digits), padded
// to five with leading zeros and otherwise kept digit for digit; nothing for any other text.
std::optional<QString> numerNadawczy(const QString& tekst);

// The row editor TfEdycjaKsiazki's fields, Edit1..Edit7 with ComboBox1.
struct PolaEdycji {
    QString adresat, miasto, wartosc, pobranie, uwagi, numer, oplata, masa;
    bool operator==(const PolaEdycji&) const = default;
};
PolaEdycji polaWiersza(const Wiersz& w);
// Leaving a number field: an amount (2 decimals, core::parsujKwote) or a weight (3) reformatted,
// anything else as typed.
QString poWyjsciuZPola(const QString& tekst, int miejsca);
// Asked before "&OK" takes the fields: the first of "Wartość", "Pobranie" and "Opłata" that
// holds text but no amount (its book column and message), nothing when all may go in.
struct BladPoprawki {
    int kolumna;
    QString komunikat;
};
std::optional<BladPoprawki> sprawdzKwotyPoprawki(const PolaEdycji& p);
// "&OK": the fields into row r. A dispatch number that does not parse shows "Błędny numer
// nadawczy ..." and empties column 6; a parseable one becomes the last dispatch number.
void zatwierdzPoprawke(Ksiazka& k, int r, const PolaEdycji& p);

// The row click: the amounts of the row for Edit4/Edit5 and its addressee's ID (0 when the cell
// holds no integer); nothing when the book is empty.
struct KlikniecieWiersza {
    int wiersz = 0;
    QString wartosc, pobranie;
    qint64 id = 0;
};
std::optional<KlikniecieWiersza> KsiazkaNadawcza_SGClick(const Ksiazka& k);

} // namespace velkora::ksiazka
