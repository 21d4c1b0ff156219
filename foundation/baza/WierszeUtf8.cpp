#include "WierszeUtf8.h"

#include "BledySilnika.h"
#include "Instrukcja.h"
#include "Serwer.h"
#include "Uchwyt.h"

#include <vector>

namespace baza {
namespace {

using detail::Instrukcja;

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
    for (int i = 0; i < z.wartosci.size(); ++i) {
        if (!zwiaz(s.get(), i + 1, z.wartosci[i])) {
            zglosBlad(h, z.sql);
            return false;
        }
    }
    const int kolumn = sqlite3_column_count(s.get());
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
    if (wynik != SQLITE_DONE) {
        zglosBlad(h, z.sql);
        return false;
    }
    return true;
}

} // namespace baza
