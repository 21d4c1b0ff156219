#include "UslugaWydruku.h"

#include "Eksport.h"
#include "Podglad.h"
#include "Renderer.h"
#include "core/Komunikaty.h"
#include "core/Ustawienia.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <utility>

namespace raport {
namespace {

Podglad* g_podglad = nullptr;

QString tytulZadania(const Raport& raport)
{
    return raport.tytul.isEmpty() ? core::tytulAplikacji() : raport.tytul;
}

// The job title as a file name: letters and digits (Polish ones too) kept, any run of other
// characters one underscore.
QString rdzenNazwy(const QString& tytul)
{
    QString rdzen;
    for (QChar c : tytul) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-'))
            rdzen += c;
        else if (!rdzen.isEmpty() && !rdzen.endsWith(QLatin1Char('_')))
            rdzen += QLatin1Char('_');
    }
    while (rdzen.endsWith(QLatin1Char('_')))
        rdzen.chop(1);
    return rdzen.isEmpty() ? QStringLiteral("wydruk") : rdzen;
}

QString nazwaPliku(const QString& rdzen, int numer)
{
    return QStringLiteral("%1-%2.pdf").arg(rdzen).arg(numer, 3, 10, QLatin1Char('0'));
}

// Numbers go on from the highest one in the folder, so job order stays visible even when an
// earlier file was deleted.
int ostatniNumer(const QDir& katalog, const QString& rdzen)
{
    const QRegularExpression wzor(
        QStringLiteral("^%1-(\\d+)\\.pdf$").arg(QRegularExpression::escape(rdzen)),
        QRegularExpression::CaseInsensitiveOption);
    int numer = 0;
    for (const QString& plik : katalog.entryList(QDir::Files)) {
        const auto dopasowanie = wzor.match(plik);
        if (dopasowanie.hasMatch())
            numer = std::max(numer, dopasowanie.captured(1).toInt());
    }
    return numer;
}

} // namespace

Podglad* ustawPodglad(Podglad* podglad)
{
    return std::exchange(g_podglad, podglad);
}
Podglad* podglad()
{
    return g_podglad;
}

QString UslugaWydruku::katalogPdf()
{
    const QString zeSrodowiska = qEnvironmentVariable("VELKORA_PDF_DIR");
    if (!zeSrodowiska.isEmpty())
        return zeSrodowiska;
    return core::ustawienia()->value(QStringLiteral("WydrukPDF/Katalog")).toString();
}

QStringList UslugaWydruku::drukarki()
{
    return QPrinterInfo::availablePrinterNames();
}
QString UslugaWydruku::drukarkaDomyslna()
{
    return QPrinterInfo::defaultPrinterName();
}

bool UslugaWydruku::pokazPodglad(const Raport& raport) const
{
    Podglad* okno = podglad();
    if (!okno || raport.strony.empty())
        return false;
    QPrinter drukarka(QPrinter::HighResolution);
    const QString katalog = katalogPdf();
    if (!katalog.isEmpty() || !przygotuj(drukarka, raport).isEmpty()) {
        // Without a printer the preview lays the job out for a PDF file, which is also where
        // printing from the preview goes.
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        if (!katalog.isEmpty()) {
            const QDir folder(katalog);
            const QString rdzen = rdzenNazwy(tytulZadania(raport));
            drukarka.setOutputFileName(
                folder.absoluteFilePath(nazwaPliku(rdzen, ostatniNumer(folder, rdzen) + 1)));
        }
        ustawZadanie(drukarka, raport);
    }
    return okno->pokaz(raport, drukarka);
}

Wynik UslugaWydruku::drukuj(const Raport& raport) const
{
    const QString katalog = katalogPdf();
    Wynik wynik = raport.strony.empty()
                      ? Wynik::porazka(QStringLiteral("Wydruk nie ma żadnej strony."))
                  : katalog.isEmpty() ? naDrukarke(raport)
                                      : doKataloguPdf(raport, katalog);
    if (!wynik.udany)
        core::komunikaty().blad(wynik.blad);
    return wynik;
}

void UslugaWydruku::ustawZadanie(QPrinter& drukarka, const Raport& raport) const
{
    if (!raport.strony.empty())
        drukarka.setPageLayout(raport.strony.front().ukladPapieru());
    drukarka.setFullPage(true);
    drukarka.setDocName(tytulZadania(raport));
    drukarka.setCopyCount(kopie_);
    drukarka.setCollateCopies(true);
}

QString UslugaWydruku::przygotuj(QPrinter& drukarka, const Raport& raport) const
{
    const QString nazwa = drukarka_.isEmpty() ? drukarkaDomyslna() : drukarka_;
    if (nazwa.isEmpty())
        return QStringLiteral("Brak drukarki domyślnej w systemie. Zainstaluj drukarkę "
                              "albo wybierz inną.");
    if (QPrinterInfo::printerInfo(nazwa).isNull())
        return QStringLiteral("Drukarka \"%1\" jest niedostępna.").arg(nazwa);
    drukarka.setPrinterName(nazwa);
    if (!drukarka.isValid() || drukarka.outputFormat() != QPrinter::NativeFormat)
        return QStringLiteral("Drukarka \"%1\" nie jest gotowa do drukowania.").arg(nazwa);
    ustawZadanie(drukarka, raport);
    return {};
}

Wynik UslugaWydruku::naDrukarke(const Raport& raport) const
{
    QPrinter drukarka(QPrinter::HighResolution);
    if (const QString blad = przygotuj(drukarka, raport); !blad.isEmpty())
        return Wynik::porazka(blad);
    // Copies a printer cannot make itself are painted one after another.
    int powtorzenia = 1;
    if (!drukarka.supportsMultipleCopies()) {
        powtorzenia = kopie_;
        drukarka.setCopyCount(1);
    }
    const Wynik wynik = rysujRaport(drukarka, raport, powtorzenia);
    if (!wynik.udany || drukarka.printerState() == QPrinter::Error)
        return Wynik::porazka(QStringLiteral("Drukarka \"%1\" nie przyjęła wydruku. %2")
                                  .arg(drukarka.printerName(), wynik.blad)
                                  .trimmed());
    return Wynik::sukces();
}

Wynik UslugaWydruku::doKataloguPdf(const Raport& raport, const QString& sciezka) const
{
    const QDir katalog(sciezka);
    if (!katalog.mkpath(QStringLiteral(".")))
        return Wynik::porazka(QStringLiteral("Nie można utworzyć katalogu wydruków PDF \"%1\".")
                                  .arg(QDir::toNativeSeparators(katalog.absolutePath())));
    const QString rdzen = rdzenNazwy(tytulZadania(raport));
    const int pierwszy = ostatniNumer(katalog, rdzen) + 1;
    QStringList nazwy;
    for (int numer = pierwszy; numer < pierwszy + 100; ++numer)
        nazwy << katalog.absoluteFilePath(nazwaPliku(rdzen, numer));
    return zapiszPdfNowy(raport, nazwy, kopie_);
}

} // namespace raport
