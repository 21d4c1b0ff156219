#include "baza/KatalogEtykiet.h"
#include "BazaTestowa.h"
#include "baza/Schemat.h"
#include "baza/TabeleAdresowe.h"
#include "baza/Zapytania.h"

#include <QFileInfo>
#include <QSqlRecord>

namespace {

using baza::Tabela;

const QStringList kAdresowe = {"ID",           "Grupa",   "Stanowisko",  "Imie",       "Nazwisko",
                               "Firma",        "NIP",     "Ulica",       "Nr_posesji", "Nr_lokalu",
                               "Kod_pocztowy", "Miasto",  "Wojewodztwo", "Panstwo",    "Bank",
                               "Rachunek",     "Telefon", "Inne",        "Visible"};

QStringList kolumny(QSqlDatabase db, const QString& tabela)
{
    QStringList k;
    QSqlQuery q(db);
    q.exec(QString("SELECT name FROM %1.pragma_table_info('%1') ORDER BY cid").arg(tabela));
    while (q.next())
        k << q.value(0).toString();
    return k;
}

using Schemat = BazaTestowa;

TEST_F(Schemat, EveryTableHasItsOwnFileWithItsColumns)
{
    const struct {
        Tabela tabela;
        const char* plik;
        QStringList kolumny;
    } przypadki[] = {
        {Tabela::Nadawca, "Bazy/nadawca.db", kAdresowe},
        {Tabela::Adresat, "Bazy/adresat.db", kAdresowe},
        {Tabela::Grupy, "Bazy/grupy.db", {"ID", "Nazwa_grupy", "Aktualny"}},
        {Tabela::Vederov,
         "Bazy/vederov.db",
         {"ID", "ID_adresat", "ID_nadawca", "Data", "Zdarzenie", "Kwota", "Uwagi"}},
        {Tabela::Druki,
         "Bazy/druki.db",
         {"ID", "Blankiet", "Typ", "Obrazek", "Opcja_1", "Opcja_2", "Opcja_3", "Opcja_4", "Opcja_5",
          "Opcja_6", "Opcja_7", "Opcja_8", "Opcja_9", "Opcja_10"}},
        {Tabela::Parametr,
         "Bazy/parametr.db",
         {"ID", "ID_Profil", "ID_Druk", "Left", "Top", "Width", "Height", "Visible"}},
        {Tabela::Profil, "Bazy/profil.db", {"ID", "Profil"}},
        {Tabela::Etykiety,
         "Bazy/etykiety.db",
         {"ID", "Nazwa", "Szerokosc", "Wysokosc", "Ilosc_etykiet", "Ilosc_kolumn", "Gorny_margines",
          "Lewy_margines_1", "Lewy_margines_2"}},
    };
    for (const auto& p : przypadki) {
        const QString nazwa = baza::nazwaTabeli(p.tabela);
        EXPECT_EQ(baza::plikTabeli(p.tabela), p.plik);
        EXPECT_TRUE(QFileInfo(katalog.sciezka(p.plik)).size() > 0) << p.plik;
        EXPECT_EQ(kolumny(db(), nazwa), p.kolumny) << p.plik;
        // Unqualified names reach the attached file; only the label sheets start filled.
        const int wiersze =
            p.tabela == Tabela::Etykiety ? int(baza::katalogEtykiet().size()) : 0;
        EXPECT_EQ(wartosc("SELECT count(*) FROM " + nazwa), wiersze) << p.plik;
    }
    EXPECT_TRUE(msg.wszystkie().isEmpty()) << msg.teksty().join('\n').toStdString();
}

TEST_F(Schemat, TablesSurviveReopeningAndJoinAcrossFiles)
{
    const auto grupa = baza::dodajGrupe(db(), "KLIENCI");
    ASSERT_TRUE(grupa);
    ASSERT_TRUE(baza::dodajRekord(db(), Tabela::Adresat, rekord("Firma A", *grupa)));
    polaczenie.zamknij();
    ASSERT_TRUE(polaczenie.otworz({Tabela::Adresat, Tabela::Grupy}));
    EXPECT_EQ(wartosc("SELECT g.Nazwa_grupy FROM adresat a JOIN grupy g ON g.ID = a.Grupa"),
              "KLIENCI");
}

TEST(SchematKatalogu, FillerRunsOnceInTheCreatingTransaction)
{
    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    QList<Tabela> wywolania;
    bool udaj = false;
    baza::ustawWypelnianieKatalogu([&](QSqlDatabase& db, Tabela t) {
        wywolania << t;
        if (t == Tabela::Profil)
            QSqlQuery(db).exec("INSERT INTO profil (Profil) VALUES ('Domyślny')");
        return udaj;
    });
    {
        // A filler that fails leaves the table uncreated, so the next start tries again.
        baza::Polaczenie p("pierwszy");
        EXPECT_FALSE(p.otworz({Tabela::Profil}));
        EXPECT_FALSE(QSqlQuery(p.db()).exec("SELECT * FROM profil"));
    }
    udaj = true;
    wywolania.clear();
    {
        baza::Polaczenie p("drugi");
        ASSERT_TRUE(p.otworz());
        EXPECT_EQ(wywolania, (QList<Tabela>{Tabela::Druki, Tabela::Parametr, Tabela::Profil}));
        EXPECT_FALSE(p.daneZmienione());
    }
    wywolania.clear();
    {
        baza::Polaczenie p("trzeci");
        ASSERT_TRUE(p.otworz());
        EXPECT_TRUE(wywolania.isEmpty());
        QSqlQuery q(p.db());
        ASSERT_TRUE(q.exec("SELECT Profil FROM profil") && q.next());
        EXPECT_EQ(q.value(0).toString(), QString::fromUtf8("Domyślny"));
        EXPECT_FALSE(q.next());
    }
    baza::ustawWypelnianieKatalogu(nullptr);
}

using ZmianaDanych = BazaTestowa;

TEST_F(ZmianaDanych, RaisedByEveryWriteAndOnlyByWrites)
{
    ASSERT_TRUE(baza::dodajRekord(db(), Tabela::Adresat, rekord("A")));
    ASSERT_TRUE(baza::dodajRekord(db(), Tabela::Adresat, rekord("B")));
    const struct {
        const char* sql;
        bool zmienia;
    } przypadki[] = {
        {"SELECT * FROM adresat", false},
        {"UPDATE adresat SET Firma = 'C' WHERE ID = 999", false},
        {"UPDATE adresat SET Firma = 'C' WHERE ID = 1", true},
        {"INSERT INTO grupy (Nazwa_grupy) VALUES ('X')", true},
        {"DELETE FROM adresat WHERE ID = 1", true},
        // Deleting every row skips SQLite's update hook; it must still count.
        {"DELETE FROM adresat", true},
    };
    for (const auto& p : przypadki) {
        polaczenie.zerujZmianeDanych();
        ASSERT_TRUE(baza::wykonajZapis(db(), p.sql)) << p.sql;
        EXPECT_EQ(polaczenie.daneZmienione(), p.zmienia) << p.sql;
    }
}

TEST(ZmianaDanychNaStarcie, FalseAfterCreatingEveryTable)
{
    KatalogTestowy katalog;
    baza::Polaczenie p("start");
    ASSERT_TRUE(p.otworz());
    EXPECT_FALSE(p.daneZmienione());
}

using WielkieLitery = BazaTestowa;

TEST_F(WielkieLitery, UpperKnowsPolishLetters)
{
    const struct {
        const char* wejscie;
        const char* wynik;
    } przypadki[] = {
        {"łódź", "ŁÓDŹ"},
        {"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {"ĄĆĘŁŃÓŚŹŻ", "ĄĆĘŁŃÓŚŹŻ"},
        {"abc xyz 123", "ABC XYZ 123"},
        {"", ""},
    };
    for (const auto& p : przypadki) {
        QSqlQuery q(db());
        ASSERT_TRUE(baza::OtworzZapytanie(q, "SELECT upper(?)", {QString::fromUtf8(p.wejscie)}));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QString::fromUtf8(p.wynik));
    }
    EXPECT_TRUE(wartosc("SELECT upper(NULL) IS NULL").toBool());
}

using Transakcje = BazaTestowa;

TEST_F(Transakcje, RolledBackUnlessCommittedAndNestedOnesJoinTheOuter)
{
    {
        baza::Transakcja t(db());
        ASSERT_TRUE(t.rozpoczeta());
        ASSERT_TRUE(baza::dodajGrupe(db(), "PIERWSZA")); // joins t
        ASSERT_TRUE(baza::dodajGrupe(db(), "DRUGA"));
    } // no commit
    EXPECT_EQ(wartosc("SELECT count(*) FROM grupy"), 0);
    {
        baza::Transakcja t(db());
        ASSERT_TRUE(baza::dodajGrupe(db(), "PIERWSZA"));
        ASSERT_TRUE(baza::dodajGrupe(db(), "DRUGA"));
        EXPECT_TRUE(t.zatwierdz());
    }
    EXPECT_EQ(wartosc("SELECT count(*) FROM grupy"), 2);
}

using DrugiProgram = BazaTestowa;

TEST_F(DrugiProgram, WriteLockHeldTooLongGivesClearErrorAndWritesNothing)
{
    ASSERT_TRUE(baza::dodajRekord(db(), Tabela::Adresat, rekord("Przed")));
    baza::Polaczenie inny("inny program");
    ASSERT_TRUE(inny.otworz({Tabela::Adresat}));
    polaczenie.ustawLimitOczekiwania(50);

    QSqlQuery blokada(inny.db());
    ASSERT_TRUE(blokada.exec("BEGIN IMMEDIATE"));
    ASSERT_TRUE(blokada.exec("UPDATE adresat SET Miasto = 'Kraków'"));

    EXPECT_FALSE(baza::dodajRekord(db(), Tabela::Adresat, rekord("W trakcie")));
    EXPECT_FALSE(baza::zapiszRekord(db(), Tabela::Adresat, rekord("Zmiana")));
    ASSERT_EQ(msg.teksty().size(), 2);
    for (const QString& t : msg.teksty()) {
        EXPECT_TRUE(t.startsWith(baza::kTekstBazaZajeta)) << t.toStdString();
        EXPECT_TRUE(t.contains(katalog.sciezka("Bazy/adresat.db"))) << t.toStdString();
    }
    // Reading goes on while the other program writes.
    EXPECT_EQ(wartosc("SELECT Firma FROM adresat"), "Przed");

    ASSERT_TRUE(blokada.exec("ROLLBACK"));
    EXPECT_EQ(wartosc("SELECT count(*) FROM adresat"), 1);
    EXPECT_TRUE(baza::dodajRekord(db(), Tabela::Adresat, rekord("Po")));
    EXPECT_EQ(wartosc("SELECT count(*) FROM adresat"), 2);
}

} // namespace

namespace {

using Liczniki = BazaTestowa;

TEST_F(Liczniki, RaisedCounterIsKeptAndNeverLowered)
{
    for (Tabela t : {Tabela::Adresat, Tabela::Grupy, Tabela::Vederov}) {
        const QString n = baza::nazwaTabeli(t);
        const auto dodaj = [&] {
            return wartosc(QString("INSERT INTO %1 DEFAULT VALUES RETURNING ID").arg(n)).toLongLong();
        };
        ASSERT_TRUE(baza::podniesLicznik(db(), t, 100)) << n.toStdString();
        EXPECT_EQ(dodaj(), 101) << n.toStdString();
        ASSERT_TRUE(baza::podniesLicznik(db(), t, 50));
        EXPECT_EQ(dodaj(), 102) << n.toStdString();
        // Deleted numbers stay given.
        ASSERT_TRUE(baza::wykonajZapis(db(), "DELETE FROM " + n));
        ASSERT_TRUE(baza::podniesLicznik(db(), t, 0));
        EXPECT_EQ(dodaj(), 103) << n.toStdString();
    }
    EXPECT_TRUE(msg.wszystkie().isEmpty()) << msg.teksty().join('\n').toStdString();
}

} // namespace
