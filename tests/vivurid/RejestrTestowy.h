#pragma once
// A data directory with the address tables and the register on one connection, and helpers
// to add senders, addressees and entries with known numbers.
#include "BazaTestowa.h"
#include "ModelPrzesylek.h"
#include "baza/Rejestr.h"

class RejestrTestowy : public BazaTestowa {
protected:
    qint64 osoba(baza::Tabela t, const QString& firma, const QString& nazwisko = {},
                 const QString& ulica = {}, const QString& miasto = {})
    {
        core::RekordAdresowy r;
        r.Firma = firma, r.Nazwisko = nazwisko, r.Ulica = ulica, r.Miasto = miasto;
        return *baza::dodajRekord(db(), t, r);
    }
    qint64 wpis(qint64 adresat, qint64 nadawca, const QDateTime& data,
                const QString& zdarzenie = QStringLiteral("Przelew"), const QString& uwagi = {})
    {
        baza::WpisRejestru w;
        w.ID_adresat = adresat, w.ID_nadawca = nadawca, w.Data = data, w.Zdarzenie = zdarzenie;
        w.Kwota = QStringLiteral("1,00"), w.Uwagi = uwagi;
        return *baza::dodajWpis(db(), w);
    }
    // Entry numbers of the list, newest first.
    QList<qint64> numery(const vivurid::Filtry& f)
    {
        QList<qint64> n;
        const auto w = vivurid::wczytajPrzesylki(db(), f);
        EXPECT_TRUE(w.has_value());
        for (const vivurid::Przesylka& p : w.value_or(std::vector<vivurid::Przesylka>{}))
            n << p.ID_1;
        return n;
    }
};
