/*
 * Builds the fixed-size about dialog: an image drawn by ui::obrazWitamy from the application title
 * and version, a centred caption joining the title with version to a description line, and a
 * single OK button that accepts. The size is fixed to the layout's size hint after all widgets are
 * added, so the window cannot be resized.
 */
#include "uOProgramie.h"

#include "core/Komunikaty.h"
#include "core/Wersja.h"
#include "ui/uWitamy.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace velkora {

TfOProgramie::TfOProgramie(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fOProgramie"));
    setWindowTitle(QStringLiteral("O programie"));
    auto* uklad = new QVBoxLayout(this);
    auto* obraz = new QLabel(this);
    obraz->setPixmap(QPixmap::fromImage(ui::obrazWitamy(core::tytulAplikacji(), core::kWersja)));
    uklad->addWidget(obraz, 0, Qt::AlignHCenter);
    auto* opis = new QLabel(core::tytulZWersja() +
                                QString::fromUtf8("\nDruki, książka nadawcza i książka adresowa"),
                            this);
    opis->setAlignment(Qt::AlignCenter);
    uklad->addWidget(opis);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    uklad->addWidget(przyciski);
    setFixedSize(sizeHint());
}

} // namespace velkora
