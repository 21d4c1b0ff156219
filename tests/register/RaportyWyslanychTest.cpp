// The two sent-mail reports on a small register: entries of one party, newest first, with the
// other party's name and address; an entry whose other party was deleted is left out.
#include "register/RaportyWyslanych.h"

#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "baza/Baza.h"
#include "baza/Rejestr.h"
#include "baza/TabeleAdresowe.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using rejestr::RodzajRaportu;
using rejestr::WierszRaportu;

namespace {

// Every record shares the house number, postal code and group 1, so the report rows differ only in
// names, street and city.
core::RekordAdresowy rekord(const QString& imie, const QString& nazwisko, const QString& firma,
                            const QString& ulica, const QString& miasto)
{
    core::RekordAdresowy r;
    r.Imie = imie;
    r.Nazwisko = nazwisko;
    r.Firma = firma;
    r.Ulica = ulica;
    r.Nr_posesji = "5";
    r.Kod_pocztowy = "90-001";
    r.Miasto = miasto;
    r.Grupa = 1;
    return r;
}

// The hour defaults to 9, so two entries on the same day share one timestamp.
QDateTime chwila(int dzien, int godzina = 9)
{
    return {QDate(2024, 4, dzien), QTime(godzina, 0)};
}

class RaportyWyslanych : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(polaczenie.otworz());
        QSqlDatabase db = polaczenie.db();
        adresat = *baza::dodajRekord(db, baza::Tabela::Adresat,
                                     rekord("Anna", "Nowak", "", "Lipowa", u("Łódź")));
        inny = *baza::dodajRekord(db, baza::Tabela::Adresat,
                                  rekord("", "", "Inny", "Polna", "Kutno"));
        nadawca = *baza::dodajRekord(db, baza::Tabela::Nadawca,
                                     rekord("Jan", "Kowalski", "ABC", "Prosta", "Warszawa"));
        usuniety = *baza::dodajRekord(db, baza::Tabela::Nadawca,
                                      rekord("", "", "Stary", "Krzywa", "Radom"));
        wpis(adresat, nadawca, chwila(3), "przesyłka polecona", "", "R-00017 ZPO");
        wpis(adresat, nadawca, chwila(10), "Przelew", "12,50", "Faktura 1");
        // Written while the sender still exists; the delete at the end of SetUp leaves this entry
        // pointing at a missing sender.
        wpis(adresat, usuniety, chwila(12), "Przelew", "1,00", "od usuniętego");
        wpis(inny, nadawca, chwila(5), "Przelew", "7,00", "inny adresat");
        // Same timestamp as "Faktura 1" but inserted later; the expected order puts it first, so
        // ties go newest-inserted first.
        wpis(adresat, nadawca, chwila(10), "Przelew", "3,00", "ten sam dzień, później wpisany");
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM nadawca WHERE ID = %1").arg(usuniety)));
    }
    static QString u(const char* t) { return QString::fromUtf8(t); }
    void wpis(qint64 a, qint64 n, const QDateTime& d, const char* zdarzenie, const char* kwota,
              const char* uwagi)
    {
        ASSERT_TRUE(baza::dodajWpis(polaczenie.db(),
                                    {0, a, n, d, u(zdarzenie), u(kwota), u(uwagi)}));
    }
    // Reduces rows to their notes, so order can be compared in one line.
    static QStringList uwagi(const QList<WierszRaportu>& w)
    {
        QStringList l;
        for (const WierszRaportu& r : w)
            l << r.Uwagi;
        return l;
    }

    KatalogTestowy katalog;
    KomunikatySkrypt komunikaty;
    baza::Polaczenie polaczenie{"raporty"};
    // Ids stay 0 until SetUp stores the records.
    qint64 adresat = 0, inny = 0, nadawca = 0, usuniety = 0;
};

TEST_F(RaportyWyslanych, AddresseeReportShowsItsSendersNewestFirst)
{
    const auto w = rejestr::raportWyslanych(polaczenie.db(), RodzajRaportu::Adresat, adresat);
    // The entry of the deleted sender is not shown; equal dates keep the later entry first.
    EXPECT_EQ(uwagi(w), (QStringList{u("ten sam dzień, później wpisany"), "Faktura 1",
                                     "R-00017 ZPO"}));
    ASSERT_EQ(w.size(), 3);
    // Nazwa orders firm, surname, first name. Adres is the street and house number. Poczta is the
    // postal code and city.
    EXPECT_EQ(w[1].Nazwa, "ABC Kowalski Jan");
    EXPECT_EQ(w[1].Adres, "Prosta 5");
    EXPECT_EQ(w[1].Poczta, "90-001 Warszawa");
    EXPECT_EQ(w[1].Zdarzenie, "Przelew");
    EXPECT_EQ(w[1].Kwota, "12,50");
    EXPECT_EQ(w[1].Data, chwila(10));
    // The title orders the names differently from Nazwa: first name, then surname.
    EXPECT_EQ(*rejestr::tytulRaportu(polaczenie.db(), RodzajRaportu::Adresat, adresat),
              u("Wysłane do: Anna Nowak"));
}

TEST_F(RaportyWyslanych, SenderReportShowsItsAddressees)
{
    const auto w = rejestr::raportWyslanych(polaczenie.db(), RodzajRaportu::Nadawca, nadawca);
    // The day-5 entry for the other addressee falls between day 10 and day 3. The entry of the
    // deleted sender belongs to a different sender, so it does not appear here.
    EXPECT_EQ(uwagi(w), (QStringList{u("ten sam dzień, później wpisany"), "Faktura 1",
                                     "inny adresat", "R-00017 ZPO"}));
    ASSERT_EQ(w.size(), 4);
    EXPECT_EQ(w[0].Nazwa, "Nowak Anna"); // blanks of the empty firm trimmed
    EXPECT_EQ(w[0].Poczta, u("90-001 Łódź"));
    EXPECT_EQ(w[2].Nazwa, "Inny");
    EXPECT_EQ(*rejestr::tytulRaportu(polaczenie.db(), RodzajRaportu::Nadawca, nadawca),
              u("Wysłane przez: Jan Kowalski ABC"));
}

TEST_F(RaportyWyslanych, NoEntriesAndMissingRecords)
{
    // 9999 has no entries, so the list is empty. The deleted sender has no title, and neither case
    // shows a message.
    EXPECT_TRUE(rejestr::raportWyslanych(polaczenie.db(), RodzajRaportu::Adresat, 9999).isEmpty());
    EXPECT_FALSE(rejestr::tytulRaportu(polaczenie.db(), RodzajRaportu::Nadawca, usuniety));
    EXPECT_TRUE(komunikaty.teksty().isEmpty());
}

TEST_F(RaportyWyslanych, QueriesWalkTheRegistersIndexes)
{
    for (RodzajRaportu r : {RodzajRaportu::Adresat, RodzajRaportu::Nadawca}) {
        QSqlQuery q(polaczenie.db());
        // In SQLite's EXPLAIN QUERY PLAN output, column 3 is the detail text. The test requires
        // the party's index to be searched and no TEMP B-TREE, so the order must come from the
        // index without a separate sort step.
        ASSERT_TRUE(q.prepare("EXPLAIN QUERY PLAN " + rejestr::sqlRaportu(r)));
        q.addBindValue(1);
        ASSERT_TRUE(q.exec());
        QString plan;
        while (q.next())
            plan += q.value(3).toString() + '\n';
        EXPECT_TRUE(plan.contains(r == RodzajRaportu::Adresat ? "INDEX vederov_adresat"
                                                              : "INDEX vederov_nadawca"))
            << qPrintable(plan);
        EXPECT_FALSE(plan.contains("TEMP B-TREE")) << qPrintable(plan);
    }
}

} // namespace
