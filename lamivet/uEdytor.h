#pragma once
// TfEdytor: the label editor, where sheet types are added, corrected and deleted.
#include <QDialog>
#include <QSqlDatabase>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lamivet {

class TfEdytor : public QDialog {
    Q_OBJECT
public:
    // wpis: the main window's current sheet-type entry, selected when present.
    TfEdytor(QSqlDatabase db, const QString& wpis, QWidget* parent = nullptr);

    void WczytajEtykiety();
    void Lista_etykietChange();
    // The field exits; Edit4Exit false when the count was held at 100 (the focus goes back).
    void Edit2Exit();
    void Edit3Exit() { dwaMiejscaPola(Edit3); }
    bool Edit4Exit();
    void Edit6Exit() { dwaMiejscaPola(Edit6); }
    void Edit7Exit() { dwaMiejscaPola(Edit7); }
    void Edit8Exit() { dwaMiejscaPola(Edit8); }
    void Edit7Change();
    void BitBtn1Click(); // "Usuń"
    void BitBtn2Click(); // "Korekta"
    void BitBtn3Click(); // "Nowa"
    void BitBtn4Click(); // "Dodaj"

    // The entry selected when the editor closed (empty when none).
    QString wybranyWpis() const;

    QComboBox* Lista_etykiet;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8;
    QLabel* Label10; // the column note
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5;

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void dwaMiejscaPola(QLineEdit* pole);
    QStringList pola() const;
    void wybierz(const QString& wpis);

    QSqlDatabase db_;
    QString poczatkowy_;
};

// Opens the editor modally; the entry it closed on.
QString OtworzEdytorEtykiet(QSqlDatabase db, const QString& wpis, QWidget* parent = nullptr);

} // namespace lamivet
