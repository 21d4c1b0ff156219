#pragma once
// TfDodaj: the one-line input window of the list editor, for adding or correcting an item.
#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;

namespace ui {

class TfDodaj : public QDialog {
    Q_OBJECT
public:
    enum class Tryb { Zapisz, Korekta };
    // lista: the editor's items, against which a duplicate is refused.
    TfDodaj(Tryb tryb, const QString& tekst, const QStringList& lista, QWidget* parent = nullptr);

    QString tekst() const;
    // The field's text when the window was shown: the item being corrected.
    const QString& poczatkowy() const { return poczatkowy_; }

    void BitBtn1Click(); // "&Anuluj"
    void BitBtn2Click(); // "&Zapisz" / "&Korekta"

    QLineEdit* Edit1;
    QPushButton *BitBtn1, *BitBtn2;

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    QStringList lista_;
    QString poczatkowy_;
};

} // namespace ui
