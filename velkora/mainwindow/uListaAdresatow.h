#pragma once
// TfListaAdresatow: the modal list of the records a search found; the chosen row goes back to
// the main window, which makes it current.
#include "ModelWynikow.h"

#include <QDialog>
#include <functional>
#include <optional>

class QPushButton;
class QTableView;

namespace velkora {

class TfListaAdresatow : public QDialog {
    Q_OBJECT
public:
    // The search again over all groups, ordered by a column or (std::nullopt) by Adresat.
    using Ponow = std::function<QList<WynikSzukania>(std::optional<KolumnaWyniku>)>;

    TfListaAdresatow(const QString& tytul, QList<WynikSzukania> wyniki, Ponow ponow,
                     QWidget* rodzic = nullptr);

    // The row taken with "&Wczytaj", Enter or a double click; none after Esc.
    const std::optional<WynikSzukania>& wybrany() const { return wybrany_; }
    const ModelWynikow& model() const { return model_; }

    void TytulKolumnyClick(int kolumna);
    void SzukajWszedzieClick();
    void WczytajClick();

    QTableView* DBGrid1;
    QPushButton *b_SzukajWszedzie, *b_Wczytaj, *b_Powrot;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void done(int wynik) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void pokaz(QList<WynikSzukania> wyniki, qint64 zaznaczony);
    qint64 biezacyId() const;

    ModelWynikow model_;
    Ponow ponow_;
    std::optional<WynikSzukania> wybrany_;
};

} // namespace velkora
