#pragma once
// The ZUS slip dialog's data without the window: its defaults and period proposal, the checks
// and reformatting of its fields, and Config/zus.vek.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <optional>

namespace velkora::druk {

enum class FunduszZus { Spoleczne = 0, Zdrowotne = 1, Pracy = 2 };
inline constexpr int kFunduszeZus = 3;

struct WplataZus {
    bool drukuj = true;                     // CheckBox1..3
    QString kwota = QStringLiteral("0,00"); // Edit1..3
    int typ = 0;                            // RadioGroup2..4: index into typyWplatyZus()
    QString konto;                          // Edit9..11
    bool tylkoCyfry = true;                 // CheckBox9..11 "nadruk tylko cyfr: 1, 2, 21"
};

struct DaneZus {
    std::array<WplataZus, kFunduszeZus> wplaty;
    int typIdentyfikatora = 2;                   // RadioGroup1: index into typyIdentyfikatoraZus()
    QString nazwa;                               // Edit4
    QString identyfikator;                       // Edit5
    QString nip;                                 // Edit6
    QString rachunek;                            // Edit7
    QString rok, miesiac;                        // ComboBox1, ComboBox2
    bool przelew = true;                         // CheckBox4
    QString nrDeklaracji = QStringLiteral("00"); // Edit8
    QString nrDecyzji;                           // Edit12
    bool znakX = true, pln = true, zera = true;  // CheckBox6..8

    WplataZus& wplata(FunduszZus f) { return wplaty[size_t(f)]; }
    const WplataZus& wplata(FunduszZus f) const { return wplaty[size_t(f)]; }
};

struct PozycjaWyboru {
    QString opis;
    QChar litera;
};
const std::array<PozycjaWyboru, 8>& typyWplatyZus();
const std::array<PozycjaWyboru, 5>& typyIdentyfikatoraZus();
// Check box captions of the three funds, in fund order.
const std::array<QString, kFunduszeZus>& nazwyFunduszyZus();

// The period a declaration is paid for: the month before `dzis`.
struct OkresZus {
    QStringList lata; // the year list: that year -2 .. +1
    QString rok, miesiac;
};
OkresZus okresZus(const QDate& dzis);

// What FormShow sets before zus.vek is read; the payer fields are kept.
void ustawDomyslneZus(DaneZus& d, const QDate& dzis);

// Choosing a type for the social fund sets it for all three, for the health fund also for the
// labour funds.
void ustawTypWplaty(DaneZus& d, FunduszZus f, int typ);

// Leaving an amount: the reformatted text, or nothing for text that is not a number, a
// negative amount or one past what the words can say.
std::optional<QString> kwotaZus(const QString& tekst);
// Every ticked payment's amount as kwotaZus would accept it. Amounts read from zus.vek reach
// the print without the field ever being left, so the print checks them again.
bool kwotyZusPoprawne(const DaneZus& d);
// The account box's limit with and without "nadruk tylko cyfr: 1, 2, 21".
int dlugoscKontaZus(bool tylkoCyfry);
// How many times the NIP check speaks: once for every "-" or space.
int bledyNipZus(const QString& nip);
bool identyfikatorZusPoprawny(const QString& identyfikator);

// Messages of the dialog.
namespace komunikat_zus {
inline const QString kBlednaKwota = QStringLiteral("Błędnie wprowadzona wartość.");
inline const QString kIdentyfikator =
    QStringLiteral("Identyfikator nie może zawierać znaku \"-\" lub spacji.");
inline const QString kNip = QStringLiteral("Numer NIP nie może zawierać znaku \"-\" lub spacji.");
inline const QString kTylkoCyfry =
    QStringLiteral("W pole obok proszę wpisać tylko 3 cyfry odpowiednio: 1, 2 i 21.");
inline const QString kPelneKonto =
    QStringLiteral("W pole obok proszę wpisać pełny 26-cyfrowy właściwy numer konta ZUS.");
inline const QString kZapisano = QStringLiteral("Konfiguracja zapisana");
} // namespace komunikat_zus

// Config/zus.vek, 24 lines.
inline const QString kPlikZus = QStringLiteral("Config/zus.vek");
QStringList linieZusVek(const DaneZus& d);
// Applies the lines over d; a shorter list stops where it ends.
void zastosujZusVek(DaneZus& d, const QStringList& linie);
bool zapiszZusVek(const DaneZus& d);
// Reads the file over d when it exists.
void wczytajZusVek(DaneZus& d);

// Register remarks of one fund's slip: "społeczne: 2024.05  " + title text.
QString uwagiZus(const DaneZus& d, FunduszZus f, const QString& tytul);

} // namespace velkora::druk
