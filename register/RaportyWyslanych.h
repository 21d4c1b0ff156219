#pragma once
// The two sent-mail reports: the register's entries for one addressee (each with its sender)
// or for one sender (each with its addressee), newest first. Entries whose other party no
// longer exists are not shown.
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace rejestr {

enum class RodzajRaportu { Adresat, Nadawca };

struct WierszRaportu {
    QDateTime Data;
    QString Nazwa, Adres, Poczta; // of the other party
    QString Zdarzenie, Kwota, Uwagi;
    qint64 ID = 0; // the entry's number
    bool operator==(const WierszRaportu&) const = default;
};

// The window caption, "Wysłane do: " or "Wysłane przez: " with the record's name; nothing when
// the record does not exist.
std::optional<QString> tytulRaportu(QSqlDatabase db, RodzajRaportu rodzaj, qint64 id);
// The report's statement, the party's ID bound to its one placeholder.
QString sqlRaportu(RodzajRaportu rodzaj);
// The rows; a database failure is shown by the query service and gives what was read.
QList<WierszRaportu> raportWyslanych(QSqlDatabase db, RodzajRaportu rodzaj, qint64 id);

} // namespace rejestr
