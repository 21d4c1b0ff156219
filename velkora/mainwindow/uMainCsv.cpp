// Addressees and the dispatch book in and out of CSV files.
#include "baza/TabeleAdresowe.h"
#include "core/Komunikaty.h"
#include "csv/EksportCsv.h"
#include "csv/uImportCsv.h"
#include "dispatch/PanelKsiazki.h"
#include "uMain.h"
#include "ui/Dialogi.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>

namespace velkora {
namespace {

// The file the clerk names for an export, or empty when none.
QString plikEksportu(QWidget* okno, const QString& tytul, const QString& nazwa)
{
    // The suggested name is the given name with ".csv" added. An empty result means the dialog was
    // cancelled, and callers then export nothing.
    return QFileDialog::getSaveFileName(okno, tytul, nazwa + QStringLiteral(".csv"),
                                        QString::fromUtf8("Pliki CSV (*.csv)"));
}

void powiedzOEksporcie(const QString& blad, const QString& plik)
{
    // An empty error string from the export means success, and the clerk is shown the written path
    // with native separators. Otherwise the error text is shown as it is.
    if (blad.isEmpty())
        core::komunikaty().informacja(
            QString::fromUtf8("Zapisano plik %1.").arg(QDir::toNativeSeparators(plik)));
    else
        core::komunikaty().blad(blad);
}

} // namespace

void TfMain::mImportCsvClick()
{
    csv::TfImportCsv okno(polaczenie_.db(), this);
    // Anything but acceptance leaves the group list and the selection untouched.
    if (ui::pokazModalnie(okno) != QDialog::Accepted)
        return;
    // The group combo is reloaded first so that a group the import just created exists before it
    // is selected by name. GrupyAdresatowChange then refills the list for it.
    WczytajGrupy(GrupyAdresatow);
    GrupyAdresatow->setCurrentText(okno.grupa());
    GrupyAdresatowChange();
}

void TfMain::mEksportGrupyCsvClick()
{
    const QString nazwa = GrupyAdresatow->currentText();
    const qint64 grupa = baza::idGrupy(polaczenie_.db(), nazwa);
    // An id of 0 from idGrupy is treated here as no such group, so nothing is exported and no file
    // dialog opens.
    if (grupa == 0) {
        core::komunikaty().informacja(QString::fromUtf8("Wybierz grupę adresatów."));
        return;
    }
    const QString plik =
        plikEksportu(this, QString::fromUtf8("Eksport grupy adresatów do pliku CSV"), nazwa);
    if (!plik.isEmpty())
        powiedzOEksporcie(csv::eksportujGrupe(polaczenie_.db(), grupa, plik), plik);
}

void TfMain::mEksportKsiazkiCsvClick()
{
    const QString plik = plikEksportu(this, QString::fromUtf8("Książka nadawcza do pliku CSV"),
                                      QString::fromUtf8("ksiazka_nadawcza"));
    if (!plik.isEmpty())
        powiedzOEksporcie(
            csv::eksportujKsiazke(ksiazka::wierszeListy(PanelKsiazki->ksiazka().wiersze()), plik),
            plik);
}

} // namespace velkora
