/*
 * Runs PostgreSQL's own pg_dump and pg_restore against a configured server to write and read back
 * one dump file of chosen tables. Each public function first opens a private Qt SQL session, asks
 * the server its version and picks the newest installed client tool whose major version is not
 * below it. A dump goes to a temporary file that is renamed over the target only after pg_dump
 * exits cleanly. A restore keeps its session open throughout: it holds an advisory lock against
 * other stations, records sequence positions, runs pg_restore in one transaction, and then puts
 * the counters back.
 */
#include "KopiaSerwera.h"

#include "Serwer.h"
#include "Wypelnianie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>
#include <filesystem>

namespace baza {
namespace {

QString natywna(const QString& sciezka)
{
    return QDir::toNativeSeparators(sciezka);
}

// Takes the text before the first dot as the major version, so "16.4" gives 16 and "9.6" gives 9;
// text with no leading number gives 0.
int glowna(const QString& wersja)
{
    return wersja.section('.', 0, 0).toInt();
}

// Debian's postgresql-client puts each major version's tools in /usr/lib/postgresql/N/bin (the
// wrapper in /usr/bin picks one by local clusters, not by the server asked): the newest serves
// every older server.
QString sciezkaNarzedzia(const QString& nazwa)
{
    QDir lib(QStringLiteral("/usr/lib/postgresql"));
    QStringList wersje = lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Sorts numerically and newest first, so directories "9.6", "15" and "16" are tried as 16, 15,
    // 9.6; a plain string sort would put "9.6" first.
    std::sort(wersje.begin(), wersje.end(),
              [](const QString& a, const QString& b) { return a.toDouble() > b.toDouble(); });
    for (const QString& w : wersje) {
        const QString p = lib.filePath(w + "/bin/" + nazwa);
        if (QFileInfo(p).isExecutable())
            return p;
    }
    // Falls back to a search of PATH when no versioned directory holds an executable of that name.
    return QStandardPaths::findExecutable(nazwa);
}

struct Wynik {
    bool ok = false;
    QString wyjscie, bledy;
};

// Runs the program to completion with no time limit; ok is set only for a normal exit with code 0,
// and a start failure leaves output empty and puts Qt's error text in bledy.
Wynik uruchom(const QString& program, const QStringList& argumenty,
              const QProcessEnvironment& srodowisko = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(srodowisko);
    p.start(program, argumenty);
    Wynik w;
    // waitForFinished(-1) waits without a timeout, so a long dump or restore is never cut off
    // here.
    if (!p.waitForStarted() || !p.waitForFinished(-1)) {
        w.bledy = p.errorString();
        return w;
    }
    w.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    w.wyjscie = QString::fromLocal8Bit(p.readAllStandardOutput());
    w.bledy = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    return w;
}

// "pg_dump (PostgreSQL) 15.8 (Debian 15.8-1)" -> "15.8".
QString wersjaNarzedzia(const QString& program)
{
    const Wynik w = uruchom(program, {QStringLiteral("--version")});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\\)\\s+(\\d+(\\.\\d+)?)")).match(w.wyjscie);
    return m.hasMatch() ? m.captured(1) : QString();
}

// A connection of its own to the server, closed and removed with the object.
class Sesja {
public:
    // A fresh UUID as the connection name keeps this session apart from every other named
    // connection in Qt's registry, including other live Sesja objects.
    explicit Sesja(const Serwer& s) : nazwa_(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nazwa_);
        db.setConnectOptions(s.opcjeSterownika);
        // On failure the object still exists; callers must check blad() before any query, because
        // later queries run on an unopened connection.
        if (!db.open())
            blad_ = detail::tekstBrakuSerwera(s.polaczenie, db.lastError());
    }
    ~Sesja()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(nazwa_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(nazwa_);
    }
    Sesja(const Sesja&) = delete;
    Sesja& operator=(const Sesja&) = delete;

    const QString& blad() const { return blad_; }
    QSqlDatabase db() const { return QSqlDatabase::database(nazwa_, false); }

    // The first row of a statement, its values bound; nullopt after a failure (in *blad).
    std::optional<QVariantList> wiersz(const QString& sql, const QVariantList& wartosci,
                                       QString* blad)
    {
        QSqlQuery q(db());
        q.prepare(sql);
        for (const QVariant& w : wartosci)
            q.addBindValue(w);
        if (!q.exec()) {
            if (blad)
                *blad = detail::tekstBleduSerwera(q.lastError().databaseText());
            return std::nullopt;
        }
        // A statement that succeeds but returns no row yields an empty list, which callers treat
        // like a failure through isEmpty().
        QVariantList w;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                w << q.value(i);
        return w;
    }

private:
    QString nazwa_, blad_;
};

// The tool of that name fit for the server the session is on; empty after a failure (in *blad).
QString narzedzieDla(Sesja& sesja, const QString& nazwa, QString* blad)
{
    // The server is asked first, so a broken connection is reported before any time is spent
    // looking for the tool.
    const auto serwer =
        sesja.wiersz(QStringLiteral("SELECT current_setting('server_version')"), {}, blad);
    if (!serwer || serwer->isEmpty())
        return {};
    const QString program = sciezkaNarzedzia(nazwa);
    // An empty version means the tool was not found or its --version output did not parse; both
    // give the missing-package message.
    const QString wersja = program.isEmpty() ? QString() : wersjaNarzedzia(program);
    if (wersja.isEmpty()) {
        *blad = QString::fromUtf8("Brak programu %1 (pakiet postgresql-client), którym "
                                  "wykonuje się kopie bazy danych na serwerze.")
                    .arg(nazwa);
        return {};
    }
    // "16.4 (Debian 16.4-1)": the number only.
    const QString wersjaSerwera = serwer->front().toString().section(' ', 0, 0);
    if (const auto stare = narzedzieZaStare(nazwa, wersja, wersjaSerwera)) {
        *blad = *stare;
        return {};
    }
    return program;
}

// libpq reads the connection string itself; it holds no password (the setting refuses one).
QString argumentBazy(const Serwer& s)
{
    // The connection string goes in as the dbname argument, which libpq parses as full connection
    // parameters.
    return QStringLiteral("--dbname=") + s.polaczenie;
}

// Builds the environment for pg_restore: the inherited PGOPTIONS are kept and a lock_timeout is
// appended, e.g. "-c search_path=x" with czekajMs 0 becomes "-c search_path=x -c lock_timeout=1".
QProcessEnvironment srodowiskoNarzedzia(int czekajMs)
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // A session outside the suite holding a table makes the restore fail rather than hang.
    const QString opcje = e.value(QStringLiteral("PGOPTIONS"));
    e.insert(QStringLiteral("PGOPTIONS"),
             (opcje.isEmpty() ? QString() : opcje + ' ') +
                 QStringLiteral("-c lock_timeout=%1").arg(std::max(czekajMs, 1)));
    return e;
}

} // namespace

// Compares major versions only, e.g. tool 15.8 and server 16.4 give 15 < 16 and a message asking
// for version 16; tool 16.2 against server 16.4 passes.
std::optional<QString> narzedzieZaStare(const QString& narzedzie, const QString& wersjaNarzedzia,
                                        const QString& wersjaSerwera)
{
    // The first arg call fills %1 to %3 and the second fills %4 with the server's major version.
    if (glowna(wersjaNarzedzia) >= glowna(wersjaSerwera))
        return std::nullopt;
    return QString::fromUtf8("Program %1 jest w wersji %2, starszej niż serwer bazy danych "
                             "(wersja %3), i nie może wykonać kopii. Zainstaluj pakiet "
                             "postgresql-client w wersji co najmniej %4.")
        .arg(narzedzie, wersjaNarzedzia, wersjaSerwera)
        .arg(glowna(wersjaSerwera));
}

bool zrzucSerwer(const Serwer& s, const QList<Tabela>& tabele, const QString& plik, int czekajMs,
                 QString* blad)
{
    QString b;
    const auto odmowa = [&](const QString& powod) {
        if (blad)
            *blad = powod;
        return false;
    };
    QString program;
    {
        // The session lives only in this block, so its connection is closed before pg_dump starts.
        Sesja sesja(s);
        if (!sesja.blad().isEmpty())
            return odmowa(sesja.blad());
        program = narzedzieDla(sesja, QStringLiteral("pg_dump"), &b);
    }
    if (program.isEmpty())
        return odmowa(b);
    const QString tymczasowy = plik + QStringLiteral(".nowy~");
    // Removes any leftover from an earlier killed run so that pg_dump never writes over stale
    // contents.
    QFile::remove(tymczasowy);
    QStringList a = {QStringLiteral("--format=custom"), QStringLiteral("--no-password"),
                     QStringLiteral("--lock-wait-timeout=%1").arg(std::max(czekajMs, 1)),
                     QStringLiteral("--file=") + tymczasowy, argumentBazy(s)};
    // Each table becomes its own --table switch; an empty list passes none, and pg_dump then dumps
    // the whole database.
    for (Tabela t : tabele)
        a << QStringLiteral("--table=") + nazwaTabeli(t);
    const Wynik w = uruchom(program, a);
    if (!w.ok) {
        QFile::remove(tymczasowy);
        return odmowa(QString::fromUtf8("Program pg_dump nie wykonał kopii bazy danych z serwera "
                                        "„%1”:\n%2")
                          .arg(s.polaczenie, w.bledy));
    }
    std::error_code e;
    // std::filesystem::rename replaces an existing target file, which QFile::rename would refuse,
    // so an older dump at plik is swapped out in one step.
    std::filesystem::rename(QFile::encodeName(tymczasowy).constData(),
                            QFile::encodeName(plik).constData(), e);
    if (e) {
        QFile::remove(tymczasowy);
        return odmowa(QString::fromUtf8("Nie można zapisać pliku %1: %2")
                          .arg(natywna(plik), QString::fromLocal8Bit(e.message().c_str())));
    }
    return true;
}

bool odtworzSerwer(const Serwer& s, const QString& plik, int czekajMs, QString* blad)
{
    QString b;
    const auto odmowa = [&](const QString& powod) {
        if (blad)
            *blad = QString::fromUtf8("Bazy nie zostały odtworzone: ") + powod;
        return false;
    };
    // The session stays open until the function returns, so the advisory lock taken below lasts
    // through the whole restore and is released by PostgreSQL when the connection closes on any
    // early return.
    Sesja sesja(s);
    if (!sesja.blad().isEmpty())
        return odmowa(sesja.blad());
    const QString program = narzedzieDla(sesja, QStringLiteral("pg_restore"), &b);
    if (program.isEmpty())
        return odmowa(b);

    // A non-blocking exclusive try: it returns false at once while any other session holds the
    // key, shared or exclusive.
    const auto zajeta =
        sesja.wiersz(QStringLiteral("SELECT pg_try_advisory_lock(?)"), {detail::kKluczUzycia}, &b);
    if (!zajeta || zajeta->isEmpty())
        return odmowa(b);
    // For example a key 0x0000000500000007 shows in pg_locks as classid 5 and objid 7, with
    // objsubid 1 marking a single bigint key.
    if (!zajeta->front().toBool()) {
        // A bigint advisory key shows as its high half in classid, its low half in objid.
        const auto kto = sesja.wiersz(
            QStringLiteral("SELECT string_agg(DISTINCT CASE WHEN a.application_name = '' THEN "
                           "'nieznany program (' || coalesce(host(a.client_addr), 'lokalnie') || "
                           "')' ELSE a.application_name END, ', ') FROM pg_locks l JOIN "
                           "pg_stat_activity a ON a.pid = l.pid WHERE l.locktype = 'advisory' AND "
                           "l.granted AND l.classid = ? AND l.objid = ? AND l.objsubid = 1 AND "
                           "l.pid <> pg_backend_pid()"),
            {qint64(detail::kKluczUzycia >> 32), qint64(detail::kKluczUzycia & 0xFFFFFFFF)}, &b);
        if (!kto)
            return odmowa(b);
        const QString nazwy = kto->isEmpty() ? QString() : kto->front().toString();
        return odmowa(QString::fromUtf8("z bazy danych na serwerze „%1” korzystają inne "
                                        "stanowiska: %2. Zamknij na nich programy i spróbuj "
                                        "ponownie.")
                          .arg(s.polaczenie, nazwy.isEmpty() ? QStringLiteral("?") : nazwy));
    }

    // The numbers given before the restore are never given again.
    QList<std::pair<Tabela, qint64>> liczniki;
    // A sequence that is missing or never used reads as 0 through the coalesce; any failed read
    // aborts before pg_restore has touched anything.
    for (Tabela t : tabeleZLicznikiem()) {
        const auto w = sesja.wiersz(
            QStringLiteral("SELECT coalesce((SELECT last_value FROM pg_sequences WHERE "
                           "schemaname = current_schema() AND sequencename = ?), 0)"),
            {nazwaTabeli(t) + QStringLiteral("_id_seq")}, &b);
        if (!w || w->isEmpty())
            return odmowa(b);
        liczniki << std::pair{t, w->front().toLongLong()};
    }

    // With --single-transaction and --exit-on-error, any error rolls the whole restore back;
    // --clean with --if-exists drops each object before recreating it without failing on absent
    // ones.
    const Wynik w = uruchom(program,
                            {QStringLiteral("--single-transaction"), QStringLiteral("--clean"),
                             QStringLiteral("--if-exists"), QStringLiteral("--exit-on-error"),
                             QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"),
                             QStringLiteral("--no-password"), argumentBazy(s), plik},
                            srodowiskoNarzedzia(czekajMs));
    if (!w.ok)
        return odmowa(QString::fromUtf8("program pg_restore nie odtworzył kopii %1; baza danych "
                                        "na serwerze pozostała bez zmian.\n%2")
                          .arg(natywna(plik), w.bledy));
    // The counters are set through the same session after pg_restore has committed, so a failure
    // here leaves restored data in place, as the message says.
    QSqlDatabase db = sesja.db();
    for (const auto& [t, ostatni] : liczniki)
        if (!detail::ustawSekwencje(db, t, ostatni)) {
            if (blad)
                *blad = QString::fromUtf8("Kopia została odtworzona, ale nie udało się ustawić "
                                          "licznika tabeli %1.")
                            .arg(nazwaTabeli(t));
            return false;
        }
    poWypelnieniu(db, wszystkieTabele());
    // Released explicitly on success; the result is not inspected because the restore is already
    // complete.
    sesja.wiersz(QStringLiteral("SELECT pg_advisory_unlock(?)"), {detail::kKluczUzycia}, nullptr);
    return true;
}

} // namespace baza
