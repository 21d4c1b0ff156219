// The option windows as the main window starts them and opens them.
#include "DialogiSkrypt.h"
#include "KatalogTestowy.h"
#include "KomunikatySkrypt.h"
#include "core/PlikTekstowy.h"
#include "core/Ustawienia.h"
#include "mainwindow/uMain.h"
#include "mainwindow/uOpcje.h"
#include "mainwindow/uZaawansowane.h"
#include "ui/Podpowiedzi.h"

#include <QLocale>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace velkora;

namespace {

// Each test starts with empty settings. TearDown puts the default locale back to C, so a locale
// set during a test cannot leak into the next one.
class OpcjeMain : public ::testing::Test {
protected:
    void SetUp() override { core::ustawienia()->clear(); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    KatalogTestowy katalog;
    KomunikatySkrypt komunikaty;
};

TEST_F(OpcjeMain, StartLoadsBothOptionFilesAndSetsHints)
{
    // admin.vek as section and value lines: preview and hints on, hint time 0.
    ASSERT_TRUE(core::zapiszLinie(katalog.sciezka("Config/admin.vek"),
                                  {"[PREVIEW]", "1", "[HINT]", "1", "[HINT TIMEOUT]", "0"}));
    ASSERT_TRUE(
        core::zapiszLinie(katalog.sciezka("Config/advanced.vek"), {"0", "255", "Umowa 7/2024"}));
    TfMain okno;
    // The options are read when the window is shown, not when it is constructed.
    EXPECT_FALSE(okno.opcjeProgramu().podglad) << "the defaults before the start";
    okno.show();
    ASSERT_NE(okno.fOpcje, nullptr);
    ASSERT_NE(okno.fZaawansowane, nullptr);
    EXPECT_TRUE(okno.opcjeProgramu().podglad);
    // Width index 0 is the first list entry, 401.
    EXPECT_EQ(okno.fZaawansowane->szerokosc(), 401);
    // The colour number keeps red in its low byte, so 255 is pure red.
    EXPECT_EQ(okno.fZaawansowane->kolor(), QColor(255, 0, 0));
    EXPECT_EQ(okno.umowa_z_poczta.tekst, "Umowa 7/2024");
    EXPECT_EQ(okno.fOpcje->zaawansowane, okno.fZaawansowane);
    EXPECT_TRUE(ui::stanPodpowiedzi().wlaczone);
    // Hint time 0 becomes 500 ms.
    EXPECT_EQ(ui::stanPodpowiedzi().czasMs, 500);
    EXPECT_TRUE(komunikaty.wszystkie().isEmpty()) << komunikaty.teksty().join('\n').toStdString();
}

TEST_F(OpcjeMain, HintsAreOffWithoutTheOption)
{
    TfMain okno;
    okno.show();
    EXPECT_FALSE(ui::stanPodpowiedzi().wlaczone);
    // With no file, hints are off and the default hint time of 5 gives 5000 ms.
    EXPECT_EQ(ui::stanPodpowiedzi().czasMs, 5000);
}

TEST_F(OpcjeMain, OptionsButtonOpensTheOptionsModally)
{
    TfMain okno;
    okno.show();
    DialogiSkrypt dialogi;
    // Scripted answer for the modal dialog: pressing its back button closes it, so the click below
    // returns.
    dialogi.potem<TfOpcje>([](TfOpcje& o) { o.b_Powrot->click(); });
    okno.BitBtn4->click();
    EXPECT_EQ(dialogi.tytuly(), QStringList{"Ustawienia programu"});
}

} // namespace
