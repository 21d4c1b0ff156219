/*
 * Builds the text of the payment QR code from the recipient's tax number, account, amount, name
 * and title, and stamps it on each part of a drawn transfer slip. tekstKoduPlatnosci checks and
 * normalises the inputs and joins them with '|'. umiescKodPlatnosci chooses the name, builds the
 * text once, and adds the elements raport::kodQr returns for every entry of kCzesciBlankietu. Each
 * part's code sits at that part's drawing offset plus the corner of miejsceKoduQr.
 */
#include "KodPlatnosci.h"

#include "BlankietPrzelewu.h"
#include "BlankietRysowany.h"
#include "CzesciBlankietu.h"
#include "core/Kwoty.h"
#include "core/Nip.h"
#include "core/Nrb.h"
#include "raport/Jednostki.h"
#include "raport/KodQr.h"

namespace velkora::druk {
namespace {

// Filters out every disallowed character first, then trims, then cuts to length. For example, "Jan
// Kowalski!" keeps its double space and loses the "!". The cut comes after the trim, so with
// length 3, "ab cd" gives "ab ".
QString pole(const QString& tekst, int dlugosc)
{
    static const QString kDozwolone = QStringLiteral(" ,./\\-@#&*_");
    QString t;
    for (const QChar c : tekst)
        if (c.isLetterOrNumber() || kDozwolone.contains(c))
            t += c;
    return t.trimmed().left(dlugosc);
}

// Keeps ASCII digits only, so spaces, dashes and letters such as a "PL" prefix disappear.
QString cyfry(const QString& tekst)
{
    QString t;
    for (const QChar c : tekst)
        if (c >= '0' && c <= '9')
            t += c;
    return t;
}

} // namespace

std::optional<QString> tekstKoduPlatnosci(const QString& nip, const QString& rachunek,
                                          const QString& kwota, const QString& nazwa,
                                          const QString& tytul)
{
    if (!core::nrbPoprawny(rachunek))
        return std::nullopt;
    // Any '=' is removed before parsing, wherever it stands in the amount text.
    const std::optional<double> k = core::parsujKwote(QString(kwota).remove('=').trimmed());
    if (!k)
        return std::nullopt;
    // Rounds to whole grosze: 12.345 gives 1235. 9999.99 gives 999999, which is accepted, while
    // 10000 gives 1000000, which is rejected.
    const qint64 grosze = qRound64(*k * 100);
    if (grosze <= 0 || grosze > 999999)
        return std::nullopt;
    const QString n = cyfry(nip);
    // A tax number becomes a field only when exactly 10 digits remain after filtering and it
    // passes NipPoprawny. Otherwise the field is empty, but the code is still made.
    return QStringList{n.size() == 10 && core::NipPoprawny(n) ? n : QString(),
                       QStringLiteral("PL"),
                       cyfry(rachunek).right(26),
                       QString::number(grosze).rightJustified(6, '0'),
                       pole(nazwa, 20),
                       pole(tytul, 32),
                       {},
                       {},
                       {}}
        .join('|');
}

QRectF miejsceKoduQr()
{
    return {318, 303, raport::zMm(21), raport::zMm(21)};
}

void umiescKodPlatnosci(RaportOgolny& r, const DaneWydruku& d, const TekstyWydruku& t)
{
    // opcje is zero-based while the option numbers start at 1, hence the -1.
    if (!nalezy(d.druk, {22, 25}) || !d.opcje[kOpcjaKoduQr - 1])
        return;
    // The company name wins whenever it is non-empty.
    const QString nazwa =
        t.odbiorcy(Pole::Firma).isEmpty() ? t.odbiorcy(Pole::Nazwa) : t.odbiorcy(Pole::Firma);
    const auto tekst = tekstKoduPlatnosci(t.odbiorcy(Pole::Nip), t.odbiorcy(Pole::Rachunek),
                                          d.kwota, nazwa, t.tytul);
    if (!tekst)
        return;
    // Each part gets its own element names, KodQR<numer>.
    for (const CzescBlankietu& c : kCzesciBlankietu)
        for (raport::Element& e :
             raport::kodQr(QStringLiteral("KodQR%1").arg(c.numer), tekst->toUtf8(),
                           miejsceKoduQr().topLeft() + c.rysunek, miejsceKoduQr().width())) {
            // On the slip's grid, as the slip itself: the margins do not move it.
            e.przesun(-r.przesuniecie().x(), -r.przesuniecie().y());
            r.dodaj(std::move(e));
        }
}

} // namespace velkora::druk
