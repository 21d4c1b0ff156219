#pragma once
// TfDataPrzelewu: "Wprowadź datę przelewu/wpłaty ...", the date printed on a bank slip.
#include <QDate>
#include <QDialog>
#include <optional>

class QDateEdit;
class QPushButton;

namespace velkora::druk {

class TfDataPrzelewu : public QDialog {
    Q_OBJECT
public:
    explicit TfDataPrzelewu(QDate dzis, QWidget* parent = nullptr);

    QDate data() const;

    QDateEdit* DateTimePicker1;
    QPushButton *bBezDaty, *bZData; // "Bez daty <Esc>" rejects, "&Z datą" accepts

protected:
    // Enter in the picker moves on to "&Z datą" instead of closing the dialog.
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
};

// The dialog shown through the modal seam: the picked date, or nothing for "Bez daty <Esc>"
// and any other way of closing it. Fits PytanieODate (DataBlankietu.h).
std::optional<QDate> zapytajODatePrzelewu(QDate dzis);

} // namespace velkora::druk
