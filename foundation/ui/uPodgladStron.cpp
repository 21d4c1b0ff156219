/*
 * A page preview that asks the caller's strona_ callback for one page at a time and holds only
 * that page, drawing it to a pixmap at a resolution chosen by the scale box. Every way of turning
 * pages funnels into pokazStrone: the four buttons, PgUp and PgDn, and the spin box. pokazStrone
 * clamps the index, sets the spin box without re-entering itself, fetches the page and redraws.
 * The image is also redrawn on scale changes and resizes, so the fitted scales follow the window.
 * Closing with "&Drukuj" sets drukowac_ before accepting.
 */
#include "uPodgladStron.h"

#include "raport/Eksport.h"
#include "raport/Jednostki.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace ui {
namespace {

enum Skala { CalaStrona, SzerokoscStrony, Naturalna };

} // namespace

double rozdzielczoscPodgladu(const QSizeF& rozmiar, const QSize& miejsce, bool calaStrona)
{
    // Pixels per inch: the page's width in layout units divided by jednostekNaCal gives inches.
    // For example, a page 8 by 10 inches in an 800×600 space gives 100 across and 60 down, so the
    // whole page uses 60 and width only uses 100. The max with 1 keeps the result positive for an
    // empty space.
    const double szer = std::max(1, miejsce.width()) / (rozmiar.width() / raport::jednostekNaCal);
    if (!calaStrona)
        return szer;
    const double wys =
        std::max(1, miejsce.height()) / (rozmiar.height() / raport::jednostekNaCal);
    return std::min(szer, wys);
}

TfPodgladStron::TfPodgladStron(const QString& tytul, int stron,
                               std::function<raport::Strona(int)> strona, QWidget* parent)
    : QDialog(parent), stron_(std::max(1, stron)), strona_(std::move(strona))
{
    setObjectName(QStringLiteral("fPodgladStron"));
    setWindowTitle(QStringLiteral("Podgląd wydruku - ") + tytul);
    bPierwsza = new QPushButton(QStringLiteral("|<"), this);
    bPoprzednia = new QPushButton(QStringLiteral("<"), this);
    bNastepna = new QPushButton(QStringLiteral(">"), this);
    bOstatnia = new QPushButton(QStringLiteral(">|"), this);
    bPierwsza->setToolTip(QStringLiteral("Pierwsza strona"));
    bPoprzednia->setToolTip(QStringLiteral("Poprzednia strona <PgUp>"));
    bNastepna->setToolTip(QStringLiteral("Następna strona <PgDn>"));
    bOstatnia->setToolTip(QStringLiteral("Ostatnia strona"));
    Numer = new QSpinBox(this);
    Numer->setRange(1, stron_);
    Numer->setAccelerated(true);
    auto* zIlu = new QLabel(QStringLiteral("/ %1").arg(stron_), this);
    Skala = new QComboBox(this);
    Skala->addItems({QStringLiteral("Cała strona"), QStringLiteral("Szerokość strony"),
                     QStringLiteral("100%")});
    bDrukuj = new QPushButton(QStringLiteral("&Drukuj"), this);
    bZamknij = new QPushButton(QStringLiteral("Zamknij <Esc>"), this);
    Obraz = new QLabel(this);
    Obraz->setAlignment(Qt::AlignCenter);
    Obszar = new QScrollArea(this);
    Obszar->setWidget(Obraz);
    Obszar->setAlignment(Qt::AlignCenter);
    Obszar->setBackgroundRole(QPalette::Dark);

    auto* pasek = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(bPierwsza), static_cast<QWidget*>(bPoprzednia),
                       static_cast<QWidget*>(Numer), static_cast<QWidget*>(zIlu),
                       static_cast<QWidget*>(bNastepna), static_cast<QWidget*>(bOstatnia),
                       static_cast<QWidget*>(Skala)})
        pasek->addWidget(w);
    pasek->addStretch(1);
    pasek->addWidget(bDrukuj);
    pasek->addWidget(bZamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(pasek);
    uklad->addWidget(Obszar, 1);

    connect(bPierwsza, &QPushButton::clicked, this, [this] { pokazStrone(0); });
    connect(bPoprzednia, &QPushButton::clicked, this, [this] { pokazStrone(biezaca() - 1); });
    connect(bNastepna, &QPushButton::clicked, this, [this] { pokazStrone(biezaca() + 1); });
    connect(bOstatnia, &QPushButton::clicked, this, [this] { pokazStrone(stron_ - 1); });
    // Typing or stepping the number shows that page; pokazStrone blocks this signal while it sets
    // the number itself.
    connect(Numer, &QSpinBox::valueChanged, this, [this](int n) { pokazStrone(n - 1); });
    connect(Skala, &QComboBox::currentIndexChanged, this, [this] { rysuj(); });
    connect(bDrukuj, &QPushButton::clicked, this, [this] {
        drukowac_ = true;
        accept();
    });
    connect(bZamknij, &QPushButton::clicked, this, &QDialog::reject);
    // With auto-default off, no button becomes the default one that Enter would press, so Enter in
    // the spin box neither prints nor closes the window.
    for (QPushButton* b : {bPierwsza, bPoprzednia, bNastepna, bOstatnia, bDrukuj, bZamknij})
        b->setAutoDefault(false);
    // PgUp and PgDn turn the pages wherever the focus is.
    auto* poprzednia = new QAction(this);
    poprzednia->setShortcut(QKeySequence(Qt::Key_PageUp));
    connect(poprzednia, &QAction::triggered, bPoprzednia, &QPushButton::click);
    auto* nastepna = new QAction(this);
    nastepna->setShortcut(QKeySequence(Qt::Key_PageDown));
    connect(nastepna, &QAction::triggered, bNastepna, &QPushButton::click);
    addActions({poprzednia, nastepna});
    // The spin box already reads 1, but biezacaStrona_ is still empty, so the early return in
    // pokazStrone lets this first load through.
    pokazStrone(0);
}

int TfPodgladStron::biezaca() const
{
    return Numer->value() - 1;
}

void TfPodgladStron::pokazStrone(int i)
{
    i = std::clamp(i, 0, stron_ - 1);
    if (biezacaStrona_ && i == biezaca())
        return;
    {
        // Blocked so that setting the number does not emit valueChanged and call pokazStrone
        // again.
        const QSignalBlocker b(Numer);
        Numer->setValue(i + 1);
    }
    // Replaces the held page, so only one page is kept at a time.
    biezacaStrona_ = strona_(i);
    bPierwsza->setEnabled(i > 0);
    bPoprzednia->setEnabled(i > 0);
    bNastepna->setEnabled(i < stron_ - 1);
    bOstatnia->setEnabled(i < stron_ - 1);
    rysuj();
}

void TfPodgladStron::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    rysuj();
}

void TfPodgladStron::rysuj()
{
    if (!biezacaStrona_)
        return;
    // Leaves 24 pixels of margin around the page inside the viewport.
    const QSize miejsce = Obszar->viewport()->size() - QSize(24, 24);
    double dpi = logicalDpiX();
    if (Skala->currentIndex() != Naturalna)
        dpi = rozdzielczoscPodgladu(biezacaStrona_->rozmiar(), miejsce,
                                    Skala->currentIndex() == CalaStrona);
    // int truncates before the floor of 10 applies, so a fitted 51.9 renders at 51 and a 7.4 from
    // a tiny viewport renders at 10.
    const QImage obraz = raport::renderujObraz(*biezacaStrona_, std::max(10, int(dpi)));
    Obraz->setPixmap(QPixmap::fromImage(obraz));
    // The label takes the image's size so the scroll area can scroll over the whole page, for
    // example at 100%.
    Obraz->resize(obraz.size());
}

} // namespace ui
