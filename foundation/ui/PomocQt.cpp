/*
 * Opens help pages from F1 and from direct calls: OtworzPomoc climbs from the focused widget
 * through its parents, gathering help properties and class names, lets core choose the page, and
 * passes a DostepDoPomocyQt so core can show the page or first download it from the address in the
 * settings.
 */
#include "PomocQt.h"

#include "Klepsydra.h"
#include "core/Ustawienia.h"
#include "uPomoc.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSaveFile>
#include <QUrl>

#ifdef SUITE_QT_NETWORK
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#endif

namespace ui {

namespace {

// F1 reaches the widget with the focus first; the page is that of the widget or of the nearest
// of its parents that has one.
class KlawiszPomocy final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() != QEvent::KeyPress || !obiekt->isWidgetType())
            return false;
        const auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        // Only a bare F1 opens help; Shift+F1 or Ctrl+F1 go on to the widget.
        if (klawisz->key() != Qt::Key_F1 || klawisz->modifiers() != Qt::NoModifier)
            return false;
        const auto* widget = static_cast<QWidget*>(obiekt);
        // F1 inside the open help window opens nothing more.
        if (widget->window() != TfPomoc::otwarte())
            OtworzPomoc(widget);
        // The key is consumed in both cases.
        return true;
    }
};

} // namespace

void DostepDoPomocyQt::otworz(const QString& sciezka)
{
    TfPomoc::pokaz(sciezka);
}

bool DostepDoPomocyQt::pobierz(const QString& adres, const QString& sciezka)
{
#ifdef SUITE_QT_NETWORK
    Klepsydra klepsydra;
    QNetworkAccessManager siec;
    QNetworkRequest zadanie{QUrl(adres)};
    // Redirects are followed, except from https to http.
    zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    std::unique_ptr<QNetworkReply> odpowiedz(siec.get(zadanie));
    QEventLoop petla;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(odpowiedz.get(), &QNetworkReply::finished, &petla, &QEventLoop::quit);
    QObject::connect(&limit, &QTimer::timeout, &petla, &QEventLoop::quit);
    limit.start(60000);
    // This blocks until the reply ends or the 60-second timer fires; keyboard and mouse input wait
    // meanwhile.
    petla.exec(QEventLoop::ExcludeUserInputEvents);
    // A timed-out reply is not finished, so it counts as failed and is aborted.
    bool udane = odpowiedz->isFinished() && odpowiedz->error() == QNetworkReply::NoError;
    if (udane) {
        QDir().mkpath(QFileInfo(sciezka).absolutePath());
        // QSaveFile replaces the file only at commit, so a failed write leaves no partial page.
        QSaveFile plik(sciezka);
        udane = plik.open(QIODevice::WriteOnly) && plik.write(odpowiedz->readAll()) >= 0 &&
                plik.commit();
    } else {
        odpowiedz->abort();
    }
    return udane;
#else
    Q_UNUSED(adres);
    Q_UNUSED(sciezka);
    return false;
#endif
}

QString adresStronyPomocy()
{
    return core::ustawienia()->value("Pomoc/Adres").toString();
}

void OtworzPomoc(const QWidget* widget)
{
    if (!widget)
        widget = QApplication::activeWindow();
    // A window's own F1 shortcut ("Pomoc" in Velkora's menu) names the window: the page is
    // still that of the part of it the person is working in.
    if (widget && widget->isWindow() && widget->focusWidget())
        widget = widget->focusWidget();
    QStringList klasy;
    // For a focused line edit in a dialog the list holds its own help property if set, then
    // "QLineEdit", then the same for each parent up to the window, most specific first.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QString wlasna = w->property(core::kWlasnoscPomocy).toString();
        if (!wlasna.isEmpty())
            klasy << wlasna;
        klasy << QString::fromLatin1(w->metaObject()->className());
    }
    const QString strona = core::stronaPomocyWidgetu(klasy);
    DostepDoPomocyQt dostep;
    core::OtworzPomoc(core::plikPomocy(strona), true, dostep, adresStronyPomocy());
}

void wlaczKlawiszPomocy()
{
    static bool wlaczony = false;
    if (wlaczony)
        return;
    wlaczony = true;
    // The filter is parented to the application, which deletes it; the static flag keeps it from
    // being installed twice.
    qApp->installEventFilter(new KlawiszPomocy(qApp));
}

} // namespace ui
