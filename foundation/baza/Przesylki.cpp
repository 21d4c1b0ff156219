#include "Przesylki.h"

#include "Serwer.h"

namespace baza {
namespace {

const char* kKolumny =
    "SELECT v.ID AS ID_1, v.Data, TRIM(a.Firma || ' ' || a.Nazwisko || ' ' || a.Imie) AS Nazwa, "
    "a.Miasto, v.Zdarzenie, v.Kwota, v.Uwagi, v.ID_adresat, v.ID_nadawca ";
// The inner joins drop entries whose addressee or sender no longer exists.
const char* kZrodlo = "FROM vederov v JOIN adresat a ON a.ID = v.ID_adresat "
                      "JOIN nadawca n ON n.ID = v.ID_nadawca ";

// The addressee's fields of each scope ("everywhere" takes the entry's notes, Uwagi, too).
QStringList polaFrazy(ZakresFrazy z)
{
    switch (z) {
    case ZakresFrazy::Nazwa:
        return {"Firma", "Nazwisko", "Imie"};
    case ZakresFrazy::Adres:
        return {"Ulica", "Miasto", "Kod_pocztowy"};
    case ZakresFrazy::Wszedzie:
        break;
    }
    return {"Stanowisko", "Imie",        "Nazwisko",   "Firma",   "NIP",
            "Ulica",      "Nr_posesji",  "Nr_lokalu",  "Kod_pocztowy",
            "Miasto",     "Wojewodztwo", "Panstwo",    "Bank",    "Rachunek",
            "Telefon"};
}

// The phrase's condition. A page of entries stops at its last row, so each entry is tested
// as it is read. A count reads every entry: there the addressees are searched once, not once
// for each of their entries (a million entries share a hundred thousand addressees), and only
// the notes are tested on each entry.
QString warunekFrazy(const QSqlDatabase& db, const Filtry& f, QVariantList& w, bool zbiorczo)
{
    QStringList pola = polaFrazy(f.zakres);
    if (!zbiorczo) {
        for (QString& p : pola)
            p.prepend("a.");
        if (f.zakres == ZakresFrazy::Wszedzie)
            pola << "v.Uwagi";
        return baza::warunekFrazy(db, pola, f.fraza, w);
    }
    QString c = QString("v.ID_adresat IN (SELECT ID FROM adresat WHERE %1)")
                    .arg(baza::warunekFrazy(db, pola, f.fraza, w));
    if (f.zakres == ZakresFrazy::Wszedzie)
        c = "(" + c + " OR " + baza::warunekFrazy(db, {"v.Uwagi"}, f.fraza, w) + ")";
    return c;
}

// The WHERE clause (with its leading keyword, or empty) and its values.
QString warunki(const QSqlDatabase& db, const Filtry& f, QVariantList& w,
                const QString& dodatkowy = {}, bool zbiorczo = false)
{
    QStringList c;
    if (f.nadawca) {
        c << "v.ID_nadawca = ?";
        w << *f.nadawca;
    }
    if (f.adresat) {
        c << "v.ID_adresat = ?";
        w << *f.adresat;
    }
    if (f.rodzaj) {
        c << "v.Zdarzenie = ?";
        w << *f.rodzaj;
    }
    if (f.okres) {
        // Data carries the time of day: the last day counts up to its end.
        const Okres o = poprawOkres(*f.okres);
        c << "v.Data >= ? AND v.Data < ?";
        w << o.od.toString(Qt::ISODate) << o.do_.addDays(1).toString(Qt::ISODate);
    }
    if (!f.fraza.isEmpty())
        c << warunekFrazy(db, f, w, zbiorczo);
    if (!dodatkowy.isEmpty())
        c << dodatkowy;
    return c.isEmpty() ? QString() : "WHERE " + c.join(" AND ") + ' ';
}

} // namespace

Okres poprawOkres(Okres o)
{
    if (o.od > o.do_)
        o.do_ = o.od;
    return o;
}

Zapytanie stronaPrzesylek(const QSqlDatabase& db, const Filtry& f, int limit,
                          std::optional<qint64> kotwica, Kierunek k, qint64 pominiete)
{
    Zapytanie z;
    const bool nowsze = k == Kierunek::Nowsze;
    const QString kotwicy = kotwica ? (nowsze ? "v.ID > ?" : "v.ID < ?") : QString();
    const QString gdzie = warunki(db, f, z.wartosci, kotwicy);
    if (kotwica)
        z.wartosci << *kotwica;
    z.sql = QString(kKolumny) + kZrodlo + gdzie +
            (nowsze ? "ORDER BY v.ID ASC " : "ORDER BY v.ID DESC ") + "LIMIT ? OFFSET ?";
    z.wartosci << limit << pominiete;
    return z;
}

Zapytanie koniecPrzesylek(const QSqlDatabase& db, const Filtry& f, int limit)
{
    Zapytanie z;
    z.sql = QString(kKolumny) + kZrodlo + warunki(db, f, z.wartosci) + "ORDER BY v.ID ASC LIMIT ?";
    z.wartosci << limit;
    return z;
}

Zapytanie liczbaPrzesylek(const QSqlDatabase& db, const Filtry& f)
{
    Zapytanie z;
    const bool bezFiltrow = !f.nadawca && !f.adresat && !f.rodzaj && !f.okres && f.fraza.isEmpty();
    if (bezFiltrow && !detail::naSerwerze(db)) {
        // The whole register: reading every entry's row to join it would take seconds on a
        // million entries. The entries with an existing addressee are counted in the covering
        // index of ID_adresat, less those among them whose sender is gone, found through the
        // sender index (rarely more than a few rows to read).
        z.sql = "SELECT (SELECT COUNT(*) FROM vederov v WHERE v.ID_adresat IN (SELECT ID FROM "
                "adresat)) - (SELECT COUNT(*) FROM vederov v INDEXED BY vederov_nadawca WHERE "
                "v.ID_nadawca NOT IN (SELECT ID FROM nadawca) AND v.ID_adresat IN (SELECT ID "
                "FROM adresat))";
        return z;
    }
    // The server plans the joins of the whole register itself (hash joins over the key indexes).
    z.sql = QString("SELECT COUNT(*) ") + kZrodlo + warunki(db, f, z.wartosci, {}, true);
    return z;
}

Zapytanie wszystkiePrzesylki(const QSqlDatabase& db, const Filtry& f)
{
    Zapytanie z;
    z.sql = QString(kKolumny) + kZrodlo + warunki(db, f, z.wartosci) + "ORDER BY v.ID DESC";
    return z;
}

Zapytanie rodzajePrzesylek()
{
    return {"SELECT DISTINCT Blankiet FROM druki", {}};
}

} // namespace baza
