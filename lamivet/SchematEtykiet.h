#pragma once
// Label schemes (*.cfg in Config/): the five line formats, the line flags, the list selections,
// the shift, the group and the addressee, 75 lines in Windows-1250 with CR LF.
#include "Probka.h"

#include <QStringList>
#include <optional>

namespace lamivet {

inline constexpr int kLiniiSchematu = 75;
inline const QString kDomyslnySchemat = QStringLiteral("default.cfg");

// What a scheme holds besides the sample: the selections of the window's lists and the shift
// as its field shows it.
struct ListySchematu {
    int czcionka = -1, rozmiar = -1;
    QString przesuniecie = QStringLiteral("1");
    int grupa = -1, adresat = -1;
};

QStringList zapisSchematu(const Probka& probka, const ListySchematu& listy);

// Applies the lines as they are read, stopping at the first one that is not what it must be:
// what was read before stays applied. `listy` gets lines 71 to 75 (the caller applies them to
// its lists); the shift also goes into the sample. Returns the error text, without "Błąd : ".
std::optional<QString> wczytajSchemat(const QStringList& linie, Probka& probka,
                                      ListySchematu& listy);

// The lines of a scheme file, at most as many as a scheme has, each cut at 4 KiB, so that a
// huge file or one without line ends costs nothing. std::nullopt when there is no such file.
std::optional<QStringList> czytajPlikSchematu(const QString& sciezka);

// The file a scheme name stands for: a bare name in Config/ of the data directory, a path as
// it is (window-less mode).
QString plikSchematu(const QString& nazwa);

// The sample as it stands after start: line 2 formatted once in the start font at 10 points.
Probka probkaStartowa();

// "Błąd : " and the error's text.
QString komunikatSchematu(const QString& blad);

// The name "Zapisz schemat jako ..." saves under: the chosen file's name without its folder,
// ".cfg" added unless it ends so, since "Wczytaj schemat z ..." lists only those.
QString nazwaSchematu(const QString& wybrany);

} // namespace lamivet
