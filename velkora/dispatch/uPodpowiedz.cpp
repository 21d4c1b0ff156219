/*
 * Builds a floating help window with two grids, keyboard shortcuts from skroty() and button icons
 * with their descriptions from opisyPrzyciskow(), above a row of two buttons. The window closes on
 * "Powrót <Esc>", on Escape, on a mouse press on its background, or on a press on any of its
 * labels, which reach eventFilter. The copy button first calls core::komunikaty().informacja with
 * an explanation and then puts tekstDoSchowka() on the clipboard. Because of WA_DeleteOnClose,
 * every way of closing also deletes the window.
 */
#include "uPodpowiedz.h"

#include "IkonyKsiazki.h"
#include "Skroty.h"
#include "core/Komunikaty.h"
#include "ui/Kontrolki.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velkora::ksiazka {

TfPodpowiedz::TfPodpowiedz(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("fPodpowiedz"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(" Książka nadawcza - skróty klawiaturowe"));

    auto* lista = new QGridLayout;
    int wiersz = 0;
    for (const Skrot& s : skroty()) {
        // A shortcut marked poPrzerwie is preceded by an empty 8-pixel row that uses up a row
        // index. For example, three shortcuts where the second follows a break land in rows 0, 2
        // and 3.
        if (s.poPrzerwie)
            lista->setRowMinimumHeight(wiersz++, 8);
        auto* klawisz = new QLabel(QString::fromUtf8(s.klawisz), this);
        QFont pogrubiona = klawisz->font();
        pogrubiona.setBold(true);
        klawisz->setFont(pogrubiona);
        lista->addWidget(klawisz, wiersz, 0);
        lista->addWidget(new QLabel(QString::fromUtf8(s.tekst), this), wiersz, 1);
        ++wiersz;
    }
    auto* obrazki = new QGridLayout;
    int n = 0;
    for (const char* opis : opisyPrzyciskow()) {
        auto* obrazek = new QLabel(this);
        // The icons are numbered from 1 while n counts from 0, so the first description gets icon
        // 1. Each row holds a 24×24 icon in column 0 and its text in column 1.
        obrazek->setPixmap(ikonaPrzycisku(n + 1, style()).pixmap(24, 24));
        obrazki->addWidget(obrazek, n, 0);
        obrazki->addWidget(new QLabel(QString::fromUtf8(opis), this), n, 1);
        ++n;
    }
    // The text column takes all spare width, so the key and icon columns stay as narrow as their
    // contents.
    lista->setColumnStretch(1, 1);
    obrazki->setColumnStretch(1, 1);
    BitBtn1 = ui::przycisk(this, "BitBtn1", QString::fromUtf8("Powrót <Esc>"));
    BitBtn2 = ui::przycisk(this, "BitBtn2", QString::fromUtf8("Kopiuj do s&chowka"));
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn2, &QPushButton::clicked, this, &TfPodpowiedz::BitBtn2Click);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(BitBtn2);
    przyciski->addStretch();
    przyciski->addWidget(BitBtn1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(lista);
    uklad->addSpacing(8);
    uklad->addLayout(obrazki);
    uklad->addLayout(przyciski);
    // Labels are collected only after both grids are built, so every label made above gets the
    // filter and any label added later would not.
    for (QLabel* l : findChildren<QLabel*>())
        l->installEventFilter(this);
}

void TfPodpowiedz::BitBtn2Click()
{
    core::komunikaty().informacja(QString::fromUtf8(
        "Opcja ta pozwala wydrukować skróty za pomocą dowolnego edytora tekstu (Notatnik, "
        "WordPad). Aby tego dokonać należy po otwarciu edytora użyć polecenia WKLEJ"));
    // The clipboard is filled only after the call to informacja returns.
    QApplication::clipboard()->setText(tekstDoSchowka());
}

bool TfPodpowiedz::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // Only presses on labels are consumed here; every other event and object goes on to the
    // default filter.
    if (zdarzenie->type() == QEvent::MouseButtonPress && qobject_cast<QLabel*>(obiekt)) {
        close();
        return true;
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

void TfPodpowiedz::mousePressEvent(QMouseEvent*)
{
    // A press on the window's own background also closes it.
    close();
}

void TfPodpowiedz::keyPressEvent(QKeyEvent* e)
{
    // Escape closes the window; any other key goes to QWidget's normal handling.
    if (e->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(e);
}

} // namespace velkora::ksiazka
