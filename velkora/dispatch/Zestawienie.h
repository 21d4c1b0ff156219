#pragma once
// The transfer summary in memory: the rows of ZestawieniePrzelewow_SG as the grid holds them
// (transfers, then the separator and the sum row), and what its commands decide. It lives only
// while the program runs.
#include "PoleceniaKsiazki.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace velkora::ksiazka {

enum KolumnaZestawienia : int { zOdbiorca = 0, zRachunek, zKwota, zKolumny };
using WierszZestawienia = std::array<QString, zKolumny>;

inline constexpr int kMaksPrzelewow = 50;
// Its help page: F1 in the panel in summary mode and in its row editor.
inline const QString kStronaZestawienia = QStringLiteral("przelewy.html");
inline constexpr int kDlugoscRachunku = 26;
inline const QString kSeparatorKwot = QStringLiteral("==========");
inline const QString kSuma = QStringLiteral("SUMA :");
// Shares of the grid's width.
inline constexpr std::array<double, zKolumny> kUdzialyZestawienia = {0.40, 0.35, 0.17};

QString naglowekOdbiorcy(int n);
QStringList naglowkiZestawienia(int n);

class Zestawienie {
public:
    Zestawienie();

    int liczba() const { return int(wiersze_.size()) - 2; }
    // Grid rows 1..liczba()+2, the separator and the sum row included.
    int wierszy() const { return int(wiersze_.size()); }
    const WierszZestawienia& wiersz(int r) const { return wiersze_[r - 1]; }
    bool przelew(int r) const { return r >= 1 && r <= liczba(); }
    // The total of the transfers' amounts; text that is not a number counts as nothing.
    double suma() const;

    // Appends before the separator; the separator and sum rows are rewritten.
    int dodaj(const WierszZestawienia& w);
    void usun(int r);
    void wyczysc();
    // Writes the three texts into any row, then the sum row takes the new total.
    void ustaw(int r, const WierszZestawienia& w);

    // The row selected in the grid; 0 until the user selects one.
    int wybrany = 0;
    int wierszDlaKlikniecia() const { return wybrany == 0 ? 1 : wybrany; }

private:
    void przepiszKoniec();
    QList<WierszZestawienia> wiersze_;
};

// The four checks of adding a transfer, in order; the field that takes the focus on a failure.
struct WynikDodaniaPrzelewu {
    int wiersz = 0;
    std::optional<PoleKwoty> bledne;
};
// DodajDoKsiazkiNadawczej in summary mode. The card is the addressee's as the book takes it
// (index 0 "Imię i nazwisko", 1 "Firma", 6 "Nr rachunku"). Edit4 and Edit5 are checked as for
// the book; a failed check shows its message and changes nothing.
WynikDodaniaPrzelewu dodajPrzelew(Zestawienie& z, const QStringList& karta, QString& wartosc,
                                  QString& kwota);
// Each returns whether the summary changed; both ask first.
bool usunPrzelew(Zestawienie& z);
bool wyczyscZestawienie(Zestawienie& z, bool pytaj);

// "&OK" of the row editor in summary mode: an amount that is not a number is refused on a
// transfer row (message shown, false); otherwise the texts go into the row.
bool zatwierdzPoprawkeZestawienia(Zestawienie& z, int r, const WierszZestawienia& w);

} // namespace velkora::ksiazka
