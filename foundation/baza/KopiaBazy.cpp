/*
 * Copies, checks and inspects SQLite table files through raw engine connections. Plik holds one
 * connection and closes it with the object. kopiujBaze copies with the online backup API. For a
 * missing target, or one whose header reads as damage, it builds the copy beside the target and
 * renames it into place. Otherwise it backs up into the existing file. zachowajPlik falls back to
 * copying bytes for a file that is not a readable database. sprawdzKopie combines bazaCzytelna,
 * kolumnyWPliku and the schema's columns. licznikTabeli and podniesLicznik read and raise the
 * table's sqlite_sequence entry.
 */
#include "KopiaBazy.h"

#include "BledySilnika.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <filesystem>
#include <sqlite3.h>

namespace baza {
namespace {

// Serves both as each connection's busy timeout and as the cap on retries in przepisz.
constexpr int kLimitMs = 5000;

// An engine connection to one file, closed with the object.
class Plik {
public:
    // sqlite3_open_v2 usually returns a handle even on failure, so the destructor closes it
    // regardless and kod() prefers the handle's extended code.
    Plik(const QString& sciezka, int flagi)
    {
        kod_ = sqlite3_open_v2(QFile::encodeName(sciezka).constData(), &h_, flagi, nullptr);
        if (h_)
            sqlite3_busy_timeout(h_, kLimitMs);
    }
    ~Plik() { sqlite3_close_v2(h_); }
    Plik(const Plik&) = delete;
    Plik& operator=(const Plik&) = delete;

    sqlite3* h() const { return h_; }
    bool otwarty() const { return kod_ == SQLITE_OK; }
    // Once a handle exists, this reports the connection's latest error, which may come from a
    // statement after the open.
    int kod() const { return h_ ? sqlite3_extended_errcode(h_) : kod_; }
    QString slowa() const
    {
        return QString::fromUtf8(h_ ? sqlite3_errmsg(h_) : sqlite3_errstr(kod_));
    }

private:
    sqlite3* h_ = nullptr;
    int kod_ = SQLITE_OK;
};

// Always returns false, so callers can write return zglos(...).
bool zglos(QString* blad, int kod, const QString& slowa, const QString& plik)
{
    if (blad)
        *blad = tekstBleduSilnika(kod, slowa, QDir::toNativeSeparators(plik));
    return false;
}

// Reads the file's header and schema: false for a file that holds no database.
bool naglowekCzytelny(sqlite3* h)
{
    // Reading sqlite_master makes the engine read the header and schema. A file that is not a
    // database fails here.
    return sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) ==
           SQLITE_OK;
}

// One backup run from z into do_; the engine's result code.
int przepisz(sqlite3* z, sqlite3* do_)
{
    sqlite3_backup* b = sqlite3_backup_init(do_, "main", z, "main");
    if (!b)
        return sqlite3_extended_errcode(do_);
    int kod;
    int czekano = 0;
    // The whole file in one step holds the source's read lock throughout: one snapshot. A writer
    // that holds the lock just now is waited for, as long as any statement would wait.
    while ((kod = sqlite3_backup_step(b, -1)) == SQLITE_BUSY || kod == SQLITE_LOCKED) {
        if (czekano >= kLimitMs)
            break;
        QThread::msleep(20);
        czekano += 20;
    }
    const int koniec = sqlite3_backup_finish(b);
    // finish runs even after a failed step, to release the backup. A completed copy yields
    // finish's code, otherwise the step's error wins.
    return kod == SQLITE_DONE ? koniec : kod;
}

bool kopiujDoNowego(const QString& zrodlo, sqlite3* z, const QString& cel, QString* blad)
{
    // A file that holds no database cannot take part in a transaction: the copy is made beside
    // it and put in its place whole.
    const QString nowy = cel + QStringLiteral(".nowy~");
    // Removes a leftover from an earlier failed run.
    QFile::remove(nowy);
    {
        Plik d(nowy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (!d.otwarty())
            return zglos(blad, d.kod(), d.slowa(), cel);
        if (const int kod = przepisz(z, d.h()); kod != SQLITE_OK) {
            const QString slowa = QString::fromUtf8(sqlite3_errstr(kod));
            QFile::remove(nowy);
            return zglos(blad, kod, slowa, zrodlo);
        }
    }
    std::error_code e;
    // rename replaces an existing cel in one step, so readers see either the old file or the
    // complete new one.
    std::filesystem::rename(QFile::encodeName(nowy).constData(), QFile::encodeName(cel).constData(),
                            e);
    if (e) {
        QFile::remove(nowy);
        // A filesystem error is reported as SQLITE_IOERR with the system's message.
        return zglos(blad, SQLITE_IOERR, QString::fromLocal8Bit(e.message().c_str()), cel);
    }
    return true;
}

} // namespace

bool kopiujBaze(const QString& zrodlo, const QString& cel, QString* blad)
{
    Plik z(zrodlo, SQLITE_OPEN_READONLY);
    if (!z.otwarty())
        return zglos(blad, z.kod(), z.slowa(), zrodlo);
    if (!naglowekCzytelny(z.h()))
        return zglos(blad, z.kod(), z.slowa(), zrodlo);
    if (!QFileInfo::exists(cel))
        return kopiujDoNowego(zrodlo, z.h(), cel, blad);
    Plik d(cel, SQLITE_OPEN_READWRITE);
    if (!d.otwarty())
        return zglos(blad, d.kod(), d.slowa(), cel);
    // Only a code kodUszkodzenia accepts leads to replacing the target. Other failures, such as a
    // lock, are reported and cel is untouched.
    if (!naglowekCzytelny(d.h())) {
        if (!kodUszkodzenia(d.kod()))
            return zglos(blad, d.kod(), d.slowa(), cel);
        return kopiujDoNowego(zrodlo, z.h(), cel, blad);
    }
    const int kod = przepisz(z.h(), d.h());
    if (kod == SQLITE_OK)
        return true;
    // Both headers were read above, so damage found now lies in the source's pages; locks, space
    // and writing concern the destination.
    return zglos(blad, kod, QString::fromUtf8(sqlite3_errstr(kod)),
                 kodUszkodzenia(kod) ? zrodlo : cel);
}

bool zachowajPlik(const QString& z, const QString& do_, QString* blad)
{
    // A readable database goes through the engine, anything else as raw bytes.
    if (bazaCzytelna(z))
        return kopiujBaze(z, do_, blad);
    const QString tymczasowy = do_ + QStringLiteral(".nowy~");
    // QFile::copy does not overwrite an existing file, so the temporary name is cleared first.
    QFile::remove(tymczasowy);
    std::error_code e;
    if (QFile::copy(z, tymczasowy))
        std::filesystem::rename(QFile::encodeName(tymczasowy).constData(),
                                QFile::encodeName(do_).constData(), e);
    // A temporary file still present, or a rename error, means the move did not happen. The
    // leftover is removed.
    if (QFileInfo::exists(tymczasowy) || e) {
        QFile::remove(tymczasowy);
        if (blad)
            *blad = QString::fromUtf8("Nie można skopiować pliku %1 do %2.")
                        .arg(QDir::toNativeSeparators(z), QDir::toNativeSeparators(do_));
        return false;
    }
    return true;
}

std::optional<QStringList> kolumnyWPliku(const QString& plik, Tabela t)
{
    if (!QFileInfo(plik).isFile())
        return std::nullopt;
    Plik p(plik, SQLITE_OPEN_READONLY);
    sqlite3_stmt* s = nullptr;
    const char* sql = "SELECT name FROM pragma_table_info(?)";
    if (!p.otwarty() || !naglowekCzytelny(p.h()) ||
        sqlite3_prepare_v2(p.h(), sql, -1, &s, nullptr) != SQLITE_OK)
        return std::nullopt;
    const QByteArray n = nazwaTabeli(t).toUtf8();
    sqlite3_bind_text(s, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
    QStringList kolumny;
    int kod;
    while ((kod = sqlite3_step(s)) == SQLITE_ROW)
        kolumny << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    // A step error gives nullopt rather than a partial column list.
    if (kod != SQLITE_DONE)
        return std::nullopt;
    return kolumny;
}

StanKopii sprawdzKopie(const QString& plik, Tabela t, QString* powod)
{
    QString blad;
    const auto uszkodzona = [&](const QString& p) {
        if (powod)
            *powod = p;
        return StanKopii::Uszkodzona;
    };
    // quick_check comes first, then the columns. A druki copy missing Opcja_10 is Uszkodzona, with
    // that column listed. The comparison ignores case.
    if (!bazaCzytelna(plik, &blad))
        return uszkodzona(blad);
    const std::optional<QStringList> jest = kolumnyWPliku(plik, t);
    if (!jest)
        return uszkodzona(QString::fromUtf8("plik %1 nie jest plikiem bazy danych.")
                              .arg(QDir::toNativeSeparators(plik)));
    const QStringList& kolumny = *jest;
    if (kolumny.isEmpty())
        return StanKopii::BezTabeli;
    QStringList brak;
    for (const QString& k : kolumnySchematu(t))
        if (!kolumny.contains(k, Qt::CaseInsensitive))
            brak << k;
    if (!brak.isEmpty())
        return uszkodzona(QString::fromUtf8("w pliku %1 tabeli %2 brak kolumn: %3.")
                              .arg(QDir::toNativeSeparators(plik), nazwaTabeli(t),
                                   brak.join(", ")));
    return StanKopii::Dobra;
}

std::optional<qint64> licznikTabeli(const QString& plik, Tabela t)
{
    if (!bazaCzytelna(plik))
        return std::nullopt;
    Plik p(plik, SQLITE_OPEN_READONLY);
    const QString n = nazwaTabeli(t);
    // The table name is one of the suite's own, never a value from outside.
    const QByteArray sql = QString("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE "
                                   "name = ?), 0), coalesce((SELECT max(ID) FROM %1), 0))")
                               .arg(n)
                               .toUtf8();
    sqlite3_stmt* s = nullptr;
    if (!p.otwarty() || sqlite3_prepare_v2(p.h(), sql.constData(), -1, &s, nullptr) != SQLITE_OK)
        return std::nullopt;
    const QByteArray nazwa = n.toUtf8();
    sqlite3_bind_text(s, 1, nazwa.constData(), int(nazwa.size()), SQLITE_TRANSIENT);
    std::optional<qint64> w;
    if (sqlite3_step(s) == SQLITE_ROW)
        w = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return w;
}

bool podniesLicznik(const QString& plik, Tabela t, qint64 wartosc, QString* blad)
{
    const std::optional<qint64> teraz = licznikTabeli(plik, t);
    // Nothing is written when the counter already reaches the value. An unreadable file falls
    // through to the write attempt.
    if (teraz && *teraz >= wartosc)
        return true;
    Plik p(plik, SQLITE_OPEN_READWRITE);
    if (!p.otwarty())
        return zglos(blad, p.kod(), p.slowa(), plik);
    // sqlite_sequence has no key on name: one row per table is kept by replacing it whole.
    const char* kroki[] = {"BEGIN IMMEDIATE", "DELETE FROM sqlite_sequence WHERE name = ?1",
                           "INSERT INTO sqlite_sequence (name, seq) VALUES (?1, ?2)", "COMMIT"};
    const QByteArray n = nazwaTabeli(t).toUtf8();
    for (const char* sql : kroki) {
        sqlite3_stmt* s = nullptr;
        int kod = sqlite3_prepare_v2(p.h(), sql, -1, &s, nullptr);
        if (kod == SQLITE_OK) {
            // The parameter count decides binding: BEGIN and COMMIT take none, DELETE one, INSERT
            // two, and ?1 is reused.
            if (sqlite3_bind_parameter_count(s) >= 1)
                sqlite3_bind_text(s, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
            if (sqlite3_bind_parameter_count(s) >= 2)
                sqlite3_bind_int64(s, 2, wartosc);
            kod = sqlite3_step(s);
        }
        sqlite3_finalize(s);
        if (kod != SQLITE_DONE && kod != SQLITE_OK) {
            // The words are taken before ROLLBACK, which would replace the connection's error
            // message.
            const QString slowa = p.slowa();
            sqlite3_exec(p.h(), "ROLLBACK", nullptr, nullptr, nullptr);
            return zglos(blad, p.kod(), slowa, plik);
        }
    }
    return true;
}

bool bazaCzytelna(const QString& plik, QString* blad)
{
    if (!QFileInfo(plik).isFile())
        return zglos(blad, SQLITE_CANTOPEN, QString(), plik);
    Plik p(plik, SQLITE_OPEN_READONLY);
    if (!p.otwarty())
        return zglos(blad, p.kod(), p.slowa(), plik);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(p.h(), "PRAGMA quick_check", -1, &s, nullptr) != SQLITE_OK)
        return zglos(blad, p.kod(), p.slowa(), plik);
    const int kod = sqlite3_step(s);
    // A sound file gives a single row "ok". A first row with any other text is reported as
    // SQLITE_CORRUPT. A step that gives no row reports the connection's own code.
    const bool ok = kod == SQLITE_ROW &&
                    qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "ok") == 0;
    sqlite3_finalize(s);
    if (ok)
        return true;
    return zglos(blad, kod == SQLITE_ROW ? SQLITE_CORRUPT : p.kod(), p.slowa(), plik);
}

} // namespace baza
