/*
 * Manages the list of printer profiles against the database handle it is given. The combo lists
 * the existing profiles and Edit1 holds a name. Save adds that name, Correct renames the selected
 * profile to it, and Delete removes it. Each successful action reports the chosen profile through
 * ustawProfil and then closes the dialog with accept. Any refused action leaves the dialog open.
 */
#include "uProfil.h"

#include "Profile.h"
#include "ui/Kontrolki.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velkora::druk {

TfProfil::TfProfil(QSqlDatabase db, const QStringList& profile, int wybrany, QWidget* parent)
    : QDialog(parent), db_(std::move(db))
{
    setObjectName(QStringLiteral("fProfil"));
    setWindowTitle(QString::fromUtf8("Lista profilów"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setToolTip(QString::fromUtf8("Wybierz profil do usunięcia lub zmiany nazwy"));
    ComboBox1->addItems(profile);
    // An index outside the item range leaves the combo with no selection; PoprawClick then does
    // nothing because currentIndex is negative.
    ComboBox1->setCurrentIndex(wybrany);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setToolTip(
        QString::fromUtf8("Aby dodać profil - wpisz nową nazwę i naciśnij \"Zapisz\""));
    bUsun = new QPushButton(QString::fromUtf8("&Usuń"), this);
    bPopraw = new QPushButton(QStringLiteral("&Popraw"), this);
    bZapisz = new QPushButton(QStringLiteral("&Zapisz"), this);
    bPowrot = new QPushButton(QString::fromUtf8("Powrót <Esc>"), this);

    auto* pola = new QGridLayout;
    pola->addWidget(new QLabel(QStringLiteral("Profil"), this), 0, 0);
    pola->addWidget(ComboBox1, 0, 1);
    pola->addWidget(new QLabel(QStringLiteral("Nazwa"), this), 1, 0);
    pola->addWidget(Edit1, 1, 1);
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {bUsun, bPopraw, bZapisz, bPowrot})
        przyciski->addWidget(b);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(pola);
    uklad->addLayout(przyciski);

    ui::wielkieLitery(Edit1);
    // activated fires only on a user's choice, not on the setCurrentIndex above, so opening the
    // dialog does not switch the profile.
    connect(ComboBox1, &QComboBox::activated, this, &TfProfil::ComboBox1Change);
    connect(bUsun, &QPushButton::clicked, this, &TfProfil::UsunClick);
    connect(bPopraw, &QPushButton::clicked, this, &TfProfil::PoprawClick);
    connect(bZapisz, &QPushButton::clicked, this, &TfProfil::ZapiszClick);
    connect(bPowrot, &QPushButton::clicked, this, &TfProfil::reject);
}

void TfProfil::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Edit1 is resynced with the selected profile on every show, so a name left over from an
    // earlier, unfinished edit does not carry into the next opening.
    Edit1->setText(ComboBox1->currentText());
    ComboBox1->setFocus();
}

void TfProfil::wybierz(const QString& nazwa)
{
    if (ustawProfil)
        ustawProfil(nazwa);
}

// The selection becomes current immediately, before any button is pressed, and the dialog stays
// open.
void TfProfil::ComboBox1Change()
{
    Edit1->setText(ComboBox1->currentText());
    wybierz(ComboBox1->currentText());
}

void TfProfil::ZapiszClick()
{
    const QString nazwa = Edit1->text();
    if (nazwa.isEmpty())
        return;
    // When dodajProfil refuses the name, focus returns to the field so it can be corrected; the
    // dialog does not close.
    if (!dodajProfil(db_, nazwa)) {
        Edit1->setFocus();
        return;
    }
    wybierz(nazwa);
    accept();
}

void TfProfil::PoprawClick()
{
    const QString stara = ComboBox1->currentText();
    const QString nowa = Edit1->text();
    // The rename is skipped when nothing is selected, when the name is unchanged, or when the
    // database refuses it; in each case the dialog stays open.
    if (ComboBox1->currentIndex() < 0 || nowa == stara || !zmienNazweProfilu(db_, stara, nowa))
        return;
    wybierz(nowa);
    accept();
}

void TfProfil::UsunClick()
{
    const QString nazwa = Edit1->text();
    // The name must match the selected item exactly, so a new name typed but not saved can never
    // be deleted.
    if (nazwa.isEmpty() || nazwa != ComboBox1->currentText())
        return;
    // Only the Pierwszy outcome selects the first profile (via an empty name) and closes the
    // dialog; any other outcome leaves it open with nothing reselected.
    if (usunProfil(db_, nazwa) == UsuwanieProfilu::Pierwszy) {
        wybierz(QString());
        accept();
    }
}

} // namespace velkora::druk
