#pragma once
// The texts a form prints that are derived from the cards and the main window's fields.
#include "DaneWydruku.h"

#include <QString>
#include <QStringList>

namespace velkora::druk {

// "=" and the amount field's text, or empty when the field holds the number 0 (an empty field
// counts as 0).
QString tekstKwoty(const QString& pole);
// Words of the whole złoty, ", ", the grosze as two digits and "/100"; empty when the amount is
// not above 0 or not a number.
QString slowaKwoty(const QString& pole);
// The field holds the number 0 (or nothing).
bool kwotaZerowa(const QString& pole);

// Sender lines or addressee lines of a card: name line and firm only when not empty, street
// line, postcode and town, country only when not empty.
QStringList linieAdresu(const QStringList& karta);

struct TekstyWydruku {
    QStringList platnik, odbiorca; // cards after REWERS, always eleven texts
    QString kwota, slowaKwoty, wartosc, slowaWartosci, tytul;
    bool kwotaZerowa = true;

    QString platnika(Pole p) const { return platnik.value(int(p)); }
    QString odbiorcy(Pole p) const { return odbiorca.value(int(p)); }
};
TekstyWydruku tekstyWydruku(const DaneWydruku& dane);

} // namespace velkora::druk
