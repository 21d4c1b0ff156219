// The sender and addressee cards: value rules, the hidden ID row and what printing reads.
#include "mainwindow/KartyAdresowe.h"

#include <QTableWidget>
#include <gtest/gtest.h>

using namespace velkora;

namespace {

// The cases for czescLokalu: an empty flat number stays empty, and a purely numeric one gets a "/
// " prefix with its leading zeros dropped, so "05" and "5" both give "/ 5" and "0" gives "/ 0". A
// number that has a letter or a slash, such as "5a" or "12/3", is kept exactly as typed.
TEST(Karta, FlatNumberRule)
{
    const std::pair<const char*, const char*> przypadki[] = {
        {"", ""}, {"05", "/ 5"}, {"5", "/ 5"}, {"5a", "5a"}, {"12/3", "12/3"}, {"0", "/ 0"}};
    for (const auto& [lokal, wynik] : przypadki)
        EXPECT_EQ(czescLokalu(lokal), wynik) << lokal;
}

// Row 0 joins the title, first name and surname with spaces. Row 2 joins the street, the house
// number and the flat part, so "1" and "05" give "1 / 5". Row 3 joins the postal code and the
// town, and every later field fills a row of its own.
TEST(Karta, RowsOfAFullRecord)
{
    core::RekordAdresowy r;
    r.Stanowisko = "Dyrektor";
    r.Imie = "Anna";
    r.Nazwisko = QString::fromUtf8("Gołębiowska");
    r.Firma = "Stowarzyszenie";
    r.Ulica = QString::fromUtf8("pl. Wolności");
    r.Nr_posesji = "1";
    r.Nr_lokalu = "05";
    r.Kod_pocztowy = "57-300";
    r.Miasto = QString::fromUtf8("Kłodzko");
    r.Wojewodztwo = QString::fromUtf8("dolnośląskie");
    r.Bank = "Bank";
    r.Rachunek = "98 1160";
    r.Telefon = "71 344";
    r.Panstwo = "Polska";
    r.NIP = "951-628-19-43";
    r.Inne = "REGON";
    EXPECT_EQ(wartosciKarty(r),
              (QStringList{QString::fromUtf8("Dyrektor Anna Gołębiowska"), "Stowarzyszenie",
                           QString::fromUtf8("pl. Wolności 1 / 5"),
                           QString::fromUtf8("57-300 Kłodzko"), QString::fromUtf8("dolnośląskie"),
                           "Bank", "98 1160", "71 344", "Polska", "951-628-19-43", "REGON"}));
}

// With only a surname and a flat number set, rows 0 and 2 carry no leading space, but row 3 stays
// " " because its join does not depend on which parts are empty.
TEST(Karta, EmptyPartsLeaveNoLeadingSpaces)
{
    core::RekordAdresowy r;
    r.Nazwisko = "Nowak";
    r.Nr_lokalu = "5a";
    const QStringList w = wartosciKarty(r);
    EXPECT_EQ(w[0], "Nowak");
    EXPECT_EQ(w[2], "5a");
    EXPECT_EQ(w[3], " ") << "postal code and town are always joined by a space";
}

// kWierszIdKarty is hidden from the start, and the card reads ID 0 until wypelnijKarte sets 42.
// tekstyKarty returns what was typed into the cells, not the values that were filled in.
// wyczyscKarte blanks the values but keeps the ID, the labels for the list kind and the
// editability: column 0 is read-only and column 1 is editable.
TEST(Karta, ClearingKeepsTheHiddenIDAndTheLabels)
{
    QTableWidget karta;
    przygotujKarte(&karta, RodzajListy::Nadawcy);
    EXPECT_TRUE(karta.isRowHidden(kWierszIdKarty));
    EXPECT_EQ(idKarty(&karta), 0);
    wypelnijKarte(&karta, QStringList(kWierszeKarty, "x"), 42);
    karta.item(3, 1)->setText(QString::fromUtf8("00-001 Warszawa")); // typed over
    EXPECT_EQ(tekstyKarty(&karta)[3], QString::fromUtf8("00-001 Warszawa"));

    wyczyscKarte(&karta, RodzajListy::Nadawcy);
    EXPECT_EQ(idKarty(&karta), 42);
    EXPECT_EQ(tekstyKarty(&karta), QStringList(kWierszeKarty, QString()));
    EXPECT_EQ(karta.item(10, 0)->text(), "Identyfikator (ZUS)");
    EXPECT_FALSE(karta.item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(karta.item(0, 1)->flags() & Qt::ItemIsEditable);
}

} // namespace
