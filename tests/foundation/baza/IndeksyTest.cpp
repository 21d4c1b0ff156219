#include "baza/Indeksy.h"

#include "BazaTestowa.h"
#include "baza/TabeleAdresowe.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

using baza::Tabela;

QByteArray skrot(const QString& sciezka)
{
    QFile f(sciezka);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class Indeksy : public BazaTestowa {
protected:
    void SetUp() override
    {
        BazaTestowa::SetUp();
        baza::Transakcja t(db());
        dodajAdresatow();
        baza::dodajRekord(db(), Tabela::Nadawca, rekord("Nadawca"));
        QSqlQuery(db()).exec("INSERT INTO profil (Profil) VALUES ('Laserowa'), ('Igłowa')");
        ASSERT_TRUE(t.zatwierdz());
    }
};

TEST_F(Indeksy, SoundFilesPassAndTheKeyIndexIsRebuiltOrRecreated)
{
    polaczenie.zerujZmianeDanych();
    EXPECT_TRUE(baza::OdtworzIndeksyStartowe(db()));
    ASSERT_TRUE(QSqlQuery(db()).exec("DROP INDEX profil.profil_Profil"));
    EXPECT_TRUE(baza::OdtworzIndeksy(db(), Tabela::Profil, {"Profil"}));
    // Recreated as a unique key.
    EXPECT_FALSE(QSqlQuery(db()).exec("INSERT INTO profil (Profil) VALUES ('Laserowa')"));
    msg.wyczysc();
    EXPECT_TRUE(baza::OdtworzIndeksyStartowe(db()));
    EXPECT_EQ(wartosc("SELECT count(*) FROM adresat WHERE Grupa = 3"), 300);
    EXPECT_FALSE(polaczenie.daneZmienione());
    EXPECT_TRUE(msg.wszystkie().isEmpty()) << msg.teksty().join('\n').toStdString();
}

TEST_F(Indeksy, DamagedFileIsReportedAndLeftAsItIs)
{
    polaczenie.zamknij();
    const QString plik = katalog.sciezka("Bazy/adresat.db");
    const qint64 rozmiar = QFileInfo(plik).size();
    ASSERT_GT(rozmiar, 20 * 4096);
    QFile::copy(plik, plik + ".zdrowy");

    const struct {
        const char* opis;
        qint64 od;
        QByteArray bajty; // empty: cut the file here
    } przypadki[] = {
        {"truncated to half", rozmiar / 2, {}},
        {"garbage over a page in the middle", (rozmiar / 4096 / 2) * 4096, QByteArray(4096, 'X')},
        {"garbage over the last page", rozmiar - 4096, QByteArray(4096, '\xab')},
        {"header overwritten", 0, QByteArray(100, '\0')},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QFile::remove(plik);
        QFile::copy(plik + ".zdrowy", plik);
        {
            QFile f(plik);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            if (p.bajty.isEmpty()) {
                f.resize(p.od);
            } else {
                f.seek(p.od);
                f.write(p.bajty);
            }
        }
        const QByteArray przed = skrot(plik);
        msg.wyczysc();

        // Depending on the damage, opening or the start-up check finds it.
        const bool otwarte = polaczenie.otworz();
        const bool sprawdzone = baza::OdtworzIndeksyStartowe(db());
        EXPECT_FALSE(otwarte && sprawdzone);
        ASSERT_EQ(msg.wszystkie().size(), 1) << msg.teksty().join('\n').toStdString();
        EXPECT_EQ(msg.wszystkie().first().rodzaj, Komunikat::Rodzaj::Blad);
        EXPECT_TRUE(msg.teksty().first().contains("adresat.db"));
        EXPECT_TRUE(msg.teksty().first().contains("uszkodzony"));
        // The other tables stay usable.
        EXPECT_EQ(wartosc("SELECT Firma FROM nadawca"), "Nadawca");
        polaczenie.zamknij();
        EXPECT_EQ(skrot(plik), przed);
    }
}

} // namespace
