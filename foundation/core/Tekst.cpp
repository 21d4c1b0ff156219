/*
 * Helpers for plain text: removing a set of characters, trimming spaces only, sorting in Polish
 * collation order, and shortening a text so it can stand in a message.
 */
#include "Tekst.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace core {

QString UsunZnaki(const QString& tekst, const QString& zbior)
{
    QString wynik = tekst;
    for (QChar c : zbior)
        wynik.remove(c);
    return wynik;
}

QString ObetnijSpacje(const QString& tekst)
{
    qsizetype a = 0;
    qsizetype b = tekst.size();
    // Only the space character counts. On an all-space text, a meets b and the result is empty.
    while (a < b && tekst[a] == QLatin1Char(' '))
        ++a;
    while (b > a && tekst[b - 1] == QLatin1Char(' '))
        --b;
    return tekst.mid(a, b - a);
}

void sortujPolsku(QStringList& lista, Qt::CaseSensitivity wielkosc)
{
    QCollator polski{QLocale(QLocale::Polish, QLocale::Poland)};
    polski.setCaseSensitivity(wielkosc);
    // stable_sort keeps texts the collator calls equal in their input order, so with
    // CaseInsensitive "abc" and "ABC" stay as given.
    std::stable_sort(lista.begin(), lista.end(),
                     [&](const QString& a, const QString& b) { return polski.compare(a, b) < 0; });
}

QString doKomunikatu(const QString& tekst, int najwiecej)
{
    QString w = tekst.left(najwiecej);
    for (QChar& c : w)
        if (!c.isPrint())
            c = QLatin1Char('?');
    // The "..." follows only when something was cut: a 45-character text becomes its first 40
    // characters plus "...".
    return tekst.size() > najwiecej ? w + QStringLiteral("...") : w;
}

} // namespace core
