// The shipped catalogue in a new data directory, and the profile and form-list queries.
#include "baza/KatalogDrukow.h"

#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "baza/Baza.h"
#include "printing/ListaDrukow.h"

#include <QFileInfo>
#include <QImage>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace velkora::druk;

// Each test opens its own connection, named "katalog", on the directory `KatalogTestowy` sets up.
// `ustawWypelnianieKatalogu` is called with nullptr before that opening, and `msg` records any
// messages.
class Katalog : public ::testing::Test {
protected:
    void SetUp() override
    {
        baza::ustawWypelnianieKatalogu(nullptr);
        ASSERT_TRUE(polaczenie.otworz());
    }
    QSqlDatabase db() const { return polaczenie.db(); }
    // Runs one statement with bound values and fails the test, printing the SQL, when it cannot
    // run.
    void wykonaj(const QString& sql, const QVariantList& w = {})
    {
        QSqlQuery q(db());
        ASSERT_TRUE(baza::OtworzZapytanie(q, sql, w)) << sql.toStdString();
    }

    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    baza::Polaczenie polaczenie{"katalog"};
};

// The payment QR code option: on in a new catalogue, switched on once in an earlier one, and
// left off afterwards when the clerk turned it off.
TEST_F(Katalog, QrCodeOptionOnInNewAndEarlierCataloguesOnlyOnce)
{
    // Reads `Opcja_3` of forms 22, 23, 25 and 26 in ID order.
    const auto opcje = [this] {
        QSqlQuery q(db());
        EXPECT_TRUE(baza::OtworzZapytanie(
            q, "SELECT ID, Opcja_3 FROM druki WHERE ID IN (22, 23, 25, 26) ORDER BY ID"));
        QList<int> w;
        while (q.next())
            w << q.value(1).toInt();
        return w;
    };
    const auto otworzPonownie = [this] {
        polaczenie.zamknij();
        ASSERT_TRUE(polaczenie.otworz());
    };
    EXPECT_EQ(opcje(), (QList<int>{1, 0, 1, 0}));
    // A catalogue of an earlier version: the option off everywhere, no version mark.
    wykonaj("UPDATE druki SET Opcja_3 = 0");
    wykonaj("PRAGMA druki.user_version = 0");
    // With the version mark cleared, reopening switches the option back on for forms 22 and 25.
    otworzPonownie();
    EXPECT_EQ(opcje(), (QList<int>{1, 0, 1, 0}));
    wykonaj("UPDATE druki SET Opcja_3 = 0 WHERE ID = 22");
    // This reopen leaves form 22 off, so the previous reopen must have marked the catalogue.
    otworzPonownie();
    EXPECT_EQ(opcje(), (QList<int>{0, 0, 1, 0}));
}

// The template profile holds forms 1 to 31. Each has profile 1, `ID_Druk` equal to `ID`, position
// 500/500, a size within 1 to 3650, is visible, and has its picture in both Mini and Druki.
TEST_F(Katalog, NewDataDirectoryGetsFormsOneToThirtyOneWithPicturesAndTemplateProfile)
{
    const QList<WierszDruku> wiersze = WczytajProfil(db(), baza::nazwaProfiluWzorcowego());
    ASSERT_EQ(wiersze.size(), 31);
    std::set<qint64> id;
    std::set<QString> nazwy;
    for (const WierszDruku& w : wiersze) {
        id.insert(w.ID);
        nazwy.insert(w.Blankiet + " " + w.Typ);
        EXPECT_FALSE(w.Blankiet.isEmpty() || w.Typ.isEmpty()) << w.ID;
        EXPECT_EQ(w.ID_Profil, 1);
        EXPECT_EQ(w.ID_Druk, w.ID);
        EXPECT_EQ(w.Left, 500);
        EXPECT_EQ(w.Top, 500);
        EXPECT_GT(w.Width, 0);
        EXPECT_LE(w.Width, 3650);
        EXPECT_GT(w.Height, 0);
        EXPECT_LE(w.Height, 3650);
        EXPECT_TRUE(w.Visible);
        for (const char* folder : {"Mini/", "Druki/"})
            EXPECT_TRUE(QFileInfo::exists(QString(KATALOG_DATA) + "/" + folder + w.Obrazek))
                << folder << w.Obrazek.toStdString();
    }
    EXPECT_EQ(id.size(), 31u);
    EXPECT_EQ(*id.begin(), 1);
    EXPECT_EQ(*id.rbegin(), 31);
    // Distinct name and type pairs: no two forms share one.
    EXPECT_EQ(nazwy.size(), 31u) << "every form tells the clerk what it is";
    EXPECT_EQ(WczytajProfile(db()), QStringList{baza::nazwaProfiluWzorcowego()});
    EXPECT_TRUE(msg.wszystkie().isEmpty());
}

TEST_F(Katalog, SymbolPicturesAreShipped)
{
    for (const char* n : {"express.jpg", "pobranie.jpg", "paravion.jpg", "pm.jpg", "priorytet.jpg"})
        EXPECT_TRUE(QImage(QString(KATALOG_DATA) + "/Symbole/" + n).width() > 0) << n;
}

TEST_F(Katalog, ProfilesByExactNameAndTheirVisibleForms)
{
    wykonaj("INSERT INTO profil (ID, Profil) VALUES (2, 'laser'), (3, 'LASER'), (4, 'IGŁOWA')");
    wykonaj("INSERT INTO parametr (ID_Profil, ID_Druk, \"Left\", \"Top\", Width, Height, Visible) "
            "VALUES (2, 7, 600, 400, 2970, 2100, 1), (2, 15, 500, 500, 3240, 2290, 0), "
            "(3, 10, 500, 500, 2100, 2970, 1), (4, 9, 500, 500, 2970, 2100, 0)");
    // Names are compared exactly, so "laser" and "LASER" are two profiles.
    EXPECT_EQ(WczytajProfile(db()), (QStringList{"DOMYŚLNY", "IGŁOWA", "LASER", "laser"}));

    const QList<WierszDruku> laser = WczytajProfil(db(), "laser");
    ASSERT_EQ(laser.size(), 1);
    EXPECT_EQ(laser[0].ID, 7);
    EXPECT_EQ(laser[0].Left, 600);
    EXPECT_EQ(laser[0].Top, 400);
    // `ID_1` differs from the form's `ID`.
    EXPECT_NE(laser[0].ID_1, laser[0].ID);
    // `false` as the third argument also returns the invisible placement row.
    EXPECT_EQ(WczytajProfil(db(), "laser", false).size(), 2);
    ASSERT_EQ(WczytajProfil(db(), "LASER").size(), 1);
    EXPECT_EQ(WczytajProfil(db(), "LASER")[0].ID, 10);
    // Every placement row invisible: an empty list.
    EXPECT_TRUE(WczytajProfil(db(), "IGŁOWA").isEmpty());
    // No such profile: the visible forms of all profiles, one row per placement row.
    EXPECT_EQ(idProfilu(db(), "Laser"), 0);
    // 31 template rows, plus visible form 7 of "laser" and form 10 of "LASER", makes 33.
    EXPECT_EQ(WczytajProfil(db(), "Laser").size(), 31 + 2);
}

TEST_F(Katalog, ListIsOrderedByNameAndTypeAndReloadKeepsTheFormOrTakesTheLast)
{
    const QList<WierszDruku> w = WczytajProfil(db(), baza::nazwaProfiluWzorcowego());
    for (int i = 1; i < w.size(); ++i)
        EXPECT_LE(std::make_pair(w[i - 1].Blankiet, w[i - 1].Typ),
                  std::make_pair(w[i].Blankiet, w[i].Typ));
    // Reload keeps the row with the given ID, takes the last row when that ID is gone, and gives
    // nothing for an empty list.
    EXPECT_EQ(wierszPoPrzeladowaniu(w, 9)->ID, 9);
    EXPECT_EQ(wierszPoPrzeladowaniu(w, 99)->ID, w.last().ID);
    EXPECT_FALSE(wierszPoPrzeladowaniu({}, 9));
}

TEST_F(Katalog, StatementsBindTheProfile)
{
    // The profile ID is bound, never written into the SQL text. Profile 0 with `false` binds
    // nothing, and even a hostile profile name stays one bound value.
    const baza::Zapytanie z = zapytanieDrukow(7, true);
    EXPECT_EQ(z.wartosci, QVariantList{7});
    EXPECT_FALSE(z.sql.contains('7'));
    EXPECT_TRUE(zapytanieDrukow(0, false).wartosci.isEmpty());
    EXPECT_EQ(zapytanieIdProfilu("x'; DROP TABLE profil; --").wartosci.size(), 1);
}

TEST(PodpisTytulu, DependsOnTheForm)
{
    const struct {
        int druk;
        QString podpis;
    } przypadki[] = {{1, "wpłata za :"},  {9, "korespondencja :"}, {11, "zawartość :"},
                     {13, "zawartość :"}, {14, "zawartość :"},     {12, "wpłata za :"},
                     {15, "wpłata za :"}, {10, "wpłata za :"},
                     {0, "wpłata za :"}};
    // Form 9 is labelled as correspondence and 11, 13 and 14 as contents. Every other form tried,
    // 0 included, gets "wpłata za :".
    for (const auto& p : przypadki)
        EXPECT_EQ(podpisTytulu(p.druk), p.podpis) << p.druk;
}

} // namespace
