#pragma once
// TfProfil: "Lista profilów", adding, renaming and deleting printer profiles.
#include <QDialog>
#include <QSqlDatabase>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velkora::druk {

class TfProfil : public QDialog {
    Q_OBJECT
public:
    // profile and wybrany: the PROFIL combo's items and selected index.
    TfProfil(QSqlDatabase db, const QStringList& profile, int wybrany, QWidget* parent = nullptr);

    // Makes the profile current in the main window (reloading its profiles and its list of
    // forms); an empty name selects the first profile.
    std::function<void(const QString&)> ustawProfil;

    void ComboBox1Change();
    void UsunClick();
    void PoprawClick();
    void ZapiszClick();

    QComboBox* ComboBox1;
    QLineEdit* Edit1;
    QPushButton *bUsun, *bPopraw, *bZapisz, *bPowrot;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void wybierz(const QString& nazwa);
    QSqlDatabase db_;
};

} // namespace velkora::druk
