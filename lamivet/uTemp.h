#pragma once
// TfTemp: the one-line choice of the account for cash on delivery.
#include <QDialog>
#include <optional>

class QComboBox;
class QPushButton;

namespace lamivet {

class TfTemp : public QDialog {
    Q_OBJECT
public:
    TfTemp(const QStringList& wybory, QWidget* parent = nullptr);

    QComboBox* ComboBox1;
    QPushButton *BitBtn1, *BitBtn2; // "Anuluj <Esc>", "&Zatwierdź"

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;
};

// Shown through the modal seam: the chosen or typed text, nothing when cancelled.
std::optional<QString> wybierzRachunek(const QStringList& wybory, QWidget* parent = nullptr);

} // namespace lamivet
