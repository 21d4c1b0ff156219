/*
 * A single help window shared by the program, held in g_okno. The window deletes itself on close,
 * and because g_okno is a QPointer it goes null when that happens. pokaz reuses the window, or
 * replaces it when its modality no longer matches whether a modal window is active. It then sets
 * stay-on-top to match the asking window, loads the page and brings the window forward. The back
 * and forward buttons follow the browser's history signals, and the title follows the loaded
 * document.
 */
#include "uPomoc.h"

#include "Kontrolki.h"
#include "core/Pomoc.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ui {
namespace {

QPointer<TfPomoc> g_okno;

} // namespace

TfPomoc::TfPomoc(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fPomoc"));
    setAttribute(Qt::WA_DeleteOnClose);
    // An open help window must not keep the program running once its main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Qt::Window makes it a top-level window with minimise and maximise buttons instead of a plain
    // dialog frame.
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    Przegladarka = kontrolka<QTextBrowser>(this, "Przegladarka");
    Przegladarka->setOpenExternalLinks(true);
    b_Wstecz = przycisk(this, "b_Wstecz", QStringLiteral("&Wstecz"));
    b_Dalej = przycisk(this, "b_Dalej", QStringLiteral("&Dalej"));
    b_SpisTresci = przycisk(this, "b_SpisTresci", QString::fromUtf8("&Spis treści"));
    b_Powrot = przycisk(this, "b_Powrot", QString::fromUtf8("Powrót <Esc>"));
    b_Wstecz->setEnabled(false);
    b_Dalej->setEnabled(false);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(b_Wstecz);
    przyciski->addWidget(b_Dalej);
    przyciski->addWidget(b_SpisTresci);
    przyciski->addStretch();
    przyciski->addWidget(b_Powrot);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Przegladarka);
    uklad->addLayout(przyciski);
    resize(760, 680);

    connect(b_Wstecz, &QPushButton::clicked, Przegladarka, &QTextBrowser::backward);
    connect(b_Dalej, &QPushButton::clicked, Przegladarka, &QTextBrowser::forward);
    connect(b_SpisTresci, &QPushButton::clicked, this,
            [this] { otworzStrone(core::plikPomocy()); });
    connect(b_Powrot, &QPushButton::clicked, this, &QDialog::reject);
    connect(Przegladarka, &QTextBrowser::backwardAvailable, b_Wstecz, &QPushButton::setEnabled);
    connect(Przegladarka, &QTextBrowser::forwardAvailable, b_Dalej, &QPushButton::setEnabled);
    connect(Przegladarka, &QTextBrowser::sourceChanged, this, &TfPomoc::ustawTytul);
}

TfPomoc* TfPomoc::otwarte()
{
    return g_okno;
}

TfPomoc* TfPomoc::pokaz(const QString& sciezka)
{
    QWidget* modalne = QApplication::activeModalWidget();
    // The help window being the modal one itself does not count, so a modal help window that is
    // asked again is kept.
    const bool nadModalnym = modalne && modalne != g_okno;
    // For example, a non-modal help window that is open when a modal dialog asks for help is
    // closed and remade as application-modal.
    if (g_okno && g_okno->isModal() != nadModalnym) {
        // Hidden first: closing deletes it only later, and the new window takes its place now.
        g_okno->hide();
        g_okno->close();
        g_okno = nullptr;
    }
    if (!g_okno) {
        // Made without a parent, so it is a top-level window that does not close with whichever
        // window asked for it.
        g_okno = new TfPomoc;
        g_okno->setWindowModality(nadModalnym ? Qt::ApplicationModal : Qt::NonModal);
    }
    // Asked from a window that stays on top (the book's shortcuts), help would open under it.
    const QWidget* zKtorego = QApplication::activeWindow();
    const bool naWierzchu = zKtorego && zKtorego != g_okno &&
                            zKtorego->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (g_okno->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != naWierzchu)
        g_okno->setWindowFlag(Qt::WindowStaysOnTopHint, naWierzchu);
    g_okno->otworzStrone(sciezka);
    g_okno->show();
    // raise and activateWindow bring forward a window that already existed as well as a new one.
    g_okno->raise();
    g_okno->activateWindow();
    return g_okno;
}

void TfPomoc::otworzStrone(const QString& sciezka)
{
    // setSource adds to the browser's history, which drives backwardAvailable and so enables
    // "&Wstecz".
    Przegladarka->setSource(QUrl::fromLocalFile(sciezka));
    Przegladarka->setFocus();
}

QString TfPomoc::strona() const
{
    return Przegladarka->source().toLocalFile();
}

void TfPomoc::ustawTytul()
{
    const QString tytul = Przegladarka->documentTitle();
    // A page without a document title leaves the caption as just "Pomoc".
    setWindowTitle(tytul.isEmpty() ? QStringLiteral("Pomoc")
                                   : QStringLiteral("Pomoc - ") + tytul);
}

} // namespace ui
