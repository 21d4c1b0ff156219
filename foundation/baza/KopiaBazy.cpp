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

constexpr int kLimitMs = 5000;

// An engine connection to one file, closed with the object.
class Plik {
public:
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
    int kod() const { return h_ ? sqlite3_extended_errcode(h_) : kod_; }
    QString slowa() const
    {
        return QString::fromUtf8(h_ ? sqlite3_errmsg(h_) : sqlite3_errstr(kod_));
    }

private:
    sqlite3* h_ = nullptr;
    int kod_ = SQLITE_OK;
};

bool zglos(QString* blad, int kod, const QString& slowa, const QString& plik)
{
    if (blad)
        *blad = tekstBleduSilnika(kod, slowa, QDir::toNativeSeparators(plik));
    return false;
}

// Reads the file's header and schema: false for a file that holds no database.
bool naglowekCzytelny(sqlite3* h)
{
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
    return kod == SQLITE_DONE ? koniec : kod;
}

bool kopiujDoNowego(const QString& zrodlo, sqlite3* z, const QString& cel, QString* blad)
{
    // A file that holds no database cannot take part in a transaction: the copy is made beside
    // it and put in its place whole.
    const QString nowy = cel + QStringLiteral(".nowy~");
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
    std::filesystem::rename(QFile::encodeName(nowy).constData(), QFile::encodeName(cel).constData(),
                            e);
    if (e) {
        QFile::remove(nowy);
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
    const bool ok = kod == SQLITE_ROW &&
                    qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "ok") == 0;
    sqlite3_finalize(s);
    if (ok)
        return true;
    return zglos(blad, kod == SQLITE_ROW ? SQLITE_CORRUPT : p.kod(), p.slowa(), plik);
}

} // namespace baza
