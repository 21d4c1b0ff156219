// Several clerks on one server database at once: four Velkora processes printing a group with
// register entries while this process adds addressees and entries through the storage layer and
// reads the register list between its writes. Only on the test server (the SQLite files are for
// one PC).
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "SerwerTestowy.h"
#include "baza/Baza.h"
#include "baza/Przesylki.h"
#include "baza/Rejestr.h"
#include "baza/TabeleAdresowe.h"

#include <QProcess>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr int kPisarzy = 4;
constexpr int kAdresatow = 150;

qint64 jedna(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    return q.exec(sql) && q.next() ? q.value(0).toLongLong() : -1;
}

TEST(WieluPracownikow, NoEntryLostNoNumberTwiceNoFailure)
{
    if (!serwerTestowy())
        GTEST_SKIP() << "only on the test server";
    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    baza::Polaczenie p("ten program");
    ASSERT_TRUE(p.otworz()) << msg.teksty().join('\n').toStdString();
    const QSqlDatabase db = p.db();
    core::RekordAdresowy n;
    n.Firma = "Biuro Bilans", n.Miasto = "Warszawa";
    const qint64 nadawca = *baza::dodajRekord(db, baza::Tabela::Nadawca, n);
    const qint64 grupa = *baza::dodajGrupe(db, "KLIENCI");
    for (int i = 0; i < kAdresatow; ++i) {
        core::RekordAdresowy a;
        a.Grupa = grupa, a.Firma = QString("Firma %1").arg(i), a.Miasto = QString::fromUtf8("Łódź");
        ASSERT_TRUE(baza::dodajRekord(db, baza::Tabela::Adresat, a));
    }

    std::vector<std::unique_ptr<QProcess>> pisarze;
    for (int i = 0; i < kPisarzy; ++i) {
        auto& w = pisarze.emplace_back(std::make_unique<QProcess>());
        w->start(PROGRAM_VELKORA,
                 {"--data-dir", katalog.katalog(), "--print-form", "7", "--sender",
                  QString::number(nadawca), "--group", QString::number(grupa), "--amount", "1,00",
                  "--title", QString("Pisarz %1").arg(i), "--register", "--pdf",
                  katalog.sciezka(QString("pisarz%1.pdf").arg(i))});
    }
    // This program meanwhile: an addressee of its own and an entry for it, then the list's
    // count, until every writer has ended.
    const qint64 inna = *baza::dodajGrupe(db, "INNI");
    int wlasnych = 0;
    const auto dzialaja = [&] {
        for (const auto& w : pisarze)
            if (w->state() != QProcess::NotRunning && !w->waitForFinished(0))
                return true;
        return false;
    };
    while (dzialaja() || wlasnych < 20) {
        core::RekordAdresowy a;
        a.Grupa = inna, a.Firma = QString("Własny %1").arg(wlasnych);
        const auto id = baza::dodajRekord(db, baza::Tabela::Adresat, a);
        ASSERT_TRUE(id) << msg.teksty().join('\n').toStdString();
        baza::WpisRejestru w;
        w.ID_adresat = *id, w.ID_nadawca = nadawca, w.Data = QDateTime::currentDateTime();
        w.Zdarzenie = "Własny";
        ASSERT_TRUE(baza::dodajWpis(db, w)) << msg.teksty().join('\n').toStdString();
        ++wlasnych;
        QSqlQuery q(db);
        ASSERT_TRUE(baza::OtworzZapytanie(q, baza::liczbaPrzesylek(db, {})) && q.next());
        EXPECT_GE(q.value(0).toLongLong(), wlasnych);
    }
    for (int i = 0; i < kPisarzy; ++i) {
        QProcess& w = *pisarze[size_t(i)];
        if (w.state() != QProcess::NotRunning) {
            ASSERT_TRUE(w.waitForFinished(120000));
        }
        EXPECT_EQ(w.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(w.exitCode(), 0) << i << ": " << w.readAllStandardError().toStdString();
    }

    EXPECT_EQ(jedna(db, "SELECT count(*) FROM vederov WHERE Zdarzenie = 'Własny'"), wlasnych);
    // Every writer's entry for every addressee of the group, once.
    EXPECT_EQ(jedna(db, "SELECT count(*) FROM vederov v JOIN adresat a ON a.ID = v.ID_adresat "
                        "WHERE a.Grupa = " + QString::number(grupa)),
              kPisarzy * kAdresatow);
    EXPECT_EQ(jedna(db, "SELECT count(*) FROM (SELECT ID_adresat, Uwagi FROM vederov "
                        "GROUP BY ID_adresat, Uwagi HAVING count(*) <> 1) x"),
              0);
    EXPECT_EQ(jedna(db, "SELECT count(DISTINCT ID) FROM vederov"),
              jedna(db, "SELECT count(*) FROM vederov"));
    EXPECT_TRUE(msg.wszystkie().isEmpty()) << msg.teksty().join('\n').toStdString();
}

} // namespace
