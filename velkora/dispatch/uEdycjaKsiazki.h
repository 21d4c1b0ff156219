#pragma once
// TfEdycjaKsiazki: "Poprawka do Książki nadawczej ...", the editor of one book row.
#include "PoleceniaKsiazki.h"
#include "Zestawienie.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

namespace ui {
class TfDialog;
}

namespace velkora::ksiazka {

class TfEdycjaKsiazki : public QDialog {
    Q_OBJECT
public:
    // lista: the list editor for "Lista adnotacji"; one of its own is made when none is given.
    explicit TfEdycjaKsiazki(ui::TfDialog* lista = nullptr, QWidget* parent = nullptr);

    void ustawPola(const PolaEdycji& p);
    PolaEdycji pola() const;
    // BitBtn3 "Edycja rozwijalnej listy ...": p_adnot.vek in the list editor, then reloaded.
    void BitBtn3Click();
    void wczytajUwagi();
    // The transfer summary's editor: its caption, "Odbiorca", "Nr rachunku" and "Kwota" in the
    // first three fields; every other field, label and the list button off and empty.
    void ustawTrybZestawienia();

    // Asked on "&OK": false keeps the window open (the check has told the person why).
    std::function<bool()> sprawdzPrzedOk;
    void accept() override;

    // Enter in a field: the field is formatted as on leaving it and the focus goes to the next
    // enabled field; in the last enabled one Enter is "&OK".
    void EnterWPolu(QWidget* pole);
    bool eventFilter(QObject* obiekt, QEvent* e) override;

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    QComboBox* ComboBox1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3; // "Anuluj <Esc>", "&OK", list editor

private:
    ui::TfDialog* lista_;
    QFormLayout* formularz_;
    QList<QWidget*> kolejnosc_; // the fields in Enter's and Tab's order
};

// KsiazkaNadawcza_SGDblClick: the editor on the row the click takes (not shown when that row
// does not exist or its addressee is empty). True when "&OK" changed the row.
bool edytujWiersz(Ksiazka& k, ui::TfDialog* lista = nullptr, QWidget* parent = nullptr);

} // namespace velkora::ksiazka
