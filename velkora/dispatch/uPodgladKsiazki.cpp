/*
 * Shows a chosen book file read-only beside the other *.kn files of its folder, listed by name
 * ignoring case. The window caption holds the file's name: a click on the list sets it and reloads
 * the grid, and wybranyPlik joins it to the folder for the caller. The grid's column widths are
 * set again after each load, resize, show and splitter move.
 */
#include "uPodgladKsiazki.h"

#include "PlikKsiazki.h"
#include "SiatkaKsiazki.h"
#include "core/LiniaKsiazki.h"
#include "ui/Kontrolki.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velkora::ksiazka {

TfPodgladKsiazki::TfPodgladKsiazki(const QString& plik, QWidget* parent)
    : QDialog(parent), folder_(QFileInfo(plik).absolutePath())
{
    setObjectName(QStringLiteral("fPodgladKsiazki"));
    setWindowTitle(QStringLiteral("Wybrana książka zawiera ..."));
    setMinimumSize(400, 300);
    resize(900, 500);

    FileListBox1 = ui::kontrolka<QListWidget>(this, "FileListBox1");
    FileListBox1->addItems(QDir(folder_).entryList({QStringLiteral("*.kn")}, QDir::Files,
                                                   QDir::Name | QDir::IgnoreCase));
    Ksiazka_SG = ui::kontrolka<QTableWidget>(this, "Ksiazka_SG");
    przygotujSiatke(Ksiazka_SG);
    auto* podzial = new QSplitter(this);
    podzial->addWidget(FileListBox1);
    podzial->addWidget(Ksiazka_SG);
    podzial->setStretchFactor(1, 1);
    podzial->setSizes({180, 700});
    connect(podzial, &QSplitter::splitterMoved, this, [this] { ustawSzerokosci(Ksiazka_SG); });

    Panel1 = ui::kontrolka<QWidget>(this, "Panel1");
    BitBtn1 = ui::przycisk(Panel1, "BitBtn1", QStringLiteral("&Przerwij wczytywanie"));
    BitBtn2 = ui::przycisk(Panel1, "BitBtn2", QString::fromUtf8("&Wczytaj Książkę"));
    // As the default button, "&Wczytaj Książkę" is pressed by Enter.
    BitBtn2->setDefault(true);
    auto* dol = new QHBoxLayout(Panel1);
    dol->setContentsMargins(0, 4, 8, 4); // "&Wczytaj Książkę" keeps 8 pixels from the right
    dol->addStretch();
    dol->addWidget(BitBtn1);
    dol->addWidget(BitBtn2);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(podzial, 1);
    uklad->addWidget(Panel1);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    connect(FileListBox1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { FileListBox1Click(it->text()); });
    // For a path that does not exist, the grid stays empty and the caption keeps its generic text
    // until a name is clicked.
    if (QFileInfo::exists(plik)) {
        setWindowTitle(QFileInfo(plik).fileName());
        pokaz(plik);
        // The exact caption is matched so that the opened file is highlighted in the list.
        if (auto lista = FileListBox1->findItems(windowTitle(), Qt::MatchExactly); !lista.isEmpty())
            FileListBox1->setCurrentItem(lista.first());
    }
}

QString TfPodgladKsiazki::wybranyPlik() const
{
    return QDir(folder_).filePath(windowTitle());
}

void TfPodgladKsiazki::FileListBox1Click(const QString& nazwa)
{
    setWindowTitle(nazwa);
    pokaz(wybranyPlik());
}

void TfPodgladKsiazki::pokaz(const QString& plik)
{
    // The rows up to a bad line; loading the book reports the line.
    wypelnijSiatke(Ksiazka_SG, czytajKsiazke(plik, 1, core::kn::kNajwiekszaKsiazkaOkna).wiersze);
    ustawSzerokosci(Ksiazka_SG);
}

void TfPodgladKsiazki::resizeEvent(QResizeEvent* e)
{
    // The base handler runs first so the widths are set against the new size.
    QDialog::resizeEvent(e);
    ustawSzerokosci(Ksiazka_SG);
}

void TfPodgladKsiazki::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Before the first show the grid has no final width, so the widths are set again here.
    ustawSzerokosci(Ksiazka_SG);
}

} // namespace velkora::ksiazka
