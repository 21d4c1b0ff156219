#pragma once
// TfDialog: the list editor of one list file (towns, provinces, payment titles, ...).
#include "EdycjaListy.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

namespace ui {

class TfDialog : public QDialog {
    Q_OBJECT
public:
    explicit TfDialog(QWidget* parent = nullptr);

    // Steps 2 and 3 of the callers' protocol: the items of Config/ + plik and their snapshot.
    void wczytaj(const QString& plik);
    QStringList elementy() const;
    const QString& plik() const { return plik_; }
    // The first selected row, or -1.
    int pierwszyWybrany() const;
    StanPrzyciskow stanPrzyciskow() const;

    void BitBtn1Click(); // "Dodaj <Ins>"
    void ListBox1DblClick();
    void BitBtn2Click();      // "Usuń <Del>"
    void SpeedButton1Click(); // up
    void SpeedButton2Click(); // down
    void ListBox1Click();
    void Uporzadkuj1Click();
    void Odwroc1Click();
    void UsunWszystko1Click();
    void BitBtn4Click(); // smaller font
    void BitBtn5Click(); // larger font
    void BitBtn3Click(); // "Powrót <ESC>"

    QListWidget* ListBox1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5;
    QToolButton *SpeedButton1, *SpeedButton2;
    QWidget* Panel1; // the bottom panel
    QMenu* PopupMenu1;

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    void reject() override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ustawPrzyciski(StanPrzyciskow s);
    void ustawElementy(const QStringList& e, int wybrany);
    void przesunWybrany(int krok);
    void rozmiescPanel();

    QStringList migawka_; // the list as loaded (ListBox2)
    QString plik_;        // the list file (Label1)
};

// The callers' protocol: caption, items and snapshot, file name, shown modally. The caller
// then reloads its own box from the file.
void EdytujListe(TfDialog& dialog, const QString& tytul, const QString& plik);

} // namespace ui
