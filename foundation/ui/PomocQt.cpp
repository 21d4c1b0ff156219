#include "PomocQt.h"

#include "Klepsydra.h"
#include "core/Ustawienia.h"

#include <QApplication>
#include <QDesktopServices>
#include <QSaveFile>
#include <QUrl>

#ifdef SUITE_QT_NETWORK
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#endif

namespace ui {

void DostepDoPomocyQt::otworz(const QString& sciezka)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(sciezka));
}

bool DostepDoPomocyQt::pobierz(const QString& adres, const QString& sciezka)
{
#ifdef SUITE_QT_NETWORK
    Klepsydra klepsydra;
    QNetworkAccessManager siec;
    QNetworkRequest zadanie{QUrl(adres)};
    zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    std::unique_ptr<QNetworkReply> odpowiedz(siec.get(zadanie));
    QEventLoop petla;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(odpowiedz.get(), &QNetworkReply::finished, &petla, &QEventLoop::quit);
    QObject::connect(&limit, &QTimer::timeout, &petla, &QEventLoop::quit);
    limit.start(60000);
    petla.exec(QEventLoop::ExcludeUserInputEvents);
    bool udane = odpowiedz->isFinished() && odpowiedz->error() == QNetworkReply::NoError;
    if (udane) {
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

void OtworzPomoc(const QString& sciezka, bool oferujPobranie)
{
    DostepDoPomocyQt dostep;
    core::OtworzPomoc(sciezka, oferujPobranie, dostep, adresStronyPomocy());
}

} // namespace ui
