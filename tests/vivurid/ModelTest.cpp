// The grid's model reads pages along the entry numbers: any row, in any order of reading,
// is the row of the whole list, and only the pages needed are read.
#include "RejestrTestowy.h"
#include "SerwerTestowy.h"

#include <QSqlQuery>

using namespace vivurid;

namespace {

class Model : public RejestrTestowy {
protected:
    void SetUp() override
    {
        RejestrTestowy::SetUp();
        const qint64 n = osoba(baza::Tabela::Nadawca, "Nadawca");
        const qint64 a = osoba(baza::Tabela::Adresat, "Adresat A");
        const qint64 b = osoba(baza::Tabela::Adresat, "Adresat B");
        baza::Transakcja t(db());
        // 1 050 entries; every third one is of another kind, every seventh has no addressee.
        for (int i = 0; i < 1050; ++i)
            wpis(i % 7 == 0 ? 99999 : (i % 2 ? a : b), n,
                 QDateTime(QDate(2024, 1, 1).addDays(i / 10), QTime(9, 0)),
                 i % 3 ? QStringLiteral("Przelew") : kPrzesylkaPolecona);
        ASSERT_TRUE(t.zatwierdz());
    }
};

TEST_F(Model, AnyRowInAnyOrderIsTheRowOfTheWholeList)
{
    for (const Filtry& f : {Filtry{}, Filtry{.rodzaj = kPrzesylkaPolecona}}) {
        const QList<qint64> calosc = numery(f);
        ModelPrzesylek m(db());
        ASSERT_EQ(m.wczytaj(f), calosc.size());
        const int ostatni = int(calosc.size()) - 1;
        // First screen, the end, back up from the end, a jump into the middle and both ways
        // from there.
        const int kolejnosc[] = {0,   5,  ostatni, ostatni - 120, ostatni - 250, 450, 349,
                                 551, 99, 100,     101,           199,           200};
        for (int w : kolejnosc) {
            if (w > ostatni)
                continue;
            SCOPED_TRACE(w);
            ASSERT_NE(m.przesylka(w), nullptr) << msg.teksty().join("|").toStdString();
            EXPECT_EQ(m.przesylka(w)->ID_1, calosc[w]);
        }
        EXPECT_EQ(m.przesylka(ostatni + 1), nullptr);
    }
}

TEST_F(Model, TheFirstScreenAndTheEndReadOnePageEach)
{
    ModelPrzesylek m(db());
    // Before the count the list is its first page.
    ASSERT_TRUE(m.otworz({}));
    EXPECT_EQ(m.rowCount(), ModelPrzesylek::kStrona);
    EXPECT_EQ(m.policz(), 900);
    EXPECT_EQ(m.rowCount(), 900);
    EXPECT_EQ(m.odczytyStron(), 1);
    m.przesylka(30);
    EXPECT_EQ(m.odczytyStron(), 1);
    m.przesylka(m.rowCount() - 1);
    EXPECT_EQ(m.odczytyStron(), 2);
    // Scrolling from the end upwards reads the neighbours, page by page.
    m.przesylka(m.rowCount() - 1 - ModelPrzesylek::kStrona);
    EXPECT_EQ(m.odczytyStron(), 3);
}

TEST_F(Model, GridShowsTitlesAndDatesAsYearMonthDay)
{
    ModelPrzesylek m(db());
    ASSERT_TRUE(m.wczytaj({}));
    QStringList tytuly;
    for (int k = 0; k < m.columnCount(); ++k)
        tytuly << m.headerData(k, Qt::Horizontal).toString();
    EXPECT_EQ(tytuly, (QStringList{"Indeks", "Data", QString::fromUtf8("Firma/Nazwisko, imię"),
                                   QString::fromUtf8("Typ przesyłki"), "Kwota", "Uwagi"}));
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), "2024.04.14");
    EXPECT_EQ(m.data(m.index(0, 2)).toString(), "Adresat A");
}

// The server ended Vivurid's session (a restart, an administrator): the search says the connection
// broke, in Polish, and the next search opens it again.
TEST_F(Model, SearchAfterALostConnectionSaysSoAndTheNextOneReconnects)
{
    if (!serwerTestowy())
        GTEST_SKIP() << "only against the test server";
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec("SELECT pg_backend_pid()") && q.next());
    const qint64 pid = q.value(0).toLongLong();
    q.finish();
    ASSERT_TRUE(BazaNaSerwerze::wykonajNaSerwerze(
        QString("SELECT pg_terminate_backend(%1)").arg(pid)));

    ModelPrzesylek m(db());
    EXPECT_EQ(m.wczytaj({}), std::nullopt);
    ASSERT_EQ(msg.wszystkie().size(), 1);
    EXPECT_TRUE(msg.teksty().first().startsWith(
        QString::fromUtf8("Błąd 3 : Połączenie z serwerem bazy danych zostało przerwane")))
        << msg.teksty().first().toStdString();
    EXPECT_FALSE(msg.teksty().first().contains("()"));
    EXPECT_EQ(m.wczytaj({}), 900);
    EXPECT_EQ(msg.wszystkie().size(), 1);
}

} // namespace
