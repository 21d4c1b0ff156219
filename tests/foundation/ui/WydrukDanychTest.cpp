/*
 * Checks that ui::wydrukDanych lays an address record out as a single portrait page of named
 * texts. Each EtykietaN holds a right-aligned label, and the matching WartoscN holds a
 * left-aligned value placed to its right. Here number 2 is Imię, number 5 joins street and house
 * number, and there is no label after Etykieta14.
 */
#include "ui/WydrukDanych.h"

#include "raport/Eksport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(WydrukDanych, TwoColumnsOnOneA4PageWithTheAddressLine)
{
    core::RekordAdresowy r;
    r.Imie = "Jan";
    r.Ulica = QString::fromUtf8("ul. Długa");
    r.Nr_posesji = "5";
    const raport::Raport w = ui::wydrukDanych(r, "ADRESAT");
    ASSERT_EQ(w.strony.size(), 1u);
    const raport::Strona& s = w.strony[0];
    EXPECT_EQ(s.orientacja(), QPageLayout::Portrait);
    const auto* etykieta = s.znajdz<raport::Tekst>("Etykieta2");
    const auto* wartosc = s.znajdz<raport::Tekst>("Wartosc2");
    ASSERT_TRUE(etykieta && wartosc);
    EXPECT_EQ(etykieta->tresc, QString::fromUtf8("Imię"));
    EXPECT_EQ(etykieta->poziomo, raport::Poziomo::Prawo);
    EXPECT_EQ(wartosc->tresc, "Jan");
    EXPECT_EQ(wartosc->poziomo, raport::Poziomo::Lewo);
    EXPECT_LT(etykieta->ramka.right(), wartosc->ramka.left());
    // " / " stands even without a flat number.
    EXPECT_EQ(s.znajdz<raport::Tekst>("Wartosc5")->tresc, QString::fromUtf8("ul. Długa 5 / "));
    EXPECT_EQ(s.znajdz<raport::Tekst>("Etykieta14")->tresc, "Inne informacje");
    EXPECT_EQ(s.znajdz("Etykieta15"), nullptr);
}

} // namespace
