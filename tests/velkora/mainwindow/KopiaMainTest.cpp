// The main window's backup at exit and the restore started from the program options.
#include "DialogiSkrypt.h"
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "backup/Kopie.h"
#include "baza/Baza.h"
#include "core/Ustawienia.h"
#include "mainwindow/uMain.h"
#include "mainwindow/uOpcje.h"

#include <QCheckBox>
#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace velkora;
using core::Odpowiedz;

namespace {

const QString kPytanie = QString::fromUtf8("Czy zakończyć pracę programu ?");

class KopiaMain : public ::testing::Test {
protected:
    void SetUp() override { core::ustawienia()->clear(); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // The group of the marker, added through the window's connection as an edit does.
    static void dodajGrupe(TfMain& okno, const QString& nazwa)
    {
        ASSERT_TRUE(baza::wykonajZapis(okno.polaczenie().db(),
                                       "INSERT INTO grupy (Nazwa_grupy) VALUES (?)", {nazwa}));
    }
    // The group names in grupy.db of a folder ("Bazy", "Bazy/001").
    QStringList grupy(const QString& folder) const
    {
        QStringList nazwy;
        {
            QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", "odczyt");
            d.setDatabaseName(katalog.sciezka(folder + "/grupy.db"));
            QSqlQuery q(d);
            if (d.open() && q.exec("SELECT Nazwa_grupy FROM grupy ORDER BY ID"))
                while (q.next())
                    nazwy << q.value(0).toString();
        }
        QSqlDatabase::removeDatabase("odczyt");
        return nazwy;
    }

    KatalogTestowy katalog;
    KomunikatySkrypt komunikaty;
};

TEST_F(KopiaMain, BackupAtExitOnlyWithTheOptionAndChangedData)
{
    const struct {
        bool opcja, zmiana, kopia;
    } przypadki[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.opcja << p.zmiana);
        QDir(katalog.sciezka("Bazy/001")).removeRecursively();
        QDir(katalog.sciezka("Bazy/002")).removeRecursively();
        QDir(katalog.sciezka("Bazy/003")).removeRecursively();
        TfMain okno;
        okno.show();
        okno.fOpcje->CheckBox11->setChecked(p.opcja);
        if (p.zmiana)
            dodajGrupe(okno, "Nowa");
        komunikaty.odpowiedz(Odpowiedz::Tak);
        EXPECT_TRUE(okno.close());
        EXPECT_EQ(QDir(katalog.sciezka("Bazy/003")).exists(), p.kopia);
        EXPECT_EQ(komunikaty.teksty(), QStringList{kPytanie});
        komunikaty.wyczysc();
    }
}

// A table the start had to create empty while the newest generation holds it: the clerk is told
// at once, and the exit makes no backup that would push that generation out.
TEST_F(KopiaMain, LostTableAtStartIsToldAndMakesNoBackupAtExit)
{
    {
        TfMain okno;
        okno.show();
        okno.fOpcje->CheckBox11->setChecked(true);
        dodajGrupe(okno, "Stara");
        komunikaty.odpowiedz(Odpowiedz::Tak);
        ASSERT_TRUE(okno.close());
    }
    ASSERT_EQ(grupy("Bazy/001"), QStringList{"Stara"});
    ASSERT_TRUE(QFile::remove(katalog.sciezka("Bazy/grupy.db")));
    komunikaty.wyczysc();

    TfMain okno;
    okno.show();
    EXPECT_EQ(komunikaty.teksty(), QStringList{kopia::tekstUtraconychTabel({"grupy"})});
    okno.fOpcje->CheckBox11->setChecked(true);
    dodajGrupe(okno, "Nowa");
    komunikaty.odpowiedz(Odpowiedz::Tak);
    EXPECT_TRUE(okno.close());
    EXPECT_EQ(komunikaty.teksty(),
              QStringList({kopia::tekstUtraconychTabel({"grupy"}), kPytanie,
                           kopia::tekstBezKopiiPoUtracie({"grupy"})}));
    for (const char* g : {"Bazy/001", "Bazy/002", "Bazy/003"})
        EXPECT_EQ(grupy(g), QStringList{"Stara"}) << g;
}

TEST_F(KopiaMain, RestoreFromTheOptionsEndsTheProgramWithoutQuestionOrBackup)
{
    // Two exits with changes: generation 001 holds "B", 002 and 003 hold "A".
    for (const char* grupa : {"A", "B"}) {
        TfMain okno;
        okno.show();
        okno.fOpcje->CheckBox11->setChecked(true);
        okno.fOpcje->SaveConfig();
        dodajGrupe(okno, grupa);
        komunikaty.odpowiedz(Odpowiedz::Tak);
        ASSERT_TRUE(okno.close());
    }
    komunikaty.wyczysc();

    TfMain okno;
    okno.show();
    dodajGrupe(okno, "C");
    DialogiSkrypt dialogi;
    dialogi.potem<TfOpcje>([](TfOpcje& o) {
        o.RadioButton2->setChecked(true);
        o.b_Start->click();
    });
    komunikaty.odpowiedz(Odpowiedz::Tak);
    komunikaty.odpowiedz(Odpowiedz::Tak);
    okno.BitBtn4Click();

    EXPECT_EQ(komunikaty.teksty(),
              QStringList({"Czy odtworzyć bazy z kopii ?", "Czy na pewno ?", kopia::kOdtworzono}));
    EXPECT_FALSE(okno.isVisible());
    EXPECT_FALSE(okno.polaczenie().otwarte());
    EXPECT_EQ(grupy("Bazy"), QStringList({"A"}));
    // No backup at this exit: the newest generation is still the one of the second exit.
    EXPECT_EQ(grupy("Bazy/001"), QStringList({"A", "B"}));
}

TEST_F(KopiaMain, RefusedRestoreKeepsTheProgramRunningOnItsTables)
{
    TfMain okno;
    okno.show();
    dodajGrupe(okno, "A");
    okno.fOpcje->CheckBox11->setChecked(true);
    okno.fOpcje->Store();
    DialogiSkrypt dialogi;
    dialogi.potem<TfOpcje>([](TfOpcje& o) {
        o.RadioButton3->setChecked(true);
        o.b_Start->click();
        o.b_Powrot->click();
    });
    komunikaty.odpowiedz(Odpowiedz::Tak);
    komunikaty.odpowiedz(Odpowiedz::Tak);
    okno.BitBtn4Click();
    ASSERT_EQ(komunikaty.teksty().size(), 3);
    EXPECT_TRUE(komunikaty.teksty()[2].startsWith("Lokalizacja zapasu nr 3 : \""));
    EXPECT_TRUE(okno.isVisible());
    ASSERT_TRUE(okno.polaczenie().otwarte());
    dodajGrupe(okno, "B");
    // The change before the refused restore still counts for the backup at exit.
    komunikaty.odpowiedz(Odpowiedz::Tak);
    EXPECT_TRUE(okno.close());
    EXPECT_EQ(grupy("Bazy/003"), QStringList({"A", "B"}));
}

} // namespace
