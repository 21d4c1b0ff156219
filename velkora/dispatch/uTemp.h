#pragma once
// TfTemp: the one-field input window of the book's fee, weight and dispatch-number commands.
#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

namespace velkora::ksiazka {

class TfTemp : public QDialog {
    Q_OBJECT
public:
    explicit TfTemp(const QString& tytul, QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QPushButton *BitBtn1, *BitBtn2; // "Anuluj <Esc>", "Zatwierdź"

protected:
    // Enter in the field moves to "Zatwierdź".
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
};

// Shown through the modal seam: the typed text, or nothing for "Anuluj <Esc>".
std::optional<QString> zapytajTfTemp(const QString& tytul, QWidget* parent = nullptr);

} // namespace velkora::ksiazka
