#pragma once
// Sheet types of etykiety.db: their entries, the lookup by entry, and the editor's writes.
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace lamivet {

// One record, every field the text the editor wrote.
struct TypArkusza {
    qint64 id = 0; // the table's own key; never shown
    QString Nazwa, Szerokosc, Wysokosc, Ilosc_etykiet, Ilosc_kolumn, Gorny_margines,
        Lewy_margines_1, Lewy_margines_2;

    // The eight texts in field order (Edit1 ... Edit8).
    QStringList pola() const;
    static TypArkusza zPol(const QStringList& pola);
    QString wpis() const;
    bool operator==(const TypArkusza&) const = default;
};

// Nazwa, two blanks, width, " x ", height, " mm".
QString wpisArkusza(const QString& nazwa, const QString& szerokosc, const QString& wysokosc);

// Every record in table order; empty after a reported failure.
QList<TypArkusza> wczytajArkusze(QSqlDatabase db);
// The entries of every record, sorted as the lists show them.
QStringList wpisyArkuszy(const QList<TypArkusza>& arkusze);
// The first record in table order whose entry is that text.
std::optional<TypArkusza> arkuszWgWpisu(const QList<TypArkusza>& arkusze, const QString& wpis);

std::optional<qint64> dodajArkusz(QSqlDatabase db, const TypArkusza& a);
// Overwrites the eight fields of record a.id.
bool poprawArkusz(QSqlDatabase db, const TypArkusza& a);
bool usunArkusz(QSqlDatabase db, qint64 id);

} // namespace lamivet
