/*
 * Sets the register browser's window object name, its title from the application name, and its
 * minimum size.
 */
#include "uVederov.h"

#include <QApplication>

namespace vederov {

TfVederov::TfVederov(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("fVederov"));
    setWindowTitle(QApplication::applicationName());
    setMinimumSize(804, 584);
}

} // namespace vederov
