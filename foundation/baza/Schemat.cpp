#include "Schemat.h"

#include "KatalogDrukow.h"
#include "KatalogEtykiet.h"
#include "Serwer.h"
#include "Zapytania.h"
#include "core/RekordAdresowy.h"

#include <QSqlQuery>

namespace baza {
namespace {

WypelnianieKatalogu g_wypelnianie;

QString kolumnyAdresowe()
{
    QString k = "ID INTEGER PRIMARY KEY AUTOINCREMENT, Grupa INTEGER NOT NULL DEFAULT 0";
    for (const QString& c : core::RekordAdresowy::kolumnyTekstowe())
        k += QString(", %1 TEXT NOT NULL DEFAULT ''").arg(c);
    return k + ", Visible INTEGER NOT NULL DEFAULT 1";
}

QString opcjeDruku()
{
    QString k;
    for (int i = 1; i <= 10; ++i)
        k += QString(", Opcja_%1 INTEGER NOT NULL DEFAULT 0").arg(i);
    return k;
}

// Column list of each table; %1 in an index statement is the schema name.
struct Definicja {
    QString kolumny;
    QStringList indeksy;
};

Definicja definicja(Tabela t)
{
    switch (t) {
    case Tabela::Nadawca:
        return {kolumnyAdresowe(), {}};
    case Tabela::Adresat:
        return {kolumnyAdresowe(), {"CREATE INDEX %1.adresat_Grupa ON adresat(Grupa)"}};
    case Tabela::Grupy:
        return {"ID INTEGER PRIMARY KEY AUTOINCREMENT, Nazwa_grupy TEXT NOT NULL DEFAULT '', "
                "Aktualny INTEGER NOT NULL DEFAULT 1",
                {}};
    case Tabela::Vederov:
        // The browser and the sent-mail reports filter by addressee or sender and sort by date.
        return {"ID INTEGER PRIMARY KEY AUTOINCREMENT, ID_adresat INTEGER NOT NULL DEFAULT 0, "
                "ID_nadawca INTEGER NOT NULL DEFAULT 0, Data TEXT NOT NULL DEFAULT '', "
                "Zdarzenie TEXT NOT NULL DEFAULT '', Kwota TEXT NOT NULL DEFAULT '', "
                "Uwagi TEXT NOT NULL DEFAULT ''",
                {"CREATE INDEX %1.vederov_adresat ON vederov(ID_adresat, Data)",
                 "CREATE INDEX %1.vederov_nadawca ON vederov(ID_nadawca, Data)",
                 "CREATE INDEX %1.vederov_Data ON vederov(Data)"}};
    case Tabela::Druki:
        // Explicit IDs 1-31 come with the catalogue; AUTOINCREMENT continues after them.
        return {"ID INTEGER PRIMARY KEY AUTOINCREMENT, Blankiet TEXT NOT NULL DEFAULT '', "
                "Typ TEXT NOT NULL DEFAULT '', Obrazek TEXT NOT NULL DEFAULT ''" +
                    opcjeDruku(),
                {}};
    case Tabela::Parametr:
        return {"ID INTEGER PRIMARY KEY AUTOINCREMENT, ID_Profil INTEGER NOT NULL DEFAULT 0, "
                "ID_Druk INTEGER NOT NULL DEFAULT 0, \"Left\" INTEGER NOT NULL DEFAULT 0, "
                "\"Top\" INTEGER NOT NULL DEFAULT 0, Width INTEGER NOT NULL DEFAULT 0, "
                "Height INTEGER NOT NULL DEFAULT 0, Visible INTEGER NOT NULL DEFAULT 1",
                {}};
    case Tabela::Profil:
        return {"ID INTEGER PRIMARY KEY AUTOINCREMENT, Profil TEXT NOT NULL DEFAULT ''",
                {"CREATE UNIQUE INDEX %1.profil_Profil ON profil(Profil)"}};
    case Tabela::Etykiety:
        // Field order matters: the label editor inserts by position. Every field is text, read
        // back exactly as typed: sheet types are found by comparing entries built from these
        // texts, and a number column would turn "70,50" into 70.5 and "024" into 24.
        return {"ID INTEGER PRIMARY KEY AUTOINCREMENT, Nazwa TEXT NOT NULL DEFAULT '', "
                "Szerokosc TEXT NOT NULL DEFAULT '', Wysokosc TEXT NOT NULL DEFAULT '', "
                "Ilosc_etykiet TEXT NOT NULL DEFAULT '', Ilosc_kolumn TEXT NOT NULL DEFAULT '', "
                "Gorny_margines TEXT NOT NULL DEFAULT '', "
                "Lewy_margines_1 TEXT NOT NULL DEFAULT '', "
                "Lewy_margines_2 TEXT NOT NULL DEFAULT ''",
                {}};
    }
    return {};
}

} // namespace

bool katalogowa(Tabela t)
{
    return t == Tabela::Druki || t == Tabela::Parametr || t == Tabela::Profil;
}

QString nazwaTabeli(Tabela t)
{
    switch (t) {
    case Tabela::Nadawca:
        return "nadawca";
    case Tabela::Adresat:
        return "adresat";
    case Tabela::Grupy:
        return "grupy";
    case Tabela::Vederov:
        return "vederov";
    case Tabela::Druki:
        return "druki";
    case Tabela::Parametr:
        return "parametr";
    case Tabela::Profil:
        return "profil";
    case Tabela::Etykiety:
        return "etykiety";
    }
    return {};
}

QString plikTabeli(Tabela t)
{
    return "Bazy/" + nazwaTabeli(t) + ".db";
}

const QList<Tabela>& wszystkieTabele()
{
    static const QList<Tabela> t = {Tabela::Nadawca, Tabela::Adresat, Tabela::Grupy,
                                    Tabela::Vederov, Tabela::Druki,   Tabela::Parametr,
                                    Tabela::Profil,  Tabela::Etykiety};
    return t;
}

QStringList kolumnySchematu(Tabela t)
{
    QStringList n;
    for (const QString& kolumna : definicja(t).kolumny.split(", "))
        n << kolumna.section(' ', 0, 0).remove('"');
    return n;
}

const QList<Tabela>& tabeleZLicznikiem()
{
    static const QList<Tabela> t = {Tabela::Adresat, Tabela::Nadawca, Tabela::Grupy};
    return t;
}

void ustawWypelnianieKatalogu(WypelnianieKatalogu f)
{
    g_wypelnianie = std::move(f);
}

namespace detail {

bool utworzTabele(QSqlDatabase& db, Tabela t, bool zKatalogiem)
{
    const QString n = nazwaTabeli(t);
    const Definicja d = definicja(t);
    // On the server every table is in the one database: no schema before the names.
    const bool serwer = naSerwerze(db);
    QSqlQuery q(db);
    if (!OtworzZapytanie(q, serwer ? QString("CREATE TABLE %1 (%2)").arg(n, kolumnyNaSerwerze(d.kolumny))
                                   : QString("CREATE TABLE %1.%1 (%2)").arg(n, d.kolumny)))
        return false;
    for (const QString& indeks : d.indeksy)
        if (!OtworzZapytanie(q, serwer ? QString(indeks).remove("%1.") : indeks.arg(n)))
            return false;
    bool ok = true;
    if (zKatalogiem && t == Tabela::Etykiety)
        ok = wypelnijKatalogEtykiet(db);
    else if (zKatalogiem && katalogowa(t))
        ok = g_wypelnianie ? g_wypelnianie(db, t) : wypelnijKatalogDrukow(db, t);
    // The catalogue comes with its own numbers, which a server's sequence does not see.
    return ok && (!serwer || ustawSekwencje(db, t));
}

} // namespace detail
} // namespace baza
