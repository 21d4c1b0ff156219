#pragma once
// A fresh data directory with every table opened on one connection, and scripted messages (in a
// server run, on a fresh database of the test server: KatalogTestowy.h).
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "SerwerTestowy.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "baza/UstawienieSerwera.h"
#include "core/RekordAdresowy.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

class BazaTestowa : public ::testing::Test {
protected:
    // Catalogue tables start empty here; the shipped catalogue has its own tests.
    void SetUp() override
    {
        baza::ustawWypelnianieKatalogu([](QSqlDatabase&, baza::Tabela) { return true; });
        ASSERT_TRUE(polaczenie.otworz()) << msg.teksty().join('\n').toStdString();
    }
    void TearDown() override { baza::ustawWypelnianieKatalogu(nullptr); }
    QSqlDatabase db() const { return polaczenie.db(); }

    // The value of a one-value statement, or an invalid QVariant.
    QVariant wartosc(const QString& sql) const
    {
        QSqlQuery q(db());
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }

    static core::RekordAdresowy rekord(const QString& firma, qint64 grupa = 0,
                                       const QString& miasto = {})
    {
        core::RekordAdresowy r;
        r.Firma = firma;
        r.Grupa = grupa;
        r.Miasto = miasto;
        return r;
    }

    // Enough addressees ("Firma 0", "Firma 1", ... in groups 0..9) for the addressee file and
    // its indexes to span many pages.
    void dodajAdresatow(int ile = 3000)
    {
        for (int i = 0; i < ile; ++i)
            baza::dodajRekord(db(), baza::Tabela::Adresat,
                              rekord(QString("Firma %1").arg(i), i % 10));
    }

    KatalogTestowy katalog;
    KomunikatySkrypt msg;
    baza::Polaczenie polaczenie{"test"};
};
