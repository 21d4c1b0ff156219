#pragma once
// TfEdycjaListyDrukow: "Edycja Listy Druków", which forms the current profile offers.
#include "printing/ListaDrukow.h"

#include <QDialog>
#include <functional>

class QPushButton;
class QTableWidget;

namespace baza {
class Polaczenie;
}

namespace velkora::druk {

class TfEdycjaListyDrukow : public QDialog {
    Q_OBJECT
public:
    explicit TfEdycjaListyDrukow(QWidget* parent = nullptr);

    // Q_LISTA_DRUKOW of the profile: every form, visible or not.
    void wczytaj(baza::Polaczenie& polaczenie, const QString& profil);
    // Toggles Visible of the row's placement, reloads this list and the main one, and stays on
    // the row.
    void przelacz(int wiersz);

    // The main window reopens its list of forms.
    std::function<void()> poZmianie;

    QTableWidget* DBGrid1;
    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void wypelnij();
    baza::Polaczenie* polaczenie_ = nullptr;
    QString profil_;
    QList<WierszDruku> wiersze_;
};

} // namespace velkora::druk
