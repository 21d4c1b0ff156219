#pragma once
// Lines of Lista_adresatow (148 fixed-pitch characters, the record's ID in characters 141–148):
// finding a record's line and keeping the lines in Polish alphabetical order.
#include <QString>
#include <QStringList>
#include <string>

namespace core {

inline constexpr int kDlugoscLinii = 148;

// The name shown when deleting: the first 49 characters of the line, trailing spaces removed;
// and the record number in characters 141–148 (0 when there is none).
QString nazwaZLinii(const QString& linia);
qint64 numerZLinii(const QString& linia);

// Index of the first line carrying that ID, or -1.
int indeksLinii(const QStringList& linie, qint64 id);

// Alphabetical as a Polish reader expects it: letters ignore case and Ł follows L, not Z;
// blanks come before punctuation, digits and letters. Equal keys fall back to the raw text.
void posortujLinie(QStringList& linie);
// The text as ranks in that order; comparing keys compares the texts without their case.
// Every rank is above zero, so a zero can join several keys into one.
std::u16string kluczPolski(const QString& tekst);

} // namespace core
