#pragma once
// TfPodgladStron: the preview of a long printout, which makes and draws only the page shown,
// so a listing of thousands of pages takes the memory of one.
#include "raport/Strona.h"

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace ui {

class TfPodgladStron : public QDialog {
    Q_OBJECT
public:
    TfPodgladStron(const QString& tytul, int stron, std::function<raport::Strona(int)> strona,
                   QWidget* parent = nullptr);

    // The page shown, from 0.
    int biezaca() const;
    void pokazStrone(int i);
    // True after "&Drukuj": the caller prints.
    bool drukowac() const { return drukowac_; }

    QPushButton *bPierwsza, *bPoprzednia, *bNastepna, *bOstatnia, *bDrukuj, *bZamknij;
    QSpinBox* Numer;
    QComboBox* Skala;
    QLabel* Obraz;
    QScrollArea* Obszar;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void rysuj();

    int stron_;
    std::function<raport::Strona(int)> strona_;
    std::optional<raport::Strona> biezacaStrona_;
    bool drukowac_ = false;
};

// The resolution at which a page of `rozmiar` layout units fits `miejsce` pixels: the whole
// page, or its width only.
double rozdzielczoscPodgladu(const QSizeF& rozmiar, const QSize& miejsce, bool calaStrona);

} // namespace ui
