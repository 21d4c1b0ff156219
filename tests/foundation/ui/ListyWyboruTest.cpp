/*
 * Checks that loading a list file by name from the test directory's Config folder replaces
 * whatever a combo box or list widget held. Every line of the file is kept in file order, empty
 * ones included, and the first entry is selected. A missing file still leaves the box empty.
 */
#include "ui/ListyWyboru.h"

#include "KatalogTestowy.h"
#include "core/PlikTekstowy.h"

#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

QStringList elementy(const QComboBox& box)
{
    return ui::elementyListy(&box);
}

TEST(ListyWyboru, ComboBoxTakesEveryLineAndSelectsTheFirst)
{
    KatalogTestowy k;
    const QStringList miasta = {QString::fromUtf8("Łódź"), "", QString::fromUtf8("Kraków")};
    ASSERT_TRUE(core::zapiszLinie(k.sciezka("Config/p_miasta.vek"), miasta));
    QComboBox box;
    box.setEditable(true);
    box.addItem("stary");
    // Only the file name is passed and it is found under Config; the old item "stary" must be
    // gone, so the box ends equal to the three written lines.
    ui::WczytajComboBox("p_miasta.vek", &box);
    EXPECT_EQ(elementy(box), miasta);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(box.currentText(), QString::fromUtf8("Łódź"));
}

TEST(ListyWyboru, MissingFileStillClearsTheBox)
{
    KatalogTestowy k;
    QComboBox box;
    box.addItems({"a", "b"});
    ui::WczytajComboBox("brak.vek", &box);
    EXPECT_EQ(box.count(), 0);
    // With the file missing the box is emptied, not left as it was, and -1 is Qt's index for
    // nothing selected.
    EXPECT_EQ(box.currentIndex(), -1);

    QListWidget lista;
    lista.addItems({"a", "b"});
    ui::WczytajListBox("brak.vek", &lista);
    EXPECT_EQ(lista.count(), 0);
    ASSERT_TRUE(core::zapiszLinie(k.sciezka("Config/tytul.vek"), {"Sz. P.", "Pan"}));
    ui::WczytajListBox("tytul.vek", &lista);
    EXPECT_EQ(lista.count(), 2);
    EXPECT_EQ(lista.currentRow(), 0);
}

} // namespace
