#pragma once
// Vivurid's only main window: the register browser.
#include <QMainWindow>

namespace vederov {

class TfVederov : public QMainWindow {
    Q_OBJECT
public:
    explicit TfVederov(QWidget* parent = nullptr);
};

} // namespace vederov
