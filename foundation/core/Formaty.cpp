#include "Formaty.h"

#include <QRegularExpression>
#include <cmath>

namespace core {

QString formatujLiczbe(double wartosc, int miejsca)
{
    QString t = QString::number(wartosc, 'f', miejsca);
    // With no digit 1–9, the text is zero: -0.001 at two places gives "-0.00", which becomes
    // "0,00".
    if (t.startsWith('-') && t.count(QRegularExpression("[1-9]")) == 0)
        t.remove(0, 1); // "-0,00" reads as a fault on a slip
    t.replace('.', ',');
    return t;
}

std::optional<double> parsujLiczbe(const QString& tekst)
{
    static const QRegularExpression wzor(QStringLiteral("^\\s*(-?)(\\d*)(?:[.,](\\d*))?\\s*$"));
    const auto m = wzor.match(tekst);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return std::nullopt;
    // Empty parts become "0": " -,5 " captures "-", "" and "5" and gives "-0.5"; "12," gives
    // "12.0". A lone "," has both parts empty and is rejected above.
    const QString liczba = m.captured(1) + (m.captured(2).isEmpty() ? "0" : m.captured(2)) + '.'
                           + (m.captured(3).isEmpty() ? "0" : m.captured(3));
    bool ok = false;
    const double w = liczba.toDouble(&ok); // QString::toDouble is locale-independent ('.')
    if (!ok || !std::isfinite(w))
        return std::nullopt;
    return w;
}

std::optional<QString> normalizujKwote(const QString& tekst)
{
    const auto w = parsujLiczbe(tekst);
    if (!w)
        return std::nullopt;
    return formatujKwote(*w);
}

QString formatujDate(const QDate& data) { return data.toString(QStringLiteral("dd.MM.yyyy")); }

std::optional<QDate> parsujDate(const QString& tekst)
{
    const QString t = tekst.trimmed();
    // The padded form is tried first; the second accepts a one-digit day or month.
    for (const char* f : {"dd.MM.yyyy", "d.M.yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

QString dataDoBazy(const QDateTime& chwila)
{
    return chwila.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

std::optional<QDateTime> dataZBazy(const QString& tekst)
{
    QDateTime d = QDateTime::fromString(tekst, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!d.isValid())
        d = QDateTime(QDate::fromString(tekst, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

} // namespace core
