#pragma once
// TfAdresat ("Dane przesyłki"): one register item with its sender, its addressee's data and
// its own date, kind, amount and notes; edit mode (change, delete) and add mode.
#include "DanePrzesylki.h"
#include "ZapytaniePrzesylek.h"

#include <QDialog>
#include <QSqlDatabase>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace vivurid {

class TfAdresat : public QDialog {
    Q_OBJECT
public:
    // What the dialog changed in the register; anything but Nic reloads the list.
    enum class Wynik { Nic, Dodano, Zmieniono, Usunieto };

    explicit TfAdresat(QSqlDatabase db, QWidget* parent = nullptr);

    // The lists the register window fills: sender and addressee lines, kinds, voivodeships.
    void ustawListy(const QStringList& nadawcy, const QStringList& adresaci,
                    const QStringList& rodzaje, const QStringList& wojewodztwa);
    void ustawAdresatow(const QStringList& adresaci);

    // Edit mode on the row; add mode keeping the sender line of `liniaNadawcy` selected.
    Wynik edytuj(const Przesylka& p);
    Wynik dodaj();

    // The values as typed (tests read and set them through the controls).
    DanePrzesylki dane() const;
    bool zmienione() const { return zmienione_; }
    bool trybDodawania() const { return dodawanie_; }

    QComboBox *Lista_nadawcow, *Lista_adresatow, *ComboBox1, *ComboBox2;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10,
        *Edit11, *Edit12, *Edit13, *Edit14;
    QDateEdit* DataPrzesylki;
    QPushButton *BitBtn2, *BitBtn3, *BitBtn4;

    void BitBtn2Click(); // "&Dodaj do Vederovu"
    void BitBtn3Click(); // "&Usuń z Vederovu"
    void BitBtn4Click(); // "Powrót <Esc>"
    void Lista_adresatowChange();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void utworzKontrolki();
    void wyczysc();
    void zmiana();
    void ustawAdresata(const core::RekordAdresowy& r);
    void zakoncz(Wynik w);
    void przywrocRodzaje();
    qint64 idNadawcy() const;
    qint64 idAdresata() const;

    QSqlDatabase db_;
    qint64 adresat_ = 0; // hidden addressee ID; 0 in add mode
    qint64 wpis_ = 0;    // hidden register entry ID
    qint64 nadawca_ = 0; // hidden sender ID
    bool zmienione_ = false;
    bool dodawanie_ = false;
    bool wypelnianie_ = false;
    Wynik wynik_ = Wynik::Nic;
    QStringList rodzaje_;
};

} // namespace vivurid
