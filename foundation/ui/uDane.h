#pragma once
// TfDane: the window in which senders and addressees are typed in, corrected, deleted and
// printed. It works on the record the main window made current, through KontekstEdytora.
#include "KontekstEdytora.h"
#include "ZapisDanych.h"
#include "core/RekordAdresowy.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QAction;

namespace ui {

class TfDialog;

class TfDane : public QDialog {
    Q_OBJECT
public:
    explicit TfDane(KontekstEdytora& kontekst, QWidget* parent = nullptr);

    // Empties the fields, reloads the town, province and country lists, empties the street box.
    void ClearData();
    // The record's sixteen texts into the fields, and back.
    void ustawPola(const core::RekordAdresowy& r);
    core::RekordAdresowy pola() const;
    // The label of Edit13: other information for addressees, the ZUS identifier for senders.
    void ustawOpisInne(RodzajRekordu rodzaj);
    // Deletion of the selected list line; the main window's delete buttons call it unshown.
    PoOperacji Usuwanie();

    // Handlers, public so the main window's commands and tests reach them as the buttons do.
    void FormShow();
    void BitBtn10Click(); // "&Zapisz" / "&Korekta"
    void BitBtn8Click();  // "&Nowy"
    void BitBtn9Click();  // "&Usuń"
    void BitBtn5Click();  // "&Drukuj"
    void BitBtn1Click();  // "Powrót <Esc>"
    void BitBtn2Click();  // town list
    void BitBtn3Click();  // province list
    void BitBtn4Click();  // country list
    void BitBtn6Click();  // clipboard copy / paste
    void BitBtn7Click();  // auction e-mail
    void Ksikakodowa1Click();
    void Edit9KeyUp();
    void Edit2KeyDown(); // Enter in the first-name field
    // NIP check on leaving Edit5; false when refused (the focus goes back).
    bool Edit5Exit();

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11,
        *Edit12, *Edit13;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5;
    QLabel *Label13, *Label14, *Label15; // Edit13's label, ComboBox4's label, the hint line
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn7, *BitBtn8,
        *BitBtn9, *BitBtn10;
    QAction* Ksikakodowa1;

    // The fields in the order Enter moves through them.
    const QList<QWidget*>& kolejnoscPol() const { return kolejnosc_; }

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void utworzKontrolki();
    void polaczZdarzenia();
    void podswietl(QWidget* pole, bool wejscie);
    void nastepnePole(QWidget* pole);
    void edytujListe(const QString& tytul, const QString& plik, QComboBox* box);

    KontekstEdytora& kontekst_;
    QList<QWidget*> kolejnosc_;
    TfDialog* edytorList_ = nullptr;
    bool sprawdzanieNip_ = false;
};

inline const QString kOpisInneAdresat = QStringLiteral("Inne informacje . . . . . . . . . .");
inline const QString kOpisInneNadawca = QStringLiteral("Identyfikator (ZUS) . . . . . . . . . .");
inline const QString kPrzeniesDoGrupy = QStringLiteral("Przenieś do grupy . . . . . . . . . .");
inline const QString kDodajDoGrupy = QStringLiteral("Dodaj do grupy . . . . . . . . . .");

} // namespace ui
