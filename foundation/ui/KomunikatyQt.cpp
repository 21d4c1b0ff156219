#include "KomunikatyQt.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {
namespace {

QMessageBox::StandardButton przycisk(core::Odpowiedz o)
{
    switch (o) {
    case core::Odpowiedz::Tak: return QMessageBox::Yes;
    case core::Odpowiedz::Nie: return QMessageBox::No;
    case core::Odpowiedz::Anuluj: return QMessageBox::Cancel;
    case core::Odpowiedz::Ok: break;
    }
    return QMessageBox::Ok;
}

void pokaz(QMessageBox::Icon ikona, const QString& tekst)
{
    QMessageBox box(ikona, core::tytulAplikacji(), tekst, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setButtonText(QMessageBox::Ok, QStringLiteral("OK"));
    box.exec();
}

} // namespace

void KomunikatyQt::informacja(const QString& tekst) { pokaz(QMessageBox::Information, tekst); }
void KomunikatyQt::ostrzezenie(const QString& tekst) { pokaz(QMessageBox::Warning, tekst); }
void KomunikatyQt::blad(const QString& tekst) { pokaz(QMessageBox::Critical, tekst); }

core::Odpowiedz KomunikatyQt::pytanie(const QString& tekst, core::RodzajPytania rodzaj,
                                      core::Odpowiedz domyslna)
{
    QMessageBox::StandardButtons przyciski = QMessageBox::Yes | QMessageBox::No;
    if (rodzaj == core::RodzajPytania::TakNieAnuluj)
        przyciski |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, core::tytulAplikacji(), tekst, przyciski,
                    QApplication::activeWindow());
    box.setButtonText(QMessageBox::Yes, QStringLiteral("&Tak"));
    box.setButtonText(QMessageBox::No, QStringLiteral("&Nie"));
    if (rodzaj == core::RodzajPytania::TakNieAnuluj)
        box.setButtonText(QMessageBox::Cancel, QStringLiteral("Anuluj"));
    box.setDefaultButton(przycisk(domyslna));
    switch (box.exec()) {
    case QMessageBox::Yes: return core::Odpowiedz::Tak;
    case QMessageBox::No: return core::Odpowiedz::Nie;
    default: return core::Odpowiedz::Anuluj;
    }
}

} // namespace ui
