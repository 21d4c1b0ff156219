/*
 * Fixture that opens the main window over real sender, addressee and group tables filled with
 * known rows. SetUp clears the saved settings, opens the three tables, adds four groups (one of
 * them marked not current) and six records, then shows the window so it loads that data. The
 * record IDs are kept in fields so tests can compare them with list lines. The helpers set a
 * combo's index and then call the window's matching change handler, as a user's choice would.
 */
#pragma once
// The main window shown on real tables: three current groups and a withdrawn one, four
// addressees (three in Lubelskie, the newest Łukasik) and two senders.
#include "DialogiSkrypt.h"
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "core/LiniaListy.h"
#include "core/Ustawienia.h"
#include "mainwindow/uMain.h"
#include "ui/DaneEdytora.h"
#include "ui/ListyWyboru.h"

#include <QComboBox>
#include <QTableWidget>
#include <gtest/gtest.h>

class OknoZDanymi : public ::testing::Test {
protected:
    using Tabela = baza::Tabela;

    void SetUp() override
    {
        // Clears settings saved by an earlier test, so none of them reach this window.
        core::ustawienia()->clear();
        // Opens the three tables. If that fails, the assertion returns from SetUp before any data
        // is added.
        ASSERT_TRUE(dane.otworz({Tabela::Nadawca, Tabela::Adresat, Tabela::Grupy}));
        lubelskie = grupa("Lubelskie");
        lodzkie = grupa(QString::fromUtf8("Łódzkie"));
        grupa(QString::fromUtf8("Zakłady"));
        wycofana = grupa("Wycofana");
        // Marks the group as not current.
        ASSERT_TRUE(baza::ustawAktualny(dane.db(), wycofana, false));
        nowak = dodaj(Tabela::Adresat, lubelskie, "", "Nowak", "Lublin", "");
        abc = dodaj(Tabela::Adresat, lubelskie, "ABC", "Zięba", QString::fromUtf8("Biała"), "05");
        najnowszy =
            dodaj(Tabela::Adresat, lubelskie, "", QString::fromUtf8("Łukasik"), "Zamość", "5a");
        wLodzkim = dodaj(Tabela::Adresat, lodzkie, "", "Kowalska", QString::fromUtf8("Łódź"), "");
        nadawca = dodaj(Tabela::Nadawca, 0, QString::fromUtf8("Urząd"), "", "Radom", "");
        dodaj(Tabela::Nadawca, 0, "", "Adamski", "Kielce", "");
        // Shown last, so the window reads the tables only once every row is in them.
        okno.show();
    }

    qint64 grupa(const QString& nazwa) { return *baza::dodajGrupe(dane.db(), nazwa); }
    qint64 dodaj(Tabela t, qint64 g, const QString& firma, const QString& nazwisko,
                 const QString& miasto, const QString& lokal)
    {
        core::RekordAdresowy r;
        r.Grupa = g;
        r.Firma = firma;
        r.Nazwisko = nazwisko;
        r.Miasto = miasto;
        r.Nr_lokalu = lokal;
        return *baza::dodajRekord(dane.db(), t, r);
    }
    void wybierzGrupe(const QString& nazwa)
    {
        // findText returns -1 for a name not in the combo, which leaves no group selected.
        okno.GrupyAdresatow->setCurrentIndex(okno.GrupyAdresatow->findText(nazwa));
        okno.GrupyAdresatowChange();
    }
    QStringList linie() const { return ui::elementyListy(okno.Lista_adresatow); }
    void wybierzLinie(qint64 id)
    {
        // indeksLinii finds the list line that carries record number id.
        okno.Lista_adresatow->setCurrentIndex(core::indeksLinii(linie(), id));
        okno.Lista_adresatowChange();
    }
    qint64 wybranaLinia() const { return core::numerZLinii(okno.Lista_adresatow->currentText()); }
    QStringList grupy() const { return ui::elementyListy(okno.GrupyAdresatow); }
    // Column 1 of a row holds the value shown on the card.
    QString karta(QTableWidget* k, int wiersz) const { return k->item(wiersz, 1)->text(); }

    KatalogTestowy katalog;
    KomunikatySkrypt komunikaty;
    DialogiSkrypt dialogi;
    baza::Polaczenie dane{"dane"};
    qint64 lubelskie = 0, lodzkie = 0, wycofana = 0;
    qint64 nowak = 0, abc = 0, najnowszy = 0, wLodzkim = 0, nadawca = 0;
    // Declared last, so the window is built after the directory, scripts and connection exist and
    // is destroyed before them.
    velkora::TfMain okno;
};
