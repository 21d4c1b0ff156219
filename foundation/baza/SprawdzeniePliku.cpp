#include "SprawdzeniePliku.h"

#include "BledySilnika.h"
#include "Instrukcja.h"
#include "Uchwyt.h"
#include "core/Komunikaty.h"

#include <QRegularExpression>
#include <optional>

namespace baza {
namespace {

using detail::tekstKolumny;
using detail::wykonajSurowo;
using detail::WynikSurowy;

QString cytuj(QString nazwa)
{
    return '"' + nazwa.replace('"', "\"\"") + '"';
}

// quick_check's findings, one problem a line; empty when the file is sound.
WynikSurowy quickCheck(sqlite3* h, const QString& schemat, QStringList& raport)
{
    // No cap worth the name: a damaged index leaves every one of its pages "never used", and a
    // problem in the rows must not hide behind them.
    return wykonajSurowo(h, QString("PRAGMA %1.quick_check(1000000000)").arg(cytuj(schemat)), {},
                         [&](sqlite3_stmt* s) {
                             for (const QString& l : tekstKolumny(s, 0).split('\n'))
                                 if (l != "ok" && !l.startsWith("*** in database"))
                                     raport << l;
                         });
}

// The root pages of every b-tree that holds data (the tables' and the schema's), and their
// pages when the engine can list them (dbstat; not every build has it). False when even the
// roots cannot be read.
bool drzewaDanych(sqlite3* h, const QString& schemat, std::optional<QSet<qint64>>& strony,
                  QSet<qint64>& korzenie)
{
    QStringList tabele{"sqlite_schema", "sqlite_master"};
    korzenie << 1;
    WynikSurowy w =
        wykonajSurowo(h,
                      QString("SELECT name, rootpage FROM %1.sqlite_master WHERE type = 'table'")
                          .arg(cytuj(schemat)),
                      {}, [&](sqlite3_stmt* s) {
                          tabele << tekstKolumny(s, 0);
                          korzenie << sqlite3_column_int64(s, 1);
                      });
    if (!w.udany())
        return false;
    // One tree at a time: dbstat then walks only that tree, never a damaged index.
    strony.emplace();
    for (const QString& t : tabele) {
        w = wykonajSurowo(h, "SELECT pageno FROM dbstat(?) WHERE name = ?", {schemat, t},
                          [&](sqlite3_stmt* s) { strony->insert(sqlite3_column_int64(s, 0)); });
        if (!w.udany()) {
            strony.reset();
            break;
        }
    }
    return true;
}

// How often a rebuild starts again because another program changed the file meanwhile.
constexpr int kProbOdbudowy = 3;

// The version of an attached file's data as the connection last saw it: it changes when the
// connection finds the file changed by another one.
unsigned wersjaDanych(sqlite3* h, const QByteArray& schemat)
{
    unsigned v = 0;
    sqlite3_file_control(h, schemat.constData(), SQLITE_FCNTL_DATA_VERSION, &v);
    return v;
}

// A fresh copy of the file: the tables' rows read from the tables alone, every index built anew
// from its definition, the AUTOINCREMENT counters kept. It is built in a private temporary
// database and copied over the file page by page under the file's write lock (the online
// backup), so another program with the file open sees either the old file or the new one.
// zmieniony: another program wrote the file after the rows were read; nothing was replaced.
WynikSurowy odbudujRaz(sqlite3* h, Tabela t, bool& zmieniony)
{
    const QByteArray schemat = nazwaTabeli(t).toUtf8();
    sqlite3* surowe = nullptr;
    int kod = sqlite3_open_v2("", &surowe, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> nowa(surowe, sqlite3_close);
    if (kod != SQLITE_OK)
        return {kod, QString::fromUtf8(sqlite3_errmsg(surowe))};
    sqlite3* n = nowa.get();
    sqlite3_busy_timeout(n, 5000);

    struct Obiekt {
        QString typ, nazwa, sql;
    };
    QList<Obiekt> obiekty;
    bool licznik = false;
    // Every page read is validated, so damaged rows fail the copy instead of entering it.
    WynikSurowy w = wykonajSurowo(n, "PRAGMA cell_size_check = ON");
    if (w.udany())
        w = wykonajSurowo(n, "ATTACH ? AS zrodlo", {sciezkaPliku(t)});
    // From the first read to COMMIT the file is read as one snapshot: no other program can
    // commit a change to it meanwhile.
    if (w.udany())
        w = wykonajSurowo(n, "BEGIN");
    if (w.udany())
        w = wykonajSurowo(
            n,
            "SELECT type, name, sql FROM zrodlo.sqlite_master WHERE sql IS NOT NULL "
            "ORDER BY type <> 'table', rowid",
            {}, [&](sqlite3_stmt* s) {
                const Obiekt o{tekstKolumny(s, 0), tekstKolumny(s, 1), tekstKolumny(s, 2)};
                if (o.nazwa == "sqlite_sequence")
                    licznik = true;
                else
                    obiekty << o;
            });
    // The version of the snapshot, as the connection that will be written sees it.
    if (w.udany())
        w = wykonajSurowo(h, QString("SELECT count(*) FROM %1.sqlite_master")
                                 .arg(cytuj(QString::fromUtf8(schemat))));
    const unsigned wersja = wersjaDanych(h, schemat);
    // Tables and their rows first; indexes only afterwards, so no row is ever copied from an
    // index of the damaged file.
    for (const Obiekt& o : obiekty) {
        if (w.udany())
            w = wykonajSurowo(n, o.sql);
        if (w.udany() && o.typ == "table")
            w = wykonajSurowo(n, QString("INSERT INTO main.%1 SELECT * FROM zrodlo.%1 NOT INDEXED")
                                     .arg(cytuj(o.nazwa)));
    }
    if (w.udany() && licznik) {
        w = wykonajSurowo(n, "DELETE FROM main.sqlite_sequence");
        if (w.udany())
            w = wykonajSurowo(n, "INSERT INTO main.sqlite_sequence SELECT name, seq FROM "
                                 "zrodlo.sqlite_sequence");
    }
    if (w.udany())
        w = wykonajSurowo(n, "COMMIT");
    if (w.udany())
        w = wykonajSurowo(n, "DETACH zrodlo");
    if (!w.udany())
        return w;

    sqlite3_backup* kopia = sqlite3_backup_init(h, schemat.constData(), n, "main");
    if (!kopia)
        return {sqlite3_errcode(h), QString::fromUtf8(sqlite3_errmsg(h))};
    // The first step takes the file's write lock (and copies the first page, not yet written):
    // from here on nobody else can change it, and a change since the snapshot shows.
    kod = sqlite3_backup_step(kopia, 1);
    if (kod == SQLITE_OK) {
        zmieniony = wersjaDanych(h, schemat) != wersja;
        if (!zmieniony)
            sqlite3_backup_step(kopia, -1);
    }
    // Finishing an unfinished copy rolls the file back to what it was.
    kod = sqlite3_backup_finish(kopia);
    return {kod, kod == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(h))};
}

WynikSurowy odbuduj(sqlite3* h, Tabela t)
{
    for (int proba = 1;; ++proba) {
        bool zmieniony = false;
        const WynikSurowy w = odbudujRaz(h, t, zmieniony);
        if (!zmieniony)
            return w;
        if (proba == kProbOdbudowy)
            return {SQLITE_BUSY, {}};
    }
}

StanPliku zglos(sqlite3* h, Tabela t, const WynikSurowy& w)
{
    detail::zglosBladInstrukcji(h, w.kod, w.tekst, {{t}, {}});
    return kodUszkodzenia(w.kod) ? StanPliku::Uszkodzony : StanPliku::Blad;
}

} // namespace

QString tekstOdbudowyIndeksow(Tabela t)
{
    return QString("Indeksy pliku bazy danych %1 były uszkodzone. Odbudowano je z danych tabeli; "
                   "dane są kompletne.")
        .arg(sciezkaPliku(t));
}

StanPliku SprawdzPlik(QSqlDatabase db, Tabela t)
{
    sqlite3* h = detail::uchwytSqlite(db);
    const QString schemat = nazwaTabeli(t);
    QStringList raport;
    WynikSurowy w = quickCheck(h, schemat, raport);
    if (!w.udany())
        return zglos(h, t, w);
    if (raport.isEmpty())
        return StanPliku::Zdrowy;

    std::optional<QSet<qint64>> strony;
    QSet<qint64> korzenie;
    if (!drzewaDanych(h, schemat, strony, korzenie) ||
        !detail::uszkodzoneTylkoIndeksy(raport, strony, korzenie))
        return zglos(h, t, {SQLITE_CORRUPT, {}});
    w = odbuduj(h, t);
    if (!w.udany())
        return zglos(h, t, w);
    // The copy must pass the same check before anyone is told the file is sound again.
    raport.clear();
    w = quickCheck(h, schemat, raport);
    if (!w.udany())
        return zglos(h, t, w);
    if (!raport.isEmpty())
        return zglos(h, t, {SQLITE_CORRUPT, {}});
    core::komunikaty().informacja(tekstOdbudowyIndeksow(t));
    return StanPliku::OdbudowaneIndeksy;
}

namespace detail {

bool plikZdrowy(sqlite3* h, Tabela t)
{
    QStringList raport;
    return quickCheck(h, nazwaTabeli(t), raport).udany() && raport.isEmpty();
}

bool uszkodzoneTylkoIndeksy(const QStringList& raport,
                            const std::optional<QSet<qint64>>& stronyDanych,
                            const QSet<qint64>& korzenieDanych)
{
    // Newer engines name the tree by its root page; older ones only the page.
    static const QRegularExpression drzewo("^Tree (\\d+) page \\d+");
    static const QRegularExpression strona("^(?:Page|On tree page|On page) (\\d+)\\b");
    for (const QString& l : raport) {
        if (const auto m = drzewo.match(l); m.hasMatch()) {
            if (korzenieDanych.contains(m.captured(1).toLongLong()))
                return false;
        } else if (const auto s = strona.match(l); s.hasMatch()) {
            // Without the pages, only a page no tree uses is known to hold no data: a damaged
            // data page is always named by a line of its own.
            if (stronyDanych ? stronyDanych->contains(s.captured(1).toLongLong())
                             : !l.contains("never used"))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace detail
} // namespace baza
