/*
 * Checks an address record the way the editor does and returns one Polish reason per fault. Length
 * limits are checked per column, the NIP through NipPoprawny, the account through nrbPoprawny, and
 * the postal code against the Polish form. The captions and the limits are indexed like
 * RekordAdresowy::kolumnyTekstowe.
 */
#include "SprawdzenieRekordu.h"

#include "Nip.h"
#include "Nrb.h"

#include <QRegularExpression>

namespace core {
namespace {

// The editor's field names, as its captions say them.
const QStringList& nazwyPol()
{
    static const QStringList n = {QStringLiteral("Stanowisko"),
                                  QString::fromUtf8("Imię"),
                                  QStringLiteral("Nazwisko"),
                                  QStringLiteral("Firma"),
                                  QStringLiteral("NIP"),
                                  QStringLiteral("Ulica"),
                                  QStringLiteral("Nr"),
                                  QStringLiteral("Lok."),
                                  QStringLiteral("Kod pocztowy"),
                                  QString::fromUtf8("Miejscowość"),
                                  QString::fromUtf8("Województwo"),
                                  QString::fromUtf8("Państwo"),
                                  QStringLiteral("Bank"),
                                  QStringLiteral("Numer rachunku"),
                                  QStringLiteral("Telefon"),
                                  QStringLiteral("Inne informacje")};
    return n;
}

} // namespace

QString nazwaPola(int kolumna)
{
    // value() gives an empty string for a column out of range.
    return nazwyPol().value(kolumna);
}

int najdluzszyTekst(int kolumna)
{
    // Stanowisko Imie Nazwisko Firma NIP Ulica Nr_posesji Nr_lokalu Kod_pocztowy Miasto
    // Wojewodztwo Panstwo Bank Rachunek Telefon Inne. The street box takes a street of any
    // length; the postal code field takes a code and its town pasted together before it
    // splits them, a code alone stays within 10.
    static constexpr int kLimity[] = {30, 20, 40, 80, 20, 0,  10, 10,
                                      10, 40, 30, 30, 50, 40, 50, 255};
    // A column out of range gets 0, which means no limit.
    return kolumna >= 0 && kolumna < int(std::size(kLimity)) ? kLimity[kolumna] : 0;
}

bool rachunekBledny(const QString& rachunek)
{
    QString cyfry = rachunek;
    cyfry.remove(' ').remove('-');
    // "PL" is removed only in upper case and only after spaces and hyphens. "pl…" fails the
    // pattern and is not judged.
    if (cyfry.startsWith(QLatin1String("PL")))
        cyfry.remove(0, 2);
    static const QRegularExpression wzor(QStringLiteral("^\\d{26}$"));
    // Only exactly 26 digits are judged: 25 or 27 digits return false, so there is no warning.
    return wzor.match(cyfry).hasMatch() && !nrbPoprawny(cyfry);
}

bool kodPocztowyPoprawny(const QString& kod, const QString& panstwo)
{
    const QString k = kod.trimmed();
    const QString p = panstwo.trimmed();
    // An empty code passes, and so does any named country other than Polska, in any letter case.
    // An empty country counts as Poland.
    if (k.isEmpty() || (!p.isEmpty() && p.compare(QStringLiteral("Polska"), Qt::CaseInsensitive)))
        return true;
    static const QRegularExpression wzor(QStringLiteral("^\\d{2}-\\d{3}$"));
    // "00-950" passes; "00950" and " 00-950x" fail.
    return wzor.match(k).hasMatch();
}

QStringList bledyRekordu(const RekordAdresowy& r)
{
    QStringList bledy;
    for (int i = 0; i < RekordAdresowy::kolumnyTekstowe().size(); ++i) {
        const int limit = najdluzszyTekst(i);
        // Length counts UTF-16 units, so a character outside the BMP counts as two.
        if (limit > 0 && r.tekst(i).size() > limit)
            bledy << QString::fromUtf8("pole „%1” ma %2 znaków (najwięcej %3)")
                         .arg(nazwyPol()[i])
                         .arg(r.tekst(i).size())
                         .arg(limit);
    }
    if (!NipPoprawny(r.NIP))
        bledy << QString::fromUtf8("NIP jest niepoprawny (%1)").arg(r.NIP);
    if (rachunekBledny(r.Rachunek))
        bledy << QString::fromUtf8("numer rachunku ma złe cyfry kontrolne (%1)").arg(r.Rachunek);
    if (!kodPocztowyPoprawny(r.Kod_pocztowy, r.Panstwo))
        bledy << QString::fromUtf8("kod pocztowy nie ma postaci NN-NNN (%1)").arg(r.Kod_pocztowy);
    return bledy;
}

} // namespace core
