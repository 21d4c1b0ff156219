#pragma once
// TfSerwer: "Serwer bazy danych", opened from the advanced options: moves the office's tables
// from the SQLite files onto a PostgreSQL server and back, with a progress bar. The move itself
// is the storage layer's; the main window runs it with its own tables closed.
#include "baza/Przeniesienie.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace velkora {

class TfSerwer : public QDialog {
    Q_OBJECT
public:
    explicit TfSerwer(QWidget* parent = nullptr);

    // The main window sets both: each closes its tables, moves them and opens them again.
    std::function<baza::WynikPrzeniesienia(const QString& polaczenie,
                                           const baza::PostepPrzeniesienia& postep)>
        naSerwer;
    std::function<baza::WynikPrzeniesienia(const baza::PostepPrzeniesienia& postep)> zSerwera;

    void b_NaSerwerClick();
    void b_ZSerweraClick();
    // The state line and the buttons after the data directory's setting.
    void pokazStan();

    QLabel* Label1;
    QLineEdit* Edit1;
    QProgressBar* ProgressBar1;
    QPushButton *b_NaSerwer, *b_ZSerwera, *b_Zamknij;

private:
    void zakoncz(const baza::WynikPrzeniesienia& w, const QString& udane);
    baza::PostepPrzeniesienia postep();
};

} // namespace velkora
