#pragma once
// TfOProgramie: the about window.
#include <QDialog>

namespace velkora {

class TfOProgramie : public QDialog {
    Q_OBJECT
public:
    explicit TfOProgramie(QWidget* parent = nullptr);
};

} // namespace velkora
