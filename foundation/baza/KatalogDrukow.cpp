/*
 * Loads the compiled-in semicolon-separated catalogue once, then uses it to fill new tables.
 * katalogDrukow() caches what wczytaj returns, and every filler reads that cached list.
 * wypelnijKatalogDrukow picks the filler by table, and each filler stops at the first failing
 * insert. uzupelnijKatalogDrukow upgrades an older druki file and records it in the file's
 * user_version.
 */
#include "KatalogDrukow.h"

#include "Baza.h"
#include "Zapytania.h"
#include "core/Komunikaty.h"

#include <QFile>
#include <QSqlQuery>
#include <utility>

namespace baza {
namespace {

// Fields per line: ID, Blankiet, Typ, Obrazek, a string of option digits, Width, Height.
constexpr int kKolumny = 7;

// The file is ours and compiled in, so a bad line is a build mistake: it is reported once and
// the whole catalogue refused rather than half of it stored.
QList<PozycjaKatalogu> wczytaj()
{
    QFile plik(QStringLiteral(":/katalog/katalog_drukow.csv"));
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Text)) {
        core::komunikaty().blad(QStringLiteral("Brak wbudowanego katalogu druków."));
        return {};
    }
    QList<PozycjaKatalogu> pozycje;
    bool naglowek = true;
    // Blank lines and lines starting with '#' at the very first column are skipped before the
    // header is counted, so the header is the first line that is neither.
    for (const QString& linia : QString::fromUtf8(plik.readAll()).split(QLatin1Char('\n'))) {
        if (linia.trimmed().isEmpty() || linia.startsWith(QLatin1Char('#')))
            continue;
        // std::exchange returns true only on the first call, which skips exactly one line, the
        // header.
        if (std::exchange(naglowek, false))
            continue;
        const QStringList pola = linia.trimmed().split(QLatin1Char(';'));
        PozycjaKatalogu p;
        // The option field must have exactly as many characters as opcje has, ten. A '1' turns an
        // option on and any other character leaves it off: "1010000000" sets options 1 and 3.
        bool ok = pola.size() == kKolumny && pola[4].size() == int(p.opcje.size());
        if (ok) {
            bool liczby[3] = {};
            p.ID = pola[0].toInt(&liczby[0]);
            p.Blankiet = pola[1];
            p.Typ = pola[2];
            p.Obrazek = pola[3];
            for (size_t i = 0; i < p.opcje.size(); ++i)
                p.opcje[i] = pola[4][qsizetype(i)] == QLatin1Char('1');
            p.Width = pola[5].toInt(&liczby[1]);
            p.Height = pola[6].toInt(&liczby[2]);
            // A number field that does not parse, such as "12a", rejects the line.
            ok = liczby[0] && liczby[1] && liczby[2];
        }
        if (!ok) {
            core::komunikaty().blad(
                QStringLiteral("Błędny wiersz wbudowanego katalogu druków:\n%1").arg(linia));
            return {};
        }
        pozycje << p;
    }
    return pozycje;
}

bool wypelnijDruki(QSqlDatabase& db)
{
    QString kolumny = QStringLiteral("ID, Blankiet, Typ, Obrazek");
    QString znaki = QStringLiteral("?, ?, ?, ?");
    // Builds 4 + 10 = 14 columns and placeholders, matching the four fields plus ten flags
    // appended below.
    for (int i = 1; i <= 10; ++i) {
        kolumny += QStringLiteral(", Opcja_%1").arg(i);
        znaki += QStringLiteral(", ?");
    }
    const QString sql = QStringLiteral("INSERT INTO druki (%1) VALUES (%2)").arg(kolumny, znaki);
    for (const PozycjaKatalogu& p : katalogDrukow()) {
        QVariantList w = {p.ID, p.Blankiet, p.Typ, p.Obrazek};
        for (bool o : p.opcje)
            w << int(o);
        if (!wykonaj(db, sql, w))
            return false;
    }
    return true;
}

bool wypelnijParametr(QSqlDatabase& db)
{
    // Left and Top both get the margin index for zero. Width and Height come from the catalogue
    // line.
    for (const PozycjaKatalogu& p : katalogDrukow())
        if (!wykonaj(db,
                     QStringLiteral("INSERT INTO parametr (ID_Profil, ID_Druk, \"Left\", \"Top\", "
                                    "Width, Height, Visible) VALUES (?, ?, ?, ?, ?, ?, 1)"),
                     {kProfilWzorcowy, p.ID, kIndeksZerowegoMarginesu, kIndeksZerowegoMarginesu,
                      p.Width, p.Height}))
            return false;
    return true;
}

} // namespace

QString nazwaProfiluWzorcowego()
{
    return QStringLiteral("DOMYŚLNY");
}

const QList<PozycjaKatalogu>& katalogDrukow()
{
    // A function-local static is built on the first call only. Later calls return the same list,
    // even when it is empty, so a damaged file is reported once.
    static const QList<PozycjaKatalogu> pozycje = wczytaj();
    return pozycje;
}

bool wypelnijKatalogDrukow(QSqlDatabase& db, Tabela t)
{
    // With an empty catalogue even a table outside the three cases gets false.
    if (katalogDrukow().isEmpty())
        return false;
    switch (t) {
    case Tabela::Druki:
        return wypelnijDruki(db);
    case Tabela::Parametr:
        return wypelnijParametr(db);
    case Tabela::Profil:
        return wykonaj(db, QStringLiteral("INSERT INTO profil (ID, Profil) VALUES (?, ?)"),
                       {kProfilWzorcowy, nazwaProfiluWzorcowego()});
    default:
        return true;
    }
}

bool uzupelnijKatalogDrukow(QSqlDatabase& db)
{
    constexpr int kWersjaKatalogu = 1;
    QSqlQuery q(db);
    // user_version reads 0 in a file never stamped, so such a file is upgraded.
    if (!OtworzZapytanie(q, QStringLiteral("PRAGMA druki.user_version")) || !q.next())
        return false;
    if (q.value(0).toInt() >= kWersjaKatalogu)
        return true;
    // Ends the reading statement before the transaction starts writing.
    q.finish();
    Transakcja t(db);
    // The version is written after the update and inside the same transaction, so it is stamped
    // only when the update succeeded.
    return t.rozpoczeta() &&
           wykonaj(db, QStringLiteral("UPDATE druki SET Opcja_3 = 1 WHERE ID IN (?, ?)"),
                   {22, 25}) &&
           wykonaj(db, QStringLiteral("PRAGMA druki.user_version = %1").arg(kWersjaKatalogu)) &&
           t.zatwierdz();
}

} // namespace baza
