#pragma once
// TfPodgladKsiazki: the preview of a book file before "Wczytaj książkę" loads it.
#include <QDialog>

class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;

namespace velkora::ksiazka {

class TfPodgladKsiazki : public QDialog {
    Q_OBJECT
public:
    // plik: the book chosen in the open dialog; its folder's books are listed beside it.
    explicit TfPodgladKsiazki(const QString& plik, QWidget* parent = nullptr);

    // The file "&Wczytaj Książkę" loads: the folder + the caption.
    QString wybranyPlik() const;
    // A click on a listed name: it becomes the caption and the grid shows that book.
    void FileListBox1Click(const QString& nazwa);

    QListWidget* FileListBox1;
    QTableWidget* Ksiazka_SG;
    QWidget* Panel1;                // the bottom panel
    QPushButton *BitBtn1, *BitBtn2; // "&Przerwij wczytywanie", "&Wczytaj Książkę"

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void pokaz(const QString& plik);
    QString folder_;
};

} // namespace velkora::ksiazka
