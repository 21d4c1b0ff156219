#include "FunkcjeSql.h"

#include "core/Utf8.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <vector>

namespace baza::detail {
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

// The text as upper-cased code points, appended to w.
void wielkieZnaki(const unsigned char* t, int n, std::vector<char32_t>& w)
{
    for (const unsigned char* e = t + n; t < e;)
        w.push_back(wielka(core::nastepnyZnakUtf8(t, e)));
}

bool zawieraZnaki(const std::vector<char32_t>& tekst, const std::vector<char32_t>& szukane)
{
    if (szukane.empty())
        return true;
    if (tekst.size() < szukane.size())
        return false;
    const size_t ostatni = tekst.size() - szukane.size();
    for (size_t i = 0; i <= ostatni; ++i) {
        if (tekst[i] != szukane[0])
            continue;
        size_t k = 1;
        while (k < szukane.size() && tekst[i + k] == szukane[k])
            ++k;
        if (k == szukane.size())
            return true;
    }
    return false;
}

// One call per row; each text is decoded and upper-cased once into a buffer kept with the
// statement, so a search over every addressee allocates nothing per row.
struct Wzorzec {
    std::vector<char32_t> szukane;
    std::vector<char32_t> tekst;
};

void zawiera(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const auto* wzorzec = sqlite3_value_text(argv[0]);
    if (!wzorzec) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    // The pattern is the same for every row: upper-cased once and kept with the statement.
    auto* w = static_cast<Wzorzec*>(sqlite3_get_auxdata(ctx, 0));
    Wzorzec lokalny;
    if (!w) {
        wielkieZnaki(wzorzec, sqlite3_value_bytes(argv[0]), lokalny.szukane);
        sqlite3_set_auxdata(ctx, 0, new Wzorzec(lokalny),
                            [](void* p) { delete static_cast<Wzorzec*>(p); });
        // SQLite may have dropped it at once (short of memory); then it serves this row only.
        w = static_cast<Wzorzec*>(sqlite3_get_auxdata(ctx, 0));
        if (!w)
            w = &lokalny;
    }
    for (int a = 1; a < argc; ++a) {
        const auto* tekst = sqlite3_value_text(argv[a]);
        const int n = sqlite3_value_bytes(argv[a]);
        // A letter takes at least one byte: shorter texts cannot hold the pattern.
        if (!tekst || n == 0 || size_t(n) < w->szukane.size())
            continue;
        w->tekst.clear();
        wielkieZnaki(tekst, n, w->tekst);
        if (zawieraZnaki(w->tekst, w->szukane)) {
            sqlite3_result_int(ctx, 1);
            return;
        }
    }
    sqlite3_result_int(ctx, 0);
}

} // namespace

int zarejestrujFunkcjeSql(sqlite3* h)
{
    constexpr int kCechy = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    int kod = sqlite3_create_function_v2(h, "upper", 1, kCechy, nullptr, &upperUnicode, nullptr,
                                         nullptr, nullptr);
    if (kod == SQLITE_OK)
        kod = sqlite3_create_function_v2(h, "zawiera", -1, kCechy, nullptr, &zawiera, nullptr,
                                         nullptr, nullptr);
    return kod;
}

} // namespace baza::detail
