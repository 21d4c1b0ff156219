/*
 * Tests the text file helpers: zapiszLinie and wczytajLinie by full path, and wczytajListe and
 * ZapiszZmianyDoPliku by a name inside the catalogue's Config folder. Files are written in CP1250
 * with CRLF after every line and read back with either line end. Failures carry Polish reasons or,
 * through KomunikatySkrypt, one error message. bajty and zapiszBajty read and write the raw bytes
 * without the helpers, so each side is checked against what is on disk.
 */
#include "core/PlikTekstowy.h"
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as an empty array, so a missing file shows up as an unequal
// comparison.
QByteArray bajty(const QString& sciezka)
{
    QFile f(sciezka);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void zapiszBajty(const QString& sciezka, const QByteArray& b)
{
    QFile f(sciezka);
    f.open(QIODevice::WriteOnly);
    f.write(b);
}

// Failures are told in Polish, naming what is wrong, never in the system's English.
TEST(PlikTekstowy, ReasonsForFailuresAreInPolish)
{
    KatalogTestowy k;
    QString blad;
    // A missing folder is named in the reason, while a folder standing at the file's own path gets
    // a message of its own.
    EXPECT_FALSE(core::zapiszLinie(k.sciezka("nie-ma/a.vek"), {"a"}, &blad));
    EXPECT_TRUE(blad.contains("nie-ma") && blad.contains("nie istnieje")) << blad.toStdString();
    EXPECT_FALSE(core::zapiszLinie(k.sciezka("Config"), {"a"}, &blad));
    EXPECT_EQ(blad, QString::fromUtf8("W tym miejscu jest folder."));
    EXPECT_EQ(core::bladZapisuPliku(k.sciezka("nie-ma/a.vek")),
              QString::fromUtf8("Nie można zapisać pliku \"%1\".\nFolder \"%2\" nie istnieje.")
                  .arg(k.sciezka("nie-ma/a.vek"), k.sciezka("nie-ma")));
    EXPECT_FALSE(core::wczytajLinie(k.sciezka("Config"), &blad));
    EXPECT_EQ(blad, QString::fromUtf8("To jest folder, nie plik."));
}

TEST(PlikTekstowy, WritesCp1250WithCrLfAndReadsItBack)
{
    KatalogTestowy k;
    const QStringList linie = {QString::fromUtf8("Zażółć gęślą jaźń"), "", QString::fromUtf8("ĄĆĘŁŃÓŚŹŻ")};
    ASSERT_TRUE(core::zapiszLinie(k.sciezka("Config/a.vek"), linie));
    EXPECT_EQ(bajty(k.sciezka("Config/a.vek")),
              QByteArray("Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1\r\n\r\n"
                         "\xa5\xc6\xca\xa3\xd1\xd3\x8c\x8f\xaf\r\n"));
    // The empty middle line survives the round trip unchanged.
    EXPECT_EQ(core::wczytajLinie(k.sciezka("Config/a.vek")), linie);
}

TEST(PlikTekstowy, ReadsLfCrLfMixedAndLastLineWithoutEnd)
{
    KatalogTestowy k;
    // A final line end adds no empty line, so "\r\n" alone is one empty line and an empty file has
    // none.
    struct {
        QByteArray plik;
        QStringList linie;
    } przypadki[] = {
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"", {}},
        {"\r\n", {""}},
        {"\xb3\xf3\x9f", {QString::fromUtf8("łóź")}},
    };
    for (const auto& p : przypadki) {
        zapiszBajty(k.sciezka("Config/x.vek"), p.plik);
        EXPECT_EQ(core::wczytajLinie(k.sciezka("Config/x.vek")), p.linie) << p.plik.toHex().constData();
    }
}

TEST(PlikTekstowy, ListFileKeepsEmptyItemsAndSavingAddsLineEnd)
{
    KatalogTestowy k;
    // The list keeps its empty middle item and a last item with no line end, and saving it writes
    // CRLF after that last item too.
    zapiszBajty(k.sciezka("Config/p_miasta.vek"), QByteArray("Krak\xf3w\r\n\r\n\xa3\xf3\x64\x9f"));
    const QStringList lista = core::wczytajListe("p_miasta.vek");
    EXPECT_EQ(lista, (QStringList{QString::fromUtf8("Kraków"), "", QString::fromUtf8("Łódź")}));
    ASSERT_TRUE(core::ZapiszZmianyDoPliku("p_miasta.vek", lista));
    EXPECT_EQ(bajty(k.sciezka("Config/p_miasta.vek")), QByteArray("Krak\xf3w\r\n\r\n\xa3\xf3\x64\x9f\r\n"));
    EXPECT_TRUE(core::wczytajListe("brak.vek").isEmpty());
}

TEST(PlikTekstowy, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    KatalogTestowy k;
    int zastapione = 0;
    // The fourth argument counts characters with no place in the code page: only one of the two
    // non-Latin characters is replaced, so the count is 1.
    ASSERT_TRUE(core::zapiszLinie(k.sciezka("Config/z.vek"), {QString::fromUtf8("a€b漢c")}, nullptr, &zastapione));
    EXPECT_EQ(zastapione, 1);
    EXPECT_EQ(bajty(k.sciezka("Config/z.vek")), QByteArray("a\x80" "b?c\r\n"));
}

TEST(PlikTekstowy, WriteIntoMissingFolderIsReportedAndLeavesNothing)
{
    KatalogTestowy k;
    KomunikatySkrypt msg;
    // The name climbs out of Config into a Brak folder that does not exist; exactly one error
    // message is raised and no file is left behind.
    EXPECT_FALSE(core::ZapiszZmianyDoPliku("../Brak/nie.vek", {"a"}));
    EXPECT_EQ(msg.wszystkie().size(), 1);
    EXPECT_EQ(msg.wszystkie().first().rodzaj, Komunikat::Rodzaj::Blad);
    EXPECT_FALSE(QFile::exists(k.sciezka("Brak/nie.vek")));
}

} // namespace
