#include "KsiazkaKodowaQt.h"

#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"
#include "core/KsiazkaKodowa.h"
#include "core/PojedynczaInstancja.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>

namespace ui {
namespace {

// The busy cursor for the life of a look-up, restored however it ends.
struct Klepsydra {
    Klepsydra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Klepsydra() { QApplication::restoreOverrideCursor(); }
};

// The streets; a code that is not looked up at all never shows the busy cursor.
QStringList ulice(const QString& katalog, const QString& kod)
{
    if (!core::kodDoWyszukania(kod) || !core::brakujacyPlikKsiazki(katalog).isEmpty())
        return {};
    Klepsydra k;
    return core::UliceDlaKodu(katalog, kod);
}

} // namespace

QString MiastoDlaKodu(const QString& katalog, const QString& kod)
{
    if (!core::kodDoWyszukania(kod) || !core::brakujacyPlikKsiazki(katalog).isEmpty())
        return {};
    Klepsydra k;
    return core::MiastoDlaKodu(katalog, kod);
}

void UliceDlaKodu(QComboBox* box, const QString& katalog, const QString& kod)
{
    const QStringList u = ulice(katalog, kod);
    if (u.isEmpty())
        return;
    box->clear();
    box->addItems(u);
    box->setCurrentIndex(0);
}

void UliceDlaKodu(QListWidget* box, const QString& katalog, const QString& kod)
{
    const QStringList u = ulice(katalog, kod);
    if (u.isEmpty())
        return;
    box->clear();
    box->addItems(u);
    box->setCurrentRow(0);
}

void UliceDlaKodu(QPlainTextEdit* box, const QString& katalog, const QString& kod)
{
    const QStringList u = ulice(katalog, kod);
    if (!u.isEmpty())
        box->setPlainText(u.join('\n'));
}

QString programKsiazkiKodowej()
{
#ifdef Q_OS_WIN
    return core::sciezkaDanych("kody.exe");
#else
    return core::sciezkaDanych("kody");
#endif
}

void UruchomKsiazkeKodowa()
{
    if (core::PojedynczaInstancja::czyUruchomiony("Zuzo PNA")) {
        core::komunikaty().ostrzezenie(QString::fromUtf8(
            "Program jest już uruchomiony. W celu przełączenia się - użyj kombinacji klawiszy "
            "<ALT+TAB>"));
        return;
    }
    const QString program = programKsiazkiKodowej();
    if (!QFile::exists(program)) {
        core::komunikaty().informacja(QString::fromUtf8("Brak plików Książki kodowej."));
        return;
    }
    QDir::setCurrent(core::katalogDanych());
    QProcess::startDetached(program, {}, core::katalogDanych());
}

} // namespace ui
