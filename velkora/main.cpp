// Velkora: the address book and form-printing program.
#include "MigracjaWsadowa.h"
#include "StartMigracji.h"
#include "backup/KopiaWsadowa.h"
#include "backup/PrzeniesienieWsadowe.h"
#include "baza/Baza.h"
#include "csv/CsvWsadowy.h"
#include "core/ArgumentyOkna.h"
#include "core/Ustawienia.h"
#include "mainwindow/uMain.h"
#include "dispatch/DrukKsiazkiWsadowy.h"
#include "printing/DrukWsadowy.h"
#include "ui/StartProgramu.h"
#include "ui/TlumaczenieQt.h"

#include <QApplication>
#include "core/KatalogDanych.h"

#include <QFileInfo>
#include <QTimer>

int main(int argc, char** argv)
{
    // Every mode but the migration itself refuses tables of the old format, saying so.
    const bool bezOkna = velkora::kopia::trybKopii(argc, argv) ||
                         velkora::przeniesienie::trybPrzeniesienia(argc, argv) ||
                         velkora::druk::trybWsadowy(argc, argv) ||
                         velkora::druk::trybKsiazki(argc, argv) || velkora::csv::trybCsv(argc, argv);
    if (bezOkna) {
        if (const int kod = migracja::odmowaStaregoFormatuBezOkna(argc, argv, core::katalogDomyslny()))
            return kod;
    }
    // A nightly job's backup: no window, no display.
    if (velkora::kopia::trybKopii(argc, argv))
        return velkora::kopia::uruchomKopieWsadowa(argc, argv);
    if (velkora::przeniesienie::trybPrzeniesienia(argc, argv))
        return velkora::przeniesienie::uruchomPrzeniesienieWsadowe(argc, argv);
    // CSV files for scripts; before the book's mode, which --export-csv --print-book names too.
    if (velkora::csv::trybCsv(argc, argv))
        return velkora::csv::uruchomCsvWsadowo(argc, argv);
    // Printing from other software's scripts: no window, no display, no single-instance lock.
    if (velkora::druk::trybWsadowy(argc, argv))
        return velkora::druk::uruchomDrukWsadowy(argc, argv);
    if (velkora::druk::trybKsiazki(argc, argv))
        return velkora::druk::uruchomDrukKsiazki(argc, argv);
    if (migracja::trybMigracji(argc, argv))
        return migracja::uruchomMigracjeWsadowa(argc, argv);
    if (const int kod = core::sprawdzArgumentyOkna(
            argc, argv,
            {QStringLiteral("Velkora"),
             {velkora::druk::kArgumentDruku, velkora::druk::kArgumentKsiazki,
              velkora::kopia::kArgumentKopii, migracja::kArgumentMigracji,
              velkora::przeniesienie::kArgumentNaSerwer,
              velkora::przeniesienie::kArgumentZSerwera,
              velkora::csv::kArgumentImportu, velkora::csv::kArgumentEksportu}}))
        return kod;

    QApplication app(argc, argv);
    ui::wczytajTlumaczenieQt();
    core::nazwijProgram(QStringLiteral("Velkora"));
    ui::ustawUslugiProgramu();

    core::PojedynczaInstancja instancja(QApplication::applicationName());
    if (!ui::rozpocznijProgram(
            {QApplication::applicationName()}, instancja,
            QApplication::arguments()))
        return 1;
    if (!migracja::przejdzNaNowyFormatZOknem())
        return 1;
    if (!baza::polaczenieStartowe())
        return 1;

    velkora::TfMain okno(&instancja);
    okno.showMaximized();
    // Start-up benchmarks stop the clock here: the window is shown. exit(), unlike quit(), leaves
    // without closing the window, so the exit question and saving are not timed.
    if (qEnvironmentVariableIsSet("VELKORA_ZAKONCZ_PO_STARCIE"))
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}
