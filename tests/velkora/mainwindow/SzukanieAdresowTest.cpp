// Sender and addressee search on real tables: the searched columns, case, apostrophes,
// withdrawn groups and the order of the rows.
#include "mainwindow/SzukanieAdresow.h"

#include "BazaTestowa.h"
#include "baza/TabeleAdresowe.h"

using namespace velkora;
using baza::Tabela;

namespace {

// Fixture for the search tests, built on BazaTestowa, which supplies db(), rekord() and msg. Its
// two helpers let each test compare rows by id.
class Szukanie : public BazaTestowa {
protected:
    // Dereferences the result of dodajRekord without checking it, so each test relies on every
    // insert succeeding. Returns the new row's id.
    qint64 dodaj(Tabela t, core::RekordAdresowy r) { return *baza::dodajRekord(db(), t, r); }
    // Keeps the ids in the order szukaj returned them, so comparing these lists also checks the
    // order of the rows.
    QList<qint64> id(const QList<WynikSzukania>& w)
    {
        QList<qint64> wynik;
        for (const WynikSzukania& x : w)
            wynik << x.ID;
        return wynik;
    }
};

// For each text column, inserts a record that holds the pattern only in that column, into both
// tables. The record must be found exactly when kolumnySzukane lists that column, and that list
// must be these eight names in this order.
TEST_F(Szukanie, ExactlyTheEightColumnsAreSearched)
{
    const QStringList szukane = kolumnySzukane();
    for (int i = 0; i < core::RekordAdresowy::kolumnyTekstowe().size(); ++i) {
        const QString kolumna = core::RekordAdresowy::kolumnyTekstowe()[i];
        core::RekordAdresowy r;
        // The pattern sits in the middle of the value, with text on both sides, so a match needs a
        // contains search rather than a prefix or whole-value comparison.
        r.tekst(i) = "xx WZOREK yy";
        for (Tabela t : {Tabela::Nadawca, Tabela::Adresat}) {
            // Empties the table on every pass, so the expected count of 1 or 0 can only come from
            // this column's record.
            QSqlQuery(db()).exec(QString("DELETE FROM %1").arg(baza::nazwaTabeli(t)));
            const qint64 grupa =
                *baza::dodajGrupe(db(), "Grupa " + kolumna + QString::number(int(t)));
            // Addressees get a current group, because the withdrawn-group test shows that
            // addressees without a group are never found. Senders keep group 0.
            r.Grupa = t == Tabela::Adresat ? grupa : 0;
            dodaj(t, r);
            const baza::Zapytanie z =
                t == Tabela::Nadawca ? zapytanieNadawcow(db(), "WZOREK") : zapytanieAdresatow(db(), "WZOREK");
            EXPECT_EQ(szukaj(db(), z).size(), szukane.contains(kolumna) ? 1 : 0)
                << kolumna.toStdString() << " in " << baza::nazwaTabeli(t).toStdString();
        }
    }
    EXPECT_EQ(szukane, (QStringList{"Imie", "Nazwisko", "Firma", "Ulica", "Miasto", "Bank",
                                    "Rachunek", "Inne"}));
}

// Only the lowercase and uppercase records with Polish letters may match, for a pattern in any
// case. "Pracownia Lecka" must stay out, so Ł and Ę are not reduced to L and E.
TEST_F(Szukanie, PolishLettersMatchInEitherCase)
{
    const qint64 male = dodaj(Tabela::Nadawca, rekord(QString::fromUtf8("pracownia łęcka")));
    const qint64 duze = dodaj(Tabela::Nadawca, rekord(QString::fromUtf8("PRACOWNIA ŁĘCKA")));
    dodaj(Tabela::Nadawca, rekord("Pracownia Lecka"));
    for (const char* wzorzec : {"ŁĘCKA", "łęcka", "Łęcka"})
        EXPECT_EQ(id(szukaj(db(), zapytanieNadawcow(db(), QString::fromUtf8(wzorzec)))),
                  (QList<qint64>{male, duze}))
            << wzorzec;
}

// The apostrophe must be matched literally: "OBrien" must not match O'BRIEN. A pattern that looks
// like SQL is treated as plain text, finds nothing and leaves no message in msg.
TEST_F(Szukanie, ApostropheIsSearchedForLikeAnyCharacter)
{
    const qint64 obrien = dodaj(Tabela::Nadawca, rekord("O'Brien Consulting"));
    dodaj(Tabela::Nadawca, rekord("OBrien"));
    EXPECT_EQ(id(szukaj(db(), zapytanieNadawcow(db(), "O'BRIEN"))), QList<qint64>{obrien});
    EXPECT_TRUE(szukaj(db(), zapytanieNadawcow(db(), "'; DROP TABLE nadawca; --")).isEmpty());
    EXPECT_TRUE(msg.wszystkie().isEmpty());
}

// With an empty pattern, the record whose only value is NIP, a column that is not searched, is
// left out. The record with a Firma value is found.
TEST_F(Szukanie, EmptyPatternFindsRecordsWithAnySearchedValue)
{
    const qint64 zFirma = dodaj(Tabela::Nadawca, rekord("Firma"));
    core::RekordAdresowy tylkoNip;
    tylkoNip.NIP = "123";
    dodaj(Tabela::Nadawca, tylkoNip);
    EXPECT_EQ(id(szukaj(db(), zapytanieNadawcow(db(), ""))), QList<qint64>{zFirma});
}

// Inserts four addressees: one in a current group, one in another current group, one in a
// withdrawn group and one without a group.
TEST_F(Szukanie, WithdrawnGroupsAreNeverFoundAndScopeLimitsToTheGroup)
{
    const qint64 biezaca = *baza::dodajGrupe(db(), "Klienci");
    const qint64 inna = *baza::dodajGrupe(db(), QString::fromUtf8("Urzędy"));
    const qint64 wycofana = *baza::dodajGrupe(db(), "Stara");
    // Marks "Stara" as withdrawn before its member is added.
    ASSERT_TRUE(baza::ustawAktualny(db(), wycofana, false));
    const qint64 a1 = dodaj(Tabela::Adresat, rekord("Kowalski", biezaca));
    const qint64 a2 = dodaj(Tabela::Adresat, rekord("Kowalski-Nowak", inna));
    dodaj(Tabela::Adresat, rekord("Kowalski stary", wycofana));
    dodaj(Tabela::Adresat, rekord("Kowalski bez grupy", 0));

    // Searching without a scope returns only a1 and a2. The withdrawn group's member and the
    // member without a group are both skipped.
    const QList<WynikSzukania> wszedzie = szukaj(db(), zapytanieAdresatow(db(), "KOWAL"));
    EXPECT_EQ(id(wszedzie), (QList<qint64>{a1, a2}));
    EXPECT_EQ(wszedzie[1].Nazwa_grupy, QString::fromUtf8("Urzędy"));
    // Naming a group as the scope keeps only that group's members.
    EXPECT_EQ(id(szukaj(db(), zapytanieAdresatow(db(), "KOWAL", QString::fromUtf8("Urzędy")))),
              QList<qint64>{a2});
    // Scoping to the withdrawn group finds nothing, even though one of its members matches the
    // pattern.
    EXPECT_TRUE(szukaj(db(), zapytanieAdresatow(db(), "KOWAL", QStringLiteral("Stara"))).isEmpty());
}

TEST_F(Szukanie, RowsComeInPolishOrderOfTheChosenColumn)
{
    const qint64 g = *baza::dodajGrupe(db(), "Klienci");
    // Builds an addressee in group g: Firma and town go through rekord, then Nazwisko is set on
    // the record.
    const auto adresat = [&](const char* firma, const char* nazwisko, const char* miasto) {
        core::RekordAdresowy r = rekord(QString::fromUtf8(firma), g, QString::fromUtf8(miasto));
        r.Nazwisko = QString::fromUtf8(nazwisko);
        return dodaj(Tabela::Adresat, r);
    };
    // Inserts the records out of order, so the order of the results cannot come from the order of
    // insertion.
    const qint64 zebra = adresat("Zebra", "", "Lublin");
    const qint64 lodz2 = adresat("Beta", "Zalewski", "Łódź");
    const qint64 lodz1 = adresat("Beta", "Adamski", "Łódź");
    const qint64 alfa = adresat("Alfa", "", "Mielec");
    const qint64 zaba = adresat("Żaba", "", "Lublin");

    // The default order is Firma, then Nazwisko: Alfa, Beta Adamski, Beta Zalewski, Zebra, Żaba. Ż
    // sorts after Z in Polish order.
    EXPECT_EQ(id(szukaj(db(), zapytanieAdresatow(db(), ""))),
              (QList<qint64>{alfa, lodz1, lodz2, zebra, zaba}))
        << "by Adresat: Firma Nazwisko Imie";
    // Sorted by Miasto: Lublin comes first (Zebra, then Żaba by Firma), then Łódź (Adamski, then
    // Zalewski), then Mielec. Ł sorts between L and M.
    EXPECT_EQ(id(szukaj(db(), zapytanieAdresatow(db(), ""), KolumnaWyniku::Miasto)),
              (QList<qint64>{zebra, zaba, lodz1, lodz2, alfa}))
        << "by town, then Firma and Nazwisko";
}

} // namespace
