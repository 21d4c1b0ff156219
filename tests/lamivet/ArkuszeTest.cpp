// Sheet types: stored as typed, found by entry, the editor's field rules and its writes.
#include "Arkusze.h"

#include "EdytorArkuszy.h"
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "Miniatura.h"
#include "baza/Baza.h"
#include "baza/KatalogEtykiet.h"
#include "uEdytor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace lamivet;

namespace {

// Each test opens its own connection to a database holding the label table. polaczenie is declared
// after katalog and msg, so it is built once they exist.
class Arkusze : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(polaczenie.otworz({baza::Tabela::Etykiety})); }
    QSqlDatabase db() const { return polaczenie.db(); }
    // Empties the table, so a test starts without the starting catalogue.
    void oproznij() { QSqlQuery(db()).exec("DELETE FROM etykiety"); }
    // Eight fields in column order: name, width, height, label count, columns, top margin and the
    // two left offsets. Only the name and sizes vary between calls.
    static QStringList pola(const QString& nazwa, const QString& szer = "70,00",
                            const QString& wys = "37,00")
    {
        return {nazwa, szer, wys, "24", "3", "0,50", "0,00", "70,00"};
    }

    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    baza::Polaczenie polaczenie{"arkusze"};
};

TEST_F(Arkusze, ANewTableHoldsTheStartingCatalogueEachSheetLayingOut)
{
    // A new table comes filled with baza::katalogEtykiet, and every sheet in it yields a thumbnail
    // layout.
    const QList<TypArkusza> a = wczytajArkusze(db());
    ASSERT_EQ(a.size(), baza::katalogEtykiet().size());
    for (const TypArkusza& t : a) {
        EXPECT_TRUE(std::holds_alternative<UkladMiniatury>(ukladMiniatury(t)))
            << t.wpis().toStdString();
        // Named by geometry only.
        EXPECT_TRUE(t.Nazwa.startsWith("A4 ")) << t.Nazwa.toStdString();
    }
    // An entry is the name, two spaces, then width x height and mm.
    EXPECT_TRUE(wpisyArkuszy(a).contains(QString::fromUtf8("A4 3x8  70,00 x 37,00 mm")));
    // Every sheet fits on A4: its last row ends above the bottom edge, its last column inside.
    for (const TypArkusza& t : a) {
        const int wiersze = t.Ilosc_etykiet.toInt() / t.Ilosc_kolumn.toInt();
        const double dol = QString(t.Gorny_margines).replace(',', '.').toDouble() +
                           wiersze * QString(t.Wysokosc).replace(',', '.').toDouble();
        EXPECT_LE(dol, 297.0) << t.Nazwa.toStdString();
    }
}

TEST_F(Arkusze, AnEmptyTableOfAnEarlierVersionGetsTextColumnsAndTheCatalogue)
{
    QSqlQuery q(db());
    // Recreates the table as it was with numeric columns and no rows. odnowPustyKatalogEtykiet
    // must then refill the catalogue and make the columns keep text, which shows when 024 comes
    // back in the entry with its zero.
    ASSERT_TRUE(q.exec("DROP TABLE etykiety.etykiety"));
    ASSERT_TRUE(q.exec("CREATE TABLE etykiety.etykiety (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "Nazwa TEXT, Szerokosc REAL, Wysokosc REAL, Ilosc_etykiet INTEGER, "
                       "Ilosc_kolumn INTEGER, Gorny_margines REAL, Lewy_margines_1 REAL, "
                       "Lewy_margines_2 REAL)"));
    ASSERT_TRUE(baza::odnowPustyKatalogEtykiet(db()));
    EXPECT_EQ(wczytajArkusze(db()).size(), baza::katalogEtykiet().size());
    ASSERT_TRUE(dodajArkusz(db(), TypArkusza::zPol(pola("Moja", "70,50", "024"))));
    EXPECT_TRUE(arkuszWgWpisu(wczytajArkusze(db()), "Moja  70,50 x 024 mm"));

    // One that holds rows is left alone; so is a table already of text.
    ASSERT_TRUE(q.exec("DROP TABLE etykiety.etykiety"));
    // With a row present, the renewal leaves the single old record in place and shows no message.
    ASSERT_TRUE(
        q.exec("CREATE TABLE etykiety.etykiety (ID INTEGER PRIMARY KEY, Nazwa TEXT, "
               "Szerokosc REAL, Wysokosc REAL, Ilosc_etykiet INTEGER, Ilosc_kolumn "
               "INTEGER, Gorny_margines REAL, Lewy_margines_1 REAL, Lewy_margines_2 REAL)"));
    ASSERT_TRUE(
        q.exec("INSERT INTO etykiety.etykiety VALUES (1, 'Stara', 70, 37, 24, 3, 0, 0, 70)"));
    ASSERT_TRUE(baza::odnowPustyKatalogEtykiet(db()));
    EXPECT_EQ(wczytajArkusze(db()).size(), 1);
    EXPECT_TRUE(msg.wszystkie().isEmpty());
}

TEST_F(Arkusze, FieldsReadBackExactlyAsTypedAndEntriesFindTheirRecords)
{
    oproznij();
    // Leading zeros and mixed decimal places are stored and read back unchanged. The entry is
    // built from those texts, so the numerically equal 70,5 x 24 does not find the record.
    const QStringList wpisane = {"Moja", "70,50", "024", "024", "03", "0,50", "0", "70,5"};
    ASSERT_TRUE(dodajArkusz(db(), TypArkusza::zPol(wpisane)));
    const QList<TypArkusza> a = wczytajArkusze(db());
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[0].pola(), wpisane);
    EXPECT_EQ(a[0].wpis(), "Moja  70,50 x 024 mm");
    ASSERT_TRUE(arkuszWgWpisu(a, "Moja  70,50 x 024 mm"));
    EXPECT_FALSE(arkuszWgWpisu(a, "Moja  70,5 x 24 mm"));
}

TEST_F(Arkusze, OfTwoRecordsWithOneEntryTheFirstInTableOrderWins)
{
    oproznij();
    QStringList p = pola("Dwa");
    ASSERT_TRUE(dodajArkusz(db(), TypArkusza::zPol(p)));
    // The second record differs only in its label count, so the result shows which record the
    // lookup picked: the first, with 24.
    p[3] = "21";
    ASSERT_TRUE(dodajArkusz(db(), TypArkusza::zPol(p)));
    const auto a = arkuszWgWpisu(wczytajArkusze(db()), "Dwa  70,00 x 37,00 mm");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Ilosc_etykiet, "24");
}

TEST(PolaEdytora, ExitsRewriteNumbersAndLeaveOtherTextsAlone)
{
    // Leaving the width field formats it to two places. The first offset becomes 0,00 and the
    // second becomes the width itself.
    const auto s = wyjscieSzerokosci("38,1");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->szerokosc, "38,10");
    EXPECT_EQ(s->pierwszy, "0,00");
    EXPECT_EQ(s->drugi, "38,10");
    EXPECT_FALSE(wyjscieSzerokosci("abc"));

    // dwaMiejsca rounds to two places and returns nothing for empty or non-numeric text.
    const struct {
        const char* wpisane;
        std::optional<QString> dwaMiejsca;
    } liczby[] = {{"4,5", "4,50"},
                  {"12", "12,00"},
                  {"0,333", "0,33"},
                  {"x1", std::nullopt},
                  {"", std::nullopt}};
    for (const auto& c : liczby)
        EXPECT_EQ(dwaMiejsca(c.wpisane), c.dwaMiejsca) << c.wpisane;

    // The count is rounded and capped at 100, and zaDuzo is set only when the typed value is above
    // 100: 99,6 gives 100 without it, and 24,5 gives 24.
    const struct {
        const char* wpisane;
        const char* tekst;
        bool zaDuzo;
    } ilosci[] = {{"150", "100", true}, {"100", "100", false}, {"99,6", "100", false},
                  {"24", "24", false},  {"0", "0", false},     {"24,5", "24", false}};
    for (const auto& c : ilosci) {
        const auto n = wyjscieIlosci(c.wpisane);
        ASSERT_TRUE(n) << c.wpisane;
        EXPECT_EQ(n->tekst, c.tekst) << c.wpisane;
        EXPECT_EQ(n->zaDuzo, c.zaDuzo) << c.wpisane;
    }
    EXPECT_FALSE(wyjscieIlosci("dużo"));

    // The second offset is the first plus the width: 5 + 38,10 = 43,10. Text that is not a number
    // gives no result.
    EXPECT_EQ(drugiOdstep("5", "38,10"), "43,10");
    EXPECT_FALSE(drugiOdstep("5,", "x"));
}

TEST_F(Arkusze, AddingRefusesAnExistingNameWhateverTheSizes)
{
    // The name alone decides. Different sizes do not let A4 3x8 in twice, and the table keeps the
    // catalogue's size.
    const PoZapisie w = Dodaj(db(), pola("A4 3x8", "10,00", "10,00"));
    EXPECT_FALSE(w.zapisane);
    EXPECT_EQ(msg.teksty(),
              QStringList{QString::fromUtf8(
                  "Etykieta o takiej nazwie jest już w bazie. Proszę podać inną nazwę.")});
    EXPECT_EQ(wczytajArkusze(db()).size(), baza::katalogEtykiet().size());

    msg.wyczysc();
    const PoZapisie n = Dodaj(db(), pola("Nowa"));
    EXPECT_TRUE(n.zapisane);
    // wybierz is the entry of the saved record, for the caller to select in its list.
    EXPECT_EQ(n.wybierz, "Nowa  70,00 x 37,00 mm");
    EXPECT_EQ(msg.teksty(), QStringList{"Zapisane"});
}

TEST_F(Arkusze, CorrectionRenamesTheSelectedRecordAndAcceptsAnExistingName)
{
    // Renaming: the old entry is selected, the name field holds the new name.
    const PoZapisie w = Korekta(db(), pola("A4 3x8 moja"), "A4 3x8  70,00 x 37,00 mm");
    EXPECT_TRUE(w.zapisane);
    EXPECT_EQ(w.wybierz, "A4 3x8 moja  70,00 x 37,00 mm");
    EXPECT_EQ(msg.teksty(), QStringList{QString::fromUtf8("Poprawione.")});
    const QList<TypArkusza> a = wczytajArkusze(db());
    EXPECT_FALSE(arkuszWgWpisu(a, "A4 3x8  70,00 x 37,00 mm"));
    EXPECT_TRUE(arkuszWgWpisu(a, "A4 3x8 moja  70,00 x 37,00 mm"));

    // A name that another record has: the first record of that name is corrected.
    msg.wyczysc();
    // The entry nic matches nothing, so the record is found by the name A4 2x8. It is corrected in
    // place, and the count does not change.
    EXPECT_TRUE(Korekta(db(), pola("A4 2x8", "70,00", "37,00"), "nic").zapisane);
    EXPECT_EQ(wczytajArkusze(db()).size(), baza::katalogEtykiet().size());

    // No record qualifies: nothing changes, silently.
    msg.wyczysc();
    EXPECT_FALSE(Korekta(db(), pola("Brak"), "nic").zapisane);
    EXPECT_TRUE(msg.teksty().isEmpty());
}

TEST_F(Arkusze, DeletionAsksAndNoKeepsTheTable)
{
    const QString wpis = "A4 3x8  70,00 x 37,00 mm";
    // Each Usun call asks the same question, and No leaves every record.
    msg.odpowiedz(core::Odpowiedz::Nie);
    EXPECT_FALSE(Usun(db(), wpis).zapisane);
    EXPECT_EQ(wczytajArkusze(db()).size(), baza::katalogEtykiet().size());
    msg.odpowiedz(core::Odpowiedz::Tak);
    EXPECT_TRUE(Usun(db(), wpis).zapisane);
    EXPECT_EQ(msg.teksty(), (QStringList{QString::fromUtf8("Czy usunąć ") + wpis + "?",
                                         QString::fromUtf8("Czy usunąć ") + wpis + "?",
                                         QString::fromUtf8("Usunięte.")}));
    EXPECT_FALSE(arkuszWgWpisu(wczytajArkusze(db()), wpis));
}

TEST_F(Arkusze, WithAnEmptyTableOnlyAddingDoesAnything)
{
    oproznij();
    // On an empty table, correction and deletion each report that there is nothing to do. Only
    // adding saves.
    EXPECT_FALSE(Korekta(db(), pola("X"), "").zapisane);
    EXPECT_FALSE(Usun(db(), "").zapisane);
    EXPECT_TRUE(Dodaj(db(), pola("X")).zapisane);
    EXPECT_EQ(msg.teksty(),
              (QStringList{QString::fromUtf8("Nie ma nic do poprawienia."),
                           QString::fromUtf8("Nie ma nic do usunięcia."), "Zapisane"}));
}

TEST_F(Arkusze, TheEditorWindowAppliesItsFieldRules)
{
    // Opening the editor on an entry selects it and fills the fields from its record.
    TfEdytor e(db(), "A4 3x8  70,00 x 37,00 mm");
    e.show();
    EXPECT_EQ(e.windowTitle(), " Edytor etykiet");
    EXPECT_EQ(e.Lista_etykiet->currentText(), "A4 3x8  70,00 x 37,00 mm");
    EXPECT_EQ(e.Edit1->text(), "A4 3x8");
    EXPECT_EQ(e.Edit4->text(), "24");
    e.Edit2->setText("38,1");
    // Edit2Exit applies the width rules to the two offset fields, and Edit7Change recomputes the
    // second offset from the first.
    e.Edit2Exit();
    EXPECT_EQ(e.Edit7->text(), "0,00");
    EXPECT_EQ(e.Edit8->text(), "38,10");
    e.Edit7->setText("5");
    e.Edit7Change();
    EXPECT_EQ(e.Edit8->text(), "43,10");
    e.Edit4->setText("150");
    // Edit4Exit returns false for a count above the cap, writes 100 into the field and shows
    // kMaksimumEtykiet.
    EXPECT_FALSE(e.Edit4Exit());
    EXPECT_EQ(e.Edit4->text(), "100");
    EXPECT_EQ(msg.teksty(), QStringList{kMaksimumEtykiet});
}

} // namespace
