// Qt's own texts in Polish, and a program that starts without the translation file.
#include "ui/TlumaczenieQt.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

QString przycisk(const char* tekst)
{
    return QCoreApplication::translate("QPlatformTheme", tekst);
}

TEST(TlumaczenieQt, StandardButtonsSpeakPolish)
{
    QTranslator* tlumacz = ui::wczytajTlumaczenieQt();
    ASSERT_NE(tlumacz, nullptr);
    EXPECT_EQ(przycisk("Cancel"), "Anuluj");
    EXPECT_EQ(przycisk("&Yes"), "&Tak");
    // The other tests of this program read Qt's texts as they come.
    QCoreApplication::removeTranslator(tlumacz);
    delete tlumacz;
}

TEST(TlumaczenieQt, MissingFileIsNoFailure)
{
    QTemporaryDir pusty;
    EXPECT_EQ(ui::wczytajTlumaczenieQt(pusty.path()), nullptr);
    EXPECT_EQ(przycisk("Cancel"), "Cancel");
}

} // namespace
