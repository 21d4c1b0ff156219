#include "Eksport.h"

#include "Jednostki.h"
#include "Renderer.h"
#include "core/Komunikaty.h"
#include "core/PlikTekstowy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QtMath>

namespace raport {
namespace {

// Passes every write on to the target and remembers one it did not take in full: the PDF
// writer goes on regardless and reports nothing.
class ZapisSprawdzany final : public QIODevice {
public:
    explicit ZapisSprawdzany(QIODevice& cel) : cel_(cel) { open(QIODevice::WriteOnly); }
    bool nieudany() const { return nieudany_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* dane, qint64 ile) override
    {
        if (nieudany_ || cel_.write(dane, ile) != ile) {
            nieudany_ = true;
            return -1;
        }
        return ile;
    }

private:
    QIODevice& cel_;
    bool nieudany_ = false;
};

QString natywna(const QString& sciezka)
{
    return QDir::toNativeSeparators(sciezka);
}

// The bytes still buffered pushed out and checked: a complete file or a failure, never a file
// that merely looks complete.
Wynik dopchnij(Wynik wynik, QFileDevice& plik, const QString& opis)
{
    if (wynik.udany && (!plik.flush() || plik.error() != QFileDevice::NoError))
        wynik = Wynik::porazka(bladZapisu(opis, core::powodBleduZapisu(opis)));
    return wynik;
}

// A new file beside `wzor`, named after it so that what a killed run leaves is recognisable.
bool otworzTymczasowy(QFile& plik, const QString& wzor)
{
    for (int proba = 0; proba < 100; ++proba) {
        plik.setFileName(QStringLiteral("%1.%2").arg(wzor).arg(
            QRandomGenerator::global()->bounded(0x1000000), 6, 16, QLatin1Char('0')));
        if (plik.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (!plik.exists())
            return false;
    }
    return false;
}

} // namespace

QString bladZapisu(const QString& opis, const QString& powod)
{
    return QStringLiteral("Nie można zapisać pliku \"%1\".\n%2").arg(opis, powod);
}

QString bladMiejscaZapisu(const QString& sciezka)
{
    const QFileInfo miejsce(sciezka);
    // A folder that is not there is a mistyped path, told before anything is read or written.
    if (!QFileInfo(miejsce.absolutePath()).isDir())
        return bladZapisu(natywna(sciezka), core::powodBleduZapisu(sciezka));
    if (!miejsce.exists() || miejsce.isFile())
        return {};
    return bladZapisu(natywna(sciezka),
                      QStringLiteral("W tym miejscu jest katalog, urządzenie albo potok, a nie "
                                     "zwykły plik."));
}

Wynik piszPdf(const QString& tytul, const PisanieStron& pisz, QIODevice& urzadzenie)
{
    QPdfWriter pdf(&urzadzenie);
    pdf.setTitle(tytul);
    pdf.setCreator(core::tytulAplikacji());
    RysowanieStron rysowanie(pdf);
    Wynik wynik = pisz([&rysowanie](const Strona& s) { return rysowanie.dodaj(s); });
    const Wynik koniec = rysowanie.zakoncz();
    return wynik.udany ? koniec : wynik;
}

namespace {

// The PDF of the pages `pisz` hands over into an open device; a write the device did not take
// fails.
Wynik zapiszPdfZeStron(const QString& tytul, const PisanieStron& pisz, QIODevice& plik,
                       const QString& opis)
{
    ZapisSprawdzany zapis(plik);
    const Wynik wynik = piszPdf(tytul, pisz, zapis);
    if (!wynik.udany)
        return Wynik::porazka(bladZapisu(opis, wynik.blad));
    if (zapis.nieudany()) {
        // A write cut short (a full disk) leaves no error on the file, only fewer bytes.
        const auto* f = qobject_cast<const QFileDevice*>(&plik);
        return Wynik::porazka(bladZapisu(
            opis, f && f->error() != QFileDevice::NoError
                      ? core::powodBleduZapisu(opis)
                      : QStringLiteral("Nie wszystkie dane zostały zapisane: brak miejsca na "
                                       "dysku albo błąd nośnika.")));
    }
    return Wynik::sukces(opis);
}

// Writes through `zapis` under a temporary name beside `sciezka` and puts the file in its place
// only once complete: a failed or killed write leaves the earlier file as it was.
Wynik zapiszAtomowo(const QString& sciezka,
                    const std::function<Wynik(QFileDevice& plik, const QString& opis)>& zapis)
{
    const QString cel = QFileInfo(sciezka).absoluteFilePath();
    if (const QString blad = bladMiejscaZapisu(cel); !blad.isEmpty())
        return Wynik::porazka(blad);
    QSaveFile plik(cel);
    if (!plik.open(QIODevice::WriteOnly))
        return Wynik::porazka(bladZapisu(natywna(cel), core::powodBleduZapisu(natywna(cel))));
    const Wynik wynik = dopchnij(zapis(plik, natywna(cel)), plik, natywna(cel));
    if (!wynik.udany) {
        plik.cancelWriting(); // the temporary file goes, the earlier file stays
        return wynik;
    }
    if (!plik.commit())
        return Wynik::porazka(bladZapisu(natywna(cel), core::powodBleduZapisu(natywna(cel))));
    return Wynik::sukces(cel);
}

} // namespace

PisanieStron stronyRaportu(const Raport& raport, int kopie)
{
    return [&raport, kopie](const std::function<bool(const Strona&)>& strona) {
        for (int kopia = 0; kopia < std::max(1, kopie); ++kopia)
            for (const Strona& s : raport.strony)
                if (!strona(s))
                    return Wynik::sukces(); // the painter's failure is the one told
        return Wynik::sukces();
    };
}

Wynik zapiszPdf(const Raport& raport, QIODevice& plik, const QString& opis, int kopie)
{
    return zapiszPdfZeStron(raport.tytul, stronyRaportu(raport, kopie), plik, opis);
}

Wynik zapiszPdf(const Raport& raport, const QString& sciezka, int kopie)
{
    return zapiszAtomowo(sciezka, [&](QFileDevice& plik, const QString& opis) {
        return zapiszPdf(raport, plik, opis, kopie);
    });
}

Wynik zapiszPdfStronami(const QString& tytul, const PisanieStron& pisz, const QString& sciezka)
{
    return zapiszAtomowo(sciezka, [&](QFileDevice& plik, const QString& opis) {
        return zapiszPdfZeStron(tytul, pisz, plik, opis);
    });
}

Wynik zapiszPdfNowy(const Raport& raport, const QStringList& nazwy, int kopie)
{
    return zapiszPdfNowy(raport.tytul, stronyRaportu(raport, kopie), nazwy);
}

Wynik zapiszPdfNowy(const QString& tytul, const PisanieStron& pisz, const QStringList& nazwy)
{
    if (nazwy.isEmpty())
        return Wynik::porazka(QStringLiteral("Brak nazwy pliku PDF."));
    const QString pierwsza = QFileInfo(nazwy.front()).absoluteFilePath();
    QFile plik;
    if (!otworzTymczasowy(plik, pierwsza))
        return Wynik::porazka(
            bladZapisu(natywna(pierwsza), core::powodBleduZapisu(natywna(pierwsza))));
    Wynik wynik = dopchnij(zapiszPdfZeStron(tytul, pisz, plik, natywna(pierwsza)), plik,
                           natywna(pierwsza));
    plik.close();
    if (wynik.udany && plik.error() != QFileDevice::NoError)
        wynik = Wynik::porazka(
            bladZapisu(natywna(pierwsza), core::powodBleduZapisu(natywna(pierwsza))));
    if (wynik.udany) {
        // Renaming never replaces a file, so a job of another program that took a name
        // meanwhile keeps it and this one takes the next.
        for (const QString& nazwa : nazwy) {
            const QString cel = QFileInfo(nazwa).absoluteFilePath();
            if (plik.rename(cel))
                return Wynik::sukces(cel);
        }
        wynik = Wynik::porazka(QStringLiteral("Nie można nadać nazwy plikowi PDF w katalogu "
                                              "\"%1\".")
                                   .arg(natywna(QFileInfo(pierwsza).absolutePath())));
    }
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
