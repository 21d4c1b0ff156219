/*
 * Tests the query helpers. OtworzZapytanie must report the engine's own error words, SQLite's as
 * they are or the server's after a Polish prefix, and leave the query closed. warunekZawiera and
 * warunekFrazy return a WHERE fragment and append its bound values to the list passed in, matching
 * Polish letters of either case and never wildcards. The ZapytaniaAdresowe fixture checks the
 * ready statements over groups, addressees and senders, including numbers that no longer exist and
 * withdrawn groups.
 */
#include "baza/Zapytania.h"

#include "BazaTestowa.h"
#include "baza/TabeleAdresowe.h"

#include <QRegularExpression>
#include <QSqlRecord>

namespace {

using baza::Tabela;

using Zapytania = BazaTestowa;

TEST_F(Zapytania, FailedStatementShowsEngineErrorAndLeavesQueryClosed)
{
    // The engine's own words: the SQLite library's, the server's (after the suite's sentence).
    const struct {
        const char* sql;
        const char* blad;
        const char* bladSerwera;
    } przypadki[] = {
        {"SELECT * FROM brak_tabeli", "no such table: brak_tabeli",
         "relation \"brak_tabeli\" does not exist"},
        {"SELECT Brak FROM adresat", "no such column: Brak", "column \"brak\" does not exist"},
        {"SELEKT * FROM adresat", "near \"SELEKT\": syntax error",
         "syntax error at or near \"SELEKT\""},
        {"INSERT INTO profil (ID, Profil) VALUES (1, 'A'), (2, 'A')",
         "UNIQUE constraint failed: profil.Profil",
         "duplicate key value violates unique constraint \"profil_profil\""},
    };
    // Which wording to expect depends on whether serwerTestowy gives a server.
    const bool serwer = serwerTestowy().has_value();
    for (const auto& p : przypadki) {
        msg.wyczysc();
        QSqlQuery q(db());
        // The query is first opened successfully, so the failed statement must close a query that
        // was active.
        ASSERT_TRUE(baza::OtworzZapytanie(q, "SELECT * FROM adresat"));
        EXPECT_FALSE(baza::OtworzZapytanie(q, p.sql)) << p.sql;
        EXPECT_FALSE(q.isActive()) << p.sql;
        if (serwer) {
            ASSERT_EQ(msg.teksty().size(), 1) << p.sql;
            EXPECT_TRUE(msg.teksty()[0].startsWith("Błąd serwera bazy danych: ERROR:  " +
                                                   QString::fromUtf8(p.bladSerwera)))
                << msg.teksty()[0].toStdString();
            // The driver's SQLSTATE in parentheses is no clerk's business.
            EXPECT_FALSE(msg.teksty()[0].contains(QRegularExpression("\\([0-9A-Z]{5}\\)$")))
                << msg.teksty()[0].toStdString();
        } else {
            EXPECT_EQ(msg.teksty(), QStringList{p.blad}) << p.sql;
        }
        EXPECT_EQ(msg.wszystkie().value(0).rodzaj, Komunikat::Rodzaj::Blad);
    }
    // The failing two-row insert kept neither row in profil.
    EXPECT_EQ(wartosc("SELECT count(*) FROM profil"), 0);
}

TEST_F(Zapytania, ApostropheAndPolishLettersStoredFoundAndReadBack)
{
    core::RekordAdresowy r = rekord("O'Brien Łódź", 0, QString::fromUtf8("Łódź"));
    r.Nazwisko = "D'Artagnan";
    r.Inne = "50% \"rabatu\"; DROP TABLE adresat; --";
    const auto id = baza::dodajRekord(db(), Tabela::Adresat, r);
    ASSERT_TRUE(id);
    ASSERT_TRUE(baza::dodajRekord(db(), Tabela::Adresat, rekord("Inna firma")));

    for (const char* wzorzec :
         {"o'brien", "O'BRIEN ŁÓDŹ", "brien łó", "'ARTA", "50%", "\"rabatu\""}) {
        QVariantList wartosci;
        const QString warunek = baza::warunekZawiera(db(), {"Firma", "Nazwisko", "Inne"},
                                                     QString::fromUtf8(wzorzec), wartosci);
        QSqlQuery q(db());
        ASSERT_TRUE(baza::OtworzZapytanie(q, "SELECT ID FROM adresat WHERE " + warunek, wartosci));
        ASSERT_TRUE(q.next()) << wzorzec;
        EXPECT_EQ(q.value(0).toLongLong(), *id) << wzorzec;
        EXPECT_FALSE(q.next()) << wzorzec;
    }
    r.ID = *id;
    // The record reads back unchanged, so the quotes and the DROP TABLE text were stored as plain
    // text.
    EXPECT_EQ(baza::wczytajRekord(db(), Tabela::Adresat, *id), r);
    EXPECT_TRUE(msg.wszystkie().isEmpty());
}

TEST_F(Zapytania, ContainsIgnoresCaseOfPolishLettersBothWays)
{
    const struct {
        const char* zapisane;
        const char* wzorzec;
        bool znaleziony;
    } przypadki[] = {
        {"ŁÓDŹ", "łódź", true},
        {"łódź", "ŁÓDŹ", true},
        {"Zakład Usług Źródło", "usług źr", true},
        {"ŻÓŁW", "żółw", true},
        {"Gdańsk", "GDANSK", false}, // letters with and without the mark stay different
        {"Kraków", "%", false},      // no wildcards: only the character itself
        {"Kraków", "k_aków", false},
    };
    for (const auto& p : przypadki) {
        // The table is emptied for each case, so the count can only be 0 or 1.
        ASSERT_TRUE(QSqlQuery(db()).exec("DELETE FROM adresat"));
        ASSERT_TRUE(
            baza::dodajRekord(db(), Tabela::Adresat, rekord("", 0, QString::fromUtf8(p.zapisane))));
        QVariantList wartosci;
        const QString warunek =
            baza::warunekZawiera(db(), {"Miasto"}, QString::fromUtf8(p.wzorzec), wartosci);
        QSqlQuery q(db());
        ASSERT_TRUE(
            baza::OtworzZapytanie(q, "SELECT count(*) FROM adresat WHERE " + warunek, wartosci));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), p.znaleziony ? 1 : 0) << p.zapisane << " / " << p.wzorzec;
    }
}

TEST_F(Zapytania, ContainsFunctionMatchesAnyTextLetterByLetter)
{
    const struct {
        const char* wzorzec;
        const char* teksty[2];
        bool znaleziony;
    } przypadki[] = {
        {"AAB", {"xaaab", ""}, true},               // a partial match restarts one letter on
        {"źródło", {"", "Drukarnia ŹRÓDŁO"}, true}, // second text, at its very end
        {"ŁÓDŹ", {"łódź", ""}, true},
        {"Kraków", {"Krak", "ów"}, false},  // never across two texts
        {"Kraków ", {"Kraków", ""}, false}, // longer than the text
        {"😀 a", {"Uśmiech 😀 A", ""}, true}, // four-byte characters
        {"", {"", ""}, false},              // empty texts never match
        {"", {"", "x"}, true},
    };
    for (const auto& p : przypadki) {
        // The list already holds the values for the two placeholders in the SELECT, so the values
        // warunekFrazy appends must come after them, in placeholder order.
        QVariantList wartosci = {QString::fromUtf8(p.teksty[0]), QString::fromUtf8(p.teksty[1])};
        const QString gdzie =
            baza::warunekFrazy(db(), {"t1", "t2"}, QString::fromUtf8(p.wzorzec), wartosci);
        QSqlQuery q(db());
        ASSERT_TRUE(baza::OtworzZapytanie(
            q, "SELECT count(*) FROM (SELECT CAST(? AS TEXT) AS t1, CAST(? AS TEXT) AS t2) x WHERE " + gdzie,
            wartosci));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), p.znaleziony ? 1 : 0) << p.wzorzec;
    }
}

TEST_F(Zapytania, EmptyPatternFindsRowsWithAValueInASearchedColumn)
{
    core::RekordAdresowy pusty;
    // This record has a value only in NIP, which is not searched, so an empty pattern must not
    // find it.
    pusty.NIP = "123"; // not searched
    ASSERT_TRUE(baza::dodajRekord(db(), Tabela::Nadawca, pusty));
    ASSERT_TRUE(baza::dodajRekord(db(), Tabela::Nadawca, rekord("Firma")));
    QVariantList wartosci;
    for (const auto warunek : {baza::warunekZawiera, baza::warunekFrazy}) {
        QVariantList wartosci;
        const QString gdzie = warunek(db(), {"Imie", "Firma"}, "", wartosci);
        QSqlQuery q(db());
        // For both functions, an empty pattern keeps only rows with a value in Imie or Firma.
        ASSERT_TRUE(baza::OtworzZapytanie(q, "SELECT Firma FROM nadawca WHERE " + gdzie, wartosci));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "Firma");
        EXPECT_FALSE(q.next());
    }
}

class ZapytaniaAdresowe : public BazaTestowa {
protected:
    void SetUp() override
    {
        BazaTestowa::SetUp();
        klienci = *baza::dodajGrupe(db(), "KLIENCI");
        urzedy = *baza::dodajGrupe(db(), QString::fromUtf8("URZĘDY"));
        // Three addressees go into KLIENCI and one into URZĘDY, so order and filtering show in the
        // results.
        for (const auto& r : {rekord("Zeta", klienci, "Opole"), rekord("Alfa", urzedy, "Kielce"),
                              rekord("Beta", klienci, "Radom"), rekord("Alfa", klienci, "Bytom")})
            baza::dodajRekord(db(), Tabela::Adresat, r);
        baza::dodajRekord(db(), Tabela::Nadawca, rekord("Nadawca 1"));
        baza::dodajRekord(db(), Tabela::Nadawca, rekord("Nadawca 2"));
    }

    QStringList kolumna(const baza::Zapytanie& z, const char* nazwa)
    {
        QStringList w;
        QSqlQuery q(db());
        // A statement that fails to open gives an empty list.
        if (baza::OtworzZapytanie(q, z))
            while (q.next())
                w << q.record().value(nazwa).toString();
        return w;
    }

    qint64 klienci = 0, urzedy = 0;
};

TEST_F(ZapytaniaAdresowe, StatementsOfTheAddressTables)
{
    EXPECT_EQ(kolumna(baza::wszyscyNadawcy(), "Firma"), (QStringList{"Nadawca 1", "Nadawca 2"}));
    EXPECT_EQ(kolumna(baza::adresaciGrupy(klienci), "Firma"),
              (QStringList{"Zeta", "Beta", "Alfa"}));
    EXPECT_EQ(kolumna(baza::adresaciGrupyWgNazwy("KLIENCI"), "Firma"),
              (QStringList{"Alfa", "Beta", "Zeta"}));
    EXPECT_EQ(kolumna(baza::adresaciGrupyWgNazwy("KLIENCI"), "ID_1"),
              QStringList(3, QString::number(klienci)));
    EXPECT_EQ(kolumna(baza::grupaWgNazwy(QString::fromUtf8("URZĘDY")), "ID"),
              QStringList{QString::number(urzedy)});
    // Number 2 is the second addressee inserted, Alfa in URZĘDY.
    EXPECT_EQ(kolumna(baza::rekordWgNumeru(Tabela::Adresat, 2), "Firma"), QStringList{"Alfa"});
    EXPECT_EQ(kolumna(baza::rekordWgNumeru(Tabela::Grupy, urzedy), "Nazwa_grupy"),
              QStringList{QString::fromUtf8("URZĘDY")});
    EXPECT_TRUE(msg.wszystkie().isEmpty());
}

TEST_F(ZapytaniaAdresowe, NumberThatNoLongerExistsGivesNoRowAndNoMessage)
{
    ASSERT_TRUE(baza::usunRekord(db(), Tabela::Adresat, 2));
    QSqlQuery q(db());
    // The statement for a deleted number opens without error and gives no row. Reading gives
    // nullopt, and saving and deleting return false, all without a message.
    EXPECT_TRUE(baza::OtworzZapytanie(q, baza::rekordWgNumeru(Tabela::Adresat, 2)));
    EXPECT_FALSE(q.next());
    EXPECT_EQ(baza::wczytajRekord(db(), Tabela::Adresat, 2), std::nullopt);
    EXPECT_FALSE(baza::zapiszRekord(db(), Tabela::Adresat, [] {
        core::RekordAdresowy r;
        r.ID = 2;
        return r;
    }()));
    EXPECT_FALSE(baza::usunRekord(db(), Tabela::Adresat, 2));
    EXPECT_TRUE(msg.wszystkie().isEmpty());
}

TEST_F(ZapytaniaAdresowe, WithdrawnGroupIsLeftOutOfTheCurrentGroups)
{
    ASSERT_TRUE(baza::ustawAktualny(db(), klienci, false));
    auto nazwy = [](const QList<core::RekordGrupy>& g) {
        QStringList n;
        for (const auto& r : g)
            n << r.Nazwa_grupy + (r.Aktualny ? "" : " (wycofana)");
        return n;
    };
    // By default wczytajGrupy leaves out the withdrawn group; passing false lists it too.
    EXPECT_EQ(nazwy(baza::wczytajGrupy(db())), QStringList{QString::fromUtf8("URZĘDY")});
    EXPECT_EQ(nazwy(baza::wczytajGrupy(db(), false)),
              (QStringList{"KLIENCI (wycofana)", QString::fromUtf8("URZĘDY")}));
    // Its addressees stay in the table.
    EXPECT_EQ(kolumna(baza::adresaciGrupy(klienci), "Firma").size(), 3);
    ASSERT_TRUE(baza::ustawAktualny(db(), klienci, true));
    EXPECT_EQ(baza::wczytajGrupy(db()).size(), 2);
}

} // namespace
