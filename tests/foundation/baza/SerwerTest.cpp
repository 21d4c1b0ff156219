// The server engine: the data directory's setting, and what opening a server database checks and
// makes. The cases that need the test server skip on the SQLite run of this binary.
#include "BazaTestowa.h"
#include "baza/Przesylki.h"
#include "baza/Schemat.h"
#include "baza/SzukanieAdresow.h"
#include "baza/UstawienieSerwera.h"
#include "baza/WierszeUtf8.h"
#include "core/KatalogDanych.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>

namespace {

using baza::Tabela;

TEST(UstawienieSerwera, ConnectionStringsAcceptedOrRefusedWithTheReason)
{
    const struct {
        const char* polaczenie;
        bool przyjete;
        const char* fragment; // of the refusal; when accepted, '|'-separated pairs of the driver's
                              // options, in libpq's order of its keywords
    } przypadki[] = {
        {"service=biuro", true, "service='biuro'|application_name='Velkora@k1'"},
        {"  host=serwer dbname=biuro sslmode=verify-full  ", true,
         "dbname='biuro'|host='serwer'|sslmode='verify-full'|application_name='Velkora@k1'"},
        {"host=serwer dbname='biuro główne' user=o\\'brien", true,
         "user='o\\'brien'|dbname='biuro główne'|host='serwer'|application_name='Velkora@k1'"},
        // The program's own name is what other workstations are shown.
        {"application_name=inny host=serwer", true, "host='serwer'|application_name='Velkora@k1'"},
        {"postgresql://kasia:tajne@serwer/biuro", false, "URI"},
        {"POSTGRES://serwer/biuro", false, "URI"},
        {"host=serwer password=tajne", false, "hasło (password=)"},
        {"host=serwer pasword=tajne", false, "błąd składni"},
        {"host='serwer", false, "błąd składni"},
        {"host=serwer dbname='a;b'", false, "średnik"},
        {"   ", false, "nie podano serwera"},
    };
    for (const auto& p : przypadki) {
        const auto wynik = baza::sprawdzSerwer(QString::fromUtf8(p.polaczenie), "Velkora@k1");
        const QString fragment = QString::fromUtf8(p.fragment);
        if (p.przyjete) {
            ASSERT_TRUE(std::holds_alternative<baza::Serwer>(wynik)) << p.polaczenie;
            const baza::Serwer& s = std::get<baza::Serwer>(wynik);
            EXPECT_EQ(s.polaczenie, QString::fromUtf8(p.polaczenie).trimmed());
            EXPECT_EQ(s.opcjeSterownika.toStdString(), fragment.split('|').join(' ').toStdString())
                << p.polaczenie;
            EXPECT_EQ(s.opcjeSterownika.count("application_name"), 1) << p.polaczenie;
        } else {
            ASSERT_TRUE(std::holds_alternative<QString>(wynik)) << p.polaczenie;
            EXPECT_TRUE(std::get<QString>(wynik).contains(fragment))
                << p.polaczenie << " -> " << std::get<QString>(wynik).toStdString();
        }
    }
}

TEST(UstawienieSerwera, ApplicationNameFitsTheServersLimit)
{
    EXPECT_LE(baza::nazwaAplikacji().toUtf8().size(), 63);
    EXPECT_TRUE(baza::nazwaAplikacji().startsWith("Velkora@"));
}

TEST(UstawienieSerwera, OneLineOfTheDataDirectoryOnlyWhenAccepted)
{
    KatalogTestowy katalog;
    // A server run's directory starts with its server named.
    QFile::remove(katalog.sciezka(baza::kPlikSerwera));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(baza::ustawienieSerwera()));

    ASSERT_TRUE(baza::zapiszUstawienieSerwera("service=biuro"));
    auto u = baza::ustawienieSerwera();
    ASSERT_TRUE(std::holds_alternative<baza::Serwer>(u));
    EXPECT_EQ(std::get<baza::Serwer>(u).polaczenie, "service=biuro");

    // A refused string leaves the setting as it was.
    QString blad;
    EXPECT_FALSE(baza::zapiszUstawienieSerwera("service=biuro password=x", &blad));
    EXPECT_TRUE(blad.contains("password="));
    u = baza::ustawienieSerwera();
    ASSERT_TRUE(std::holds_alternative<baza::Serwer>(u));
    EXPECT_EQ(std::get<baza::Serwer>(u).polaczenie, "service=biuro");

    // Nor is a string the Windows-1250 file could not hold.
    EXPECT_FALSE(
        baza::zapiszUstawienieSerwera(QString::fromUtf8("service=biuro dbname=пошта"), &blad));
    EXPECT_TRUE(blad.contains("Windows-1250")) << blad.toStdString();
    u = baza::ustawienieSerwera();
    ASSERT_TRUE(std::holds_alternative<baza::Serwer>(u));
    EXPECT_EQ(std::get<baza::Serwer>(u).polaczenie, "service=biuro");

    // One written by hand with a password is refused when read, naming the file.
    QFile f(katalog.sciezka(baza::kPlikSerwera));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("host=serwer password=tajne\r\n");
    f.close();
    u = baza::ustawienieSerwera();
    ASSERT_TRUE(std::holds_alternative<QString>(u));
    EXPECT_TRUE(std::get<QString>(u).contains("serwer.txt"));

    ASSERT_TRUE(baza::zapiszUstawienieSerwera(""));
    EXPECT_FALSE(QFile::exists(katalog.sciezka(baza::kPlikSerwera)));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(baza::ustawienieSerwera()));
}

// On both runs: libpq fails to reach a socket folder that does not exist.
TEST(NaSerwerze, UnreachableServerIsNamedWithTheReasonAndNothingOpens)
{
    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    ASSERT_TRUE(baza::zapiszUstawienieSerwera("host=/nie-ma-takiego-folderu dbname=biuro"));
    baza::Polaczenie p("test");
    EXPECT_FALSE(p.otworz());
    EXPECT_FALSE(p.otwarte());
    ASSERT_EQ(msg.wszystkie().size(), 1);
    const QString tekst = msg.teksty().first();
    EXPECT_TRUE(tekst.contains("Nie można połączyć się z serwerem bazy danych „host=/nie-ma-"
                               "takiego-folderu dbname=biuro”"))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("/nie-ma-takiego-folderu/.s.PGSQL")) << tekst.toStdString();
    // The SQLite files are not the fallback: nothing was made under Bazy/.
    EXPECT_TRUE(QDir(katalog.sciezka("Bazy")).isEmpty());
}

class NaSerwerzeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!serwerTestowy())
            GTEST_SKIP() << "only on the test server";
    }
};

using NaSerwerzeBaza = NaSerwerzeTest;

TEST_F(NaSerwerzeBaza, DatabaseThatLowerCasesPolishWronglyIsRefusedSayingWhy)
{
    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    BazaNaSerwerze c("LOCALE 'C' LOCALE_PROVIDER libc");
    ASSERT_TRUE(c.utworzona());
    ASSERT_TRUE(baza::zapiszUstawienieSerwera(c.polaczenie()));
    baza::Polaczenie p("test");
    EXPECT_FALSE(p.otworz());
    ASSERT_EQ(msg.wszystkie().size(), 1);
    const QString tekst = msg.teksty().first();
    EXPECT_TRUE(tekst.contains(c.polaczenie())) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("niezgodnie z językiem polskim")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("ŻÓŁĆ")) << tekst.toStdString();
}

class NaSerwerzeOtwarta : public NaSerwerzeTest {
protected:
    void SetUp() override
    {
        NaSerwerzeTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(bazaSerwera.utworzona());
        ASSERT_TRUE(baza::zapiszUstawienieSerwera(bazaSerwera.polaczenie()));
        ASSERT_TRUE(polaczenie.otworz()) << msg.teksty().join('\n').toStdString();
    }
    QVariant wartosc(const QString& sql, const QVariantList& w = {})
    {
        QSqlQuery q(polaczenie.db());
        q.prepare(sql);
        for (const QVariant& v : w)
            q.addBindValue(v);
        return q.exec() && q.next() ? q.value(0) : QVariant();
    }

    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    BazaNaSerwerze bazaSerwera;
    baza::Polaczenie polaczenie{"test"};
};

TEST_F(NaSerwerzeOtwarta, EveryTableOnceWithTheCatalogueAndSequencesPastItsNumbers)
{
    EXPECT_EQ(polaczenie.utworzone(), baza::wszystkieTabele());
    EXPECT_TRUE(QDir(katalog.sciezka("Bazy")).isEmpty());
    for (Tabela t : baza::wszystkieTabele()) {
        const QString n = baza::nazwaTabeli(t);
        const qint64 najwiekszy = wartosc("SELECT coalesce(max(ID), 0) FROM " + n).toLongLong();
        EXPECT_EQ(baza::katalogowa(t) || t == Tabela::Etykiety, najwiekszy > 0) << n.toStdString();
        // A row added without a number gets the next one, above the catalogue's own.
        const QVariant id = wartosc(QString("INSERT INTO %1 DEFAULT VALUES RETURNING ID").arg(n));
        EXPECT_EQ(id.toLongLong(), najwiekszy + 1) << n.toStdString();
    }
    // A second program on the same database finds the tables made.
    baza::Polaczenie drugi("drugi");
    ASSERT_TRUE(drugi.otworz());
    EXPECT_TRUE(drugi.utworzone().isEmpty());
    EXPECT_TRUE(msg.wszystkie().isEmpty()) << msg.teksty().join('\n').toStdString();
}

TEST_F(NaSerwerzeOtwarta, ProgramIsShownByNameAndHostAndHoldsTheSharedLock)
{
    EXPECT_EQ(wartosc("SELECT current_setting('application_name')").toString(),
              "Velkora@" + QSysInfo::machineHostName());
    EXPECT_EQ(wartosc("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND "
                      "mode = 'ShareLock' AND pid = pg_backend_pid()")
                  .toInt(),
              1);
}

TEST_F(NaSerwerzeOtwarta, TextColumnsSortAndLowerCaseInPolish)
{
    for (const char* firma : {"Żuraw", "Zenon", "łąka", "Lis", "Ćma", "Cis", "ŁÓDŹ"}) {
        core::RekordAdresowy r;
        r.Firma = QString::fromUtf8(firma);
        ASSERT_TRUE(baza::dodajRekord(polaczenie.db(), Tabela::Adresat, r));
    }
    QSqlQuery q(polaczenie.db());
    ASSERT_TRUE(q.exec("SELECT Firma FROM adresat ORDER BY Firma"));
    QStringList kolejnosc;
    while (q.next())
        kolejnosc << q.value(0).toString();
    EXPECT_EQ(kolejnosc, QStringList({"Cis", "Ćma", "Lis", "łąka", "ŁÓDŹ", "Zenon", "Żuraw"}));
    EXPECT_EQ(
        wartosc("SELECT count(*) FROM adresat WHERE lower(Firma) = lower(?)", {"łódź"}).toInt(), 1);
    EXPECT_TRUE(polaczenie.daneZmienione());
}

} // namespace

namespace {

core::RekordAdresowy adresat(const char* firma)
{
    core::RekordAdresowy r;
    r.Firma = QString::fromUtf8(firma);
    return r;
}

// The program's backend ended from another workstation's connection (as an administrator or a
// restarted server would end it), in the middle of one operation.
TEST_F(NaSerwerzeOtwarta, LostConnectionRollsTheOperationBackSaysSoAndTheNextOneReconnects)
{
    const qint64 pid = wartosc("SELECT pg_backend_pid()").toLongLong();
    baza::Polaczenie drugi("drugi");
    ASSERT_TRUE(drugi.otworz());
    const auto ile = [&] {
        QSqlQuery q(drugi.db());
        return q.exec("SELECT count(*) FROM adresat") && q.next() ? q.value(0).toInt() : -1;
    };
    {
        baza::Transakcja t(polaczenie.db());
        ASSERT_TRUE(t.rozpoczeta());
        ASSERT_TRUE(baza::dodajRekord(polaczenie.db(), Tabela::Adresat, adresat("Pierwsza")));
        QSqlQuery q(drugi.db());
        q.prepare("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE pid = ? AND "
                  "application_name = ?");
        q.addBindValue(pid);
        q.addBindValue(baza::nazwaAplikacji());
        ASSERT_TRUE(q.exec() && q.next() && q.value(0).toBool())
            << q.lastError().text().toStdString();
        EXPECT_FALSE(baza::dodajRekord(polaczenie.db(), Tabela::Adresat, adresat("Druga")));
        // The rest of the operation does not run on a new connection outside its transaction.
        EXPECT_FALSE(baza::dodajRekord(polaczenie.db(), Tabela::Adresat, adresat("Dalsza")));
        EXPECT_FALSE(t.zatwierdz());
    }
    ASSERT_EQ(msg.wszystkie().size(), 1) << msg.teksty().join('\n').toStdString();
    EXPECT_TRUE(
        msg.teksty().first().startsWith("Połączenie z serwerem bazy danych zostało przerwane"))
        << msg.teksty().first().toStdString();
    EXPECT_TRUE(msg.teksty().first().contains("serwer wycofał wszystkie jej zmiany"));
    EXPECT_EQ(ile(), 0);

    // The next operation works on a new backend that holds the suite's shared lock again.
    EXPECT_TRUE(baza::dodajRekord(polaczenie.db(), Tabela::Adresat, adresat("Trzecia")));
    EXPECT_EQ(ile(), 1);
    EXPECT_NE(wartosc("SELECT pg_backend_pid()").toLongLong(), pid);
    EXPECT_EQ(wartosc("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND "
                      "mode = 'ShareLock' AND pid = pg_backend_pid()")
                  .toInt(),
              1);
    EXPECT_EQ(msg.wszystkie().size(), 1) << msg.teksty().join('\n').toStdString();
}

} // namespace

namespace {

// A window's start: while the server cannot be reached the clerk is asked whether to try again;
// "Nie" ends the start with nothing open, "Tak" tries once more.
TEST(NaSerwerze, StartAsksToRetryAnUnreachableServerAndEndsOnNo)
{
    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    ASSERT_TRUE(baza::zapiszUstawienieSerwera("host=/nie-ma-takiego-folderu dbname=biuro"));
    msg.odpowiedz(core::Odpowiedz::Tak);
    msg.odpowiedz(core::Odpowiedz::Nie);
    EXPECT_FALSE(baza::polaczenieStartowe());
    ASSERT_EQ(msg.wszystkie().size(), 2) << msg.teksty().join('\n').toStdString();
    for (const Komunikat& k : msg.wszystkie()) {
        EXPECT_EQ(k.rodzaj, Komunikat::Rodzaj::Pytanie);
        EXPECT_TRUE(k.tekst.startsWith("Nie można połączyć się z serwerem bazy danych „host=/nie-"
                                       "ma-takiego-folderu dbname=biuro”"))
            << k.tekst.toStdString();
        EXPECT_TRUE(k.tekst.endsWith(baza::kPytanieOPonowienie));
    }
    EXPECT_TRUE(QDir(katalog.sciezka("Bazy")).isEmpty());

    // On the SQLite files there is nothing to reach.
    ASSERT_TRUE(baza::zapiszUstawienieSerwera(""));
    EXPECT_TRUE(baza::polaczenieStartowe());
    EXPECT_EQ(msg.wszystkie().size(), 2);
}

// The person who, asked, gets the server going (here: lets connections into the database).
class KtosUruchamiaSerwer final : public core::Komunikaty {
public:
    explicit KtosUruchamiaSerwer(QString baza) : baza_(std::move(baza))
    {
        poprzednie_ = core::ustawKomunikaty(this);
    }
    ~KtosUruchamiaSerwer() override { core::ustawKomunikaty(poprzednie_); }
    void informacja(const QString& t) override { inne << t; }
    void ostrzezenie(const QString& t) override { inne << t; }
    void blad(const QString& t) override { inne << t; }
    core::Odpowiedz pytanie(const QString& t, core::RodzajPytania, core::Odpowiedz) override
    {
        pytania << t;
        EXPECT_TRUE(BazaNaSerwerze::wykonajNaSerwerze(
            QString("ALTER DATABASE %1 ALLOW_CONNECTIONS true").arg(baza_)));
        return core::Odpowiedz::Tak;
    }
    QStringList pytania, inne;

private:
    QString baza_;
    core::Komunikaty* poprzednie_ = nullptr;
};

TEST_F(NaSerwerzeBaza, StartConnectsOnceTheServerIsBackAfterTheClerkSaysRetry)
{
    KatalogTestowy katalog;
    BazaNaSerwerze c;
    ASSERT_TRUE(c.utworzona());
    ASSERT_TRUE(baza::zapiszUstawienieSerwera(c.polaczenie()));
    ASSERT_TRUE(BazaNaSerwerze::wykonajNaSerwerze(
        QString("ALTER DATABASE %1 ALLOW_CONNECTIONS false").arg(c.nazwa())));
    KtosUruchamiaSerwer osoba(c.nazwa());
    EXPECT_TRUE(baza::polaczenieStartowe());
    ASSERT_EQ(osoba.pytania.size(), 1);
    EXPECT_TRUE(osoba.pytania.first().contains(c.polaczenie()));
    EXPECT_TRUE(osoba.inne.isEmpty()) << osoba.inne.join('\n').toStdString();
    // The check makes no table: the program's own connection learns which were missing.
    baza::Polaczenie p("test");
    ASSERT_TRUE(p.otworz());
    EXPECT_EQ(p.utworzone(), baza::wszystkieTabele());
}

} // namespace

namespace {

// The plan of a statement the programs run, as the server would carry it out.
QString plan(QSqlDatabase db, const baza::Zapytanie& z)
{
    // Through libpq's own parameters: the driver cannot prepare an EXPLAIN.
    QStringList wiersze;
    baza::czytajWierszeUtf8(db, {"EXPLAIN " + z.sql, z.wartosci}, [&](baza::WierszUtf8 w) {
        wiersze << QString::fromUtf8(w[0].data(), qsizetype(w[0].size()));
    });
    return wiersze.join('\n');
}

// Vivurid's phrase count in each scope and the address search can use the trigram indexes. On a
// few thousand rows the planner prefers reading the table (or its key) whole, so the plans are
// asked for with plain and index scans switched off: what is checked is that the indexes serve
// the conditions at all.
TEST_F(NaSerwerzeOtwarta, PhraseSearchesUseTheTrigramIndexes)
{
    ASSERT_TRUE(baza::wykonaj(polaczenie.db(),
                              "INSERT INTO adresat (Grupa, Firma, Miasto, Ulica) SELECT 1, "
                              "'Firma ' || i, 'Miasto ' || i, 'Ulica ' || i FROM "
                              "generate_series(1, ?) AS i",
                              {5000}));
    ASSERT_TRUE(baza::wykonaj(polaczenie.db(),
                              "INSERT INTO vederov (ID_adresat, ID_nadawca, Data, Uwagi) SELECT "
                              "i % 5000 + 1, 1, '2024-01-01 10:00:00', 'uwaga ' || i FROM "
                              "generate_series(1, ?) AS i",
                              {50000}));
    ASSERT_TRUE(baza::dodajRekord(polaczenie.db(), Tabela::Nadawca, adresat("Nadawca")));
    EXPECT_EQ(
        wartosc("SELECT count(*) FROM pg_indexes WHERE indexname LIKE 'adresat_fraza_%'").toInt(),
        16);
    EXPECT_EQ(
        wartosc("SELECT count(*) FROM pg_indexes WHERE indexname LIKE 'nadawca_fraza_%'").toInt(),
        16);
    ASSERT_TRUE(baza::wykonaj(polaczenie.db(), "ANALYZE"));
    ASSERT_TRUE(baza::wykonaj(polaczenie.db(), "SET enable_seqscan = off"));
    ASSERT_TRUE(baza::wykonaj(polaczenie.db(), "SET enable_indexscan = off"));
    for (baza::ZakresFrazy zakres :
         {baza::ZakresFrazy::Nazwa, baza::ZakresFrazy::Adres, baza::ZakresFrazy::Wszedzie}) {
        baza::Filtry f;
        f.fraza = QStringLiteral("ŁÓDŹ");
        f.zakres = zakres;
        const QString liczba = plan(polaczenie.db(), baza::liczbaPrzesylek(polaczenie.db(), f));
        EXPECT_TRUE(liczba.contains("Bitmap Index Scan on adresat_fraza_")) << liczba.toStdString();
    }
    const QString adresaci =
        plan(polaczenie.db(), baza::zapytanieAdresatow(polaczenie.db(), QStringLiteral("ŁÓDŹ")));
    EXPECT_TRUE(adresaci.contains("adresat_fraza_")) << adresaci.toStdString();
    const QString nadawcy =
        plan(polaczenie.db(), baza::zapytanieNadawcow(polaczenie.db(), QStringLiteral("ŁÓDŹ")));
    EXPECT_TRUE(nadawcy.contains("nadawca_fraza_")) << nadawcy.toStdString();
    EXPECT_TRUE(msg.wszystkie().isEmpty()) << msg.teksty().join('\n').toStdString();
}

// A database where the extension cannot be made (as for a role without the right to) works on
// without the indexes, and nothing is shown.
TEST_F(NaSerwerzeBaza, WithoutTheTrigramExtensionSearchesStillWorkAndNothingIsShown)
{
    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    BazaNaSerwerze c;
    ASSERT_TRUE(c.utworzona());
    {
        // A function of the extension's name already there: CREATE EXTENSION fails.
        QSqlDatabase admin = QSqlDatabase::addDatabase("QPSQL", "admin");
        admin.setConnectOptions(c.polaczenie());
        ASSERT_TRUE(admin.open()) << admin.lastError().text().toStdString();
        ASSERT_TRUE(QSqlQuery(admin).exec("CREATE FUNCTION similarity(text, text) RETURNS real "
                                          "LANGUAGE sql AS 'SELECT 0::real'"));
        admin.close();
    }
    QSqlDatabase::removeDatabase("admin");
    ASSERT_TRUE(baza::zapiszUstawienieSerwera(c.polaczenie()));
    baza::Polaczenie p("test");
    ASSERT_TRUE(p.otworz()) << msg.teksty().join('\n').toStdString();
    QSqlQuery q(p.db());
    ASSERT_TRUE(q.exec("SELECT count(*) FROM pg_indexes WHERE indexname LIKE '%fraza%'") &&
                q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    core::RekordAdresowy r;
    r.Firma = QStringLiteral("Łódzka Hurtownia");
    ASSERT_TRUE(baza::dodajRekord(p.db(), Tabela::Nadawca, r));
    ASSERT_TRUE(baza::OtworzZapytanie(q, baza::zapytanieNadawcow(p.db(), QStringLiteral("ŁÓDZ"))));
    EXPECT_TRUE(q.next());
    EXPECT_TRUE(msg.wszystkie().isEmpty()) << msg.teksty().join('\n').toStdString();
}

} // namespace
