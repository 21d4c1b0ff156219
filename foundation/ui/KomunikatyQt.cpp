/*
 * Shows the application's messages and questions as modal QMessageBox dialogs under the active
 * window, with Polish button labels. Questions map the clicked button back to core::Odpowiedz.
 */
#include "KomunikatyQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ui {
namespace {

void pokaz(QMessageBox::Icon ikona, const QString& tekst)
{
    // The standard buttons are replaced by a button added explicitly, so its label is always "OK".
    QMessageBox box(ikona, core::tytulAplikacji(), tekst, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

} // namespace

void KomunikatyQt::informacja(const QString& tekst) { pokaz(QMessageBox::Information, tekst); }
void KomunikatyQt::ostrzezenie(const QString& tekst) { pokaz(QMessageBox::Warning, tekst); }
void KomunikatyQt::blad(const QString& tekst) { pokaz(QMessageBox::Critical, tekst); }

core::Odpowiedz KomunikatyQt::pytanie(const QString& tekst, core::RodzajPytania rodzaj,
                                      core::Odpowiedz domyslna)
{
    QMessageBox box(QMessageBox::Question, core::tytulAplikacji(), tekst, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* tak = box.addButton(QStringLiteral("&Tak"), QMessageBox::YesRole);
    QPushButton* nie = box.addButton(QStringLiteral("&Nie"), QMessageBox::NoRole);
    QPushButton* anuluj = nullptr;
    if (rodzaj == core::RodzajPytania::TakNieAnuluj)
        anuluj = box.addButton(QStringLiteral("Anuluj"), QMessageBox::RejectRole);
    // Esc and closing the window pick the cancel button when the question has one, otherwise No.
    box.setEscapeButton(anuluj ? anuluj : nie);
    // A requested Anuluj default applies only when that button exists; otherwise, and for Tak, the
    // Yes button is the default.
    if (domyslna == core::Odpowiedz::Nie)
        box.setDefaultButton(nie);
    else if (domyslna == core::Odpowiedz::Anuluj && anuluj)
        box.setDefaultButton(anuluj);
    else
        box.setDefaultButton(tak);
    box.exec();
    if (box.clickedButton() == tak)
        return core::Odpowiedz::Tak;
    if (box.clickedButton() == nie)
        return core::Odpowiedz::Nie;
    // Any other outcome, including the cancel button, counts as Anuluj for three-button questions
    // and as Nie for yes/no ones.
    return anuluj ? core::Odpowiedz::Anuluj : core::Odpowiedz::Nie;
}

} // namespace ui
