// One main for every test binary: a widget application offscreen, Polish-independent locale,
// settings and locks kept inside a temporary folder so tests never touch the user's.
#include "core/Ustawienia.h"

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dom;
    qputenv("XDG_CONFIG_HOME", (dom.path() + "/config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (dom.path() + "/run").toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    if (!qEnvironmentVariableIsSet("VELKORA_CZYTNIK_MIGRACJI"))
        qputenv("VELKORA_CZYTNIK_MIGRACJI", CZYTNIK_MIGRACJI);
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    core::nazwijProgram("Velkora");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
