// The shared list as read from the tables: both line modes, cutting, the ID columns, the newest
// addressee and the header texts.
#include "ui/ListaAdresow.h"

#include "BazaTestowa.h"
#include "baza/TabeleAdresowe.h"
#include "core/LiniaListy.h"
#include "ui/DaneEdytora.h"

using namespace ui;
using baza::Tabela;

namespace {

// One line-layout case: the record's name and address fields, the line mode, and the trimmed text
// expected in the line's first and middle fields.
struct PrzypadekLinii {
    const char* firma;
    const char* nazwisko;
    const char* imie;
    const char* miasto;
    const char* ulica;
    const char* nr;
    TrybLinii tryb;
    QString poczatek; // characters 1–49
    QString srodek;   // characters 52–140, trailing spaces removed
};

// 59 characters, so it overflows the 49-character first field. left(49) ends in a space, and
// trimming leaves the 48 characters up to "Komunalnych".
const QString kDluga =
    QString::fromUtf8("Przedsiębiorstwo Wielobranżowe Usług Komunalnych Sp. z o.o.");

class Linia : public BazaTestowa, public ::testing::WithParamInterface<PrzypadekLinii> {};

TEST_P(Linia, HasItsPartsInPlace)
{
    const PrzypadekLinii& p = GetParam();
    core::RekordAdresowy r;
    r.Firma = QString::fromUtf8(p.firma);
    r.Nazwisko = QString::fromUtf8(p.nazwisko);
    r.Imie = QString::fromUtf8(p.imie);
    r.Miasto = QString::fromUtf8(p.miasto);
    r.Ulica = QString::fromUtf8(p.ulica);
    r.Nr_posesji = QString::fromUtf8(p.nr);
    // listaGrupy selects records by group, so the record needs a real group.
    r.Grupa = *baza::dodajGrupe(db(), "Klienci");
    // Raising the counter makes the next added record take ID 12345678, which fills all eight ID
    // characters checked below.
    ASSERT_TRUE(baza::podniesLicznik(db(), Tabela::Adresat, 12345677));
    const qint64 id = *baza::dodajRekord(db(), Tabela::Adresat, r);
    const ZawartoscListy lista = listaGrupy(db(), r.Grupa, p.tryb);
    ASSERT_EQ(lista.linie.size(), 1);
    const QString& l = lista.linie[0];
    // The line layout is fixed: first field in indexes 0–48, two spaces at 49–50, middle field at
    // 51–139, and the eight-digit ID from 140 to the end.
    ASSERT_EQ(l.size(), core::kDlugoscLinii);
    EXPECT_EQ(l.left(49).trimmed(), p.poczatek);
    EXPECT_EQ(l.mid(49, 2), "  ");
    EXPECT_EQ(l.mid(51, 89).trimmed(), p.srodek);
    EXPECT_EQ(l.mid(140), "12345678");
    // numerZLinii must read back exactly the ID the insert returned.
    EXPECT_EQ(core::numerZLinii(l), id);
}

// In Nazwa mode the first field is firm, surname and first name, and the middle field is town,
// street and number; Miasto swaps the two. Empty parts leave no extra spaces. The doubled long
// name is 119 characters and is cut to the middle field's 89. In the last case, 48 A's and the
// emoji make 50 UTF-16 units, so the emoji is dropped whole.
INSTANTIATE_TEST_SUITE_P(
    Tryby, Linia,
    ::testing::Values(
        PrzypadekLinii{"Igła", "Łęcka", "Krystyna", "Kraków", "ul. Długa", "3",
                       ui::TrybLinii::Nazwa, QString::fromUtf8("Igła Łęcka Krystyna"),
                       QString::fromUtf8("Kraków ul. Długa 3")},
        PrzypadekLinii{"", "Ślęzak", "Piotr", "Gdańsk", "ul. Bałtycka", "7", ui::TrybLinii::Nazwa,
                       QString::fromUtf8("Ślęzak Piotr"),
                       QString::fromUtf8("Gdańsk ul. Bałtycka 7")},
        PrzypadekLinii{"", "Ślęzak", "Piotr", "Gdańsk", "ul. Bałtycka", "7", ui::TrybLinii::Miasto,
                       QString::fromUtf8("Gdańsk ul. Bałtycka 7"),
                       QString::fromUtf8("Ślęzak Piotr")},
        PrzypadekLinii{"", "Przedsiębiorstwo Wielobranżowe Usług Komunalnych Sp. z o.o.", "",
                       "Łódź", "", "", ui::TrybLinii::Nazwa, kDluga.left(49).trimmed(),
                       QString::fromUtf8("Łódź")},
        PrzypadekLinii{"Przedsiębiorstwo Wielobranżowe Usług Komunalnych Sp. z o.o. "
                       "Przedsiębiorstwo Wielobranżowe Usług Komunalnych Sp. z o.o.",
                       "", "", "Łódź", "", "", ui::TrybLinii::Miasto, QString::fromUtf8("Łódź"),
                       (kDluga + ' ' + kDluga).left(89).trimmed()},
        // A character of two UTF-16 units that would straddle the cut is left
        // out whole, so the ID stays in characters 141–148.
        PrzypadekLinii{"", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA😀", "", "", "", "",
                       ui::TrybLinii::Nazwa, QString(48, 'A'), ""}));

class Lista : public BazaTestowa {};

TEST_F(Lista, SendersAreListedInNameModeAndGroupGivesItsNewest)
{
    const qint64 g = *baza::dodajGrupe(db(), "Klienci");
    // Zeta gets the lower ID. Alfa, added after it, is both the newest and first by name.
    const qint64 pierwszy = *baza::dodajRekord(db(), Tabela::Adresat, rekord("Zeta", g));
    const qint64 najnowszy = *baza::dodajRekord(db(), Tabela::Adresat, rekord("Alfa", g));
    // Group g + 1 was never created; this record only has to stay out of group g's list.
    baza::dodajRekord(db(), Tabela::Adresat, rekord("Inna grupa", g + 1));
    // Senders live in their own table, with group 0.
    baza::dodajRekord(db(), Tabela::Nadawca, rekord("Nadawca", 0, QString::fromUtf8("Łódź")));

    const ZawartoscListy grupa = listaGrupy(db(), g, TrybLinii::Nazwa);
    // ostatnieId is the highest ID in the group, not the ID of the first line.
    EXPECT_EQ(grupa.ostatnieId, najnowszy);
    ASSERT_EQ(grupa.linie.size(), 2);
    EXPECT_EQ(core::numerZLinii(grupa.linie[0]), najnowszy) << "Alfa before Zeta";
    EXPECT_EQ(core::numerZLinii(grupa.linie[1]), pierwszy);
    // A group with no records gives 0.
    EXPECT_EQ(ui::listaGrupy(db(), g + 5, TrybLinii::Nazwa).ostatnieId, 0);

    const ZawartoscListy nadawcy = listaNadawcow(db());
    ASSERT_EQ(nadawcy.linie.size(), 1);
    // Senders are listed in name mode, so the line starts with the surname.
    EXPECT_TRUE(nadawcy.linie[0].startsWith("Nadawca"));
}

TEST(Naglowek, Texts)
{
    EXPECT_EQ(ui::naglowekNadawcow(2), QString::fromUtf8("LISTA NADAWCÓW (2)"));
    // The group name holds % and %1, which must come out literally and must not be taken for
    // placeholders.
    EXPECT_EQ(ui::naglowekAdresatow("50% %1", 7),
              QString::fromUtf8("LISTA ADRESATÓW Z GRUPY : \"50% %1\" (7)"));
}

} // namespace
