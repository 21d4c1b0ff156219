// The progress window: what it shows while copying and at the end.
#include "backup/uKopia.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

using velkora::kopia::TfKopia;

// postep() hands back a callback taking a source path, a target path, a step and a total; after
// one call the labels show the two paths in "z :" and "do :" pairs and the bar has the step as
// value and the total as maximum.
TEST(TfKopia, ShowsEachFileAndTheEnd)
{
    TfKopia okno;
    okno.pokaz();
    EXPECT_EQ(okno.windowTitle(), "Tworzenie kopii bezpieczeństwa");
    okno.postep()("/d/Bazy/grupy.db", "/d/Bazy/.nowa-x/grupy.db", 2, 7);
    EXPECT_EQ(okno.Label1->text(), "Trwa kopiowanie plików :");
    EXPECT_EQ(QStringList({okno.Label2->text(), okno.Label3->text(), okno.Label4->text(),
                           okno.Label5->text()}),
              QStringList({"z :", "/d/Bazy/grupy.db", "do :", "/d/Bazy/.nowa-x/grupy.db"}));
    EXPECT_EQ(okno.ProgressBar1->value(), 2);
    EXPECT_EQ(okno.ProgressBar1->maximum(), 7);
    // zakoncz() empties the four path labels and fills the bar to the maximum the last callback
    // set, here 7 of 7.
    okno.zakoncz();
    EXPECT_EQ(okno.Label1->text(), "Zakończono kopiowanie plików.");
    for (QLabel* l : {okno.Label2, okno.Label3, okno.Label4, okno.Label5})
        EXPECT_TRUE(l->text().isEmpty());
    EXPECT_EQ(okno.ProgressBar1->value(), 7);
}
