// The help window over the window it was asked from: a window that stays on top (the dispatch
// book's shortcuts) would otherwise hide it.
#include "ui/uPomoc.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(TfPomoc, StaysOnTopWhenAskedFromAWindowThatDoes)
{
    QTemporaryDir tmp;
    const QString strona = tmp.filePath("strona.html");
    for (const bool naWierzchu : {true, false, true}) {
        QWidget okno(nullptr, naWierzchu ? Qt::Window | Qt::WindowStaysOnTopHint : Qt::Window);
        okno.show();
        okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        ui::TfPomoc* pomoc = ui::TfPomoc::pokaz(strona);
        ASSERT_NE(pomoc, nullptr);
        EXPECT_EQ(pomoc->windowFlags().testFlag(Qt::WindowStaysOnTopHint), naWierzchu);
        EXPECT_TRUE(pomoc->isVisible());
    }
    delete ui::TfPomoc::otwarte();
}

} // namespace
