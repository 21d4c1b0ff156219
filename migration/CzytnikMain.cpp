// Reads one old-format table for the migration, in a process of its own, so that an abort
// inside pxlib cannot take the program down. Arguments: table.db memo.mb output.
#include "OdczytTabeli.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 4) {
        std::fputs("Użycie: velkora_migracja_czytnik TABELA.db TABELA.mb WYNIK\n", stderr);
        return 2;
    }
    if (const std::optional<QString> blad = migracja::zapiszOdczyt(a[1], a[2], a[3])) {
        std::fputs(blad->toUtf8().constData(), stderr);
        std::fputs("\n", stderr);
        return 1;
    }
    return 0;
}
