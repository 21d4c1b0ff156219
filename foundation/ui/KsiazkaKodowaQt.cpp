/*
 * Connects the code book to the editor's boxes and starts the separate code-book program. A
 * look-up goes through adresy, which decides whether the tables are read at all and holds the busy
 * cursor while they are. The start refuses while another instance is running or the executable is
 * missing.
 */
#include "KsiazkaKodowaQt.h"

#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"
#include "core/KsiazkaKodowa.h"
#include "core/PojedynczaInstancja.h"
#include "ui/Klepsydra.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace ui {
namespace {

core::AdresyKodu adresy(const QString& katalog, const QString& kod)
{
    // A code that is not looked up at all never shows the busy cursor.
    if (!core::kodDoWyszukania(kod) || !core::brakujacyPlikKsiazki(katalog).isEmpty())
        return {};
    // The cursor is restored when k is destroyed, after AdresyDlaKodu has returned its result.
    Klepsydra k;
    return core::AdresyDlaKodu(katalog, kod);
}

} // namespace

void WypelnijWgKodu(QComboBox* miasto, QComboBox* ulice, const QString& katalog, const QString& kod)
{
    const core::AdresyKodu a = adresy(katalog, kod);
    // The town text is always overwritten, even with an empty one, while the street list keeps its
    // items when there are no ranges.
    miasto->setEditText(a.miasto);
    if (a.ulice.isEmpty())
        return;
    ulice->clear();
    ulice->addItems(a.ulice);
    ulice->setCurrentIndex(0);
}

QString programKsiazkiKodowej()
{
    return core::sciezkaDanych(QString::fromLatin1(kProgramKsiazkiKodowej));
}

void UruchomKsiazkeKodowa()
{
    // A running instance is reported instead of being started a second time.
    if (core::PojedynczaInstancja::czyUruchomiony("Zuzo PNA")) {
        core::komunikaty().ostrzezenie(QString::fromUtf8(
            "Program jest już uruchomiony. W celu przełączenia się - użyj kombinacji klawiszy "
            "<ALT+TAB>"));
        return;
    }
    const QString program = programKsiazkiKodowej();
    if (!QFileInfo(program).isFile()) {
        core::komunikaty().informacja(QString::fromUtf8("Brak plików Książki kodowej."));
        return;
    }
    // Both the process's current directory and the program's working directory are set to the data
    // directory.
    QDir::setCurrent(core::katalogDanych());
    QProcess::startDetached(program, {}, core::katalogDanych());
}

} // namespace ui
