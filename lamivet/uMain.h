#pragma once
// Lamivet's main window: addressee, label lines, sheet and positions.
#include <QMainWindow>

namespace lamivet {

class TfMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfMain(QWidget* parent = nullptr);
};

} // namespace lamivet
