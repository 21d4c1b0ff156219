/*
 * Settles what each program does at start with old-format tables in Bazy/. uporzadkujBazy always
 * runs first, so leftovers of a killed operation are dealt with before ocenKatalog judges the
 * tables. The other functions then refuse with a message, or, in przejdzNaNowyFormat, ask the
 * user, call przenies and show its summary.
 */
#include "StartMigracji.h"

#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"
#include "uPostepMigracji.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace migracja {

bool odmowaStaregoFormatu()
{
    // A failed clean-up also returns true, so the program ends.
    if (!uporzadkujBazy(core::katalogDanych()))
        return true;
    if (!staryFormat(ocenKatalog(core::katalogDanych())))
        return false;
    core::komunikaty().informacja(
        "Bazy danych są zapisane w starym formacie. Uruchom najpierw program Velkora, który "
        "przeniesie dane do nowego formatu, a potem ponownie ten program.");
    return true;
}

int odmowaStaregoFormatuBezOkna(int argc, char** argv, const QString& domyslny)
{
    QStringList argumenty;
    for (int i = 0; i < argc; ++i)
        argumenty << QString::fromLocal8Bit(argv[i]);
    // Without --data-dir, domyslny is used. When both are empty, nothing is checked and the exit
    // code is 0.
    QString katalog = core::argumentKataloguDanych(argumenty);
    if (katalog.isEmpty())
        katalog = domyslny;
    if (katalog.isEmpty())
        return 0;
    // A relative path is resolved against the current directory, so the message names the full
    // path.
    katalog = QDir::current().absoluteFilePath(katalog);
    // Without a Bazy directory there is nothing to judge, and the exit code is 0.
    if (!QFileInfo(QDir(katalog).filePath(QStringLiteral("Bazy"))).isDir() ||
        !staryFormat(ocenKatalog(katalog)))
        return 0;
    QTextStream(stderr) << QString::fromUtf8(
                               "Bazy danych w katalogu %1 są zapisane w starym formacie. Program "
                               "Velkora przeniesie je do nowego formatu przy uruchomieniu okna "
                               "albo poleceniem: Velkora --data-dir %1 --migrate")
                               .arg(QDir::toNativeSeparators(katalog))
                        << Qt::endl;
    return 1;
}

bool przejdzNaNowyFormat(const Postep& postep)
{
    const QString katalog = core::katalogDanych();
    if (!uporzadkujBazy(katalog))
        return false;
    const QList<TabelaKatalogu> ocena = ocenKatalog(katalog);
    if (!staryFormat(ocena))
        return true;
    core::Komunikaty& k = core::komunikaty();
    const QString odmowa = "Program nie może pracować na bazach danych w starym formacie. Nic "
                           "nie zostało zmienione.";
    // Any answer but Tak counts as refusal, and nothing has been changed yet.
    if (k.pytanie("Znaleziono bazy danych w starym formacie. Czy przenieść dane do nowego "
                  "formatu?") != core::Odpowiedz::Tak) {
        k.informacja(odmowa);
        return false;
    }
    OpcjeMigracji opcje;
    opcje.postep = postep;
    const QStringList zle = uszkodzone(ocena);
    if (!zle.isEmpty()) {
        // The default answer is Nie, so carrying on without damaged tables needs an explicit
        // choice.
        if (k.pytanie(QString("Uszkodzone tabele: %1. Nie można ich przenieść.\nCzy przenieść "
                              "pozostałe tabele? Uszkodzone pliki zostaną odłożone bez zmian "
                              "razem z innymi plikami starego formatu, a ich tabele zostaną "
                              "utworzone puste.")
                          .arg(zle.join(", ")),
                      core::RodzajPytania::TakNie, core::Odpowiedz::Nie) != core::Odpowiedz::Tak) {
            k.informacja(odmowa);
            return false;
        }
        // The damaged tables are then created empty, and their files are set aside unchanged.
        opcje.pominUszkodzone = true;
    }
    const WynikMigracji w = przenies(katalog, opcje);
    if (!w.ok) {
        k.blad(w.blad);
        return false;
    }
    k.informacja("Dane przeniesiono do nowego formatu.\n\n" + podsumowanie(w).join('\n'));
    return true;
}

bool przejdzNaNowyFormatZOknem()
{
    // The same checks przejdzNaNowyFormat makes, repeated here so no progress window object is
    // created when there is nothing to migrate.
    if (!uporzadkujBazy(core::katalogDanych()))
        return false;
    if (!staryFormat(ocenKatalog(core::katalogDanych())))
        return true;
    TfPostepMigracji okno;
    return przejdzNaNowyFormat(okno.postep());
}

} // namespace migracja
