// The label text: lines of an addressee, the sample's texts, cash on delivery, recent sheets,
// hints, the start.
#include "ImportKsiazki.h"
#include "KatalogTestowy.h"
#include "LinieEtykiety.h"
#include "OstatnieArkusze.h"
#include "PodpowiedziLamiveta.h"
#include "StartLamiveta.h"
#include "core/IndexAdresata.h"
#include "core/KatalogDanych.h"
#include "core/Kwoty.h"
#include "core/PlikTekstowy.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lamivet;

namespace {

// Builds a complete addressee record; each case varies only the company, the flat and the country.
core::RekordAdresowy adresat(const QString& firma, const QString& lokal,
                             const QString& panstwo = "Polska")
{
    core::RekordAdresowy r;
    r.Imie = "Jan";
    r.Nazwisko = "Nowak";
    r.Firma = firma;
    r.Ulica = QString::fromUtf8("Długa");
    r.Nr_posesji = "12";
    r.Nr_lokalu = lokal;
    r.Kod_pocztowy = "00-950";
    r.Miasto = "Warszawa";
    r.Wojewodztwo = "mazowieckie";
    r.Panstwo = panstwo;
    return r;
}

TEST(LinieEtykiety, FiveLinesFromAddresseesOfEveryShape)
{
    const struct {
        const char* opis;
        core::RekordAdresowy r;
        PolaLinii linie;
    } przypadki[] = {
        {"numeric flat",
         adresat("Firma", "5"),
         {"Jan Nowak", "Firma", QString::fromUtf8("Długa 12 / 5"), "00-950 Warszawa", "Polska"}},
        {"flat with leading zero",
         adresat("Firma", "05"),
         {"Jan Nowak", "Firma", QString::fromUtf8("Długa 12 / 5"), "00-950 Warszawa", "Polska"}},
        {"no flat",
         adresat("Firma", ""),
         {"Jan Nowak", "Firma", QString::fromUtf8("Długa 12"), "00-950 Warszawa", "Polska"}},
        {"flat 2a",
         adresat("Firma", "2a"),
         {"Jan Nowak", "Firma", QString::fromUtf8("Długa 12  2a"), "00-950 Warszawa", "Polska"}},
        {"no country: the region",
         adresat("", "", ""),
         {"Jan Nowak", "", QString::fromUtf8("Długa 12"), "00-950 Warszawa", "mazowieckie"}},
        {"empty record", core::RekordAdresowy{}, {"", "", "", "", ""}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(linieAdresata(p.r), p.linie) << p.opis;
}

TEST(LinieEtykiety, SampleTextsFollowTheSwitchesAndAnEmptyLineTwoTakesTheHeading)
{
    const PolaLinii zFirma = linieAdresata(adresat("Firma", "5"));
    const PolaLinii bezFirmy = linieAdresata(adresat("", "5"));
    const std::array<bool, 5> start{false, true, true, true, false};
    const std::array<bool, 5> wszystkie{true, true, true, true, true};
    const std::array<bool, 5> bezDrugiej{false, false, true, true, false};

    // Lines that are switched off come out empty.
    EXPECT_EQ(tekstyPodgladu(zFirma, start, "Sz. P."),
              (PolaLinii{"", "Firma", QString::fromUtf8("Długa 12 / 5"), "00-950 Warszawa", ""}));
    EXPECT_EQ(tekstyPodgladu(bezFirmy, start, "Sz. P.")[1], "Sz. P.  Jan Nowak");
    // Even with the heading on, a missing company shows phrase and name in line 2 too.
    const PolaLinii t = tekstyPodgladu(bezFirmy, wszystkie, "Sz. P.");
    EXPECT_EQ(t[0], "Sz. P.  Jan Nowak");
    EXPECT_EQ(t[1], "Sz. P.  Jan Nowak");
    EXPECT_EQ(t[4], "Polska");
    EXPECT_EQ(tekstyPodgladu(zFirma, bezDrugiej, "Sz. P.")[1], "Sz. P.  Jan Nowak");
}

TEST(LinieEtykiety, CashOnDeliveryTakesADecimalAmount)
{
    // A decimal comma is accepted, and one decimal digit is padded to two.
    const auto p = pobranie("1234,5");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->linia2, "POBRANIE : 1234,50");
    EXPECT_EQ(p->linia3, core::slownie(1234) + ", 50/100");
    // The whole part 0 is still spelled out, and the grosze keep their leading zero.
    EXPECT_EQ(pobranie("0,07")->linia3, core::slownie(0) + ", 07/100");
    // Words, an empty text, a currency suffix and negative amounts are all rejected.
    for (const char* zly : {"Firma", "", "12 zł", "-5"})
        EXPECT_FALSE(pobranie(zly)) << zly;
}

TEST(OstatnieArkusze, PickingSavingLoadingAndTheFiveButton)
{
    OstatnieArkusze o;
    // Picking the first entry again changes nothing; another goes first without a write.
    EXPECT_EQ(o.wczytaj({"2", "A", "B"}), 2);
    EXPECT_EQ(o.kursor(), -1);
    // doZapisu is false for A because A already heads the list.
    EXPECT_FALSE(o.doZapisu("A"));
    o.wybrano("A");
    EXPECT_EQ(o.wpisy(), (QStringList{"A", "B"}));
    o.wybrano("C");
    EXPECT_EQ(o.wpisy(), (QStringList{"C", "A", "B"}));
    EXPECT_EQ(o.kursor(), 0);
    // Saving appends the selected entry and keeps five.
    EXPECT_EQ(o.zapisz("D", 3), (QStringList{"3", "C", "A", "B", "D"}));
    EXPECT_EQ(o.zapisz("E", 4), (QStringList{"4", "C", "A", "B", "D", "E"}));
    EXPECT_EQ(o.zapisz("F", 5), (QStringList{"5", "C", "A", "B", "D", "E"}));
    // No sheet type chosen: -1, and nothing appended.
    EXPECT_EQ(o.zapisz("", -1), (QStringList{"-1", "C", "A", "B", "D", "E"}));

    // "1...5" walks the list; past the fifth entry, and past a short list's end, it is none.
    OstatnieArkusze p;
    p.wczytaj({"0", "A", "B"});
    // With two entries, the press after the last one yields none, and the next press starts again
    // at the first.
    EXPECT_EQ(p.nastepny(), "A");
    EXPECT_EQ(p.nastepny(), "B");
    EXPECT_EQ(p.nastepny(), std::nullopt);
    EXPECT_EQ(p.nastepny(), "A");
    OstatnieArkusze piec;
    piec.wczytaj({"0", "1", "2", "3", "4", "5"});
    // With five entries the sixth press returns the first again, with no empty step.
    for (const char* w : {"1", "2", "3", "4", "5", "1"})
        EXPECT_EQ(piec.nastepny(), w);
    OstatnieArkusze pusta;
    EXPECT_EQ(pusta.nastepny(), std::nullopt);

    // A first line that is no whole number selects nothing; the rest is still read.
    EXPECT_EQ(p.wczytaj({"x", "A"}), std::nullopt);
    // The entries are still read even though the first line was not a whole number.
    EXPECT_EQ(p.wpisy(), QStringList{"A"});
}

TEST(Podpowiedzi, HintSettingsFromVelkorasOptions)
{
    // Timeouts are given in seconds and become milliseconds. A timeout of 0 gives the 500 ms floor
    // and turns hints off. A non-numeric switch reads as off, and a non-numeric timeout falls back
    // to 2000. No options, or no [HINT] section, gives hints on at 2000.
    const struct {
        std::optional<QStringList> linie;
        UstawieniaPodpowiedzi u;
    } przypadki[] = {
        {std::nullopt, {true, 2000}},
        {QStringList{"[HINT]", "1", "[HINT TIMEOUT]", "5"}, {true, 5000}},
        {QStringList{"[HINT]", "0", "[HINT TIMEOUT]", "0"}, {false, 500}},
        {QStringList{"[HINT]", "tak", "[HINT TIMEOUT]", "pięć"}, {false, 2000}},
        {QStringList{"[PRINTER]", "1"}, {true, 2000}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(podpowiedziZOpcji(p.linie), p.u)
            << (p.linie ? p.linie->join('|').toStdString() : "none");
}

TEST(StartLamiveta, TitleAndVelkorasArguments)
{
    EXPECT_EQ(opisProgramu().tytul, "Lamivet");
    // The program name and --data-dir with its value are dropped; only the remaining arguments are
    // returned.
    EXPECT_EQ(argumentyVelkory({"Lamivet", "--data-dir", "/x", "2", "157"}),
              (QStringList{"2", "157"}));
}

TEST(ImportKsiazki, AddresseesFromTheLastEightCharactersAndVelkorasChoice)
{
    KatalogTestowy k;
    const QString kn = k.sciezka("Nadawcze/ksiazka.kn");
    QDir().mkpath(k.sciezka("Nadawcze"));
    ASSERT_TRUE(
        core::zapiszLinie(kn, {QString(248, ' ') + "00000157", QString(248, 'x') + "     003"}));
    EXPECT_EQ(adresaciKsiazki(kn).adresaci, (QList<qint64>{157, 3}));
    // A missing book gives no addressees and reports that the file does not exist.
    const AdresaciKsiazki brak = adresaciKsiazki(k.sciezka("Nadawcze/brak.kn"));
    EXPECT_TRUE(brak.adresaci.isEmpty());
    EXPECT_FALSE(brak.odczyt.istnieje);

    const QString id = k.sciezka("Config/index.id");
    // The third line gives group 5. Because the fourth line is not a number, the addressee is
    // expected to be 1.
    ASSERT_TRUE(core::zapiszLinie(id, {"4", "17", "5", "x"}));
    const auto w = core::WczytajPlikIndexAdresata(id);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->grupa, 5);
    EXPECT_EQ(w->adresat, 1);
}

} // namespace
