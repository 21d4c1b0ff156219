#pragma once
// Entries of the correspondence register (vederov).
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace baza {

struct WpisRejestru {
    qint64 ID = 0;
    qint64 ID_adresat = 0;
    qint64 ID_nadawca = 0;
    QDateTime Data; // stored as "YYYY-MM-DD HH:MM:SS"
    QString Zdarzenie, Kwota, Uwagi;
    bool operator==(const WpisRejestru&) const = default;
};

// A number that no longer exists gives std::nullopt and no message.
std::optional<WpisRejestru> wczytajWpis(QSqlDatabase db, qint64 id);
// Appends the entry (its ID is ignored); the table gives the number, which is returned.
std::optional<qint64> dodajWpis(QSqlDatabase db, const WpisRejestru& w);
// Its statement and its columns, for writers that prepare it once for many entries: ID_adresat,
// ID_nadawca, Data as stored ("yyyy-MM-dd HH:mm:ss"), Zdarzenie, Kwota, Uwagi.
QString sqlDodaniaWpisu();
QStringList kolumnyWpisu();
// Stores every field of entry w.ID; false when it no longer exists (no message) or on an error.
bool zapiszWpis(QSqlDatabase db, const WpisRejestru& w);
bool usunWpis(QSqlDatabase db, qint64 id);

// The sent-mail report of one addressee (doAdresata) or sender, whose number is its one bound
// value: the other party's name, street and town lines, then Data, Zdarzenie, Kwota, Uwagi and
// the entry's ID, newest first. Filtered by the entry's own party and ordered by date, so the
// walk follows the index on (ID_adresat, Data) or (ID_nadawca, Data) backwards and never sorts.
QString sqlRaportuWyslanych(bool doAdresata);

} // namespace baza
