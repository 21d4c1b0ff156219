#include "Eksport.h"

#include "Jednostki.h"
#include "Renderer.h"
#include "core/Komunikaty.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QtMath>

namespace raport {

QString bladZapisu(const QString& opis, const QString& powod)
{
    return QStringLiteral("Nie można zapisać pliku \"%1\".\n%2").arg(opis, powod);
}

Wynik zapiszPdf(const Raport& raport, QIODevice& plik, const QString& opis, int kopie)
{
    Wynik wynik;
    {
        QPdfWriter pdf(&plik);
        pdf.setTitle(raport.tytul);
        pdf.setCreator(core::tytulAplikacji());
        wynik = rysujRaport(pdf, raport, kopie);
    }
    if (!wynik.udany)
        return Wynik::porazka(bladZapisu(opis, wynik.blad));
    // The writer does not report a failed write (a full disk); the file does.
    if (auto* f = qobject_cast<QFile*>(&plik); f && f->error() != QFileDevice::NoError)
        return Wynik::porazka(bladZapisu(opis, f->errorString()));
    return Wynik::sukces(opis);
}

Wynik zapiszPdf(const Raport& raport, const QString& sciezka, int kopie)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Wynik::porazka(bladZapisu(sciezka, plik.errorString()));
    return zapiszPdfIZamknij(raport, plik, sciezka, kopie);
}

Wynik zapiszPdfIZamknij(const Raport& raport, QFile& plik, const QString& opis, int kopie)
{
    Wynik wynik = zapiszPdf(raport, plik, opis, kopie);
    plik.close();
    if (!wynik.udany)
        plik.remove();
    return wynik;
}

QImage renderujObraz(const Strona& strona, int dpi)
{
    const QSizeF rozmiar = strona.rozmiar() * (dpi / jednostekNaCal);
    QImage obraz(qCeil(rozmiar.width()), qCeil(rozmiar.height()), QImage::Format_RGB32);
    const int naMetr = qRound(dpi / 0.0254);
    obraz.setDotsPerMeterX(naMetr);
    obraz.setDotsPerMeterY(naMetr);
    obraz.fill(Qt::white);
    QPainter painter(&obraz);
    rysujStrone(painter, strona);
    return obraz;
}

Wynik zapiszPng(const Strona& strona, int dpi, const QString& sciezka)
{
    if (!renderujObraz(strona, dpi).save(sciezka, "PNG"))
        return Wynik::porazka(bladZapisu(sciezka, QStringLiteral("Błąd zapisu obrazu PNG.")));
    return Wynik::sukces(sciezka);
}

} // namespace raport
