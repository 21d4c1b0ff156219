// Serial labels without a window: arguments, exit codes, the pages written.
#include "EtykietyWsadowe.h"
#include "ImportKsiazki.h"
#include "KatalogTestowy.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "core/LiniaKsiazki.h"
#include "core/PlikTekstowy.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lamivet;

namespace {

const QString k3x8 = "A4 3x8  70,00 x 37,00 mm";

// Fixture for the runs without a window. It writes 25 addressees named "Nowak 00" to "Nowak 24"
// into one group, keeping their ids in the order they were added. It then makes the test catalogue
// the current folder, so relative paths resolve inside it.
class Wsadowo : public ::testing::Test {
protected:
    void SetUp() override
    {
        baza::Polaczenie p("przygotowanie");
        ASSERT_TRUE(p.otworz());
        grupa = *baza::dodajGrupe(p.db(), "KLIENCI");
        for (int i = 0; i < 25; ++i) {
            core::RekordAdresowy r;
            r.Grupa = grupa;
            // Two digits padded with zeros, for example 7 becomes "Nowak 07".
            r.Nazwisko = QString("Nowak %1").arg(i, 2, 10, QChar('0'));
            r.Miasto = "Warszawa";
            ids << *baza::dodajRekord(p.db(), baza::Tabela::Adresat, r);
        }
        p.zamknij();
        QDir::setCurrent(katalog.katalog());
    }

    // Puts "Lamivet" in front as the program name and empties both captured outputs, so each check
    // sees only this run's text.
    int uruchom(QStringList argumenty)
    {
        argumenty.prepend("Lamivet");
        wyjscie.clear();
        bledy.clear();
        QTextStream w(&wyjscie), b(&bledy);
        return wsadowo::drukujWsadowo(argumenty, w, b);
    }

    QStringList podstawa() const
    {
        // "." works as the data folder because SetUp changed the current folder to the catalogue.
        return {"--data-dir", ".", "--print-labels", "--sheet", k3x8};
    }

    // Returns -1 for a file that cannot be opened. The pattern counts "/Type /Page" objects, and
    // "[^s]" leaves out the "/Pages" tree.
    int stron(const QString& plik) const
    {
        QFile f(katalog.sciezka(plik));
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        return int(QString::fromLatin1(f.readAll())
                       .count(QRegularExpression("/Type\\s*/Page[^s]")));
    }

    KatalogTestowy katalog;
    qint64 grupa = 0;
    QList<qint64> ids;
    QString wyjscie, bledy;
};

TEST_F(Wsadowo, AGroupPrintsOneLabelEachIntoOnePdf)
{
    const QString g = QString::number(grupa);
    EXPECT_EQ(uruchom(podstawa() << "--group" << g << "--pdf" << "a.pdf"), 0) << bledy.toStdString();
    // 25 addressees on a 24-position sheet: 24 go on page 1 and 1 goes on page 2.
    EXPECT_EQ(stron("a.pdf"), 2); // 24 and 1
    EXPECT_EQ(wyjscie.trimmed(), QDir::toNativeSeparators(katalog.sciezka("a.pdf")));
    // From position 24 the first sheet takes one label, the second the other 24.
    EXPECT_EQ(uruchom(podstawa() << "--group" << g << "--start" << "24" << "--pdf" << "b.pdf"), 0);
    EXPECT_EQ(stron("b.pdf"), 2);
    EXPECT_EQ(uruchom(podstawa() << "--group" << g << "--start" << "23" << "--pdf" << "c.pdf"), 0);
    EXPECT_EQ(stron("c.pdf"), 2);
}

QString liniaKsiazki(qint64 id)
{
    // A book line that carries the addressee's id.
    return core::kn::zapiszLinie({"linia ksiazki", "Warszawa"}, QString::number(id));
}

TEST_F(Wsadowo, ADispatchBookPrintsInItsOrderSkippingAndCountingMissingAddressees)
{
    QStringList linie;
    for (int i = 0; i < 3; ++i)
        linie << liniaKsiazki(ids[i]);
    // Two ids that match no addressee. The three real ones fit on one page, and the two missing
    // ones are counted in a single message.
    linie << liniaKsiazki(99999) << liniaKsiazki(99998);
    ASSERT_TRUE(core::zapiszLinie(katalog.sciezka("k.kn"), linie));
    EXPECT_EQ(uruchom(podstawa() << "--book" << "k.kn" << "--pdf" << "k.pdf"), 0)
        << bledy.toStdString();
    EXPECT_EQ(stron("k.pdf"), 1);
    EXPECT_EQ(bledy.trimmed(), kPominieciAdresaci.arg(2));
}

// Labels from half a book, or from numbers read out of a broken line, go to the wrong people:
// every damaged book is refused whole, naming its line, and nothing is written.
TEST_F(Wsadowo, ADamagedDispatchBookPrintsNothing)
{
    const QString dobra = liniaKsiazki(ids[0]);
    // 2 MiB of bytes from a fixed seed, so every run writes the same content. Each byte is the top
    // 8 bits of the 32-bit state.
    QByteArray losowe(2 * 1024 * 1024, Qt::Uninitialized);
    quint32 x = 12345;
    for (char& c : losowe)
        c = char((x = x * 1103515245u + 12345u) >> 24);
    struct Przypadek {
        const char* opis;
        QByteArray tresc;
        int linia;
    };
    const auto cp = [](const QString& t) { return core::kodujCp1250(t); };
    // Each case gives the bytes written and the line number the error must name. Several of them
    // keep the first 248 characters of a good line and change only the 8 characters after them.
    const Przypadek przypadki[] = {
        {"ID not a number", cp(dobra + "\r\n" + dobra.left(248) + "0000x157\r\n"), 2},
        {"ID of blanks", cp(dobra.left(248) + "        \r\n"), 1},
        {"short line", cp(dobra + "\r\n" + dobra.left(100) + "00000157\r\n"), 2},
        {"cut last line", cp(dobra + "\r\n" + dobra.left(200)), 2},
        {"mixed widths", cp(dobra + "\r\n" + QString(148, ' ') + "00000157\r\n" + dobra), 2},
        {"control characters", cp(dobra + "\r\n" + QString(dobra).replace(3, 1, QChar(0))), 2},
        {"random bytes", losowe, 1},
        {"one endless line", QByteArray(2 * 1024 * 1024, '1'), 1},
    };
    // The bad book is kept outside the catalogue, so writing it does not change the snapshot taken
    // from the catalogue.
    QTemporaryDir obok;
    const QString zla = obok.path() + "/zla.kn";
    const auto przed = katalog.migawka();
    for (const Przypadek& p : przypadki) {
        QFile f(zla);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(p.tresc);
        f.close();
        // Every damaged book has to end with exit code 1, write no PDF and leave the catalogue
        // exactly as the snapshot recorded it.
        EXPECT_EQ(uruchom(podstawa() << "--book" << zla << "--pdf"
                                     << "x.pdf"),
                  1)
            << p.opis;
        EXPECT_TRUE(bledy.contains(QString("Błędna linia nr %1 ").arg(p.linia)))
            << p.opis << ": " << bledy.toStdString();
        EXPECT_FALSE(QFile::exists(katalog.sciezka("x.pdf"))) << p.opis;
        EXPECT_EQ(katalog.migawka(), przed) << p.opis;
    }
}

TEST_F(Wsadowo, RefusalsAndFailuresGiveTheirExitCodes)
{
    const QString g = QString::number(grupa);
    struct Przypadek {
        QStringList argumenty;
        int kod;
    };
    // The base arguments without "--data-dir" and ".". The appends below change this list in
    // place.
    QStringList bezKatalogu = podstawa().mid(2);
    const Przypadek przypadki[] = {
        {podstawa() << "--group" << g, 2},                                      // no output
        {podstawa() << "--group" << g << "--book" << "k.kn" << "--pdf" << "x.pdf", 2},
        {podstawa() << "--group" << g << "--pdf" << "x.pdf" << "--nowy", 2},
        {podstawa() << "--group" << "abc" << "--pdf" << "x.pdf", 2},
        {podstawa() << "--group" << "999" << "--pdf" << "x.pdf", 2},
        {podstawa() << "--group" << g << "--start" << "25" << "--pdf" << "x.pdf", 2},
        {podstawa() << "--group" << g << "--start" << "0" << "--pdf" << "x.pdf", 2},
        {podstawa() << "--group" << g << "--scheme" << "brak.cfg" << "--pdf" << "x.pdf", 2},
        {podstawa() << "--book" << "brak.kn" << "--pdf" << "x.pdf", 2},
        {QStringList{"--data-dir", "nie-ma", "--print-labels", "--sheet", k3x8, "--group", g,
                     "--pdf", "x.pdf"},
         2},
        {QStringList{"--data-dir", ".", "--print-labels", "--sheet", "A4 9x9", "--group", g,
                     "--pdf", "x.pdf"},
         2},
        {bezKatalogu << "--group" << g << "--pdf" << "x.pdf", 2},
        // A folder where the PDF should go.
        {podstawa() << "--group" << g << "--pdf" << "Bazy", 2},
        // A scheme that breaks off.
        {podstawa() << "--group" << QString::number(grupa) << "--pdf" << "x.pdf" << "--scheme"
                    << "zly.cfg",
         1},
    };
    // The scheme is written before the loop runs. It has only two lines, which gives the run its
    // exit code 1.
    ASSERT_TRUE(core::zapiszPlikKonfiguracji("zly.cfg", {"tylko", "dwa"}));
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(uruchom(p.argumenty), p.kod) << p.argumenty.join(' ').toStdString();
        EXPECT_FALSE(bledy.isEmpty()) << p.argumenty.join(' ').toStdString();
    }
    EXPECT_FALSE(QFile::exists(katalog.sciezka("x.pdf")));
    // An empty group has nothing to print.
    baza::Polaczenie p("pusta");
    ASSERT_TRUE(p.otworz());
    const qint64 pusta = *baza::dodajGrupe(p.db(), "PUSTA");
    p.zamknij();
    EXPECT_EQ(uruchom(podstawa() << "--group" << QString::number(pusta) << "--pdf" << "x.pdf"), 1);
    // Said once, as what it is: not a file that could not be written.
    EXPECT_EQ(bledy.trimmed(), QString::fromUtf8("Brak adresatów do wydrukowania."));
}

} // namespace
