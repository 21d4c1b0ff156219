/*
 * Shows a form's picture in its own top-level window that deletes itself when closed. The picture
 * sits in a scroll area, with a button row below it. A mouse press on the picture, the scroll
 * viewport, the button panel or its label closes the window. The options button first calls the
 * opcjeBlankietu callback and then closes. PolozenieFormy is called with "open" at construction
 * and "close" in closeEvent, bracketing the window's life.
 */
#include "uWidokDruku.h"

#include "ui/PolozenieFormy.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace velkora::druk {

TfWidokDruku::TfWidokDruku(const QString& tytul, const QString& obrazek, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("fWidokDruku"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tytul);
    setMinimumSize(350, 250);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setAlignment(Qt::AlignCenter);
    Image1 = new QLabel;
    if (QFile::exists(obrazek))
        Image1->setPixmap(QPixmap(obrazek));
    Image1->adjustSize();
    ScrollBox1->setWidget(Image1);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    BitBtn1 = new QPushButton(QStringLiteral("&Opcje blankietu"), panel);
    BitBtn2 = new QPushButton(QString::fromUtf8("Powrót <Esc>"), panel);
    Label1 = new QLabel(QString::fromUtf8("Kliknij, aby zamknąć widok"), panel);
    auto* przyciski = new QHBoxLayout(panel);
    przyciski->addWidget(Label1, 1);
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(ScrollBox1, 1);
    uklad->addWidget(panel);
    // The picture's size is capped at 1000×700 and raised to at least 350×250, then grown by
    // 40×80. For example, a 1200×500 picture gives a 1040×580 window.
    resize(Image1->size().boundedTo(QSize(1000, 700)).expandedTo(QSize(350, 250)) + QSize(40, 80));
    // The buttons themselves are not filtered, so their clicks reach them rather than closing the
    // window through the filter.
    for (QObject* o : {static_cast<QObject*>(Image1), static_cast<QObject*>(ScrollBox1->viewport()),
                       static_cast<QObject*>(panel), static_cast<QObject*>(Label1)})
        o->installEventFilter(this);

    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        // The callback runs before close so the main window can open the options while this view
        // still exists.
        if (opcjeBlankietu)
            opcjeBlankietu();
        close();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &TfWidokDruku::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &TfWidokDruku::close);
    ui::PolozenieFormy(QStringLiteral("open"), this);
}

bool TfWidokDruku::eventFilter(QObject* obiekt, QEvent* e)
{
    // The press is consumed (true), so the widget under the mouse never sees it after the window
    // starts closing.
    if (e->type() == QEvent::MouseButtonPress) {
        close();
        return true;
    }
    return QWidget::eventFilter(obiekt, e);
}

void TfWidokDruku::closeEvent(QCloseEvent* e)
{
    ui::PolozenieFormy(QStringLiteral("close"), this);
    QWidget::closeEvent(e);
}

} // namespace velkora::druk
