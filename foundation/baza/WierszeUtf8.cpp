/*
 * Runs one statement and hands each row to a callback as UTF-8 views taken straight from the
 * engine. On the server the work goes to czytajWierszeNaSerwerze. On SQLite the statement is
 * prepared on the raw handle, its values are bound by zwiaz, and PamiecOdczytu enlarges every
 * schema's page cache for as long as the statement lives. A failure at any step is reported by
 * zglosBlad along with the statement's tables.
 */
#include "WierszeUtf8.h"

#include "BledySilnika.h"
#include "Instrukcja.h"
#include "Serwer.h"
#include "Uchwyt.h"

#include <string>
#include <utility>
#include <vector>

namespace baza {
namespace {

using detail::Instrukcja;

// Binds parameter i (counted from 1): integral and boolean types as 64-bit integers, floats and
// doubles as reals, every other type as its UTF-8 text. SQLITE_TRANSIENT makes SQLite copy the
// text, since t is freed when the function returns.
bool zwiaz(sqlite3_stmt* s, int i, const QVariant& w)
{
    if (w.isNull())
        return sqlite3_bind_null(s, i) == SQLITE_OK;
    switch (w.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return sqlite3_bind_int64(s, i, w.toLongLong()) == SQLITE_OK;
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(s, i, w.toDouble()) == SQLITE_OK;
    default: {
        const QByteArray t = w.toString().toUtf8();
        return sqlite3_bind_text(s, i, t.constData(), int(t.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    }
}

// The same words OtworzZapytanie would show for this failure.
void zglosBlad(sqlite3* h, const QString& sql)
{
    const int kod = sqlite3_errcode(h);
    const QString tekst = QString::fromUtf8(sqlite3_errmsg(h));
    detail::zglosBladInstrukcji(h, kod, tekst, detail::tabeleInstrukcji(h, sql));
}

// A long read joins every register entry to its addressee and sender: with SQLite's default
// page cache (about 2 MB a file) their pages are fetched from the system again and again. For
// the read's duration each attached file may keep up to 20 MB of pages; the connection's own
// sizes come back afterwards, so an idle program holds no more memory than before.
class PamiecOdczytu {
public:
    explicit PamiecOdczytu(sqlite3* h) : h_(h)
    {
        sqlite3_stmt* lista = nullptr;
        if (sqlite3_prepare_v2(h, "PRAGMA database_list", -1, &lista, nullptr) != SQLITE_OK) {
            sqlite3_finalize(lista);
            return;
        }
        const Instrukcja l(lista);
        // Column 1 of database_list is the schema name: main, temp and each attached file.
        while (sqlite3_step(l.get()) == SQLITE_ROW)
            schematy_.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(l.get(), 1)),
                                   0);
        for (auto& [schemat, rozmiar] : schematy_) {
            rozmiar = rozmiarPamieci(schemat);
            // A negative cache_size counts kibibytes, so -20480 is 20 MiB per schema; the size
            // read just before is kept for the destructor to put back.
            ustaw(schemat, -20480);
        }
    }
    ~PamiecOdczytu()
    {
        for (const auto& [schemat, rozmiar] : schematy_)
            ustaw(schemat, rozmiar);
    }
    PamiecOdczytu(const PamiecOdczytu&) = delete;
    PamiecOdczytu& operator=(const PamiecOdczytu&) = delete;

private:
    int rozmiarPamieci(const std::string& schemat)
    {
        sqlite3_stmt* s = nullptr;
        const std::string sql = "PRAGMA \"" + schemat + "\".cache_size";
        int wynik = -2000;
        if (sqlite3_prepare_v2(h_, sql.c_str(), -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            wynik = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        return wynik;
    }
    void ustaw(const std::string& schemat, int rozmiar)
    {
        const std::string sql =
            "PRAGMA \"" + schemat + "\".cache_size = " + std::to_string(rozmiar);
        sqlite3_exec(h_, sql.c_str(), nullptr, nullptr, nullptr);
    }

    sqlite3* h_;
    std::vector<std::pair<std::string, int>> schematy_;
};

} // namespace

bool czytajWierszeUtf8(QSqlDatabase db, const Zapytanie& z,
                       const std::function<void(WierszUtf8)>& naWiersz)
{
    if (detail::naSerwerze(db))
        return detail::czytajWierszeNaSerwerze(db, z, naWiersz);
    sqlite3* h = detail::uchwytSqlite(db);
    if (!h) {
        detail::zglosBlad(QStringLiteral("Baza danych nie jest otwarta."));
        return false;
    }
    const QByteArray sql = z.sql.toUtf8();
    sqlite3_stmt* surowa = nullptr;
    if (sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &surowa, nullptr) != SQLITE_OK) {
        sqlite3_finalize(surowa);
        zglosBlad(h, z.sql);
        return false;
    }
    const Instrukcja s(surowa);
    // Declared after s, so it is destroyed first: the cache sizes are restored before the
    // statement is finalized.
    const PamiecOdczytu pamiec(h);
    for (int i = 0; i < z.wartosci.size(); ++i) {
        if (!zwiaz(s.get(), i + 1, z.wartosci[i])) {
            zglosBlad(h, z.sql);
            return false;
        }
    }
    const int kolumn = sqlite3_column_count(s.get());
    // One vector is reused for every row. Its views point into SQLite's buffers and go stale at
    // the next step, which is why they are valid only during naWiersz.
    std::vector<std::string_view> wiersz(static_cast<size_t>(kolumn));
    int wynik;
    while ((wynik = sqlite3_step(s.get())) == SQLITE_ROW) {
        for (int k = 0; k < kolumn; ++k) {
            // Text first, then its length: the order SQLite asks for.
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), k));
            wiersz[size_t(k)] = t ? std::string_view(t, size_t(sqlite3_column_bytes(s.get(), k)))
                                  : std::string_view();
        }
        naWiersz(wiersz);
    }
    // Anything but SQLITE_DONE means the loop stopped on an error, after the rows before it had
    // already been passed on.
    if (wynik != SQLITE_DONE) {
        zglosBlad(h, z.sql);
        return false;
    }
    return true;
}

} // namespace baza
