// Lines of the shared list: their ID and their Polish order.
#include "core/LiniaListy.h"

#include "ui/DaneEdytora.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

// A line as the list shows it: name part, two spaces, town part, ID in eight digits.
QString linia(const QString& nazwa, const QString& miasto, qint64 id)
{
    // Pads the name to 49 and the town to 89 characters and zero-fills the ID to eight digits, so
    // a line built from short values is 148 characters long.
    return nazwa.leftJustified(49) + "  " + miasto.leftJustified(89) +
           QString::number(id).rightJustified(8, '0');
}

TEST(LiniaListy, FindsTheFirstLineOfAnID)
{
    // IDs 150 and 15 differ only in padding, so the search must match the whole ID. Of the two
    // lines holding 15, the first, at index 1, is returned; an absent ID gives -1.
    const QStringList linie = {linia("A", "", 150), linia("B", "", 15), linia("C", "", 15)};
    EXPECT_EQ(indeksLinii(linie, 15), 1);
    EXPECT_EQ(indeksLinii(linie, 1), -1);
}

TEST(LiniaListy, SortsInPolishOrderIgnoringCase)
{
    QStringList linie;
    // Polish letters follow their base letters (C before Ć, L before Ł, O before Ó, Z before Ż),
    // case is ignored, and a name that is a prefix of another comes first.
    const char* nazwy[] = {"Żak", "zając", "Łoś",   "lis",    "Mróz",    "Ćma",    "ćwiek",
                           "Cyr", "Dąb",   "Zebra", "ósemka", "Ostroga", "Olek Z", "Olek"};
    qint64 id = 1;
    for (const char* n : nazwy)
        linie << linia(QString::fromUtf8(n), "", id++);
    posortujLinie(linie);
    QStringList kolejnosc;
    for (const QString& l : linie)
        kolejnosc << l.left(49).trimmed();
    EXPECT_EQ(kolejnosc.join(", "),
              QString::fromUtf8("Cyr, Ćma, ćwiek, Dąb, lis, Łoś, Mróz, Olek, Olek Z, Ostroga, "
                                "ósemka, zając, Zebra, Żak"));
}

TEST(LiniaListy, SameNameOrdersByTheRestOfTheLine)
{
    // Equal names fall back to the rest of the line: Lublin comes before Łódź, then ID 3 before 9
    // by the trailing digits.
    QStringList linie = {linia("Nowak Jan", QString::fromUtf8("Łódź"), 2),
                         linia("Nowak Jan", "Lublin", 9), linia("Nowak Jan", "Lublin", 3)};
    posortujLinie(linie);
    EXPECT_EQ(core::numerZLinii(linie[0]), 3);
    EXPECT_EQ(core::numerZLinii(linie[1]), 9);
    EXPECT_EQ(core::numerZLinii(linie[2]), 2);
}

} // namespace
