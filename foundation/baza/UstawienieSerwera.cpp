/*
 * Turns the one-line server setting into the options Qt's PostgreSQL driver is opened with, and
 * stores it back. sprawdzSerwer is the single gate: ustawienieSerwera runs it on what
 * wczytajPolaczenie read from the data directory's file, and zapiszUstawienieSerwera runs it
 * before writing, so no refused string reaches the file. A refusal travels as a Polish text built
 * by odmowa, and an accepted setting carries the program@host name from nazwaAplikacji as its
 * application_name.
 */
#include "UstawienieSerwera.h"

#include "core/KatalogDanych.h"
#include "core/PlikTekstowy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <libpq-fe.h>
#include <memory>

namespace baza {
namespace {

// Deleter for the option array PQconninfoParse allocates, so every return path of sprawdzSerwer
// frees it.
struct ZwolnijOpcje {
    void operator()(PQconninfoOption* o) const { PQconninfoFree(o); }
};

// Quotes a value for the driver's keyword='value' list. Backslashes are doubled before quotes are
// escaped, otherwise the backslash added for a quote would be doubled too. Example: O'Brien
// becomes 'O\'Brien'.
QString wCudzyslowie(const QString& wartosc)
{
    QString w = wartosc;
    w.replace('\\', "\\\\").replace('\'', "\\'");
    return '\'' + w + '\'';
}

QString odmowa(const QString& polaczenie, const QString& powod)
{
    return QString("Ustawienie serwera bazy danych „%1” nie zostało przyjęte: %2")
        .arg(polaczenie, powod);
}

} // namespace

// Chops one UTF-16 unit at a time until the UTF-8 form fits in 63 bytes, so a name ending in
// Polish letters loses two bytes per step. An all-ASCII name of 70 bytes loses its last 7
// characters.
QString nazwaAplikacji()
{
    QString n = QCoreApplication::applicationName() + '@' + QSysInfo::machineHostName();
    while (n.toUtf8().size() > 63)
        n.chop(1);
    return n;
}

std::variant<Serwer, QString> sprawdzSerwer(const QString& polaczenie,
                                             const QString& nazwaAplikacji)
{
    const QString tekst = polaczenie.trimmed();
    if (tekst.isEmpty())
        return odmowa(tekst, "nie podano serwera.");
    // libpq takes URIs too, but a URI hides a password in its user part and reads differently
    // from the keyword=value form the README documents; one form is kept.
    if (tekst.startsWith("postgresql://", Qt::CaseInsensitive) ||
        tekst.startsWith("postgres://", Qt::CaseInsensitive))
        return odmowa(tekst, "adresy w postaci URI (postgresql://…) nie są obsługiwane. Podaj "
                             "parametry w postaci słowo=wartość, np. „host=serwer dbname=biuro” "
                             "albo nazwę usługi, np. „service=biuro”.");
    // PQconninfoParse refuses a syntax error or a keyword libpq does not know by returning null,
    // with an allocated message in blad that is freed once copied.
    char* blad = nullptr;
    const QByteArray utf8 = tekst.toUtf8();
    const std::unique_ptr<PQconninfoOption, ZwolnijOpcje> opcje(
        PQconninfoParse(utf8.constData(), &blad));
    if (!opcje) {
        const QString powod = blad ? QString::fromUtf8(blad).trimmed() : QString();
        PQfreemem(blad);
        return odmowa(tekst, "błąd składni (" + powod + ").");
    }
    QStringList pary;
    // The array ends at the entry with a null keyword; an entry whose val is null is an option the
    // string did not set.
    for (const PQconninfoOption* o = opcje.get(); o->keyword; ++o) {
        if (!o->val)
            continue;
        const QString slowo = QString::fromUtf8(o->keyword);
        const QString wartosc = QString::fromUtf8(o->val);
        // Stored in Config/ and visible in the process list: the password belongs in ~/.pgpass,
        // the service file or the environment, where libpq looks for it itself.
        if (slowo == "password")
            return odmowa(tekst, "hasło (password=) nie może być zapisane w ustawieniu. Zapisz je "
                                 "w pliku ~/.pgpass lub w pliku usług pg_service.conf.");
        // Qt's driver turns every ';' of its options into a space.
        if (wartosc.contains(';'))
            return odmowa(tekst, QString("wartość parametru %1 zawiera średnik, którego "
                                         "sterownik nie przekaże.")
                                     .arg(slowo));
        // The clerk's own application_name is dropped; the process's name is appended after the
        // loop, so the list always ends with it.
        if (slowo != "application_name")
            pary << slowo + '=' + wCudzyslowie(wartosc);
    }
    // A string that names only application_name also ends here, since that pair was skipped.
    if (pary.isEmpty())
        return odmowa(tekst, "nie podano żadnego parametru połączenia.");
    pary << "application_name=" + wCudzyslowie(nazwaAplikacji);
    return Serwer{tekst, pary.join(' ')};
}

bool wczytajPolaczenie(const QString& sciezka, QString& polaczenie, QString* blad)
{
    polaczenie.clear();
    if (!QFileInfo::exists(sciezka))
        return true;
    const std::optional<QStringList> linie = core::wczytajLinie(sciezka, blad);
    if (!linie)
        return false;
    // Only the first non-blank line is taken, trimmed; later lines are ignored.
    for (const QString& l : *linie)
        if (!l.trimmed().isEmpty()) {
            polaczenie = l.trimmed();
            break;
        }
    return true;
}

std::variant<std::monostate, Serwer, QString> ustawienieSerwera()
{
    const QString sciezka = core::sciezkaDanych(kPlikSerwera);
    QString polaczenie, blad;
    if (!wczytajPolaczenie(sciezka, polaczenie, &blad))
        return blad;
    if (polaczenie.isEmpty())
        return std::monostate{};
    std::variant<Serwer, QString> s = sprawdzSerwer(polaczenie, nazwaAplikacji());
    // A refusal read from the file names the file, so the clerk knows where to correct it.
    if (const QString* odmowa = std::get_if<QString>(&s))
        return *odmowa + QString("\n(plik %1)").arg(QDir::toNativeSeparators(sciezka));
    return std::get<Serwer>(s);
}

bool zapiszUstawienieSerwera(const QString& polaczenie, QString* blad)
{
    const QString sciezka = core::sciezkaDanych(kPlikSerwera);
    if (polaczenie.trimmed().isEmpty()) {
        // Removing an absent file counts as success: either way the data directory is back on the
        // SQLite files.
        if (!QFileInfo::exists(sciezka) || QFile::remove(sciezka))
            return true;
        if (blad)
            *blad = core::bladZapisuPliku(sciezka);
        return false;
    }
    const std::variant<Serwer, QString> s = sprawdzSerwer(polaczenie, nazwaAplikacji());
    if (const QString* odmowa = std::get_if<QString>(&s)) {
        if (blad)
            *blad = *odmowa;
        return false;
    }
    // Config/ files are Windows-1250: a character outside it would come back as '?'.
    int zastapione = 0;
    // The converted text is not used; only the count of characters that would become '?' matters.
    core::kodujCp1250(polaczenie, &zastapione);
    if (zastapione > 0) {
        if (blad)
            *blad = QString("Ustawienie serwera bazy danych „%1” nie zostało przyjęte: zawiera "
                            "znaki spoza strony kodowej Windows-1250.")
                        .arg(polaczenie.trimmed());
        return false;
    }
    // Config/ may not exist yet in a fresh data directory.
    QDir().mkpath(QFileInfo(sciezka).path());
    return core::zapiszLinie(sciezka, {polaczenie.trimmed()}, blad);
}

} // namespace baza
