#pragma once
// TfSeria: "Lista drukowania seryjnego", the addressees of a serial run, and the questions that
// start the run.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace velkora::druk {

inline const QString kSeriaBezListyAdresatow =
    QString::fromUtf8("Do wydruku seryjnego musi być aktywna jedna z list adresatów.");

// The two questions after OK; false when either is answered No.
bool potwierdzSerie(const QString& blankiet, const QString& typ);
// The third question, asked once: whether each printed addressee goes into the dispatch book.
bool dodacDoKsiazki();

class TfSeria : public QDialog {
    Q_OBJECT
public:
    // linie: the addressee list's lines, already in the order to show.
    explicit TfSeria(const QStringList& linie, QWidget* parent = nullptr);

    // The selected lines in list order.
    QStringList wybrane() const;
    void WszystkieClick();
    // The select-all toggle lasts for the run; the start puts it back.
    static void zerujPrzelacznik();

    QListWidget* ListBox1;
    QLabel *Label1, *Label2, *Label3;
    QPushButton *bWszystkie, *bAnuluj, *bDrukowanie;

private:
    void policz();
};

} // namespace velkora::druk
