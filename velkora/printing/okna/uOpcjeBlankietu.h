#pragma once
// TfOpcjeBlankietu: "Opcje blankietu", margins, size and print options of the current form. It
// lives for the whole run and its controls are what every generic print reads.
#include "OpcjeBlankietu.h"
#include "printing/DaneWydruku.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace baza {
class Polaczenie;
}

namespace velkora::druk {

class TfOpcjeBlankietu : public QDialog {
    Q_OBJECT
public:
    explicit TfOpcjeBlankietu(QWidget* parent = nullptr);

    // The combo items, every combo at index 0.
    void LoadConfig();
    // WlaczOpcjeBlankietu: loads the dialog for the form without showing it; pictures are found
    // under katalogDanych/Mini/.
    void wczytajDruk(baza::Polaczenie& polaczenie, const WierszDruku& w,
                     const QString& katalogDanych);
    const WierszDruku& druk() const { return wiersz_; }

    // What the print engine reads: the controls now, saved or not.
    std::array<bool, 10> opcje() const;
    Geometria geometria() const;

    // "&Zapis ustawień" without closing; false when the database refused.
    bool zapisz();
    void BitBtn5Click();
    // Closing: the question when a combo or one of boxes 1-5 changed; false when cancelled.
    bool moznaZamknac();

    // Set by the main window.
    std::function<void()> drukTestowy;    // "Na&druk testowy" and "&Ustawienia ZUS"
    std::function<void()> widokBlankietu; // "&Widok blankietu"
    std::function<void()> poZapisie;      // the list of forms is reloaded

    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4;
    std::array<QCheckBox*, 10> CheckBox;
    QGroupBox *GroupBox1, *GroupBox2;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5;
    QFrame* Panel2;
    QLabel *Image1, *Label4;

    void reject() override;
    void done(int wynik) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    StanOpcjiBlankietu stan() const;
    void przywroc(const StanOpcjiBlankietu& s);
    void ulozObrazek();

    baza::Polaczenie* polaczenie_ = nullptr;
    WierszDruku wiersz_;
    UkladOpcji uklad_;
    StanOpcjiBlankietu zapisany_;
};

} // namespace velkora::druk
