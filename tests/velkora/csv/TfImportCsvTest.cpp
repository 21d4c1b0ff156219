// The import window: the header matched to the fields, the bad rows skipped or refused at the
// clerk's word, and the rows in the group the clerk chose.
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "csv/uImportCsv.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace velkora::csv;

namespace {

class TfImportCsvTest : public ::testing::Test {
protected:
    // Each test gets a database with the addressee and group tables, a group that already exists,
    // and a CSV file of a header and three rows in which only the second row's postal code lacks
    // the dash.
    void SetUp() override
    {
        ASSERT_TRUE(polaczenie.otworz({baza::Tabela::Adresat, baza::Tabela::Grupy}));
        ASSERT_TRUE(baza::dodajGrupe(polaczenie.db(), "KLIENCI"));
        plik = katalog.sciezka("klienci.csv");
        // The QFile is closed, and its buffer written, when it goes out of scope at the end of
        // SetUp, before any test reads the file.
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Firma,Kod pocztowy,Miejscowo\xC5\x9B\xC4\x87,Faks\n"
                "Alfa,00-001,Warszawa,1\n"
                "Beta,00001,Warszawa,2\n"
                "Gamma,30-001,Krak\xC3\xB3w,3\n");
    }
    qint64 adresatow()
    {
        QSqlQuery q(polaczenie.db());
        // Gives -1 when the query fails, so a broken query is not mistaken for an empty table.
        return q.exec("SELECT COUNT(*) FROM adresat") && q.next() ? q.value(0).toLongLong() : -1;
    }

    KatalogTestowy katalog;
    baza::Polaczenie polaczenie{"test_okno_csv"};
    KomunikatySkrypt msg;
    QString plik;
};

TEST_F(TfImportCsvTest, HeaderMatchedAndTheFirstRowsShown)
{
    TfImportCsv okno(polaczenie.db());
    ASSERT_TRUE(okno.wczytajPlik(plik));
    ASSERT_EQ(okno.Podglad->columnCount(), 4);
    const QStringList pola = {"Firma", "Kod pocztowy", QString::fromUtf8("Miejscowość"),
                              QString::fromUtf8("(pomiń)")};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(qobject_cast<QComboBox*>(okno.Podglad->cellWidget(0, k))->currentText(), pola[k]);
    // Kraków is in the third data row, so row 4 shows that the preview keeps the field combos in
    // row 0 and the header line in row 1 above the data.
    EXPECT_EQ(okno.Podglad->item(4, 2)->text(), QString::fromUtf8("Kraków"));
    // One entry per column, in column order; the skipped fourth column gives -1.
    EXPECT_EQ(okno.ustawienia().mapowanie, (Mapowanie{3, 8, 9, -1}));
}

TEST_F(TfImportCsvTest, BadRowsSkippedOnYesAndNothingWrittenOnNo)
{
    // No runs first because both runs share one database: a Yes run first would leave two
    // addressees and the group behind for the No run to see.
    for (const core::Odpowiedz odpowiedz : {core::Odpowiedz::Nie, core::Odpowiedz::Tak}) {
        TfImportCsv okno(polaczenie.db());
        ASSERT_TRUE(okno.wczytajPlik(plik));
        okno.RadioNowa->setChecked(true);
        okno.EditNowa->setText("Z PLIKU");
        // Clears the previous run's messages, so first() is this run's report on the bad row.
        msg.wyczysc();
        msg.odpowiedz(odpowiedz);
        okno.BitBtnImport->click();
        ASSERT_FALSE(msg.wszystkie().isEmpty());
        // The row number counts the header as row 1, so the Beta row is row 3.
        EXPECT_TRUE(msg.wszystkie().first().tekst.contains(
            QString::fromUtf8("Wiersz 3: kod pocztowy nie ma postaci NN-NNN (00001)")))
            << msg.teksty().join('\n').toStdString();
        if (odpowiedz == core::Odpowiedz::Nie) {
            EXPECT_EQ(adresatow(), 0);
            EXPECT_EQ(baza::idGrupy(polaczenie.db(), "Z PLIKU"), 0);
            EXPECT_EQ(okno.result(), QDialog::Rejected);
        } else {
            // Alfa and Gamma are written; Beta, the bad row, is skipped.
            EXPECT_EQ(adresatow(), 2);
            EXPECT_NE(baza::idGrupy(polaczenie.db(), "Z PLIKU"), 0);
            EXPECT_EQ(okno.grupa(), "Z PLIKU");
            EXPECT_TRUE(msg.teksty().last().contains(QString::fromUtf8("dodano adresatów: 2")));
            EXPECT_EQ(okno.result(), QDialog::Accepted);
        }
    }
}

TEST_F(TfImportCsvTest, TwoColumnsOnOneFieldAreRefusedBeforeAnyCheck)
{
    TfImportCsv okno(polaczenie.db());
    ASSERT_TRUE(okno.wczytajPlik(plik));
    qobject_cast<QComboBox*>(okno.Podglad->cellWidget(0, 3))->setCurrentText("Firma");
    okno.BitBtnImport->click();
    // This is the only message: the duplicate field is refused before the bad postal code is ever
    // reported, and no answer is scripted for that question.
    EXPECT_EQ(msg.teksty(),
              QStringList{QString::fromUtf8("Pole „Firma” przypisano dwóm kolumnom.")});
    EXPECT_EQ(adresatow(), 0);
}

} // namespace
