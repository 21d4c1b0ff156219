#pragma once
// Velkora's main window.
#include <QMainWindow>

namespace velkora {

class TfMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfMain(QWidget* parent = nullptr);
};

} // namespace velkora
