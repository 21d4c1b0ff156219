/*
 * Tests core::OtworzPomoc, which opens the help file in a viewer, reports a held or missing file,
 * or offers a download from a site. DostepTestowy records each open and download request and
 * writes a small file when a download succeeds. KomunikatySkrypt records the messages shown and
 * supplies scripted answers, so each test checks what was asked, downloaded and opened.
 */
#include "core/Pomoc.h"

#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The viewer and the network: records what was asked and downloads by writing the file.
struct DostepTestowy : core::DostepDoPomocy {
    void otworz(const QString& s) override { otwarte << s; }
    bool pobierz(const QString& adres, const QString& s) override
    {
        pobrane << adres;
        if (!udanePobranie)
            return false;
        QFile f(s);
        // A download counts as done only when all three bytes were written, so the following open
        // finds a real file.
        return f.open(QIODevice::WriteOnly) && f.write("chm") == 3;
    }
    bool udanePobranie = true;
    QStringList otwarte, pobrane;
};

class Pomoc : public ::testing::Test {
protected:
    KatalogTestowy dane;
    KomunikatySkrypt msg;
    DostepTestowy dostep;
    const QString plik = core::plikPomocy();
    const QString strona = "https://Uvek.example.pl/";
};

TEST_F(Pomoc, PresentFileOpensInTheViewer)
{
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    core::OtworzPomoc(plik, true, dostep, strona);
    EXPECT_EQ(dostep.otwarte, QStringList{plik});
    EXPECT_TRUE(msg.teksty().isEmpty());
}

TEST_F(Pomoc, FileHeldByTheViewerOnlyShowsTheMessage)
{
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Making the file read-only imitates a viewer holding it. pomocZajeta is checked first,
    // because a user allowed to write such a file cannot produce this case.
    f.setPermissions(QFile::ReadOwner);
    if (!core::pomocZajeta(plik))
        GTEST_SKIP() << "this user may write a write-protected file";
    core::OtworzPomoc(plik, true, dostep, strona);
    EXPECT_TRUE(dostep.otwarte.isEmpty());
    EXPECT_EQ(msg.teksty(), QStringList{core::kPomocAktywna});
}

TEST_F(Pomoc, MissingFileWithoutOfferIsReported)
{
    core::OtworzPomoc(plik, false, dostep, strona);
    // Without the offer the message is only the missing-file text, and pobierz is never called.
    EXPECT_EQ(msg.teksty(), QStringList{"Brak pliku pomocy: " + plik});
    EXPECT_TRUE(dostep.pobrane.isEmpty());
}

TEST_F(Pomoc, DownloadOfferedAndAcceptedOpensTheDownloadedFile)
{
    msg.odpowiedz(core::Odpowiedz::Tak);
    core::OtworzPomoc(plik, true, dostep, strona);
    EXPECT_EQ(msg.teksty(),
              QStringList{"Brak pliku pomocy: " + plik +
                          QString::fromUtf8(
                              ". Czy chcesz pobrać plik ze strony internetowej producenta?")});
    // The site's host comes back lower-case, "Uvek" becoming "uvek", with the fixed help path
    // appended.
    EXPECT_EQ(dostep.pobrane,
              QStringList{"https://uvek.example.pl/pliki_pomocy/velkora/pomoc.chm"});
    EXPECT_EQ(dostep.otwarte, QStringList{plik});
}

TEST_F(Pomoc, DownloadRefusedOrFailingOpensNothing)
{
    msg.odpowiedz(core::Odpowiedz::Nie);
    core::OtworzPomoc(plik, true, dostep, strona);
    EXPECT_TRUE(dostep.pobrane.isEmpty());

    // A failing site and an empty site both end in kBladPobierania after the offer question. Only
    // the non-empty site reaches pobierz, as the count after the loop shows.
    for (const QString& adres : {strona, QString()}) {
        msg.wyczysc();
        dostep.udanePobranie = false;
        msg.odpowiedz(core::Odpowiedz::Tak);
        core::OtworzPomoc(plik, true, dostep, adres);
        // The two messages are the offer question and then the download error.
        ASSERT_EQ(msg.teksty().size(), 2);
        EXPECT_EQ(msg.teksty().last(), core::kBladPobierania);
    }
    EXPECT_EQ(dostep.pobrane.size(), 1); // no site set: nothing to download from
    EXPECT_TRUE(dostep.otwarte.isEmpty());
}

} // namespace
