#include "BuforyPrzelewu.h"

#include "DaneWydruku.h"
#include "raport/Jednostki.h"
#include "raport/UkladTekstu.h"

#include <QPaintDevice>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace velkora::druk {
namespace {

// The account stands after the slip's "l.k." box, 40 layout units in.
constexpr double kWciecieRachunku = 40;

// Block margins in formatted text are pixels of the device it is laid out on (a length in pt
// is ignored there), so the indent is converted for the renderer's reference device.
double pikseleWzorcowe(double jednostki)
{
    return jednostki * raport::urzadzenieWzorcowe()->logicalDpiX() / raport::jednostekNaCal;
}

QString akapit(const QString& tekst, double wciecie = 0)
{
    // pre-wrap keeps a leading blank (an empty name line and firm) where plain HTML drops it.
    return QStringLiteral("<p style=\"margin:0; margin-left:%1px; white-space:pre-wrap\">%2</p>")
        .arg(pikseleWzorcowe(wciecie))
        .arg(tekst.isEmpty() ? QStringLiteral("&nbsp;") : tekst.toHtmlEscaped());
}

// The paragraph's first line, a blank line and the rest, so that the text fills the slip's
// row and its "cd." row; a paragraph of one line leaves the "cd." row empty.
QStringList naDwaWiersze(const QStringList& linie)
{
    QStringList wynik{linie.value(0), QString()};
    if (linie.size() < 2)
        wynik << QString();
    else
        wynik << linie.mid(1);
    return wynik;
}

BuforTekstu bufor(const Styl& styl)
{
    BuforTekstu b;
    b.format = Qt::RichText;
    b.czcionka = {styl.czcionka, double(styl.bazowy)};
    return b;
}

QStringList blokAdresu(const QStringList& karta, const BuforTekstu& b, int szerokosc)
{
    QStringList wiersze = naDwaWiersze(linieAkapitu(pierwszyAkapit(karta), b.czcionka, szerokosc));
    wiersze << QString();
    return wiersze;
}

QString html(const QStringList& wiersze)
{
    QString tresc;
    for (const QString& w : wiersze)
        tresc += akapit(w);
    return tresc;
}

} // namespace

QStringList linieAkapitu(const QString& tekst, const raport::Czcionka& czcionka, double szerokosc)
{
    // Broken by the renderer's own block layout, so that the printed copy breaks nowhere else.
    const auto dokument = raport::dokumentBloku(
        raport::BlokTekstu{QRectF(0, 0, szerokosc, 0), tekst, Qt::PlainText, czcionka});
    QStringList linie;
    for (QTextBlock b = dokument->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* uklad = b.layout();
        for (int i = 0; i < uklad->lineCount(); ++i) {
            const QTextLine l = uklad->lineAt(i);
            QString linia = b.text().mid(l.textStart(), l.textLength());
            while (linia.endsWith(QLatin1Char(' ')))
                linia.chop(1);
            linie << linia;
        }
    }
    if (linie.isEmpty())
        linie << QString();
    return linie;
}

QString pierwszyAkapit(const QStringList& karta)
{
    const QString nazwa = karta.value(int(Pole::Nazwa));
    const QString firma = karta.value(int(Pole::Firma));
    QString akapit = nazwa;
    if (nazwa.isEmpty())
        akapit = firma;
    else if (!firma.isEmpty())
        akapit += QLatin1Char(' ') + firma;
    return akapit + QLatin1Char(' ') + karta.value(int(Pole::KodMiasto)) + QLatin1Char(' ') +
           karta.value(int(Pole::Ulica));
}

BuforTekstu buforOdbiorcy(const QStringList& karta, const Styl& styl, int szerokosc)
{
    BuforTekstu b = bufor(styl);
    b.tresc = html(blokAdresu(karta, b, szerokosc)) +
              akapit(karta.value(int(Pole::Rachunek)), kWciecieRachunku);
    return b;
}

BuforTekstu buforPlatnika(const QStringList& karta, const Styl& styl, int szerokosc)
{
    BuforTekstu b = bufor(styl);
    b.tresc = html(blokAdresu(karta, b, szerokosc));
    return b;
}

BuforTekstu buforTytulu(const QString& tytul, const Styl& styl, int szerokosc)
{
    BuforTekstu b = bufor(styl);
    const QStringList linie = linieAkapitu(tytul, b.czcionka, szerokosc);
    b.tresc = html(linie.size() < 2 ? linie : naDwaWiersze(linie));
    return b;
}

} // namespace velkora::druk
