#pragma once
// The one place where amounts and dates meet text: decimal comma and dd.mm.yyyy,
// whatever the system locale says.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace core {

// "1234,50" style text with the given number of decimals (money 2, weights 3), no grouping.
QString formatujLiczbe(double wartosc, int miejsca = 2);
inline QString formatujKwote(double kwota) { return formatujLiczbe(kwota, 2); }

// Accepts a comma (or a dot) as the decimal separator, surrounding spaces, an optional minus.
// Grouping separators and other characters make the text invalid.
std::optional<double> parsujLiczbe(const QString& tekst);

// Amount text as 2-decimal money ("12,5" gives "12,50"); std::nullopt for bad text.
std::optional<QString> normalizujKwote(const QString& tekst);

QString formatujDate(const QDate& data);               // dd.mm.yyyy
std::optional<QDate> parsujDate(const QString& tekst); // dd.mm.yyyy, also d.m.yyyy

// Register dates are stored as ISO text.
QString dataDoBazy(const QDateTime& chwila);              // yyyy-MM-dd HH:mm:ss
std::optional<QDateTime> dataZBazy(const QString& tekst); // accepts yyyy-MM-dd too

} // namespace core
