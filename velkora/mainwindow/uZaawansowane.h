#pragma once
// TfZaawansowane: the advanced options ("Zaawansowane ustawienia programu"): print width of the
// transfer slips, colour of printed text and the contract with the post office.
#include "printing/OpcjeZaawansowane.h"

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace velkora {

struct UmowaZPoczta;

class TfZaawansowane : public QDialog {
    Q_OBJECT
public:
    // umowa: the main window's holder that receives the contract text on every load and save.
    explicit TfZaawansowane(UmowaZPoczta* umowa, QWidget* parent = nullptr);
    ~TfZaawansowane() override;

    void LoadConfig();
    void SaveConfig();
    // Snapshot of width and colour only: the contract text alone asks nothing on closing.
    void Store();
    void REStore();

    OpcjeZaawansowane opcje() const;
    void ustawOpcje(const OpcjeZaawansowane& o);
    // What printing reads: 401 + index (400 when nothing is selected) and the text colour.
    int szerokosc() const;
    QColor kolor() const;

    void b_Domyslna1Click();
    void b_Domyslna2Click();
    void Panel3Click();
    void b_ZapiszClick();
    void b_SerwerClick();

    // The colour dialog; tests answer it instead of a person.
    std::function<std::optional<QColor>(const QColor&, QWidget*)> wybierzKolor;
    // The server window ("Serwer bazy danych"); the main window sets it.
    std::function<void()> otworzSerwer;

    QComboBox* ComboBox1;
    QFrame* Panel3;
    QPlainTextEdit* RichEdit1;
    QPushButton *b_Domyslna1, *b_Domyslna2, *b_Serwer, *b_Zapisz;

    // Every way of closing compares with the snapshot.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void utworzKontrolki();
    void pokazKolor(int kolor);

    UmowaZPoczta* umowa_;
    int kolor_ = 0;
    std::pair<int, int> migawka_{kDomyslnaSzerokosc, 0};
};

} // namespace velkora
