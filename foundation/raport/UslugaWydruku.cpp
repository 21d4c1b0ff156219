/*
 * Sends print jobs either to a printer or into numbered PDF files in a folder, and katalogPdf is
 * asked which on every call. drukuj and drukujStronami choose the route and show failures through
 * core::komunikaty. Both share doKataloguPdf, which works out the next file names, and wyslij,
 * which hands the pages to drukujNaDrukarke. The preview window is reached through a global
 * Podglad pointer set by ustawPodglad, and pokazPodglad prepares a QPrinter for it, falling back
 * to PDF output when the folder is set or the printer cannot be used. The chosen printer and the
 * copy count live in the service object.
 */
#include "UslugaWydruku.h"

#include "BezOkna.h"
#include "Drukarka.h"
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

// Not owned here; nullptr means no preview is installed.
Podglad* g_podglad = nullptr;

QString tytulZadania(const Raport& raport)
{
    return raport.tytul.isEmpty() ? core::tytulAplikacji() : raport.tytul;
}

// The job title as a file name: letters and digits (Polish ones too) kept, any run of other
// characters one underscore.
QString rdzenNazwy(const QString& tytul)
{
    // Example: "  Lista: A-1 " gives "Lista_A-1". Leading separators are skipped while rdzen is
    // empty, a run of ": " adds one underscore, and the trailing one is chopped. A title with no
    // letters or digits falls back to "wydruk".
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
    // The number is padded to three digits, so ("Lista", 7) gives "Lista-007.pdf". Numbers from
    // 1000 up simply have more digits.
    return QStringLiteral("%1-%2.pdf").arg(rdzen).arg(numer, 3, 10, QLatin1Char('0'));
}

// Numbers go on from the highest one in the folder, so job order stays visible even when an
// earlier file was deleted.
int ostatniNumer(const QDir& katalog, const QString& rdzen)
{
    // The stem is escaped so that characters of the title match literally. Matching ignores case,
    // and any number of digits is accepted.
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

QString bladBrakuDrukarki()
{
    return QStringLiteral("Brak drukarki domyślnej w systemie. Zainstaluj drukarkę albo wybierz "
                          "inną.");
}

bool naA4(const Strona& s)
{
    return s.format().isEquivalentTo(QPageSize(QPageSize::A4));
}

// The sheet onto A4 with its items where they were, from the top left corner: upright where
// it fits so, else across.
void polozNaA4(Strona& s)
{
    const QSizeF a4 = Strona::a4().rozmiar();
    const QSizeF r = s.rozmiar();
    // One layout unit of slack keeps a sheet that equals A4 after unit rounding upright.
    const bool pionowo = r.width() <= a4.width() + 1 && r.height() <= a4.height() + 1;
    s.ustawPapier(QPageSize(QPageSize::A4), pionowo ? QPageLayout::Portrait : QPageLayout::Landscape);
}

} // namespace

Podglad* ustawPodglad(Podglad* podglad)
{
    // The previous window is returned so that the caller can put it back.
    return std::exchange(g_podglad, podglad);
}
Podglad* podglad()
{
    return g_podglad;
}

QString UslugaWydruku::katalogPdf()
{
    // The environment variable takes precedence over the stored setting whenever it is non-empty.
    const QString zeSrodowiska = qEnvironmentVariable("VELKORA_PDF_DIR");
    if (!zeSrodowiska.isEmpty())
        return zeSrodowiska;
    return core::ustawienia()->value(QStringLiteral("WydrukPDF/Katalog")).toString();
}

QStringList UslugaWydruku::drukarki()
{
    return drukarkiSystemu();
}
QString UslugaWydruku::drukarkaDomyslna()
{
    return drukarkaDomyslnaSystemu();
}
QString UslugaWydruku::bladDrukarki(const QString& nazwa)
{
    // An empty name means the default printer, and with a PDF folder in use no printer is needed,
    // so neither case is refused.
    if (nazwa.isEmpty() || !katalogPdf().isEmpty())
        return {};
    return bladNazwyDrukarki(nazwa);
}
QString UslugaWydruku::drukarkaZadania() const
{
    return drukarka_.isEmpty() ? drukarkaDomyslna() : drukarka_;
}

bool UslugaWydruku::pokazPodglad(const Raport& raport) const
{
    Podglad* okno = podglad();
    if (!okno || raport.strony.empty())
        return false;
    QPrinter drukarka(QPrinter::HighResolution);
    const QString katalog = katalogPdf();
    // przygotuj runs only when no folder is set, because of the short-circuit. If it fails, the
    // preview still opens, laid out for PDF.
    if (!katalog.isEmpty() || !przygotuj(drukarka, raport).isEmpty()) {
        // Without a printer the preview lays the job out for a PDF file, which is also where
        // printing from the preview goes.
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        // After a printer failure without a folder, no file name is set here.
        if (!katalog.isEmpty()) {
            const QDir folder(katalog);
            const QString rdzen = rdzenNazwy(tytulZadania(raport));
            drukarka.setOutputFileName(
                folder.absoluteFilePath(nazwaPliku(rdzen, ostatniNumer(folder, rdzen) + 1)));
        }
        // The job is set up again after the format change, so the PDF output gets the paper, title
        // and copy count.
        ustawZadanie(drukarka, raport);
    }
    return okno->pokaz(raport, drukarka);
}

bool UslugaWydruku::pokazPodgladStron(const QString& tytul, int stron,
                                     const std::function<Strona(int)>& strona) const
{
    Podglad* okno = podglad();
    // Without a window or without pages, false is returned and no preview is attempted.
    return okno && stron > 0 && okno->pokazStrony(tytul, stron, strona);
}

Wynik UslugaWydruku::drukuj(const Raport& raport) const
{
    const QString katalog = katalogPdf();
    // An empty report fails before any printer or folder is touched. On the folder route the
    // copies are written into the file through stronyRaportu(raport, kopie_), while the printer
    // route passes kopie_ on to the printer.
    Wynik wynik = raport.strony.empty()
                      ? Wynik::porazka(QStringLiteral("Wydruk nie ma żadnej strony."))
                  : katalog.isEmpty()
                      ? naDrukarke(raport)
                      : doKataloguPdf(tytulZadania(raport), stronyRaportu(raport, kopie_), katalog);
    // A failure with an empty message, such as the person declining A4, is not shown.
    if (!wynik.udany && !wynik.blad.isEmpty())
        core::komunikaty().blad(wynik.blad);
    return wynik;
}

Wynik UslugaWydruku::drukujStronami(const QString& tytul, const Strona& wzor,
                                    const PisanieStron& pisz) const
{
    const QString katalog = katalogPdf();
    const QString tytulPracy = tytul.isEmpty() ? core::tytulAplikacji() : tytul;
    Wynik wynik;
    if (katalog.isEmpty()) {
        wynik = wyslij(tytulPracy, wzor, pisz);
    } else {
        // The file holds every copy, as a printer would print them.
        wynik = doKataloguPdf(
            tytulPracy,
            [&](const std::function<bool(const Strona&)>& strona) {
                Wynik w = Wynik::sukces();
                // Writing stops at the first copy that fails, and that failure is returned.
                for (int kopia = 0; kopia < kopie_ && w.udany; ++kopia)
                    w = pisz(strona);
                return w;
            },
            katalog);
    }
    if (!wynik.udany && !wynik.blad.isEmpty())
        core::komunikaty().blad(wynik.blad);
    return wynik;
}

void UslugaWydruku::ustawZadanie(QPrinter& drukarka, const Raport& raport) const
{
    if (!raport.strony.empty())
        ustawPapierDrukarki(drukarka, raport.strony.front());
    // Full-page mode measures coordinates from the sheet's edge, and collation makes each copy
    // come out as a whole set.
    drukarka.setFullPage(true);
    drukarka.setDocName(tytulZadania(raport));
    drukarka.setCopyCount(kopie_);
    drukarka.setCollateCopies(true);
}

QString UslugaWydruku::przygotuj(QPrinter& drukarka, const Raport& raport) const
{
    const QString nazwa = drukarkaZadania();
    if (nazwa.isEmpty())
        return bladBrakuDrukarki();
    // The queue's existence is checked before it is assigned to the QPrinter.
    if (QPrinterInfo::printerInfo(nazwa).isNull())
        return QStringLiteral("Drukarka \"%1\" jest niedostępna.").arg(nazwa);
    drukarka.setPrinterName(nazwa);
    // Only a valid printer in the native output format counts as ready.
    if (!drukarka.isValid() || drukarka.outputFormat() != QPrinter::NativeFormat)
        return QStringLiteral("Drukarka \"%1\" nie jest gotowa do drukowania.").arg(nazwa);
    // A sheet whose paper the printer lacks is shown on the printer's own paper, from the top
    // left corner: where it lands should the clerk print it on A4.
    ustawZadanie(drukarka, raport);
    return {};
}

Wynik UslugaWydruku::naDrukarke(const Raport& raport) const
{
    if (raport.strony.empty())
        return Wynik::porazka(QStringLiteral("Wydruk nie ma żadnej strony."));
    const QString nazwa = drukarkaZadania();
    if (nazwa.isEmpty())
        return Wynik::porazka(bladBrakuDrukarki());
    const Strona& wzor = raport.strony.front();
    // Asked only for a sheet not on A4, of a printer that exists: cheapest first.
    if (!bezOkna() && !naA4(wzor) && papierDrukarki(nazwa, wzor).isEmpty() &&
        bladNazwyDrukarki(nazwa).isEmpty()) {
        // A form of its own size on a printer without that paper: the clerk may put A4 in.
        const auto odpowiedz = core::komunikaty().pytanie(
            QStringLiteral("Drukarka \"%1\" nie ma papieru %2.\nCzy wydrukować na arkuszu A4, "
                           "w tych samych miejscach od lewego górnego rogu?")
                .arg(nazwa, opisPapieru(wzor)),
            core::RodzajPytania::TakNie, core::Odpowiedz::Nie);
        // Any answer other than Tak ends in a failure with no message, so drukuj shows nothing.
        if (odpowiedz != core::Odpowiedz::Tak)
            return Wynik::porazka({});
        // The copy keeps the caller's report on its own paper. Every page is moved onto A4, and
        // the first one becomes the pattern.
        Raport naArkuszu = raport;
        for (Strona& s : naArkuszu.strony)
            polozNaA4(s);
        return wyslij(tytulZadania(raport), naArkuszu.strony.front(), stronyRaportu(naArkuszu));
    }
    return wyslij(tytulZadania(raport), wzor, stronyRaportu(raport));
}

Wynik UslugaWydruku::wyslij(const QString& tytul, const Strona& wzor, const PisanieStron& pisz) const
{
    const QString nazwa = drukarkaZadania();
    if (nazwa.isEmpty())
        return Wynik::porazka(bladBrakuDrukarki());
    return drukujNaDrukarce(nazwa, tytul, kopie_, wzor, pisz);
}

Wynik UslugaWydruku::doKataloguPdf(const QString& tytul, const PisanieStron& pisz,
                                   const QString& sciezka) const
{
    const QDir katalog(sciezka);
    // mkpath(".") creates the folder and its parents, and a failure names the path in native form.
    if (!katalog.mkpath(QStringLiteral(".")))
        return Wynik::porazka(QStringLiteral("Nie można utworzyć katalogu wydruków PDF \"%1\".")
                                  .arg(QDir::toNativeSeparators(katalog.absolutePath())));
    const QString rdzen = rdzenNazwy(tytul);
    const int pierwszy = ostatniNumer(katalog, rdzen) + 1;
    QStringList nazwy;
    // zapiszPdfNowy gets a hundred consecutive names starting after the highest existing number:
    // if Lista-007.pdf is the highest, the names run from Lista-008.pdf to Lista-107.pdf.
    for (int numer = pierwszy; numer < pierwszy + 100; ++numer)
        nazwy << katalog.absoluteFilePath(nazwaPliku(rdzen, numer));
    return zapiszPdfNowy(tytul, pisz, nazwy);
}

} // namespace raport
