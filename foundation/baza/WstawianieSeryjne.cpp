/*
 * Writes rows through one of three paths chosen at construction: a prepared QSqlQuery on the
 * server, a COPY stream on the server when a table and columns are given, or a raw SQLite
 * statement otherwise. Calls go in this order: ustaw for each value, wykonaj once per row, zakoncz
 * once at the end. Each path keeps its pending values in its own place (wiersz_, the query's
 * bindings, the statement's bindings). A failure leaves its text in blad_, and przygotowane tells
 * whether any path was opened.
 */
#include "WstawianieSeryjne.h"

#include "Serwer.h"
#include "StrumienCopy.h"
#include "Uchwyt.h"
#include "Zapytania.h"

#include <QSqlError>

namespace baza {
namespace {

enum class Rodzaj { Null, Calkowita, Rzeczywista, Tekst };

// How a value is stored: an invalid or null QVariant is NULL, whole numbers and booleans
// integers, doubles reals, anything else its text.
Rodzaj rodzaj(const QVariant& w)
{
    if (!w.isValid() || w.isNull())
        return Rodzaj::Null;
    // Long, Float and other unlisted types fall to the default case and are stored as text.
    switch (w.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return Rodzaj::Calkowita;
    case QMetaType::Double:
        return Rodzaj::Rzeczywista;
    default:
        return Rodzaj::Tekst;
    }
}

} // namespace

WstawianieSeryjne::WstawianieSeryjne(QSqlDatabase db, const QString& sql)
{
    if (db.isOpen() && detail::naSerwerze(db)) {
        auto q = std::make_unique<QSqlQuery>(db);
        if (!q->prepare(sql)) {
            blad_ = tekstBledu(q->lastError());
            return;
        }
        zapytanie_ = std::move(q);
        return;
    }
    przygotujSqlite(db, sql);
}

WstawianieSeryjne::WstawianieSeryjne(QSqlDatabase db, Tabela t, const QStringList& kolumny)
{
    if (db.isOpen() && detail::naSerwerze(db)) {
        auto copy = std::make_unique<detail::StrumienCopy>(detail::uchwytPg(db), nazwaTabeli(t),
                                                           kolumny);
        if (!copy->rozpoczety()) {
            blad_ = copy->blad();
            return;
        }
        copy_ = std::move(copy);
        wiersz_.resize(kolumny.size());
        return;
    }
    // For columns a, b, c of table x this builds INSERT INTO x (a, b, c) VALUES (?, ?, ?), so both
    // paths take their values in column order.
    przygotujSqlite(db, QString("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(nazwaTabeli(t), kolumny.join(", "),
                                 QStringList(kolumny.size(), "?").join(", ")));
}

void WstawianieSeryjne::przygotujSqlite(QSqlDatabase db, const QString& sql)
{
    sqlite3* h = detail::uchwytSqlite(db);
    if (!h) {
        blad_ = QStringLiteral("brak połączenia z bazą.");
        return;
    }
    const QByteArray tekst = sql.toUtf8();
    if (sqlite3_prepare_v2(h, tekst.constData(), int(tekst.size()), &instrukcja_, nullptr) !=
        SQLITE_OK) {
        blad_ = QString::fromUtf8(sqlite3_errmsg(h));
        sqlite3_finalize(instrukcja_);
        instrukcja_ = nullptr;
        return;
    }
    // One QString slot per placeholder keeps each bound text alive, as SQLITE_STATIC below
    // requires.
    liczba_ = sqlite3_bind_parameter_count(instrukcja_);
    teksty_ = std::make_unique<QString[]>(size_t(liczba_));
}

WstawianieSeryjne::~WstawianieSeryjne()
{
    copy_.reset();
    sqlite3_finalize(instrukcja_);
}

bool WstawianieSeryjne::sprawdz(int kod)
{
    // SQLITE_DONE counts as success because stepping an INSERT yields it; the message comes from
    // the statement's own connection.
    if (kod == SQLITE_OK || kod == SQLITE_DONE)
        return true;
    blad_ = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(instrukcja_)));
    return false;
}

bool WstawianieSeryjne::ustaw(int i, const QVariant& w)
{
    if (copy_) {
        // COPY values wait in wiersz_ until wykonaj writes the row in column order.
        if (i < 0 || i >= wiersz_.size()) {
            blad_ = QStringLiteral("brak parametru nr %1.").arg(i + 1);
            return false;
        }
        wiersz_[i] = w;
        return true;
    }
    if (zapytanie_) {
        // As on SQLite: an invalid value or a null text is NULL.
        const bool pusta = !w.isValid() || w.isNull();
        zapytanie_->bindValue(i, pusta ? QVariant(QMetaType(QMetaType::QString)) : w);
        return true;
    }
    if (!instrukcja_ || i < 0 || i >= liczba_) {
        blad_ = QStringLiteral("brak parametru nr %1.").arg(i + 1);
        return false;
    }
    const int n = i + 1;
    switch (rodzaj(w)) {
    case Rodzaj::Null:
        return sprawdz(sqlite3_bind_null(instrukcja_, n));
    case Rodzaj::Calkowita:
        return sprawdz(sqlite3_bind_int64(instrukcja_, n, w.toLongLong()));
    case Rodzaj::Rzeczywista:
        return sprawdz(sqlite3_bind_double(instrukcja_, n, w.toDouble()));
    case Rodzaj::Tekst:
        break;
    }
    // The text stays in teksty_[i] until this index is set again or the object is destroyed. The
    // length is given in bytes, two per UTF-16 unit: for 'abc' it is 6.
    QString& t = teksty_[size_t(i)];
    t = w.toString();
    // As the Qt driver binds it: a null text is NULL, an empty one ''.
    if (t.isNull())
        return sprawdz(sqlite3_bind_null(instrukcja_, n));
    return sprawdz(sqlite3_bind_text16(instrukcja_, n, t.utf16(), int(t.size() * 2),
                                       SQLITE_STATIC));
}

bool WstawianieSeryjne::wykonaj()
{
    if (copy_) {
        for (QVariant& w : wiersz_) {
            const Rodzaj r = rodzaj(w);
            // As the Qt driver binds it: a null text is NULL, an empty one ''.
            const QString t = r == Rodzaj::Tekst ? w.toString() : QString();
            if (r == Rodzaj::Calkowita) {
                copy_->liczba(w.toLongLong());
            } else if (r == Rodzaj::Rzeczywista) {
                copy_->liczba(w.toDouble());
            } else if (t.isNull()) {
                copy_->null();
            } else {
                const QByteArray u = t.toUtf8();
                copy_->tekst(u.constData(), u.size());
            }
            // Reset to invalid, so a value not set for the next row goes out as NULL.
            w = QVariant();
        }
        if (copy_->koniecWiersza())
            return true;
        blad_ = copy_->blad();
        return false;
    }
    if (zapytanie_) {
        if (zapytanie_->exec())
            return true;
        blad_ = tekstBledu(zapytanie_->lastError());
        return false;
    }
    if (!instrukcja_)
        return false;
    const bool ok = sprawdz(sqlite3_step(instrukcja_));
    // Resetting and clearing the bindings lets the statement run again, and any parameter not set
    // for the next row is NULL. The error text was already taken by sprawdz before the reset.
    sqlite3_reset(instrukcja_);
    sqlite3_clear_bindings(instrukcja_);
    return ok;
}

bool WstawianieSeryjne::zakoncz()
{
    // Without a COPY nothing is buffered, so success only means that a path was opened.
    if (!copy_)
        return przygotowane();
    if (copy_->zakoncz())
        return true;
    blad_ = copy_->blad();
    return false;
}

} // namespace baza
