/*
 * Checks the fixed-width book line and the book files built from it. liniaKn packs a row's cells
 * into a 256-character line, and wierszZLinii reads one back under a given ordinal. zapiszKsiazke
 * and czytajKsiazke store and load whole books as Windows-1250 lines ending in CRLF. KopieRobocze
 * keeps the active working copy's file equal to the book after adds, edits, switches and exit. The
 * PlikiKsiazek fixture supplies a test folder with books under its "Nadawcze" subfolder, plus a
 * scripted message sink whose answers and recorded texts the tests set and inspect; the last test
 * reads an addressee's group name from a database.
 */
#include "dispatch/PlikKsiazki.h"

#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "Pomocnicze.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "core/PlikTekstowy.h"
#include "dispatch/GrupaAdresata.h"
#include "dispatch/KopieRobocze.h"
#include "dispatch/LiniaKn.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace velkora::ksiazka;

namespace {

QString u(const char* t)
{
    // The source literals hold Polish letters in UTF-8, so they are decoded explicitly before
    // being compared with what the code produces.
    return QString::fromUtf8(t);
}

QByteArray bajty(const QString& sciezka)
{
    QFile f(sciezka);
    // An unreadable or missing file yields the marker "<brak>" instead of empty bytes, so it can
    // never pass a check that expects an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
}

// What a book's file must hold: its rows as lines.
QByteArray oczekiwanyPlik(const Ksiazka& k)
{
    // The expectation is built through liniaKn itself, so these checks hold the file to the line
    // format rather than to fixed text. A book with no rows gives empty bytes.
    QString t;
    for (const Wiersz& w : k.wiersze())
        t += liniaKn(w) + "\r\n";
    // The whole text is encoded at once. Each row is 256 single-byte characters plus CRLF, so each
    // row takes 258 bytes.
    return core::kodujCp1250(t);
}

// Every field sits at its fixed column: addressee 0–79, place 80–159, value 160–167, COD amount
// 168–175, notes 176–223, dispatch number 224–231 and ID 248–255. Longer texts are cut (60 notes
// characters keep 48, and "123456,78" keeps "123456,7"), while shorter ones are padded with
// spaces.
TEST(LiniaKn, PolaNaSwoichMiejscach)
{
    Wiersz w;
    w[kAdresat] = QString(80, 'A');
    w[kMiasto] = u("00-001 Łódź ul. Żółta 5");
    w[kWartosc] = "12345,67";
    w[kPobranie] = "123456,78"; // 9 characters: cut to 8
    w[kUwagi] = QString(60, 'U');
    w[kNrNadawczy] = "00017";
    w[kOplata] = "4,50";
    w[kMasa] = "0,250";
    w[kId] = "1234";
    const QString linia = liniaKn(w);
    ASSERT_EQ(linia.size(), kDlugoscLinii);
    EXPECT_EQ(linia.mid(0, 80), QString(80, 'A'));
    EXPECT_EQ(linia.mid(80, 80).trimmed(), u("00-001 Łódź ul. Żółta 5"));
    EXPECT_EQ(linia.mid(160, 8), "12345,67");
    EXPECT_EQ(linia.mid(168, 8), "123456,7");
    EXPECT_EQ(linia.mid(176, 48), QString(48, 'U'));
    EXPECT_EQ(linia.mid(224, 8), "00017   ");
    EXPECT_EQ(linia.mid(248), "00001234");
    // Polish letters each encode to one byte, so the encoded line keeps 256 bytes.
    EXPECT_EQ(core::kodujCp1250(linia).size(), kDlugoscLinii);

    // Reading back puts the given ordinal 7 into the Lp cell as "7." and returns the cut values,
    // not the ones written.
    const auto r = wierszZLinii(linia, 7);
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)[kLp], "7.");
    EXPECT_EQ((*r)[kAdresat], QString(80, 'A'));
    EXPECT_EQ((*r)[kPobranie], "123456,7");
    EXPECT_EQ((*r)[kUwagi], QString(48, 'U'));
    EXPECT_EQ((*r)[kMasa], "0,250");
    EXPECT_EQ((*r)[kId], "1234");
}

// A number longer than its eight characters: its last eight there, the digits before at the end
// of the notes field behind "#", the notes cut shorter; read back whole. The line keeps its 256
// characters and its ID last.
TEST(LiniaKn, DlugiNumerNadawczyWracaCaly)
{
    // pole6 is the dispatch number field at 224, koniecUwag is the expected tail of the notes
    // field, and uwagiPotem is the notes as read back.
    struct Przypadek {
        const char *numer, *uwagi;
        const char *pole6, *koniecUwag; // the notes field's last characters
        const char* uwagiPotem;
    };
    // For the 20-digit number, the last eight digits, "01234567", fill the number field and the
    // leading twelve go behind "#" at the notes' end. With 48-character notes, that tail is "#"
    // plus twelve digits, 13 characters, leaving 48 − 13 = 35 for the notes: hence "…osiem z" with
    // no space before "#".
    const Przypadek przypadki[] = {
        {"00017", "ZPO", "00017   ", "   ", "ZPO"},
        {"12345678", "ZPO", "12345678", "   ", "ZPO"},
        {"123456789", "ZPO", "23456789", " #1", "ZPO"},
        {"00659007734101234567", "Priorytet", "01234567", " #006590077341", "Priorytet"},
        {"1234567890123456789012345", "", "89012345", " #12345678901234567", ""},
        // The notes give up their end to the number's leading digits.
        {"00659007734101234567", "Uwaga długa na czterdzieści osiem znaków, do końca", "01234567",
         "m z#006590077341", "Uwaga długa na czterdzieści osiem z"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.numer);
        Wiersz w;
        w[kAdresat] = "Jan";
        w[kUwagi] = u(p.uwagi);
        w[kNrNadawczy] = p.numer;
        w[kOplata] = "4,50";
        w[kMasa] = "0,250";
        w[kId] = "1234";
        const QString linia = liniaKn(w);
        ASSERT_EQ(linia.size(), kDlugoscLinii);
        EXPECT_EQ(linia.mid(224, 8), p.pole6);
        EXPECT_TRUE(linia.mid(176, 48).endsWith(u(p.koniecUwag)))
            << linia.mid(176, 48).toStdString();
        // The fee at 232 and the ID at the end do not move, however long the number is.
        EXPECT_EQ(linia.mid(232, 8).trimmed(), "4,50");
        EXPECT_EQ(linia.right(8), "00001234");
        const auto r = wierszZLinii(linia, 1);
        ASSERT_TRUE(r);
        // The number is rebuilt whole from both fields, and the "#" tail does not stay in the
        // notes read back.
        EXPECT_EQ((*r)[kNrNadawczy], p.numer);
        EXPECT_EQ((*r)[kUwagi], u(p.uwagiPotem));
        EXPECT_EQ((*r)[kMasa], "0,250");
        EXPECT_EQ((*r)[kId], "1234");
    }
}

// The ID is written zero-padded to eight digits. A non-numeric ID becomes all zeros, and a
// nine-digit one is written as it is, not cut.
TEST(LiniaKn, IdNieliczbowePoza)
{
    Wiersz w;
    w[kId] = "abc";
    EXPECT_EQ(liniaKn(w).mid(248), "00000000");
    w[kId] = "123456789";
    EXPECT_EQ(liniaKn(w).mid(248), "123456789");
}

// Characters outside Windows-1250 become one "?" each. The tulip, two UTF-16 units, still takes
// one place, so the encoded line stays 256 bytes. Polish letters and the euro sign keep a single
// byte of their own, while the check mark turns into "?".
TEST(LiniaKn, ZnakSpozaStronyKodowejZajmujeJedenBajt)
{
    Wiersz w;
    w[kAdresat] = QString::fromUtf8("Kwiaciarnia 🌷 Róża");
    w[kUwagi] = QString::fromUtf8("€ ✓");
    const QByteArray b = core::kodujCp1250(liniaKn(w));
    EXPECT_EQ(b.size(), kDlugoscLinii);
    EXPECT_EQ(b.left(19), QByteArray("Kwiaciarnia ? R\xf3\xbf"
                                     "a "));
    EXPECT_EQ(b.mid(176, 3), QByteArray("\x80 ?"));
}

// A line is read only when it has all 256 characters and its last eight are digits. A short line,
// an empty line, an ID field holding a letter or a blank ID field gives nothing.
TEST(LiniaKn, NieczytelneLinie)
{
    Wiersz w;
    w[kId] = "5";
    const QString dobra = liniaKn(w);
    EXPECT_TRUE(wierszZLinii(dobra, 1));
    EXPECT_FALSE(wierszZLinii(dobra.left(255), 1));
    EXPECT_FALSE(wierszZLinii("", 1));
    EXPECT_FALSE(wierszZLinii(dobra.left(248) + "0000x001", 1));
    EXPECT_FALSE(wierszZLinii(dobra.left(248) + "        ", 1));
}

// plik names a file in the book folder. Tests that write there directly create that folder first
// with mkpath.
class PlikiKsiazek : public ::testing::Test {
protected:
    QString plik(const QString& nazwa) const { return katalog.sciezka("Nadawcze/" + nazwa); }
    KatalogTestowy katalog;
    KomunikatySkrypt msg;
};

TEST_F(PlikiKsiazek, ZapisIOdczytDajaTeSameKomorki)
{
    Ksiazka k;
    Wiersz w;
    w[kAdresat] = QString(80, u("Ż")[0]);
    w[kMiasto] = u("śćńąę ŚĆŃĄĘ");
    w[kWartosc] = "12345,67";
    w[kPobranie] = "0,00";
    w[kUwagi] = "ZPO";
    w[kNrNadawczy] = "00017";
    w[kOplata] = "4,50";
    w[kMasa] = "0,250";
    w[kId] = "42";
    k.dodaj(w);
    k.dodaj(wierszAdresata(adresat("Jan", "ACME", 7), "1,00", "2,00"));
    ASSERT_TRUE(QDir().mkpath(katalog.sciezka("Nadawcze")));
    ASSERT_TRUE(zapiszKsiazke(plik("a.kn"), k.wiersze()));
    const QByteArray b = bajty(plik("a.kn"));
    // Two rows at 258 bytes each: 256 characters, then CRLF at offsets 256–257.
    EXPECT_EQ(b.size(), 2 * 258);
    EXPECT_EQ(b.mid(256, 2), "\r\n");
    EXPECT_EQ(b[0], char(0xAF)); // Ż in Windows-1250

    // Reading back gives rows equal to the book's, including the 80-character run of Ż and the row
    // built by wierszAdresata.
    const OdczytKsiazki o = czytajKsiazke(plik("a.kn"));
    EXPECT_TRUE(o.kompletny());
    EXPECT_EQ(o.wiersze, k.wiersze());
}

TEST_F(PlikiKsiazek, PustaKsiazkaToPustyPlik)
{
    ASSERT_TRUE(QDir().mkpath(katalog.sciezka("Nadawcze")));
    ASSERT_TRUE(zapiszKsiazke(plik("p.kn"), {}));
    EXPECT_EQ(bajty(plik("p.kn")), QByteArray());
    const OdczytKsiazki o = czytajKsiazke(plik("p.kn"));
    EXPECT_TRUE(o.kompletny());
    EXPECT_TRUE(o.wiersze.isEmpty());
    EXPECT_FALSE(czytajKsiazke(plik("brak.kn")).istnieje);
}

TEST_F(PlikiKsiazek, DolaczenieDoNiepustejKsiazki)
{
    ASSERT_TRUE(QDir().mkpath(katalog.sciezka("Nadawcze")));
    ASSERT_TRUE(zapiszKsiazke(plik("b.kn"), ksiazkaZ(2).wiersze()));
    Ksiazka k = ksiazkaZ(3);
    // Reading with first ordinal k.liczba() + 1 = 4 numbers the file's two rows "4." and "5.", so
    // after dolacz they continue the three rows already there, and the header counts 5.
    dolacz(k, czytajKsiazke(plik("b.kn"), k.liczba() + 1).wiersze);
    ASSERT_EQ(k.liczba(), 5);
    EXPECT_EQ(k.tekst(4, kLp), "4.");
    EXPECT_EQ(k.tekst(5, kAdresat), "A2");
    EXPECT_EQ(naglowekAdresata(k.liczba()), "Adresat : 5");
}

TEST_F(PlikiKsiazek, BlednaLiniaZatrzymujeOdczyt)
{
    ASSERT_TRUE(QDir().mkpath(katalog.sciezka("Nadawcze")));
    const QStringList linie = {liniaKn(ksiazkaZ(1).wiersz(1)), liniaKn(ksiazkaZ(2).wiersz(2)),
                               "krotka", liniaKn(ksiazkaZ(3).wiersz(3))};
    ASSERT_TRUE(core::zapiszLinie(plik("c.kn"), linie));
    const OdczytKsiazki o = czytajKsiazke(plik("c.kn"));
    EXPECT_EQ(o.wiersze.size(), 2);
    EXPECT_EQ(o.zlaLinia, 3);
    EXPECT_EQ(komunikatOdczytu(plik("c.kn"), o),
              u("Błędna linia nr 3 w pliku \"%1\".\nWczytano tylko wiersze zapisane przed nią.")
                  .arg(QDir::toNativeSeparators(plik("c.kn"))));
}

TEST_F(PlikiKsiazek, NazwyPlikow)
{
    EXPECT_EQ(proponowanaNazwa(QDateTime(QDate(2024, 1, 31), QTime(15, 45, 2))),
              "20240131_154502.kn");
    EXPECT_EQ(zRozszerzeniemKn("/x/ksiazka"), "/x/ksiazka.kn");
    EXPECT_EQ(zRozszerzeniemKn("/x/ksiazka.kn"), "/x/ksiazka.kn");
    EXPECT_EQ(folderKsiazek(), katalog.sciezka("Nadawcze/"));
    EXPECT_EQ(KopieRobocze().sciezka(1), katalog.sciezka("Nadawcze/standard.kn"));
    EXPECT_EQ(KopieRobocze().sciezka(2), katalog.sciezka("Nadawcze/pobrania.kn"));
}

TEST_F(PlikiKsiazek, NieudanyZapisMowiOPliku)
{
    // A folder in the file's place: nothing can be written there, whoever runs the test.
    ASSERT_TRUE(QDir().mkpath(plik("d.kn")));
    QString blad;
    EXPECT_FALSE(zapiszKsiazke(plik("d.kn"), ksiazkaZ(3).wiersze(), &blad));
    // The message names the path with native separators. Appending a row fails the same way, and
    // the folder is left in place.
    EXPECT_TRUE(blad.startsWith(
        u("Nie można zapisać pliku \"%1\"").arg(QDir::toNativeSeparators(plik("d.kn")))))
        << qPrintable(blad);
    EXPECT_FALSE(dopiszWiersz(plik("d.kn"), ksiazkaZ(1).wiersz(1), &blad));
    EXPECT_TRUE(QFileInfo(plik("d.kn")).isDir());
}

// The working copies: the active copy's file equals the book after every kind of change.
class KopieRoboczeTest : public PlikiKsiazek {
protected:
    void zgodne(const Ksiazka& k, const KopieRobocze& kopie)
    {
        // Compares the active copy's file byte for byte with the book as zapiszKsiazke would write
        // it.
        EXPECT_EQ(bajty(kopie.sciezka(kopie.aktywna())), oczekiwanyPlik(k));
    }
};

TEST_F(KopieRoboczeTest, AutozapisPoKazdejZmianie)
{
    KopieRobocze kopie;
    Ksiazka k;
    kopie.wczytaj(k, 1); // no file yet: nothing
    EXPECT_TRUE(k.pusta());
    QString w = "0", p = "0";
    for (int i = 1; i <= 3; ++i) {
        DodajDoKsiazkiNadawczej(k, adresat(QStringLiteral("N%1").arg(i), "", i), w, p);
        kopie.poDodaniu(k);
        zgodne(k, kopie);
    }
    k.wybrany = 2;
    OdpowiedziTemp temp;
    temp.odpowiedzi = {"12"};
    ASSERT_TRUE(wykonaj(k, Polecenie::NumerStart, temp.pytanie()));
    kopie.poZmianie(k);
    zgodne(k, kopie);
    msg.odpowiedz(core::Odpowiedz::Tak);
    ASSERT_TRUE(UsunZKsiazkiNadawczej(k));
    kopie.poZmianie(k);
    zgodne(k, kopie);
    DodajDoKsiazkiNadawczej(k, adresat("N4", "", 4), w, p);
    kopie.poDodaniu(k);
    zgodne(k, kopie);
    zatwierdzPoprawke(k, 1, {"X", "Y", "", "", "", "", "", ""});
    kopie.poZmianie(k);
    zgodne(k, kopie);
    ASSERT_TRUE(UsunWszystkoZKsiazkiNadawczej(k, false));
    kopie.poZmianie(k);
    zgodne(k, kopie);
    EXPECT_EQ(bajty(kopie.sciezka(1)), QByteArray());
    EXPECT_FALSE(QFile::exists(kopie.sciezka(2)));
}

TEST_F(KopieRoboczeTest, CtrlKDwaRazy)
{
    KopieRobocze kopie;
    Ksiazka k = ksiazkaZ(2);
    kopie.poZmianie(k);
    kopie.przelacz(k); // to copy 2
    EXPECT_EQ(kopie.aktywna(), 2);
    EXPECT_TRUE(k.pusta());
    k = ksiazkaZ(1);
    kopie.poZmianie(k);
    kopie.przelacz(k); // back to copy 1
    EXPECT_EQ(kopie.aktywna(), 1);
    EXPECT_EQ(k.wiersze(), ksiazkaZ(2).wiersze());
    EXPECT_EQ(bajty(kopie.sciezka(2)), oczekiwanyPlik(ksiazkaZ(1)));
    // After the switch an add appends to the copy's file.
    QString w = "0", p = "0";
    DodajDoKsiazkiNadawczej(k, adresat("N", ""), w, p);
    kopie.poDodaniu(k);
    zgodne(k, kopie);
    EXPECT_TRUE(msg.teksty().isEmpty());
}

TEST_F(KopieRoboczeTest, PrzelaczenieBezZapisuZostawiaKsiazke)
{
    KopieRobocze kopie;
    Ksiazka k = ksiazkaZ(2);
    ASSERT_TRUE(QDir().mkpath(kopie.sciezka(1))); // copy 1 cannot be written
    kopie.przelacz(k);
    EXPECT_EQ(kopie.aktywna(), 1);
    EXPECT_EQ(k.wiersze(), ksiazkaZ(2).wiersze());
    ASSERT_EQ(msg.teksty().size(), 1);
    EXPECT_TRUE(msg.teksty()[0].startsWith(u("Nie można zapisać pliku")));
}

TEST_F(KopieRoboczeTest, WyjscieZapisujeObieKopie)
{
    KopieRobocze kopie;
    Ksiazka k = ksiazkaZ(2);
    // On exit, the active copy 1 gets the book, and copy 2 is written as an empty file, although
    // it never held rows.
    kopie.przyWyjsciu(k);
    EXPECT_EQ(bajty(kopie.sciezka(1)), oczekiwanyPlik(ksiazkaZ(2)));
    EXPECT_EQ(bajty(kopie.sciezka(2)), QByteArray());
}

TEST_F(KopieRoboczeTest, UszkodzonaKopiaZostajeObok)
{
    ASSERT_TRUE(QDir().mkpath(katalog.sciezka("Nadawcze")));
    const Ksiazka dwa = ksiazkaZ(2);
    QByteArray zawartosc = oczekiwanyPlik(dwa) + "urwana linia";
    {
        QFile f(plik("standard.kn"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(zawartosc);
    }
    KopieRobocze kopie;
    Ksiazka k;
    kopie.wczytaj(k, 1);
    EXPECT_EQ(k.wiersze(), dwa.wiersze());
    EXPECT_EQ(bajty(plik("standard.kn.uszkodzony")), zawartosc);
    zgodne(k, kopie); // the partial book written back, readable again
    const QString sciezka = QDir::toNativeSeparators(plik("standard.kn"));
    ASSERT_EQ(msg.teksty().size(), 2);
    EXPECT_EQ(msg.teksty()[0],
              u("Błędna linia nr 3 w pliku \"%1\".\nWczytano tylko wiersze zapisane przed nią.")
                  .arg(sciezka));
    EXPECT_EQ(msg.teksty()[1], u("Uszkodzoną kopię roboczą zachowano w pliku \"%1\".")
                                   .arg(QDir::toNativeSeparators(plik("standard.kn.uszkodzony"))));
    // A second damage keeps the first one aside too.
    EXPECT_EQ(KopieRobocze::nazwaUszkodzonej(plik("standard.kn")),
              plik("standard.kn.uszkodzony.2"));
}

TEST_F(KopieRoboczeTest, NieudanyZapisKopiiJestZgloszonyIPoprawionyPozniej)
{
    // The failed write returns false and raises exactly one message, of kind Blad. After the
    // folder is removed, the next add brings the file back to the whole three-row book.
    KopieRobocze kopie;
    Ksiazka k = ksiazkaZ(1);
    ASSERT_TRUE(QDir().mkpath(kopie.sciezka(1))); // the copy cannot be written
    QString w = "0", p = "0";
    DodajDoKsiazkiNadawczej(k, adresat("N", ""), w, p);
    EXPECT_FALSE(kopie.poDodaniu(k));
    ASSERT_EQ(msg.wszystkie().size(), 1);
    EXPECT_EQ(msg.wszystkie()[0].rodzaj, Komunikat::Rodzaj::Blad);
    EXPECT_TRUE(msg.teksty()[0].startsWith(u("Nie można zapisać pliku")));
    ASSERT_TRUE(QDir(kopie.sciezka(1)).removeRecursively());
    // The next add writes the whole book, not just its line.
    DodajDoKsiazkiNadawczej(k, adresat("M", ""), w, p);
    EXPECT_TRUE(kopie.poDodaniu(k));
    zgodne(k, kopie);
}

// The two ways the active copy stays unwritten: something else stands at its path, or it was
// damaged and could not be kept aside (a dangling link stands at the aside name, so the rename
// fails), after which it is never written again.
class NiezapisanaKopia : public KopieRoboczeTest, public ::testing::WithParamInterface<bool> {
protected:
    // Copy 1 active holding three rows, none of which its file can take.
    void przygotuj(KopieRobocze& kopie, Ksiazka& k)
    {
        ASSERT_TRUE(QDir().mkpath(katalog.sciezka("Nadawcze")));
        // true: a damaged copy whose aside name is taken by a dangling link, so loading keeps two
        // rows and warns that the copy will not be saved. false: a folder stands at the copy's
        // path.
        if (GetParam()) {
            {
                QFile f(plik("standard.kn"));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(oczekiwanyPlik(ksiazkaZ(2)) + "urwana linia");
            }
            ASSERT_TRUE(QFile::link("/nieistniejacy/katalog/x", plik("standard.kn.uszkodzony")));
            kopie.wczytaj(k, 1);
            ASSERT_EQ(k.liczba(), 2);
            ASSERT_TRUE(msg.teksty().last().contains(u("nie będzie zapisywana")));
        } else {
            ASSERT_TRUE(QDir().mkpath(kopie.sciezka(1)));
            k = ksiazkaZ(2);
        }
        QString w = "0", p = "0";
        DodajDoKsiazkiNadawczej(k, adresat("Dodany po", "", 9), w, p);
        EXPECT_FALSE(kopie.poDodaniu(k));
        // Either way the added third row is not written. The messages are cleared so that each
        // test counts only its own.
        msg.wyczysc();
    }
};

TEST_P(NiezapisanaKopia, CtrlKOdmawiaAPustaPrzelacza)
{
    KopieRobocze kopie;
    Ksiazka k;
    przygotuj(kopie, k);
    const QList<Wiersz> przed = k.wiersze();
    kopie.przelacz(k);
    EXPECT_EQ(kopie.aktywna(), 1);
    EXPECT_EQ(k.wiersze(), przed);
    ASSERT_EQ(msg.teksty().size(), 1);
    EXPECT_TRUE(msg.teksty()[0].contains(u("standard.kn")));
    EXPECT_FALSE(QFile::exists(kopie.sciezka(2)));
    // With nothing to lose the switch goes on.
    k.wyczysc();
    kopie.przelacz(k);
    EXPECT_EQ(kopie.aktywna(), 2);
}

TEST_P(NiezapisanaKopia, WyjscieZapisujeWierszeWOsobnymPliku)
{
    KopieRobocze kopie;
    Ksiazka k;
    przygotuj(kopie, k);
    const QList<Wiersz> przed = k.wiersze();
    const QDateTime chwila(QDate(2024, 3, 5), QTime(14, 30, 0));
    kopie.przyWyjsciu(k, chwila);
    const QString osobny = plik("NIEZAPISANA_standard_20240305_143000.kn");
    EXPECT_EQ(KopieRobocze::nazwaNiezapisanej(1, chwila),
              "NIEZAPISANA_standard_20240305_143000.kn");
    const OdczytKsiazki o = czytajKsiazke(osobny);
    EXPECT_TRUE(o.kompletny());
    EXPECT_EQ(o.wiersze, przed);
    EXPECT_TRUE(msg.teksty().contains(
        u("Książki Nadawczej nie zapisano w kopii roboczej \"standard.kn\".\nJej wiersze "
          "zapisano w pliku \"%1\" (\"Wczytaj książkę\").")
            .arg(QDir::toNativeSeparators(osobny))));
    EXPECT_EQ(bajty(kopie.sciezka(2)), QByteArray()); // the other copy written as ever
}

// true runs as "Wstrzymana", the damaged copy held back, and false as "KatalogWMiejscu", a folder
// in the copy's place.
INSTANTIATE_TEST_SUITE_P(KopieRobocze, NiezapisanaKopia, ::testing::Bool(),
                         [](const auto& i) { return i.param ? "Wstrzymana" : "KatalogWMiejscu"; });

TEST_F(PlikiKsiazek, NazwaGrupyAdresataZWartosciamiWiazanymi)
{
    baza::Polaczenie polaczenie{"grupa_ksiazki"};
    ASSERT_TRUE(polaczenie.otworz());
    const auto grupa = baza::dodajGrupe(polaczenie.db(), "O'KEEFE");
    ASSERT_TRUE(grupa);
    core::RekordAdresowy r;
    r.Grupa = *grupa;
    r.Firma = "X";
    const auto id = baza::dodajRekord(polaczenie.db(), baza::Tabela::Adresat, r);
    ASSERT_TRUE(id);
    EXPECT_EQ(nazwaGrupyAdresata(polaczenie.db(), *id), "O'KEEFE");
    EXPECT_EQ(nazwaGrupyAdresata(polaczenie.db(), *id + 1), std::nullopt);
    r.Grupa = 999;
    const auto bezGrupy = baza::dodajRekord(polaczenie.db(), baza::Tabela::Adresat, r);
    EXPECT_EQ(nazwaGrupyAdresata(polaczenie.db(), *bezGrupy), std::nullopt);
}

} // namespace
