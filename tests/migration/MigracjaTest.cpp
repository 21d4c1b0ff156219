// The migration of old-format tables: field for field, numbering, the catalogue, damaged and
// aborting tables, and what moves where.
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "Migracja.h"
#include "MigracjaWsadowa.h"
#include "Pomocnicze.h"
#include "StareBazyPx.h"
#include "ZapisTabeli.h"
#include "baza/Baza.h"
#include "baza/KatalogDrukow.h"
#include "baza/UstawienieSerwera.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

using baza::Tabela;
using demo::zapiszStaraTabele;

namespace {

// Repeats a sample of Polish letters and cuts it to exactly `dlugosc` characters, so old fields
// are filled with non-ASCII text to the character; 5, for instance, gives "ŻÓŁĆ ".
QString zPolskimi(int dlugosc)
{
    return QString("ŻÓŁĆ źdźbło ").repeated(dlugosc).left(dlugosc);
}

// Turns every value to text so that whole rows compare with EXPECT_EQ whatever type SQLite stored;
// a null QVariant becomes an empty string.
QStringList tekstowo(const QVariantList& w)
{
    QStringList s;
    for (const QVariant& v : w)
        s << v.toString();
    return s;
}

// Applies the row overload to each row, keeping the row order.
QList<QStringList> tekstowo(const QList<QVariantList>& w)
{
    QList<QStringList> s;
    for (const QVariantList& r : w)
        s << tekstowo(r);
    return s;
}

// Fixes the migration time so the name of the folder for old files is predictable; `czytnik`
// chooses the child reader program, CZYTNIK unless a test passes the slow or the aborting one.
migracja::OpcjeMigracji opcje(const QString& czytnik = CZYTNIK)
{
    migracja::OpcjeMigracji o;
    o.czas = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    o.czytnik = czytnik;
    return o;
}

// An address record of the old layout: ID, Grupa, the sixteen texts, Visible.
QVariantList adres(qint64 id, qint64 grupa, const QStringList& teksty, const QVariant& widoczny)
{
    QVariantList w = {id, grupa};
    // QStringList::value returns an empty string past the end, so `{}` gives sixteen nulls and
    // `{"a"}` one text and fifteen nulls; every record keeps all nineteen columns.
    for (int i = 0; i < 16; ++i)
        w << (teksty.value(i).isEmpty() ? QVariant() : QVariant(teksty.value(i)));
    return w << widoczny;
}

// Texts at the full width of each old field; Inne (the memo) at the editor's 255.
QStringList pelneTeksty()
{
    QStringList t;
    // Indexes 2 to 17 of the old layout are the sixteen texts, past ID and Grupa; a Memo field has
    // no fixed width in the layout, so it gets 255 characters.
    const QList<demo::PoleParadox> p = demo::ukladStarejTabeli(Tabela::Adresat);
    for (int i = 2; i < 18; ++i)
        t << zPolskimi(p[i].typ == demo::TypPola::Memo ? 255 : p[i].dlugosc);
    return t;
}

// Each test gets a fresh KatalogTestowy; k() is its root and bazy() the Bazy folder where old
// tables are written and later moved aside.
class Migracja : public ::testing::Test {
protected:
    KatalogTestowy katalog;
    QString k() const { return katalog.katalog(); }
    QString bazy() const { return katalog.sciezka("Bazy"); }
};

} // namespace

TEST_F(Migracja, EveryAddressFieldArrivesAsItWas)
{
    const QStringList pelne = pelneTeksty();
    QStringList krotkie = {"Kierownik", "Józef", "Żółkiewski", "„Ćma” sp. j.", "526-000-00-00",
                           "Świętokrzyska", "12a", "3", "90-001", "Łódź", "łódzkie", "Polska",
                           "Bank Śląski", "12 1020", "42 600", "krótka notatka"};
    // Three records: every text at full width, all texts null with Visible false, and ordinary
    // short texts; the 9 passed below is the table's old counter.
    const QList<QVariantList> stare = {adres(1, 2, pelne, true), adres(4, 0, {}, false),
                                       adres(9, 3, krotkie, true)};
    // Both tables use the address layout, so the same records are written into each and must come
    // out identically.
    for (Tabela t : {Tabela::Nadawca, Tabela::Adresat})
        ASSERT_TRUE(zapiszStaraTabele(k(), t, stare, 9));

    const migracja::WynikMigracji w = migracja::przenies(k(), opcje());
    ASSERT_TRUE(w.ok) << w.blad.toStdString();

    // Booleans read back as "1" and "0", and null texts as empty strings.
    const QList<QStringList> oczekiwane = {
        QStringList{"1", "2"} + pelne + QStringList{"1"},
        QStringList{"4", "0"} + QStringList(16, QString()) + QStringList{"0"},
        QStringList{"9", "3"} + krotkie + QStringList{"1"}};
    for (Tabela t : {Tabela::Nadawca, Tabela::Adresat})
        EXPECT_EQ(tekstowo(wierszeTabeli(k(), t)), oczekiwane) << baza::nazwaTabeli(t).toStdString();
    // The long memo came from the .mb file, not from the record.
    EXPECT_GT(QFileInfo(QDir(k()).filePath(w.folderStarych + "/adresat.mb")).size(), 4096);
}

// Tables of many blocks, read by a child that keeps falling behind the parent: every row
// arrives, in the same values as through the ordinary reader.
TEST(MigracjaStrumieniowa, RowsAreWaitedForWhileTheChildReads)
{
    QList<QVariantList> adresy, wpisy;
    for (int i = 1; i <= 60; ++i) {
        // Fifteen texts of 1 to 30 characters and a 300-character memo per record make 60 rows
        // span many blocks of both the table and its memo file.
        adresy << adres(i, i % 3, QStringList(15, zPolskimi(i % 30 + 1)) << zPolskimi(300), true);
        wpisy << QVariantList{i, i, 1, QDate(2024, 1, 1 + i % 28), "przesyłka polecona",
                              QString("%1,00").arg(i), zPolskimi(i)};
    }
    QList<QList<QStringList>> wyniki;
    // The same tables are migrated twice, each in its own directory, once through the ordinary
    // reader and once through the slow one, and the two results are compared.
    for (const QString& czytnik : {QStringLiteral(CZYTNIK), QStringLiteral(CZYTNIK_POWOLNY)}) {
        KatalogTestowy kat;
        ASSERT_TRUE(zapiszStaraTabele(kat.katalog(), Tabela::Adresat, adresy, 60));
        ASSERT_TRUE(zapiszStaraTabele(kat.katalog(), Tabela::Vederov, wpisy, 60));
        const migracja::WynikMigracji w = migracja::przenies(kat.katalog(), opcje(czytnik));
        ASSERT_TRUE(w.ok) << w.blad.toStdString();
        wyniki << tekstowo(wierszeTabeli(kat.katalog(), Tabela::Adresat)) +
                      tekstowo(wierszeTabeli(kat.katalog(), Tabela::Vederov));
    }
    // 60 address rows followed by 60 register rows.
    EXPECT_EQ(wyniki[0].size(), 120);
    EXPECT_EQ(wyniki[1], wyniki[0]);
}

TEST_F(Migracja, GroupsRegisterAndLabelSheetsArriveFieldForField)
{
    // A 255-character remark must arrive whole in the register's last column.
    const QString uwagi = zPolskimi(255);
    ASSERT_TRUE(zapiszStaraTabele(k(), Tabela::Grupy,
                                  {{1, "Kontrahenci", true}, {4, "Urzędy skarbowe", false}}, 4));
    // The middle record has every field after the first three null; it must come back as empty
    // strings, not as zeros or dates.
    ASSERT_TRUE(zapiszStaraTabele(
        k(), Tabela::Vederov,
        {{3, 9, 1, QDate(2023, 12, 31), "przesyłka polecona", "1 234,56", uwagi},
         {7, 0, 0, QVariant(), QVariant(), QVariant(), QVariant()},
         {8, 4, 1, QDate(1999, 2, 28), "Polecenie przelewu", "0,00", "R-00012 zwrot"}},
        8));
    ASSERT_TRUE(zapiszStaraTabele(k(), Tabela::Etykiety,
                                  {{2, "A4 3x8 – Żółte", 70.0, 37.5, 24, 3, 0.0, 4.25, 74.25}}, 2));

    const migracja::WynikMigracji w = migracja::przenies(k(), opcje());
    ASSERT_TRUE(w.ok) << w.blad.toStdString();

    EXPECT_EQ(tekstowo(wierszeTabeli(k(), Tabela::Grupy)),
              (QList<QStringList>{{"1", "Kontrahenci", "1"}, {"4", "Urzędy skarbowe", "0"}}));
    // Dates are read back as text with a midnight time, "yyyy-MM-dd 00:00:00".
    EXPECT_EQ(tekstowo(wierszeTabeli(k(), Tabela::Vederov)),
              (QList<QStringList>{
                  {"3", "9", "1", "2023-12-31 00:00:00", "przesyłka polecona", "1 234,56", uwagi},
                  {"7", "0", "0", "", "", "", ""},
                  {"8", "4", "1", "1999-02-28 00:00:00", "Polecenie przelewu", "0,00",
                   "R-00012 zwrot"}}));
    // Sizes come back with a decimal comma and two places: 70.0 as "70,00", 37.5 as "37,50".
    EXPECT_EQ(tekstowo(wierszeTabeli(k(), Tabela::Etykiety)),
              (QList<QStringList>{{"2", "A4 3x8 – Żółte", "70,00", "37,50", "24", "3", "0,00",
                                   "4,25", "74,25"}}))
        << "the office's own sheets replace the shipped ones, sizes as Lamivet writes them";
}

TEST_F(Migracja, NumberingContinuesAfterTheLargerOfCounterAndLargestId)
{
    // The counter above the largest ID (records deleted at the end), and a stale counter below.
    ASSERT_TRUE(zapiszStaraTabele(k(), Tabela::Adresat,
                                  {adres(2, 0, {"a"}, true), adres(17, 0, {"b"}, true)}, 25));
    // A counter of 12 below the largest ID 30; the empty register below has only its counter, 7.
    ASSERT_TRUE(zapiszStaraTabele(k(), Tabela::Grupy, {{1, "Abc", true}, {30, "Xyz", true}}, 12));
    ASSERT_TRUE(zapiszStaraTabele(k(), Tabela::Vederov, {}, 7));

    const migracja::WynikMigracji w = migracja::przenies(k(), opcje());
    ASSERT_TRUE(w.ok) << w.blad.toStdString();
    // kolejnyNumer inserts a default row and returns its ID: for Adresat counter 25 beats largest
    // ID 17, giving 26; for Grupy ID 30 beats counter 12, giving 31; Vederov has no rows, so
    // counter 7 gives 8.
    EXPECT_EQ(kolejnyNumer(k(), Tabela::Adresat), 26);
    EXPECT_EQ(kolejnyNumer(k(), Tabela::Grupy), 31);
    EXPECT_EQ(kolejnyNumer(k(), Tabela::Vederov), 8);
}

TEST_F(Migracja, OldCatalogueRowsStayAndMissingFormsAndProfilesAreAdded)
{
    const QList<baza::PozycjaKatalogu>& katalog = baza::katalogDrukow();
    // The checks below read katalog[1] and expect entries to be added beyond form 1, so at least
    // three are needed.
    ASSERT_GE(katalog.size(), 3);
    // The office renamed form 1 and changed its options, and added a form of its own (40).
    QVariantList druk1 = {1, "Mój przelew", "własny", "przelew.bmp"};
    // Ten options alternating true and false, starting with true, read back as "1","0","1",...
    for (int i = 0; i < 10; ++i)
        druk1 << (i % 2 == 0);
    druk1 << "opis formularza, którego program nie czyta";
    QVariantList druk40 = {40, "Zawiadomienie", "", "", false, false, false, false, false,
                           false, false, false, false, false, QVariant()};
    ASSERT_TRUE(zapiszStaraTabele(k(), Tabela::Druki, {druk1, druk40}, 40));
    ASSERT_TRUE(zapiszStaraTabele(k(), Tabela::Parametr,
                                  {{1, 1, 1, 520, 490, 2100, 1000, true},
                                   {2, 2, 40, 500, 500, 0, 0, false}},
                                  5));
    // The template's name is kept under another number: no second template is added.
    ASSERT_TRUE(zapiszStaraTabele(k(), Tabela::Profil,
                                  {{2, "Igłowa"}, {5, baza::nazwaProfiluWzorcowego()}}, 5));

    const migracja::WynikMigracji w = migracja::przenies(k(), opcje());
    ASSERT_TRUE(w.ok) << w.blad.toStdString();

    // Ordered by ID; the office's forms 1 and 40 stay and every catalogue entry except the already
    // present form 1 is added: 2 + size - 1 = size + 1 rows.
    const QList<QStringList> druki = tekstowo(wierszeTabeli(k(), Tabela::Druki));
    ASSERT_EQ(druki.size(), katalog.size() + 1);
    // The office's name, texts and options survive; the Opis value is absent, leaving fourteen
    // columns.
    EXPECT_EQ(druki.first(), (QStringList{"1", "Mój przelew", "własny", "przelew.bmp", "1", "0",
                                          "1", "0", "1", "0", "1", "0", "1", "0"}));
    EXPECT_EQ(druki.last().mid(0, 2), (QStringList{"40", "Zawiadomienie"}));
    // The row after form 1 is the catalogue's second entry, whose second column carries that
    // entry's Blankiet.
    EXPECT_EQ(druki[1][1], katalog[1].Blankiet);

    const QList<QStringList> parametry = tekstowo(wierszeTabeli(k(), Tabela::Parametr));
    // The two old placements plus one for each added form: 2 + size - 1.
    ASSERT_EQ(parametry.size(), 2 + katalog.size() - 1);
    EXPECT_EQ(parametry[0], (QStringList{"1", "1", "1", "520", "490", "2100", "1000", "1"}));
    EXPECT_EQ(parametry[1], (QStringList{"2", "2", "40", "500", "500", "0", "0", "0"}));
    // Placements of the added forms follow the old counter, for the template profile.
    EXPECT_EQ(parametry[2][0], "6");
    EXPECT_EQ(parametry[2][1], "1");
    EXPECT_EQ(parametry[2][2], QString::number(katalog[1].ID));

    // Profile rows are unchanged: the template's name is already there under ID 5, so no template
    // row is added.
    EXPECT_EQ(tekstowo(wierszeTabeli(k(), Tabela::Profil)),
              (QList<QStringList>{{"2", "Igłowa"}, {"5", baza::nazwaProfiluWzorcowego()}}));

    const QStringList s = migracja::podsumowanie(w);
    // The summary counts the added forms and names the dropped Opis field.
    EXPECT_TRUE(s.contains(QString("Tabela druki: dodano z katalogu programu rekordów: %1.")
                               .arg(katalog.size() - 1)));
    EXPECT_TRUE(s.contains("Tabela druki: pominięto pole Opis, którego program nie używa."));
}

TEST_F(Migracja, OldFilesAndBackupGenerationsMoveAsideUntouched)
{
    ASSERT_TRUE(demo::zapiszStareBazyDemo(k(), 30, 50));
    // Backup generation folders and an extra uppercase .PX file must move along with the tables,
    // byte for byte.
    for (const QString kopia : {"001", "003"}) {
        QDir(bazy()).mkpath(kopia);
        QFile::copy(bazy() + "/adresat.db", bazy() + "/" + kopia + "/adresat.db");
    }
    QFile(bazy() + "/ADRESAT.PX").open(QIODevice::WriteOnly);
    // A snapshot of every file in Bazy, compared after the move with the folder of old files.
    const QMap<QString, QByteArray> przed = stanFolderu(bazy());

    const migracja::WynikMigracji w = migracja::przenies(k(), opcje());
    ASSERT_TRUE(w.ok) << w.blad.toStdString();
    // The folder name is built from the fixed time set in opcje().
    EXPECT_EQ(w.folderStarych, "Bazy/stary_format_20240305_140709");
    EXPECT_EQ(stanFolderu(QDir(k()).filePath(w.folderStarych)), przed);
    // Afterwards Bazy holds only the folder of old files and one new .db per table, hidden entries
    // included.
    QStringList teraz = QDir(bazy()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    teraz.sort();
    QStringList oczekiwane = {"stary_format_20240305_140709"};
    for (Tabela t : baza::wszystkieTabele())
        oczekiwane << baza::nazwaTabeli(t) + ".db";
    oczekiwane.sort();
    EXPECT_EQ(teraz, oczekiwane);
    // A second assessment no longer sees the old format.
    EXPECT_FALSE(migracja::staryFormat(migracja::ocenKatalog(k())));
}

namespace {

// Bytes of a file replaced in place.
bool nadpisz(const QString& plik, qint64 od, const QByteArray& bajty)
{
    QFile f(plik);
    // False if the file cannot be opened, the offset cannot be reached or not every byte was
    // written; the file is not truncated.
    return f.open(QIODevice::ReadWrite) && f.seek(od) && f.write(bajty) == bajty.size();
}

// Replaces the whole content of the file, creating it if needed.
bool zastap(const QString& plik, const QByteArray& bajty)
{
    QFile f(plik);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bajty) == bajty.size();
}

// A field name in the header with one byte flipped.
bool zmienNazwePola(const QString& plik, const QByteArray& z, const QByteArray& na)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Searches only the first 4096 bytes, for the name with its terminating zero so that a longer
    // name with the same start is not hit; `na` overwrites in place, so it must be as long as `z`,
    // and gdzie > 0 also rejects a miss (-1).
    const qint64 gdzie = f.read(4096).indexOf(z + '\0');
    return gdzie > 0 && nadpisz(plik, gdzie, na);
}

} // namespace

TEST_F(Migracja, DamagedTableIsNamedAndNothingChanges)
{
    // A case's name, the base name of the table it damages, and the damage itself, which returns
    // whether it succeeded.
    struct Przypadek {
        const char* nazwa;
        const char* tabela;
        std::function<bool(const QString&)> uszkodz;
    };
    // Each case damages one table of a fresh demo directory: truncated, a looped block chain, a
    // lowered record count, a misspelt field, header and block sizes overwritten, an empty file,
    // filler bytes and a false SQLite header.
    const QList<Przypadek> przypadki = {
        {"obcięty", "vederov",
         [](const QString& p) { return demo::obetnijPlik(p, QFileInfo(p).size() - 3000); }},
        {"pętla bloków", "vederov", [](const QString& p) { return demo::zapetlLancuchBlokow(p); }},
        // 200 records in the blocks: taking the header's word would drop half of them.
        {"liczba rekordów w nagłówku mniejsza niż w blokach", "adresat",
         [](const QString& p) { return nadpisz(p, 0x06, QByteArray("\x64\0\0\0", 4)); }},
        {"przekręcona nazwa pola", "adresat",
         [](const QString& p) { return zmienNazwePola(p, "Panstwo", "Panstso"); }},
        {"rozmiar nagłówka 0", "grupy",
         [](const QString& p) { return nadpisz(p, 2, QByteArray(2, '\0')); }},
        {"rozmiar bloku 0", "grupy", [](const QString& p) { return nadpisz(p, 5, QByteArray(1, 0)); }},
        {"rozmiar bloku 255", "grupy",
         [](const QString& p) { return nadpisz(p, 5, QByteArray(1, char(255))); }},
        {"plik 0 bajtów", "grupy", [](const QString& p) { return QFile(p).resize(0); }},
        {"przypadkowe bajty", "profil",
         [](const QString& p) { return zastap(p, QByteArray(4096, char(0x37))); }},
        {"fałszywy nagłówek SQLite", "parametr",
         [](const QString& p) {
             // The SQLite header string with its terminating zero takes 16 bytes, and filler
             // completes 4096, so the file starts like a new-format file without being one.
             return zastap(p, QByteArray("SQLite format 3", 16) + QByteArray(4080, char(0x11)));
         }},
    };
    // SCOPED_TRACE tags every failure with the case's name, since all cases share these
    // expectations.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        KatalogTestowy kat;
        // 200 addresses, matching the record count the header case relies on.
        ASSERT_TRUE(demo::zapiszStareBazyDemo(kat.katalog(), 200, 300));
        ASSERT_TRUE(p.uszkodz(kat.sciezka(QString("Bazy/%1.db").arg(p.tabela))));
        const QMap<QString, QByteArray> przed = stanFolderu(kat.sciezka("Bazy"));

        // Named where the directory is assessed, so the window asks whether to go on without it.
        EXPECT_EQ(migracja::uszkodzone(migracja::ocenKatalog(kat.katalog())),
                  QStringList{p.tabela});
        // The window path and the windowless path below must both refuse, name the table and leave
        // Bazy byte-identical.
        const migracja::WynikMigracji w = migracja::przenies(kat.katalog(), opcje());
        EXPECT_FALSE(w.ok);
        EXPECT_TRUE(w.blad.contains(p.tabela)) << w.blad.toStdString();
        EXPECT_EQ(stanFolderu(kat.sciezka("Bazy")), przed);

        // Without a window the same refusal, exit 1.
        QString wyj, bl;
        QTextStream sw(&wyj), sb(&bl);
        // The arguments are a full command line, program name first; a refusal is exit code 1 with
        // the message on the error stream.
        EXPECT_EQ(migracja::migrujWsadowo({"Velkora", "--data-dir", kat.katalog(), "--migrate"}, sw,
                                          sb, CZYTNIK),
                  1);
        EXPECT_TRUE(bl.contains(p.tabela));
        EXPECT_EQ(stanFolderu(kat.sciezka("Bazy")), przed);
    }
}

// Among our own files a damaged one is the start-up check's matter: nothing to migrate.
TEST_F(Migracja, DamagedFileOfTheNewFormatIsNotTheMigrations)
{
    {
        // The connection is opened and closed in its own scope before one of the directory's files
        // is damaged.
        baza::Polaczenie p("nowy_format");
        ASSERT_TRUE(p.otworz());
    }
    ASSERT_TRUE(zastap(bazy() + "/grupy.db", QByteArray(4096, char(0x37))));
    // The damaged file is not of the old format, so assessment finds nothing to migrate and batch
    // mode exits 0.
    EXPECT_FALSE(migracja::staryFormat(migracja::ocenKatalog(k())));
    QString wyj, bl;
    QTextStream sw(&wyj), sb(&bl);
    EXPECT_EQ(migracja::migrujWsadowo({"Velkora", "--data-dir", k(), "--migrate"}, sw, sb, CZYTNIK),
              0);
    EXPECT_TRUE(wyj.contains("nie ma czego przenosić")) << wyj.toStdString();
}

TEST_F(Migracja, WithConsentOtherTablesMigrateAndTheDamagedOneIsSetAside)
{
    ASSERT_TRUE(demo::zapiszStareBazyDemo(k(), 20, 20));
    ASSERT_TRUE(demo::zapetlLancuchBlokow(bazy() + "/etykiety.db"));
    // The damaged file's bytes before migration, to prove it is moved and not rewritten.
    const QByteArray stary = [&] {
        QFile f(bazy() + "/etykiety.db");
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    migracja::OpcjeMigracji o = opcje();
    // With consent to skip damaged tables, migration succeeds without the looped table.
    o.pominUszkodzone = true;
    const migracja::WynikMigracji w = migracja::przenies(k(), o);
    ASSERT_TRUE(w.ok) << w.blad.toStdString();
    // The damaged file leaves Bazy but reaches the folder of old files unchanged.
    EXPECT_FALSE(QFile::exists(bazy() + "/etykiety.db"));
    QFile f(QDir(k()).filePath(w.folderStarych + "/etykiety.db"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), stary);
    // The other tables still migrate: all 20 addresses arrive.
    EXPECT_EQ(wierszeTabeli(k(), Tabela::Adresat).size(), 20);
    EXPECT_TRUE(migracja::podsumowanie(w).join('\n').contains(
        "Tabela etykiety: pominięta, plik jest uszkodzony"));
}

TEST_F(Migracja, MemoFailuresNameTheTableAndChangeNothing)
{
    struct Przypadek {
        const char* nazwa;
        QString czytnik;
        // Substrings the error must contain: the table, and for our own reader also the record,
        // field and memo file.
        QStringList wBledzie;
    };
    const QList<Przypadek> przypadki = {
        // Our own reader refuses a pointer that leads outside the memo file.
        {"wskaźnik poza plikiem", CZYTNIK, {"adresat", "Rekord 1", "Inne", "adresat.mb"}},
        // A child that dies inside the library: the table is still named.
        {"przerwanie w bibliotece", CZYTNIK_PRZERWANY, {"adresat", "adresat.mb"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        KatalogTestowy kat;
        // One record whose Inne memo has 200 characters, with every other text empty, so its text
        // is held in the .mb file.
        ASSERT_TRUE(zapiszStaraTabele(kat.katalog(), Tabela::Adresat,
                                      {adres(1, 0, QStringList(15) << zPolskimi(200), true)}, 1));
        // Cutting the memo file to 4096 + 100 bytes leaves the record's pointer leading outside
        // the file.
        ASSERT_TRUE(demo::obetnijPlik(kat.sciezka("Bazy/adresat.mb"), 4096 + 100));
        const QMap<QString, QByteArray> przed = stanFolderu(kat.sciezka("Bazy"));

        const migracja::WynikMigracji w = migracja::przenies(kat.katalog(), opcje(p.czytnik));
        EXPECT_FALSE(w.ok);
        for (const QString& s : p.wBledzie)
            EXPECT_TRUE(w.blad.contains(s)) << w.blad.toStdString() << " / " << s.toStdString();
        EXPECT_EQ(stanFolderu(kat.sciezka("Bazy")), przed);
    }
}

TEST_F(Migracja, RepeatedIdInAnOldFileIsAnErrorNamingTheRecord)
{
    // Two groups share ID 1; the error must name record 2, the second record in file order, and
    // nothing in Bazy may change.
    ASSERT_TRUE(zapiszStaraTabele(k(), Tabela::Grupy, {{1, "Abc", true}, {1, "Def", true}}, 1));
    const QMap<QString, QByteArray> przed = stanFolderu(bazy());
    const migracja::WynikMigracji w = migracja::przenies(k(), opcje());
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.blad.startsWith("Tabela grupy: rekord 2:")) << w.blad.toStdString();
    EXPECT_EQ(stanFolderu(bazy()), przed);
}

TEST(WartoscKolumny, CarriesOldValuesIntoOurColumnTypes)
{
    struct Przypadek {
        QVariant v;
        QString typ;
        std::optional<QString> wynik;
    };
    // INTEGER rounds 2.6 to 3, trims " 17 " and takes true as 1; REAL accepts a decimal comma,
    // "38,10" giving 38.1; TEXT writes numbers with a comma and two places and dates as
    // "yyyy-MM-dd hh:mm:ss"; nullopt marks a value that cannot be carried, such as "abc" into
    // INTEGER or raw bytes into TEXT.
    const QList<Przypadek> przypadki = {
        {qint64(42), "INTEGER", "42"},
        {true, "INTEGER", "1"},
        {2.6, "INTEGER", "3"},
        {QString(" 17 "), "INTEGER", "17"},
        {QString("abc"), "INTEGER", std::nullopt},
        {QString("38,10"), "REAL", "38.1"},
        {qint64(5), "REAL", "5"},
        {QString("x"), "REAL", std::nullopt},
        {1234.5, "TEXT", "1234,50"},
        {QDate(2020, 2, 29), "TEXT", "2020-02-29 00:00:00"},
        {QDateTime(QDate(2021, 1, 2), QTime(3, 4, 5)), "TEXT", "2021-01-02 03:04:05"},
        {QByteArray("\x01\x02"), "TEXT", std::nullopt},
    };
    for (const Przypadek& p : przypadki) {
        const std::optional<QVariant> w = migracja::wartoscKolumny(p.v, p.typ);
        // Presence is asserted first, so *p.wynik is read only when a result is expected.
        ASSERT_EQ(w.has_value(), p.wynik.has_value()) << p.v.toString().toStdString();
        if (w) {
            EXPECT_EQ(w->toString(), *p.wynik);
        }
    }
}

TEST(ArgumentyMigracji, BadArgumentsExitWithTwo)
{
    KatalogTestowy kat;
    // A directory that does not exist, an unknown option, and --data-dir with no value; each must
    // exit with 2 and write to the error stream.
    const QList<QStringList> zle = {
        {"Velkora", "--migrate", "--data-dir", kat.katalog() + "/nie_ma"},
        {"Velkora", "--migrate", "--zle"},
        {"Velkora", "--migrate", "--data-dir"},
    };
    for (const QStringList& a : zle) {
        QString wyj, bl;
        QTextStream sw(&wyj), sb(&bl);
        EXPECT_EQ(migracja::migrujWsadowo(a, sw, sb, CZYTNIK), 2) << a.join(' ').toStdString();
        EXPECT_FALSE(bl.isEmpty());
    }
    // Relative to the directory the command was started in.
    const migracja::ArgumentyMigracji a = migracja::czytajArgumentyMigracji(
        {"Velkora", "--data-dir=Bazy", "--migrate"}, QDir(kat.katalog()), "/nie/tu");
    EXPECT_TRUE(a.blad.isEmpty());
    EXPECT_EQ(a.katalog, QDir(kat.sciezka("Bazy")).absolutePath());
}

// Old files put into Bazy/ of a directory whose tables are on a server are none of its tables:
// a start neither offers nor refuses anything, and an asked-for take-over is refused, since its
// files would never be used.
TEST_F(Migracja, OldFilesBesideAServerSettingAreLeftAlone)
{
    ASSERT_TRUE(demo::zapiszStareBazyDemo(k(), 12, 30));
    ASSERT_TRUE(QDir().mkpath(katalog.sciezka("Config")));
    // Opening WriteOnly truncates, so each call replaces the whole setting; a write of zero bytes
    // still counts as success.
    const auto ustaw = [&](const char* tresc) {
        QFile ustawienie(katalog.sciezka(baza::kPlikSerwera));
        return ustawienie.open(QIODevice::WriteOnly) && ustawienie.write(tresc) >= 0;
    };
    // A setting without a connection string keeps the programs on the files: these are theirs.
    ASSERT_TRUE(ustaw("  \n\n"));
    EXPECT_TRUE(migracja::staryFormat(migracja::ocenKatalog(k())));
    // With a connection string the same files are no longer assessed as old format.
    ASSERT_TRUE(ustaw("host=serwer dbname=biuro\n"));
    const QMap<QString, QByteArray> przed = stanFolderu(bazy());
    EXPECT_FALSE(migracja::staryFormat(migracja::ocenKatalog(k())));
    QString wyj, bl;
    QTextStream sw(&wyj), sb(&bl);
    EXPECT_EQ(migracja::migrujWsadowo({"Velkora", "--data-dir", k(), "--migrate"}, sw, sb, CZYTNIK),
              1);
    EXPECT_TRUE(bl.contains("są na serwerze bazy danych")) << bl.toStdString();
    // The direct migration call refuses as well, and nothing in Bazy changes.
    EXPECT_FALSE(migracja::przenies(k(), opcje()).ok);
    EXPECT_EQ(stanFolderu(bazy()), przed);
}

TEST_F(Migracja, WindowlessModePrintsTheSummary)
{
    ASSERT_TRUE(demo::zapiszStareBazyDemo(k(), 12, 30));
    QString wyj, bl;
    QTextStream sw(&wyj), sb(&bl);
    EXPECT_EQ(migracja::migrujWsadowo({"Velkora", "--data-dir", k(), "--migrate"}, sw, sb, CZYTNIK),
              0);
    // The counts match the 12 addresses and 30 register rows written by the demo.
    EXPECT_TRUE(wyj.contains("Tabela adresat: przeniesiono rekordów: 12.")) << wyj.toStdString();
    EXPECT_TRUE(wyj.contains("Tabela vederov: przeniesiono rekordów: 30."));
    EXPECT_TRUE(bl.isEmpty());
    // A second run finds nothing to do.
    wyj.clear();
    EXPECT_EQ(migracja::migrujWsadowo({"Velkora", "--data-dir", k(), "--migrate"}, sw, sb, CZYTNIK),
              0);
    EXPECT_TRUE(wyj.contains("już w nowym formacie"));
}
