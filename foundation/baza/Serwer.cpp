#include "Serwer.h"

#include "Baza.h"
#include "BledySilnika.h"
#include "Uchwyt.h"
#include "Zapytania.h"
#include "core/Komunikaty.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <libpq-fe.h>
#include <memory>
#include <string_view>
#include <vector>

namespace baza::detail {
namespace {

// The collation of every text column: Polish order and case whatever locale the database was
// made with.
const QString kKolacja = QStringLiteral("\"pl-x-icu\"");

// Key under which one workstation at a time creates missing tables.
constexpr qint64 kKluczSchematu = 0x56454C4C;

PGconn* uchwytPg(const QSqlDriver* sterownik);

} // namespace

// Qt names the handle's type by libpq's struct: "pg_conn*".
PGconn* uchwytPg(const QSqlDatabase& db)
{
    return db.isOpen() ? uchwytPg(db.driver()) : nullptr;
}

QString tekstBrakuSerwera(const QString& polaczenie, const QSqlError& e)
{
    return QString("Nie można połączyć się z serwerem bazy danych „%1”:\n%2")
        .arg(polaczenie, tekstSilnika(e).trimmed());
}

namespace {

std::optional<bool> jestTabela(QSqlDatabase& db, Tabela t)
{
    QSqlQuery q(db);
    if (!OtworzZapytanie(q, "SELECT to_regclass(?) IS NOT NULL", {nazwaTabeli(t)}) || !nastepny(q))
        return std::nullopt;
    return q.value(0).toBool();
}

// The trigram indexes of the phrase searches (warunekFrazy): Vivurid's phrase in every scope and
// the address search over addressees and senders. One index per column: the planner joins them
// for an OR of ILIKEs, and a narrow scope reads small ones. The register's notes have none: their
// condition stands in an OR with the addressees' subquery, which no index of vederov can serve.
struct IndeksyFrazy {
    Tabela tabela;
    const char* kolumny;
};
constexpr const char* kKolumnyAdresoweFrazy =
    "Stanowisko Imie Nazwisko Firma NIP Ulica Nr_posesji Nr_lokalu Kod_pocztowy Miasto "
    "Wojewodztwo Panstwo Bank Rachunek Telefon Inne";
const IndeksyFrazy kIndeksyFrazy[] = {
    {Tabela::Adresat, kKolumnyAdresoweFrazy},
    {Tabela::Nadawca, kKolumnyAdresoweFrazy},
};

// Each index of the table: its name and its CREATE statement.
QList<std::pair<QString, QString>> definicjeIndeksow(const IndeksyFrazy& i)
{
    QList<std::pair<QString, QString>> d;
    const QString tabela = nazwaTabeli(i.tabela);
    for (const QString& k : QString::fromLatin1(i.kolumny).split(' ')) {
        const QString nazwa = tabela + "_fraza_" + k.toLower();
        d.append({nazwa, QString("CREATE INDEX IF NOT EXISTS %1 ON %2 USING gin (%3 gin_trgm_ops)")
                             .arg(nazwa, tabela, k)});
    }
    return d;
}

QMutex g_zmianyMutex;
QHash<QString, qint64> g_zmiany;

// What a broken connection needs to be reopened: its Qt name and the server as the clerk named
// it, by driver (a query knows its driver, not its connection).
struct Wpis {
    QString nazwa, serwer;
    quint64 pokolenie = 0;
    int transakcje = 0;
};
QMutex g_polaczeniaMutex;
QHash<const QSqlDriver*, Wpis> g_polaczenia;

PGconn* uchwytPg(const QSqlDriver* sterownik)
{
    return uchwytSterownika<PGconn>(sterownik, "pg_conn*");
}

bool wezBlokadeUzycia(QSqlDatabase& db)
{
    return wykonaj(db, "SELECT pg_advisory_lock_shared(?)", {kKluczUzycia});
}

} // namespace

void zliczZmiany(const QString& polaczenie, int wiersze)
{
    if (wiersze <= 0)
        return;
    const QMutexLocker l(&g_zmianyMutex);
    g_zmiany[polaczenie] += wiersze;
}

qint64 zmianyNaSerwerze(const QString& polaczenie)
{
    const QMutexLocker l(&g_zmianyMutex);
    return g_zmiany.value(polaczenie);
}

bool polaczeniePrzerwane(const QSqlDriver* sterownik)
{
    {
        const QMutexLocker l(&g_polaczeniaMutex);
        if (!g_polaczenia.contains(sterownik))
            return false;
    }
    // The driver closes itself when a statement meets a broken connection.
    PGconn* c = uchwytPg(sterownik);
    return !c || PQstatus(c) == CONNECTION_BAD;
}

quint64 pokoleniePolaczenia(const QSqlDriver* sterownik)
{
    const QMutexLocker l(&g_polaczeniaMutex);
    return g_polaczenia.value(sterownik).pokolenie;
}

void liczTransakcje(const QSqlDriver* sterownik, int zmiana)
{
    const QMutexLocker l(&g_polaczeniaMutex);
    const auto i = g_polaczenia.find(sterownik);
    if (i != g_polaczenia.end())
        i->transakcje += zmiana;
}

void zapomnijPolaczenie(const QSqlDriver* sterownik)
{
    const QMutexLocker l(&g_polaczeniaMutex);
    g_polaczenia.remove(sterownik);
}

namespace {

// Qt's driver ends the server's words with the SQLSTATE in parentheses, "()" when the
// connection broke before any result: a code means nothing to a clerk.
QString bezKoduStanu(const QString& slowaSerwera)
{
    static const QRegularExpression kod(QStringLiteral("\\s*\\([0-9A-Z]{0,5}\\)\\s*$"));
    return QString(slowaSerwera).remove(kod).trimmed();
}

} // namespace

QString tekstPrzerwania(const QString& slowaSerwera)
{
    return QString("Połączenie z serwerem bazy danych zostało przerwane (%1).\nOperacja nie "
                   "została wykonana: serwer wycofał wszystkie jej zmiany. Program połączy się "
                   "ponownie przy następnej operacji; wykonaj ją jeszcze raz.")
        .arg(bezKoduStanu(slowaSerwera));
}

bool przywrocPolaczenie(const QSqlDriver* sterownik, QString* blad)
{
    if (!polaczeniePrzerwane(sterownik))
        return true;
    const auto porazka = [&](const QString& tekst) {
        if (blad)
            *blad = tekst;
        else
            zglosBlad(tekst);
        return false;
    };
    // Failures reported already (by the operation that met the break, or by the statement that
    // failed): only a caller that words its own message is given the break's text, in the words
    // the driver had for it before any attempt to reopen.
    const QString przerwane = tekstPrzerwania(tekstSilnika(sterownik->lastError()));
    const auto zgloszona = [&] {
        if (blad)
            *blad = przerwane;
        return false;
    };
    Wpis w;
    {
        const QMutexLocker l(&g_polaczeniaMutex);
        if (!g_polaczenia.contains(sterownik))
            return zgloszona();
        w = g_polaczenia.value(sterownik);
    }
    // The operation that met the break is still going: it fails as a whole.
    if (w.transakcje > 0)
        return zgloszona();
    QSqlDatabase db = QSqlDatabase::database(w.nazwa, false);
    if (db.driver() != sterownik)
        return zgloszona();
    // The same driver object reconnects with the options it was opened with.
    db.close();
    if (!db.open())
        return porazka(tekstBrakuSerwera(w.serwer, db.lastError()));
    if (!wezBlokadeUzycia(db)) {
        db.close();
        return zgloszona();
    }
    const QMutexLocker l(&g_polaczeniaMutex);
    ++g_polaczenia[sterownik].pokolenie;
    return true;
}

bool naSerwerze(const QSqlDatabase& db)
{
    return db.driverName() == QLatin1String("QPSQL");
}

bool wTransakcjiNaSerwerze(const QSqlDatabase& db)
{
    PGconn* c = uchwytPg(db);
    return c && PQtransactionStatus(c) != PQTRANS_IDLE;
}

QString tekstBleduSerwera(const QString& slowaSerwera)
{
    return QString("Błąd serwera bazy danych: %1").arg(bezKoduStanu(slowaSerwera));
}

QString kolumnyNaSerwerze(const QString& kolumnySqlite)
{
    QString k = kolumnySqlite;
    k.replace("INTEGER PRIMARY KEY AUTOINCREMENT", "bigint GENERATED BY DEFAULT AS IDENTITY "
                                                   "PRIMARY KEY");
    k.replace(" INTEGER ", " bigint ");
    k.replace(" TEXT ", " text COLLATE " + kKolacja + ' ');
    return k;
}

std::optional<QString> wadaJezykaSerwera(QSqlDatabase& db)
{
    QSqlQuery q(db);
    // Each probe is one value, so one failing (no ICU collation) says which it was.
    const auto wartosc = [&](const QString& sql) -> std::optional<QString> {
        if (!q.exec(sql) || !q.next())
            return std::nullopt;
        return q.value(0).toString();
    };
    const std::optional<QString> kodowanie = wartosc("SHOW server_encoding");
    if (kodowanie != QLatin1String("UTF8"))
        return QString("baza danych ma kodowanie %1 zamiast UTF8, w którym zapisuje się polskie "
                       "litery.")
            .arg(kodowanie.value_or("nieznane"));
    // Searches lower-case both sides with the database's own locale (a trigram index too).
    const std::optional<QString> male = wartosc("SELECT lower('ŻÓŁĆ ĘŚĄŹŃ')");
    if (male != QStringLiteral("żółć ęśąźń"))
        return QString("baza danych zamienia wielkie litery na małe niezgodnie z językiem "
                       "polskim (lower('ŻÓŁĆ ĘŚĄŹŃ') daje „%1”), więc wyszukiwanie pomijałoby "
                       "polskie litery. Utwórz bazę z polskimi ustawieniami językowymi, np. "
                       "LOCALE_PROVIDER icu ICU_LOCALE 'pl' LOCALE 'C.UTF-8' TEMPLATE template0.")
            .arg(male.value_or(QString()));
    const std::optional<QString> kolejnosc = wartosc(
        "SELECT string_agg(x, ' ' ORDER BY x COLLATE " + kKolacja +
        ") FROM (VALUES ('Żuraw'), ('Zenon'), ('łąka'), ('Lis'), ('Ćma'), ('Cis')) AS v(x)");
    if (kolejnosc != QStringLiteral("Cis Ćma Lis łąka Zenon Żuraw"))
        return QString("serwer nie ma polskiej kolejności alfabetycznej ICU (kolacja pl-x-icu), "
                       "więc listy byłyby źle posortowane. Potrzebny jest serwer PostgreSQL "
                       "zbudowany z obsługą ICU.");
    return std::nullopt;
}

bool ustawSekwencje(QSqlDatabase& db, Tabela t, qint64 ostatni)
{
    const QString n = nazwaTabeli(t);
    // setval(s, v): the next number is v + 1 (v itself when v is 0, which setval refuses).
    // Never lower than a number already given.
    return wykonaj(db,
                   QString("SELECT setval(pg_get_serial_sequence('%1', 'id'), greatest(v, 1), "
                           "v >= 1) FROM (SELECT greatest(?::bigint, (SELECT coalesce(max(ID), 0) "
                           "FROM %1), (SELECT coalesce(last_value, 0) FROM pg_sequences WHERE "
                           "sequencename = '%1_id_seq' AND schemaname = current_schema())) AS v) x")
                       .arg(n),
                   {ostatni});
}

QString numerowaneParametry(const QString& sql)
{
    QString wynik;
    wynik.reserve(sql.size() + 16);
    QChar cudzyslow;
    int numer = 0;
    for (const QChar z : sql) {
        if (!cudzyslow.isNull()) {
            if (z == cudzyslow)
                cudzyslow = QChar();
        } else if (z == '\'' || z == '"') {
            cudzyslow = z;
        } else if (z == '?') {
            wynik += '$' + QString::number(++numer);
            continue;
        }
        wynik += z;
    }
    return wynik;
}

bool czytajWierszeNaSerwerze(QSqlDatabase& db, const Zapytanie& z,
                             const std::function<void(WierszUtf8)>& naWiersz)
{
    if (!przywrocPolaczenie(db.driver()))
        return false;
    PGconn* c = uchwytPg(db);
    if (!c) {
        zglosBlad(QStringLiteral("Baza danych nie jest otwarta."));
        return false;
    }
    std::vector<QByteArray> teksty;
    std::vector<const char*> wartosci;
    // The server infers each value's type from its place; a NULL alone ("? IS NULL") has none
    // to infer, so it goes as text.
    std::vector<Oid> typy;
    constexpr Oid kTekst = 25;
    teksty.reserve(size_t(z.wartosci.size()));
    for (const QVariant& w : z.wartosci) {
        typy.push_back(w.isNull() ? kTekst : 0);
        if (w.isNull()) {
            teksty.emplace_back();
            wartosci.push_back(nullptr);
            continue;
        }
        const bool liczba = w.typeId() == QMetaType::Bool || w.typeId() == QMetaType::Int ||
                            w.typeId() == QMetaType::LongLong || w.typeId() == QMetaType::UInt ||
                            w.typeId() == QMetaType::ULongLong;
        teksty.push_back(liczba ? QByteArray::number(w.toLongLong()) : w.toString().toUtf8());
        wartosci.push_back(teksty.back().constData());
    }
    const QByteArray sql = numerowaneParametry(z.sql).toUtf8();
    const std::unique_ptr<PGresult, decltype(&PQclear)> r(
        PQexecParams(c, sql.constData(), int(wartosci.size()), typy.data(), wartosci.data(),
                     nullptr, nullptr, 0),
        &PQclear);
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) {
        const QString slowa = QString::fromUtf8(PQerrorMessage(c));
        zglosBlad(PQstatus(c) == CONNECTION_BAD ? tekstPrzerwania(slowa)
                                                : tekstBleduSerwera(slowa));
        return false;
    }
    const int kolumn = PQnfields(r.get());
    const int wierszy = PQntuples(r.get());
    std::vector<std::string_view> wiersz(static_cast<size_t>(kolumn));
    for (int i = 0; i < wierszy; ++i) {
        for (int k = 0; k < kolumn; ++k)
            wiersz[size_t(k)] =
                std::string_view(PQgetvalue(r.get(), i, k), size_t(PQgetlength(r.get(), i, k)));
        naWiersz(wiersz);
    }
    return true;
}

bool otworzNaSerwerze(QSqlDatabase& db, const Serwer& s, const QList<Tabela>& tabele,
                      QList<Tabela>& utworzone, bool ponawiaj)
{
    if (!QSqlDatabase::isDriverAvailable("QPSQL")) {
        zglosBlad("Brak sterownika bazy danych PostgreSQL dla biblioteki Qt (wtyczka QPSQL), "
                  "bez którego program nie połączy się z serwerem „" +
                  s.polaczenie +
                  "”.\n\nZainstaluj pakiet libqt6sql6-psql (Debian, Ubuntu: sudo apt install "
                  "libqt6sql6-psql) i uruchom program ponownie.");
        return false;
    }
    db.setConnectOptions(s.opcjeSterownika);
    while (!db.open()) {
        const QString tekst = tekstBrakuSerwera(s.polaczenie, db.lastError());
        if (!ponawiaj) {
            zglosBlad(tekst);
            return false;
        }
        // "Nie" by default: a run with nobody to answer must end, not retry for ever.
        if (core::komunikaty().pytanie(tekst + "\n\n" + kPytanieOPonowienie,
                                       core::RodzajPytania::TakNie,
                                       core::Odpowiedz::Nie) != core::Odpowiedz::Tak)
            return false;
    }
    if (const std::optional<QString> wada = wadaJezykaSerwera(db)) {
        zglosBlad(QString("Baza danych na serwerze „%1” nie nadaje się dla programu: %2")
                      .arg(s.polaczenie, *wada));
        db.close();
        return false;
    }
    if (!wezBlokadeUzycia(db))
        return false;
    {
        const QMutexLocker l(&g_polaczeniaMutex);
        g_polaczenia.insert(db.driver(), Wpis{db.connectionName(), s.polaczenie, 0});
    }
    // Two workstations starting on a new database must not both create (and fill) a table.
    if (!wykonaj(db, "BEGIN"))
        return false;
    bool ok = wykonaj(db, "SELECT pg_advisory_xact_lock(?)", {kKluczSchematu});
    QList<Tabela> nowe;
    for (Tabela t : tabele) {
        if (!ok)
            break;
        const std::optional<bool> jest = jestTabela(db, t);
        ok = jest.has_value();
        if (ok && !*jest) {
            ok = utworzTabele(db, t);
            nowe << t;
        }
    }
    if (ok && wykonaj(db, "COMMIT")) {
        utworzone << nowe;
        utworzIndeksyFrazy(db, tabele);
        return true;
    }
    QSqlQuery(db).exec("ROLLBACK");
    return false;
}

void utworzIndeksyFrazy(QSqlDatabase& db, const QList<Tabela>& tabele)
{
    QStringList brak;
    for (const IndeksyFrazy& i : kIndeksyFrazy) {
        if (!tabele.contains(i.tabela))
            continue;
        for (const auto& [nazwa, sql] : definicjeIndeksow(i)) {
            QSqlQuery q(db);
            q.prepare("SELECT to_regclass(?) IS NULL");
            q.addBindValue(nazwa);
            if (q.exec() && q.next() && q.value(0).toBool())
                brak << sql;
        }
    }
    if (brak.isEmpty())
        return;
    // Searches work without the index, only slower: a role that may not create the extension
    // (or a server without it) is no concern of the clerk's, so failures here are not shown.
    QSqlQuery q(db);
    if (!q.exec("BEGIN"))
        return;
    q.prepare("SELECT pg_advisory_xact_lock(?)");
    q.addBindValue(kKluczSchematu);
    bool ok = q.exec() && q.exec("CREATE EXTENSION IF NOT EXISTS pg_trgm");
    for (const QString& sql : brak)
        ok = ok && q.exec(sql);
    q.exec(ok ? "COMMIT" : "ROLLBACK");
}

} // namespace baza::detail
