// Each filter of the register list alone and combined, on a small register with known answers.
#include "FiltryOkna.h"
#include "RejestrTestowy.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace vivurid;

namespace {

// The register holds two senders and three addressees. Four countable entries are kept as e1–e4,
// plus two entries that every list must hide.
class Filtry_ : public RejestrTestowy {
protected:
    void SetUp() override
    {
        RejestrTestowy::SetUp();
        n1 = osoba(baza::Tabela::Nadawca, "Biuro Bilans");
        n2 = osoba(baza::Tabela::Nadawca, "Kancelaria");
        // "KOWAL" is a surname of one addressee and part of another's street name.
        kowal = osoba(baza::Tabela::Adresat, "", QString::fromUtf8("Kowalczyk"), "ul. Polna",
                      QString::fromUtf8("ŁÓDŹ"));
        ulica = osoba(baza::Tabela::Adresat, "Firma Zet", "", "ul. Kowalska", "Kraków");
        apostrof = osoba(baza::Tabela::Adresat, "O'Brien Sp. z o.o.", "", "ul. Ogrodowa", "Gdańsk");
        const auto dzien = [](int d, int h = 12, int m = 0, int s = 0) {
            return QDateTime(QDate(2024, 1, d), QTime(h, m, s));
        };
        // e1 at 00:00:00 on the 1st and e3 at 23:59:59 on the 31st test both ends of a January
        // range. e4 at midnight on 1 February lies just past it.
        e1 = wpis(kowal, n1, dzien(1, 0, 0, 0), "Przelew");
        e2 = wpis(ulica, n1, dzien(15), kPrzesylkaPolecona);
        e3 = wpis(apostrof, n2, dzien(31, 23, 59, 59), "Przelew", "zwrot kowalskiego");
        e4 = wpis(kowal, n2, QDateTime(QDate(2024, 2, 1), QTime(0, 0)), kPrzesylkaPolecona);
        // Entries whose addressee or sender no longer exists (or never did).
        const qint64 usuniety = osoba(baza::Tabela::Adresat, "Usunięty");
        wpis(usuniety, n1, dzien(10));
        baza::usunRekord(db(), baza::Tabela::Adresat, usuniety);
        wpis(kowal, 999, dzien(11));
    }

    qint64 n1, n2, kowal, ulica, apostrof, e1, e2, e3, e4;
};

TEST_F(Filtry_, EachFilterAloneAndCombined)
{
    struct Przypadek {
        const char* nazwa;
        std::function<Filtry()> filtry;
        std::function<QList<qint64>()> oczekiwane;
    };
    // Each case gets a new Filtry built from the defaults, changed only by its own lambda.
    const auto f = [](auto zmien) {
        return [zmien] {
            Filtry x;
            zmien(x);
            return x;
        };
    };
    const auto okres = [](int dOd, int dDo) {
        return Okres{QDate(2024, 1, dOd), QDate(2024, 1, dDo)};
    };
    const Przypadek przypadki[] = {
        {"none: existing addressee and sender only, newest first", f([](Filtry&) {}),
         [&] {
             // Both orphan entries are left out even with no filter. The order is by date, newest
             // first.
             return QList<qint64>{e4, e3, e2, e1};
         }},
        {"sender", f([&](Filtry& x) { x.nadawca = n1; }),
         [&] {
             return QList<qint64>{e2, e1};
         }},
        {"addressee", f([&](Filtry& x) { x.adresat = kowal; }),
         [&] {
             // Kowal's entry with the missing sender 999 stays hidden.
             return QList<qint64>{e4, e1};
         }},
        {"kind", f([&](Filtry& x) { x.rodzaj = kPrzesylkaPolecona; }),
         [&] {
             return QList<qint64>{e4, e2};
         }},
        {"date range: both end days, whole", f([&](Filtry& x) { x.okres = okres(1, 31); }),
         [&] {
             // Both end days count in full: the midnight of the 1st and the last second of the
             // 31st are inside.
             return QList<qint64>{e3, e2, e1};
         }},
        {"date range of one day", f([&](Filtry& x) { x.okres = okres(31, 31); }),
         [&] { return QList<qint64>{e3}; }},
        {"'from' after 'to': the one day of 'from'", f([&](Filtry& x) { x.okres = okres(15, 2); }),
         [&] { return QList<qint64>{e2}; }},
        {"phrase in name", f([](Filtry& x) { x.fraza = "KOWAL", x.zakres = ZakresFrazy::Nazwa; }),
         [&] {
             // The name scope matches the surname Kowalczyk but not the street ul. Kowalska.
             return QList<qint64>{e4, e1};
         }},
        {"phrase in address",
         f([](Filtry& x) { x.fraza = "KOWAL", x.zakres = ZakresFrazy::Adres; }),
         [&] { return QList<qint64>{e2}; }},
        {"phrase everywhere, notes included", f([](Filtry& x) { x.fraza = "KOWAL"; }),
         [&] {
             // e3 matches only through its lower-case notes, so the phrase search ignores case.
             return QList<qint64>{e4, e3, e2, e1};
         }},
        {"Polish letters in another case",
         f([](Filtry& x) { x.fraza = QString::fromUtf8("łódź"), x.zakres = ZakresFrazy::Adres; }),
         [&] {
             // The lower-case "łódź" finds the upper-case city "ŁÓDŹ".
             return QList<qint64>{e4, e1};
         }},
        {"an apostrophe is text", f([](Filtry& x) { x.fraza = "O'BRIEN"; }),
         [&] { return QList<qint64>{e3}; }},
        {"an injection attempt finds nothing", f([](Filtry& x) { x.fraza = "%' OR 1=1 --"; }),
         [] { return QList<qint64>{}; }},
        {"combined: sender, kind and range",
         f([&](Filtry& x) { x.nadawca = n2, x.rodzaj = "Przelew", x.okres = okres(1, 31); }),
         [&] { return QList<qint64>{e3}; }},
        {"combined: addressee and phrase",
         f([&](Filtry& x) { x.adresat = kowal, x.fraza = "POLNA"; }),
         [&] {
             return QList<qint64>{e4, e1};
         }},
    };
    // Each case is checked three ways: the ids, the model's row count, and the separate count
    // statement.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const Filtry x = p.filtry();
        EXPECT_EQ(numery(x), p.oczekiwane());
        ModelPrzesylek m(db());
        EXPECT_EQ(m.wczytaj(x), p.oczekiwane().size());
        // The count of a register larger than a page is a statement of its own.
        const baza::Zapytanie z = liczbaPrzesylek(db(), x);
        QSqlQuery q(db());
        ASSERT_TRUE(q.prepare(z.sql));
        for (const QVariant& v : z.wartosci)
            q.addBindValue(v);
        ASSERT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
        EXPECT_EQ(q.value(0).toLongLong(), p.oczekiwane().size());
    }
}

TEST_F(Filtry_, WindowStateGivesTheFilters)
{
    StanOkna s;
    // The id is read from after 140 characters of the line: "00000007" gives 7.
    s.liniaNadawcy = QString(140, ' ') + "00000007";
    s.liniaAdresata = QString(140, ' ') + "00000042";
    s.rodzaj = "Przelew";
    s.okres = {QDate(2024, 3, 9), QDate(2024, 3, 1)};
    s.fraza = "X";
    // With every switch off, none of sender, addressee, kind or period is set.
    EXPECT_FALSE(filtryOkna(s).nadawca || filtryOkna(s).adresat || filtryOkna(s).rodzaj ||
                 filtryOkna(s).okres);
    s.przelaczniki = {true, true, true, true};
    const Filtry f = filtryOkna(s);
    EXPECT_EQ(f.nadawca, 7);
    EXPECT_EQ(f.adresat, 42);
    EXPECT_EQ(f.rodzaj, "Przelew");
    // A period whose start lies after its end is kept as a single day. March 9 to March 1 ends on
    // March 9.
    EXPECT_EQ(f.okres->do_, QDate(2024, 3, 9));
    EXPECT_EQ(f.fraza, "X");
}

TEST_F(Filtry_, KindsAreThePostalItemAndTheFormsOnceSorted)
{
    // The empty kind is dropped and the duplicate kept once. Ć sorts before P, so the order is not
    // by code point.
    EXPECT_EQ(listaRodzajow({"Przelew", "", QString::fromUtf8("Ćwiczenie"), "Przelew",
                             kPrzesylkaPolecona, "Zus"}),
              (QStringList{QString::fromUtf8("Ćwiczenie"), "Przelew", kPrzesylkaPolecona, "Zus"}));
}

TEST_F(Filtry_, AFailedQueryShowsError3AndAnEmptyList)
{
    // With the register table gone, loading fails: wczytaj returns no value, no rows are shown,
    // and the last message starts with "Błąd 3 : ".
    QSqlQuery(db()).exec("DROP TABLE vederov");
    ModelPrzesylek m(db());
    EXPECT_FALSE(m.wczytaj({}).has_value());
    EXPECT_EQ(m.rowCount(), 0);
    ASSERT_FALSE(msg.teksty().isEmpty());
    EXPECT_TRUE(msg.teksty().back().startsWith(QString::fromUtf8("Błąd 3 : ")));
}

} // namespace
