#include "core/KatalogDanych.h"
#include "core/Pomoc.h"

#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const QString kStronySrodlowe = QStringLiteral(ZRODLA "/data/pomoc");

// The help window and the network: records what was asked and downloads by writing the file.
struct DostepTestowy : core::DostepDoPomocy {
    void otworz(const QString& s) override { otwarte << s; }
    bool pobierz(const QString& adres, const QString& s) override
    {
        pobrane << adres;
        if (!udanePobranie)
            return false;
        QFile f(s);
        return f.open(QIODevice::WriteOnly) && f.write("<html/>") == 7;
    }
    bool udanePobranie = true;
    QStringList otwarte, pobrane;
};

class Pomoc : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(core::sciezkaDanych(core::kKatalogPomocy))); }
    KatalogTestowy dane;
    KomunikatySkrypt msg;
    DostepTestowy dostep;
    const QString plik = core::plikPomocy("zus.html");
    const QString strona = "https://Uvek.example.pl/";
};

void utworz(const QString& sciezka)
{
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(StronyPomocy, EveryWindowsPageAndEveryLinkedPageIsShipped)
{
    QSet<QString> strony{core::kStronaStartowa};
    for (const core::StronaOkna& s : core::stronyOkien())
        strony << QString::fromLatin1(s.strona);
    for (const QString& s : std::as_const(strony))
        EXPECT_TRUE(QFile::exists(kStronySrodlowe + '/' + s)) << s.toStdString();

    // Links between the pages: a renamed page must not leave a dead link behind.
    const QRegularExpression odnosnik(R"re(href="([^"#:]+)(#[^"]*)?")re");
    const QStringList pliki = QDir(kStronySrodlowe).entryList({"*.html"}, QDir::Files);
    EXPECT_GE(pliki.size(), strony.size());
    for (const QString& p : pliki) {
        QFile f(kStronySrodlowe + '/' + p);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString tekst = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(tekst.contains("<title>")) << p.toStdString();
        for (const auto& m : odnosnik.globalMatch(tekst))
            EXPECT_TRUE(QFile::exists(kStronySrodlowe + '/' + m.captured(1)))
                << p.toStdString() << " -> " << m.captured(1).toStdString();
    }
}

TEST(StronyPomocy, WindowWithoutItsOwnPageGetsTheStartPage)
{
    EXPECT_EQ(core::stronaPomocy("ui::TfDane"), "edytor.html");
    EXPECT_EQ(core::stronaPomocy("velkora::druk::TfMainZus"), "zus.html");
    EXPECT_EQ(core::stronaPomocy("TfDane"), core::kStronaStartowa); // namespaces are part of it
    EXPECT_EQ(core::stronaPomocy("velkora::TfNieznane"), core::kStronaStartowa);
    EXPECT_EQ(core::stronaPomocy(QString()), core::kStronaStartowa);
}

// Each program's test binary checks the rows of its own namespaces against its real windows
// (tests/velkora: velkora:: and ui::, tests/vivurid: vivurid::, tests/lamivet: lamivet::); a
// row outside them would be checked by none.
TEST(StronyPomocy, EveryRowBelongsToAProgramWhoseTestsCheckIt)
{
    const QStringList sprawdzane{"velkora::", "ui::", "vivurid::", "lamivet::"};
    for (const core::StronaOkna& s : core::stronyOkien()) {
        const QString klasa = QString::fromLatin1(s.okno);
        EXPECT_TRUE(std::any_of(sprawdzane.begin(), sprawdzane.end(),
                                [&](const QString& p) { return klasa.startsWith(p); }))
            << s.okno;
    }
}

TEST(StronyPomocy, WidgetTakesThePageOfTheNearestClassThatHasOne)
{
    const struct {
        QStringList klasy; // the widget's class first, then its parents'
        QString strona;
    } przypadki[] = {
        // A panel inside the main window answers for the controls in it.
        {{"QTableWidget", "velkora::ksiazka::PanelKsiazki", "QWidget", "velkora::TfMain"},
         "ksiazka.html"},
        {{"QListWidget", "QWidget", "velkora::TfMain"}, "index.html"},
        // A dialog with its own page, opened from the panel, answers before the panel.
        {{"QLineEdit", "velkora::ksiazka::TfTemp", "velkora::ksiazka::PanelKsiazki",
          "velkora::TfMain"},
         "ksiazka.html"},
        {{"QLineEdit", "velkora::ksiazka::TfPodgladKsiazki", "velkora::ksiazka::PanelKsiazki"},
         "ksiazka_pliki.html"},
        // A dialog without a page of its own answers with the page of what opened it.
        {{"QPushButton", "QFileDialog", "velkora::ksiazka::PanelKsiazki", "velkora::TfMain"},
         "ksiazka.html"},
        {{"QTableView", "QWidget", "vivurid::TfVederov"}, "vederov.html"},
        {{"QLineEdit", "lamivet::TfEdytor", "lamivet::TfMain"}, "edytor_etykiet.html"},
        {{"QMessageBox"}, core::kStronaStartowa},
        {{}, core::kStronaStartowa},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(core::stronaPomocyWidgetu(p.klasy), p.strona) << p.klasy.join(" < ").toStdString();
}

TEST_F(Pomoc, PresentPageOpensInTheHelpWindowEachTime)
{
    utworz(plik);
    utworz(core::plikPomocy());
    core::OtworzPomoc(plik, true, dostep, strona);
    core::OtworzPomoc(core::plikPomocy(), true, dostep, strona);
    EXPECT_EQ(dostep.otwarte, (QStringList{plik, core::plikPomocy()}));
    EXPECT_TRUE(msg.teksty().isEmpty());
}

TEST_F(Pomoc, MissingPageWithoutOfferOrWithoutSiteIsReported)
{
    // The scripted service fails the test on any question: nothing is offered.
    for (bool oferuj : {false, true}) {
        msg.wyczysc();
        core::OtworzPomoc(plik, oferuj, dostep, oferuj ? QString() : strona);
        EXPECT_EQ(msg.teksty(), QStringList{"Brak pliku pomocy: " + plik});
    }
    core::OtworzPomoc(plik, true, dostep, "   ");
    EXPECT_EQ(msg.teksty().size(), 2);
    EXPECT_TRUE(dostep.pobrane.isEmpty());
    EXPECT_TRUE(dostep.otwarte.isEmpty());
}

TEST_F(Pomoc, DownloadOfferedAndAcceptedOpensTheDownloadedPage)
{
    msg.odpowiedz(core::Odpowiedz::Tak);
    core::OtworzPomoc(plik, true, dostep, strona);
    ASSERT_EQ(msg.wszystkie().size(), 1);
    EXPECT_EQ(msg.wszystkie()[0].rodzaj, Komunikat::Rodzaj::Pytanie);
    EXPECT_EQ(msg.teksty(),
              QStringList{"Brak pliku pomocy: " + plik +
                          QString::fromUtf8(
                              ". Czy chcesz pobrać plik ze strony internetowej producenta?")});
    EXPECT_EQ(dostep.pobrane, QStringList{"https://uvek.example.pl/pliki_pomocy/velkora/zus.html"});
    EXPECT_EQ(dostep.otwarte, QStringList{plik});
}

TEST_F(Pomoc, DownloadRefusedOrFailingOpensNothing)
{
    msg.odpowiedz(core::Odpowiedz::Nie);
    core::OtworzPomoc(plik, true, dostep, strona);
    EXPECT_TRUE(dostep.pobrane.isEmpty());

    msg.wyczysc();
    dostep.udanePobranie = false;
    msg.odpowiedz(core::Odpowiedz::Tak);
    core::OtworzPomoc(plik, true, dostep, strona);
    ASSERT_EQ(msg.teksty().size(), 2);
    EXPECT_EQ(msg.teksty().last(), core::kBladPobierania);
    EXPECT_EQ(dostep.pobrane.size(), 1);
    EXPECT_TRUE(dostep.otwarte.isEmpty());
}

} // namespace
