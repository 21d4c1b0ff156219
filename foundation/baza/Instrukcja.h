#pragma once
// Statements run on the raw SQLite handle (internal to the storage layer).
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <sqlite3.h>

namespace baza::detail {

struct Zwalniacz {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Instrukcja = std::unique_ptr<sqlite3_stmt, Zwalniacz>;

struct WynikSurowy {
    int kod = SQLITE_OK; // SQLITE_OK when every row was read
    QString tekst;       // the engine's words on failure
    bool udany() const { return kod == SQLITE_OK; }
};

// Runs one statement with text parameters, passing every row to naWiersz.
inline WynikSurowy wykonajSurowo(sqlite3* h, const QString& sql, const QStringList& parametry = {},
                                 const std::function<void(sqlite3_stmt*)>& naWiersz = {})
{
    const QByteArray tekst = sql.toUtf8();
    sqlite3_stmt* surowa = nullptr;
    int kod = sqlite3_prepare_v2(h, tekst.constData(), int(tekst.size()), &surowa, nullptr);
    const Instrukcja s(surowa);
    for (int i = 0; kod == SQLITE_OK && i < parametry.size(); ++i) {
        const QByteArray p = parametry[i].toUtf8();
        kod = sqlite3_bind_text(s.get(), i + 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
    }
    if (kod == SQLITE_OK) {
        while ((kod = sqlite3_step(s.get())) == SQLITE_ROW)
            if (naWiersz)
                naWiersz(s.get());
        if (kod == SQLITE_DONE)
            kod = SQLITE_OK;
    }
    return {kod, kod == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(h))};
}

inline QString tekstKolumny(sqlite3_stmt* s, int k)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, k)),
                             sqlite3_column_bytes(s, k));
}

} // namespace baza::detail
