#pragma once
// TfTemp: the one-field input window of the book's fee, weight and dispatch-number commands.
#include <QDate>
#include <QDialog>
#include <optional>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace velkora::ksiazka {

class TfTemp : public QDialog {
    Q_OBJECT
public:
    explicit TfTemp(const QString& tytul, QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QDateEdit* DateEdit1; // the date picker, shown instead of Edit1 when asking for a date
    QPushButton *BitBtn1, *BitBtn2; // "Anuluj <Esc>", "Zatwierdź"

    // The date form: the picker set to `dzis`, the buttons "Bez daty <Esc>" and "&Z datą".
    void pokazDate(const QDate& dzis);

protected:
    // Enter in the field or the picker moves to "Zatwierdź".
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
};

// Shown through the modal seam: the typed text, or nothing for "Anuluj <Esc>".
std::optional<QString> zapytajTfTemp(const QString& tytul, QWidget* parent = nullptr);
// The date form captioned `tytul`: the chosen date, nothing for "Bez daty <Esc>".
std::optional<QDate> zapytajODateTfTemp(const QString& tytul, QWidget* parent = nullptr);

} // namespace velkora::ksiazka
