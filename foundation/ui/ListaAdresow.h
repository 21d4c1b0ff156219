#pragma once
// The lines of the sender and addressee lists and their headers, read from the address tables:
// the same lines in every program of the suite.

#include <QSqlDatabase>
#include <QStringList>

namespace ui {

struct ZawartoscListy {
    QStringList linie; // sorted
    // ID of the query's last row: the group's most recently added addressee; 0 when empty.
    qint64 ostatnieId = 0;
};

// Name mode (senders always; addressees with sort mode "nazwa"): the name part in characters
// 1–49, two spaces, the town part up to character 140, the ID in eight digits. Town mode swaps
// the parts. Name part: Firma, Nazwisko, Imie (Nazwisko, Imie without a company); town part:
// Miasto, Ulica, Nr_posesji; each joined by spaces, padded or cut to its width.
enum class TrybLinii { Nazwa, Miasto };

// Every sender, in name mode.
ZawartoscListy listaNadawcow(QSqlDatabase db);
// The addressees of one group. Everything is fetched at once: an unfinished query would hold
// a read lock that blocks the other programs' writes.
ZawartoscListy listaGrupy(QSqlDatabase db, qint64 grupa, TrybLinii tryb);
// Every addressee of every group (Vivurid's list).
ZawartoscListy listaAdresatow(QSqlDatabase db, TrybLinii tryb);
// Sort mode "nazwa" gives name mode; anything else town mode.
TrybLinii trybSortowania(const QString& sortowanie);

QString naglowekNadawcow(int liczba);
// The group header of the group editor with the count; the name is never empty here.
QString naglowekAdresatow(const QString& grupa, int liczba);

} // namespace ui
