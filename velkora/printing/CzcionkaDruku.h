#pragma once
// The printer font of the options. admin.vek keeps it as an index into the sorted list of
// installed fonts; the name is kept beside it in the settings, so that a font list that changed
// since saving does not silently give another font.
#include "core/CzcionkaDomyslna.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace velkora {

using core::domyslnaCzcionka;

// What the settings remember of the last save: the index written and the name it stood for.
struct ZapisanaCzcionka {
    int indeks = -1;
    QString nazwa;
};
ZapisanaCzcionka wczytajZapisanaCzcionke();
void zapamietajCzcionke(int indeks, const QString& nazwa);

// The entry to select for the file's [FONT] value: none gives the default font; an index the
// settings saved with a name that has since moved in the list follows the name; otherwise the
// index itself, and an index outside the list selects nothing (-1).
int wybierzCzcionke(const QStringList& rodziny, std::optional<int> indeks,
                    const ZapisanaCzcionka& zapisana);

// The family to print with: the selected one, or "Arial" when nothing is selected (fontconfig
// gives its metric twin on systems without it).
QString czcionkaDruku(const QString& wybrana);

} // namespace velkora
