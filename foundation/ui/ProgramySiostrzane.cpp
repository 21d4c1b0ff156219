/*
 * Describes the sibling programs and decides how to start them: zaplanujUruchomienie only looks at
 * files and returns a plan (a warning, an information or a program with arguments), and wykonaj
 * carries that plan out, so the decision can be made without showing anything.
 */
#include "ProgramySiostrzane.h"

#include "DaneEdytora.h"
#include "KsiazkaKodowaQt.h"
#include "core/Komunikaty.h"
#include "core/LiniaListy.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace ui {

const OpisSiostry& opisSiostry(Siostra s)
{
    // Indexed by the enum's value, so these entries must follow the order of Siostra's
    // enumerators.
    static const OpisSiostry opisy[] = {
        {QString::fromUtf8("Vivurid korespondencji"), nazwaPlikuWykonywalnego("Vivurid"),
         QString::fromUtf8("Brak plików Vederovu korespondencji.")},
        {QStringLiteral("Lamivet"), nazwaPlikuWykonywalnego("Lamivet"),
         QString::fromUtf8("Brak plików programu Lamivet.")},
        {QString::fromUtf8("Książka kodowa"), QString::fromLatin1(ui::kProgramKsiazkiKodowej),
         QString::fromUtf8("Brak plików Książki kodowej.")},
        {QStringLiteral("Przeglad grup"), nazwaPlikuWykonywalnego("preview"),
         QString::fromUtf8("Brak pliku aplikacji Przeglądu Grup.")},
        {QStringLiteral("Velkora"), nazwaPlikuWykonywalnego("Velkora"),
         QString::fromUtf8("Brak plików programu Velkora.")},
    };
    return opisy[static_cast<int>(s)];
}

QString nazwaPlikuWykonywalnego(const QString& nazwa)
{
#ifdef Q_OS_WIN
    return nazwa + QLatin1String(".exe");
#else
    return nazwa;
#endif
}

bool programSuity(Siostra s)
{
    // The three programs of the suite; the code book and the group overview are looked for only in
    // the data directory.
    return s == Siostra::Velkora || s == Siostra::Vederov || s == Siostra::Lamivet;
}

QString sciezkaSiostry(Siostra s, const QString& katalogDanych, const QString& katalogProgramu)
{
    const QString plik = opisSiostry(s).plik;
    // With the program directory "/usr/bin" and a file there, that file wins; otherwise the data
    // directory's path is returned even when nothing is there, which siostraZainstalowana then
    // checks.
    if (programSuity(s) && !katalogProgramu.isEmpty()) {
        const QString obok = QDir(katalogProgramu).filePath(plik);
        if (QFileInfo(obok).isFile())
            return obok;
    }
    return QDir(katalogDanych).filePath(plik);
}

bool siostraZainstalowana(Siostra s, const QString& katalogDanych, const QString& katalogProgramu)
{
    return QFileInfo(sciezkaSiostry(s, katalogDanych, katalogProgramu)).isFile();
}

std::optional<QStringList> argumentyLamivet(int indeksGrupy, const QString& liniaListy)
{
    // Record numbers start at 1: 0 means the line holds none (an empty list).
    const qint64 id = core::numerZLinii(liniaListy);
    // Id 0 gives std::nullopt, which zaplanujUruchomienie turns into the empty-list message.
    if (id == 0)
        return std::nullopt;
    return QStringList{QString::number(indeksGrupy), QString::number(id)};
}

Uruchomienie zaplanujUruchomienie(Siostra s, bool uruchomiony, const QString& katalogDanych,
                                  const std::optional<QStringList>& argumenty,
                                  const QString& katalogProgramu)
{
    using R = Uruchomienie::Rodzaj;
    // The order sets which message wins: a running instance first, then a missing executable, then
    // missing arguments.
    if (uruchomiony)
        return {R::Ostrzezenie, kSiostraUruchomiona, {}, {}, {}};
    if (!siostraZainstalowana(s, katalogDanych, katalogProgramu))
        return {R::Informacja, opisSiostry(s).brakPliku, {}, {}, {}};
    if (!argumenty)
        return {R::Informacja, kPustaLista, {}, {}, {}};
    QStringList a = *argumenty;
    if (programSuity(s))
        a = QStringList{QStringLiteral("--data-dir"), katalogDanych} + a;
    return {R::Uruchom, {}, sciezkaSiostry(s, katalogDanych, katalogProgramu), a, katalogDanych};
}

void wykonaj(const Uruchomienie& u)
{
    switch (u.rodzaj) {
    case Uruchomienie::Rodzaj::Ostrzezenie:
        core::komunikaty().ostrzezenie(u.tekst);
        return;
    case Uruchomienie::Rodzaj::Informacja:
        core::komunikaty().informacja(u.tekst);
        return;
    case Uruchomienie::Rodzaj::Uruchom:
        // This makes the data directory current for this process as well as for the started
        // program.
        QDir::setCurrent(u.katalogRoboczy);
        // The started program runs detached, on its own; when it cannot be started, the native
        // path is shown in an error.
        if (!QProcess::startDetached(u.program, u.argumenty, u.katalogRoboczy))
            core::komunikaty().blad(QString::fromUtf8("Nie można uruchomić programu ") +
                                    QDir::toNativeSeparators(u.program) + '.');
        return;
    }
}

} // namespace ui
