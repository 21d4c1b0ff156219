#include "Baza.h"

#include "Indeksy.h"
#include "Sterownik.h"
#include "Uchwyt.h"
#include "Zapytania.h"
#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <optional>
#include <vector>

namespace baza {
namespace {

// SQLite's own upper() knows ASCII only; searches must also match Polish letters.
void upperUnicode(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const auto* tekst = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    if (!tekst) {
        sqlite3_result_null(ctx);
        return;
    }
    const int n = sqlite3_value_bytes(argv[0]);
    bool ascii = true;
    for (int i = 0; i < n && ascii; ++i)
        ascii = static_cast<unsigned char>(tekst[i]) < 0x80;
    if (ascii) {
        // Most values are plain ASCII; spare them the round trip through QString.
        char* wynik = static_cast<char*>(sqlite3_malloc(n + 1));
        if (!wynik) {
            sqlite3_result_error_nomem(ctx);
            return;
        }
        for (int i = 0; i < n; ++i)
            wynik[i] = (tekst[i] >= 'a' && tekst[i] <= 'z') ? char(tekst[i] - 'a' + 'A') : tekst[i];
        sqlite3_result_text(ctx, wynik, n, sqlite3_free);
        return;
    }
    const QByteArray wynik = QString::fromUtf8(tekst, n).toUpper().toUtf8();
    sqlite3_result_text(ctx, wynik.constData(), int(wynik.size()), SQLITE_TRANSIENT);
}

char32_t wielka(char32_t z)
{
    if (z < 0x80)
        return z >= 'a' && z <= 'z' ? z - 'a' + 'A' : z;
    return z <= 0xFFFF ? QChar::toUpper(z) : z;
}

// The code point at t (of n bytes left) upper-cased; dl takes its length in bytes.
char32_t wielkaZnakuUtf8(const unsigned char* t, int n, int& dl)
{
    char32_t z = t[0];
    dl = 1;
    if (z >= 0xF0 && n >= 4) {
        z = ((z & 0x07) << 18) | ((t[1] & 0x3F) << 12) | ((t[2] & 0x3F) << 6) | (t[3] & 0x3F);
        dl = 4;
    } else if (z >= 0xE0 && n >= 3) {
        z = ((z & 0x0F) << 12) | ((t[1] & 0x3F) << 6) | (t[2] & 0x3F);
        dl = 3;
    } else if (z >= 0xC0 && n >= 2) {
        z = ((z & 0x1F) << 6) | (t[1] & 0x3F);
        dl = 2;
    }
    return wielka(z);
}

bool zawieraTekst(const unsigned char* t, int n, const std::vector<char32_t>& szukane)
{
    for (int i = 0; i < n;) {
        int dl = 0;
        int j = i;
        size_t k = 0;
        while (k < szukane.size() && j < n && wielkaZnakuUtf8(t + j, n - j, dl) == szukane[k]) {
            j += dl;
            ++k;
        }
        if (k == szukane.size())
            return true;
        wielkaZnakuUtf8(t + i, n - i, dl);
        i += dl;
    }
    return false;
}

// zawiera(wzorzec, tekst, ...): whether any of the texts holds the pattern, ignoring case letter
// by letter (Polish letters too); an empty text never matches. One call per row and nothing
// allocated per text: a search over every addressee must stay quick.
void zawiera(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const auto* wzorzec = sqlite3_value_text(argv[0]);
    if (!wzorzec) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    // The pattern is the same for every row: upper-cased once and kept with the statement.
    const auto* zapamietane =
        static_cast<const std::vector<char32_t>*>(sqlite3_get_auxdata(ctx, 0));
    std::vector<char32_t> nowe;
    if (!zapamietane) {
        const int n = sqlite3_value_bytes(argv[0]);
        for (int i = 0, dl = 0; i < n; i += dl)
            nowe.push_back(wielkaZnakuUtf8(wzorzec + i, n - i, dl));
        sqlite3_set_auxdata(ctx, 0, new std::vector<char32_t>(nowe),
                            [](void* p) { delete static_cast<std::vector<char32_t>*>(p); });
    }
    const std::vector<char32_t>& szukane = zapamietane ? *zapamietane : nowe;
    for (int a = 1; a < argc; ++a) {
        const auto* tekst = sqlite3_value_text(argv[a]);
        const int n = sqlite3_value_bytes(argv[a]);
        if (tekst && n > 0 && zawieraTekst(tekst, n, szukane)) {
            sqlite3_result_int(ctx, 1);
            return;
        }
    }
    sqlite3_result_int(ctx, 0);
}

bool wykonaj(QSqlDatabase& db, const QString& sql, const QVariantList& wartosci = {})
{
    QSqlQuery q(db);
    return OtworzZapytanie(q, sql, wartosci);
}

} // namespace

Polaczenie::Polaczenie(const QString& nazwa) : nazwa_(nazwa) {}

Polaczenie::~Polaczenie()
{
    zamknij();
}

QSqlDatabase Polaczenie::db() const
{
    return QSqlDatabase::database(nazwa_, false);
}

bool Polaczenie::otworz(const QList<Tabela>& tabele)
{
    zamknij();
    if (!SprawdzSterownik())
        return false;
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", nazwa_);
    db.setDatabaseName(":memory:");
    if (!db.open()) {
        core::komunikaty().blad(tekstBledu(db.lastError()));
        return false;
    }
    uchwyt_ = detail::uchwytSqlite(db);
    if (!uchwyt_) {
        core::komunikaty().blad("Sterownik bazy danych nie udostępnia połączenia SQLite.");
        zamknij();
        return false;
    }
    sqlite3_busy_timeout(uchwyt_, limitMs_);
    // Validate every page as it is read, so damage is reported before it spreads; the start-up
    // check relies on it.
    QSqlQuery(db).exec("PRAGMA cell_size_check = ON");
    if (sqlite3_create_function_v2(uchwyt_, "upper", 1,
                                   SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                   &upperUnicode, nullptr, nullptr, nullptr) != SQLITE_OK) {
        core::komunikaty().blad(QString::fromUtf8(sqlite3_errmsg(uchwyt_)));
        zamknij();
        return false;
    }
    if (sqlite3_create_function_v2(uchwyt_, "zawiera", -1,
                                   SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                   &zawiera, nullptr, nullptr, nullptr) != SQLITE_OK) {
        core::komunikaty().blad(QString::fromUtf8(sqlite3_errmsg(uchwyt_)));
        zamknij();
        return false;
    }

    QDir().mkpath(core::sciezkaDanych("Bazy"));
    bool ok = true;
    for (Tabela t : tabele)
        ok = dolacz(db, t) && ok;
    zerujZmianeDanych();
    return ok;
}

bool Polaczenie::dolacz(QSqlDatabase& db, Tabela t)
{
    const QString n = nazwaTabeli(t);
    const QString plik = QDir::toNativeSeparators(core::sciezkaDanych(plikTabeli(t)));
    {
        // ATTACH reads the file's schema, so a file that is no database fails right here.
        QSqlQuery q(db);
        bool ok = q.prepare(QString("ATTACH DATABASE ? AS %1").arg(n));
        if (ok) {
            q.addBindValue(plik);
            ok = q.exec();
        }
        if (!ok) {
            core::komunikaty().blad(plikUszkodzony(q.lastError())
                                        ? tekstUszkodzenia(t, tekstBledu(q.lastError()))
                                        : QString("Nie można otworzyć pliku bazy danych %1:\n%2")
                                              .arg(plik, tekstBledu(q.lastError())));
            return false;
        }
    }
    const QString istnieje =
        QString("SELECT count(*) FROM %1.sqlite_master WHERE type = 'table' AND name = ?").arg(n);
    auto jestTabela = [&]() -> std::optional<bool> {
        QSqlQuery q(db);
        if (!OtworzZapytanie(q, istnieje, {n}) || !q.next())
            return std::nullopt;
        return q.value(0).toInt() > 0;
    };
    const std::optional<bool> jest = jestTabela();
    if (!jest)
        return false;
    if (*jest)
        return true;

    // Another program may be creating the same file right now: decide again under the lock.
    if (!wykonaj(db, "BEGIN IMMEDIATE"))
        return false;
    const std::optional<bool> juzJest = jestTabela();
    const bool ok = juzJest && (*juzJest || detail::utworzTabele(db, t));
    if (ok && wykonaj(db, "COMMIT"))
        return true;
    QSqlQuery(db).exec("ROLLBACK");
    return false;
}

void Polaczenie::zamknij()
{
    if (!QSqlDatabase::contains(nazwa_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(nazwa_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(nazwa_);
    uchwyt_ = nullptr;
}

void Polaczenie::ustawLimitOczekiwania(int milisekundy)
{
    limitMs_ = milisekundy;
    if (uchwyt_)
        sqlite3_busy_timeout(uchwyt_, limitMs_);
}

// Counting changes rather than hooking updates also catches a DELETE of every row, which SQLite
// performs without calling the update hook.
bool Polaczenie::daneZmienione() const
{
    return uchwyt_ && sqlite3_total_changes64(uchwyt_) != zmianyNaStarcie_;
}

void Polaczenie::zerujZmianeDanych()
{
    zmianyNaStarcie_ = uchwyt_ ? sqlite3_total_changes64(uchwyt_) : 0;
}

Transakcja::Transakcja(QSqlDatabase db) : db_(std::move(db))
{
    sqlite3* h = detail::uchwytSqlite(db_);
    if (h && !sqlite3_get_autocommit(h)) {
        rozpoczeta_ = true; // part of the caller's transaction
        return;
    }
    rozpoczeta_ = wlasna_ = wykonaj(db_, "BEGIN");
}

Transakcja::~Transakcja()
{
    if (wlasna_ && !zakonczona_)
        QSqlQuery(db_).exec("ROLLBACK");
}

bool Transakcja::zatwierdz()
{
    if (!rozpoczeta_ || zakonczona_)
        return false;
    if (!wlasna_)
        return zakonczona_ = true;
    // COMMIT waits for readers in other programs; when they outlast the limit it fails and the
    // changes are rolled back, never left half-written.
    zakonczona_ = true;
    if (wykonaj(db_, "COMMIT"))
        return true;
    QSqlQuery(db_).exec("ROLLBACK");
    return false;
}

} // namespace baza
