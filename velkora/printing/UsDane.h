#pragma once
// The tax-office slip dialog's data without the window: the period proposal, the prefill from
// the main window's grids, the amount check and Config/us.vek.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace velkora::druk {

struct DaneUs {
    int typIdentyfikatora = 0;              // RadioButton1..5: N, R, P, 1, 2
    QString identyfikator;                  // Edit1
    QString rok, kwartal, miesiac, dekada;  // ComboBox1..4, empty when none is chosen
    QString symbol;                         // ComboBox5 text
    QString wplacajacy;                     // Edit2
    QString rachunekWplacajacego;           // Edit3
    QString urzad;                          // Edit4
    QString rachunekUrzedu;                 // Edit5
    QString kwota = QStringLiteral("0,00"); // Edit6
    bool przelew = true;                    // RadioButton6 (else RadioButton7, cash)
    QString identyfikacja;                  // ComboBox6 text
    bool kratka = true;                     // CheckBox2 "drukowanie \"kratka po kratce\""
};

const std::array<QString, 5>& typyIdentyfikatoraUs();
QChar literaIdentyfikatoraUs(int typ);

// FormShow's year list (this year -10 .. +2) and the year and month it selects.
struct OkresUs {
    QStringList lata;
    QString rok, miesiac;
};
OkresUs okresUs(const QDate& dzis);

// Text of the "Wpłacający" and "Urząd skarbowy" boxes from a grid: firm (or name line) + " ",
// the street line + " " when there is one, then postcode and town.
QString adresUs(const QStringList& siatka);
inline constexpr int kKratkiAdresuUs = 54;
// Fills the payer and office fields from the sender and addressee grids (rows as on the cards)
// and the amount from the main window; in box mode the two texts are cut to the boxes.
void wypelnijZSiatek(DaneUs& d, const QStringList& nadawca, const QStringList& adresat,
                     const QString& kwota);

// Leaving the amount: reformatted, or nothing for text that is not a number, a negative
// amount or one past what the words can say.
std::optional<QString> kwotaUs(const QString& tekst);

// The period boxes 203..209 of the slip and the type letter: R, K, M or D.
struct OkresWplaty {
    std::array<QString, 7> kratki;
    QString tekst() const; // the boxes in order, for the register entry
};
OkresWplaty okresWplaty(const DaneUs& d);

namespace komunikat_us {
inline const QString kBlednaKwota = QStringLiteral("Błędna wartość w polu: \"Kwota wpłaty\".");
inline const QString kBladKwotyDruku = QStringLiteral("Błąd w polu: \"kwota wpłaty\"");
inline const QString kZapisano = QStringLiteral("Konfiguracja zapisana");
} // namespace komunikat_us

inline const QString kListaSymboli = QStringLiteral("symb_pit.vek");
inline const QString kListaIdentyfikacji = QStringLiteral("ident.vek");
inline const QString kTytulListySymboli = QStringLiteral("Symbol formularza");
inline const QString kTytulListyIdentyfikacji = QStringLiteral("Identyfikacja zobowiązania");

// Config/us.vek: transfer, box mode and the two list indexes (-1 when none).
inline const QString kPlikUs = QStringLiteral("Config/us.vek");
struct UstawieniaUs {
    bool przelew = true;
    bool kratka = true;
    int symbol = -1;
    int identyfikacja = -1;
};
QStringList linieUsVek(const UstawieniaUs& u);
// Applies the lines over u; a shorter list stops where it ends.
void zastosujUsVek(UstawieniaUs& u, const QStringList& linie);
bool zapiszUsVek(const UstawieniaUs& u);
// The settings over u when the file exists; false when it does not.
bool wczytajUsVek(UstawieniaUs& u);
// An index read from the file, or -1 when the list has no such item.
int indeksWLiscie(int indeks, int liczbaPozycji);

} // namespace velkora::druk
