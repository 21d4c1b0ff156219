#include "ListaAdresow.h"

#include "Grupy.h"
#include "baza/TabeleAdresowe.h"
#include "baza/WierszeUtf8.h"
#include "core/LiniaListy.h"
#include "core/Utf8.h"

#include <algorithm>
#include <string_view>

namespace ui {
namespace {

// Appends the UTF-8 text as UTF-16 units while room is left; a character that would not fit
// whole ends it.
void dopisz(char16_t*& z, char16_t* koniec, std::string_view t)
{
    const auto* b = reinterpret_cast<const unsigned char*>(t.data());
    const auto* e = b + t.size();
    while (b < e && z < koniec) {
        const char32_t c = core::nastepnyZnakUtf8(b, e);
        if (c < 0x10000) {
            *z++ = char16_t(c);
        } else {
            if (koniec - z < 2)
                break;
            *z++ = char16_t(0xD7C0 + (c >> 10));
            *z++ = char16_t(0xDC00 | (c & 0x3FF));
        }
    }
}

// Words joined by single spaces into a part of that width, cut or padded with spaces.
void czesc(char16_t*& z, int szerokosc, std::initializer_list<std::string_view> slowa)
{
    char16_t* const koniec = z + szerokosc;
    bool pierwsze = true;
    for (std::string_view s : slowa) {
        if (!pierwsze && z < koniec)
            *z++ = u' ';
        pierwsze = false;
        dopisz(z, koniec, s);
    }
    std::fill(z, koniec, u' ');
    z = koniec;
}

// Rows come as Firma, Nazwisko, Imie, Miasto, Ulica, Nr_posesji, ID; read as UTF-8 and joined
// here, since Qt's per-value conversions of 50 000 rows would cost several times more.
ZawartoscListy wczytajLinie(QSqlDatabase db, const QString& skad, const QVariantList& wartosci,
                            TrybLinii tryb)
{
    ZawartoscListy wynik;
    baza::czytajWierszeUtf8(
        db, {"SELECT Firma, Nazwisko, Imie, Miasto, Ulica, Nr_posesji, ID FROM " + skad, wartosci},
        [&](baza::WierszUtf8 w) {
            QString linia(core::kDlugoscLinii, Qt::Uninitialized);
            auto* z = reinterpret_cast<char16_t*>(linia.data());
            const auto nazwa = [&](int szerokosc) {
                if (w[0].empty())
                    czesc(z, szerokosc, {w[1], w[2]});
                else
                    czesc(z, szerokosc, {w[0], w[1], w[2]});
            };
            const auto miasto = [&](int szerokosc) { czesc(z, szerokosc, {w[3], w[4], w[5]}); };
            if (tryb == TrybLinii::Nazwa) {
                nazwa(49);
                czesc(z, 2, {});
                miasto(89);
            } else {
                miasto(49);
                czesc(z, 2, {});
                nazwa(89);
            }
            // The ID right-aligned in eight digits, zero-filled.
            const std::string_view id = w[6].substr(w[6].size() > 8 ? w[6].size() - 8 : 0);
            std::fill(z, z + (8 - id.size()), u'0');
            z += 8 - id.size();
            for (char c : id)
                *z++ = char16_t(c);
            wynik.linie << std::move(linia);
            wynik.ostatnieId = QByteArrayView(w[6]).toLongLong();
        });
    core::posortujLinie(wynik.linie);
    return wynik;
}

} // namespace

ZawartoscListy listaNadawcow(QSqlDatabase db)
{
    return wczytajLinie(db, "nadawca ORDER BY ID", {}, TrybLinii::Nazwa);
}

ZawartoscListy listaGrupy(QSqlDatabase db, qint64 grupa, TrybLinii tryb)
{
    // The rows of baza::adresaciGrupy, whose further order terms never matter after the unique
    // ID; the last row is the group's newest addressee.
    return wczytajLinie(db, "adresat WHERE Grupa = ? ORDER BY ID", {grupa}, tryb);
}

ZawartoscListy listaAdresatow(QSqlDatabase db, TrybLinii tryb)
{
    return wczytajLinie(db, "adresat ORDER BY ID", {}, tryb);
}

TrybLinii trybSortowania(const QString& sortowanie)
{
    return sortowanie == QLatin1String("nazwa") ? TrybLinii::Nazwa : TrybLinii::Miasto;
}

QString naglowekNadawcow(int liczba)
{
    return QString::fromUtf8("LISTA NADAWCÓW (%1)").arg(liczba);
}

QString naglowekAdresatow(const QString& grupa, int liczba)
{
    return ui::naglowekGrupy(grupa) + QStringLiteral(" (%1)").arg(liczba);
}

} // namespace ui
