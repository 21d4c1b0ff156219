#pragma once
// Adding, renaming and withdrawing groups of addressees, with every question and message, on
// the main window's connection and with its refreshes (KontekstGrup). No window needed.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace ui {

// What the group editor needs from the main window that owns the group list.
class KontekstGrup {
public:
    virtual ~KontekstGrup() = default;
    virtual QSqlDatabase baza() const = 0;
    // WczytajGrupy on GrupyAdresatow.
    virtual void wczytajGrupy() = 0;
    // Selects the first item of GrupyAdresatow with that text, without loading the group.
    virtual void wybierzGrupe(const QString& nazwa) = 0;
    // The header above the list (Label23).
    virtual void ustawNaglowek(const QString& tekst) = 0;
    virtual void ustawBiezacaGrupe(qint64 id) = 0;
    // GrupyAdresatowChange: the selected group loaded, its latest addressee current.
    virtual void zmienGrupe() = 0;
    // The addressee card reset and WczytajGrupe of the selected group.
    virtual void wczytajGrupe() = 0;
};

// The names of the current groups as the sorted drop-downs list them.
QStringList nazwyGrup(QSqlDatabase db);

// "LISTA ADRESATÓW Z GRUPY : "name"", or empty for no group.
QString naglowekGrupy(const QString& nazwa);

enum class WynikGrupy {
    Gotowe,   // done; the group editor closes
    Ponow,    // the group editor opens again (adding) or stays (renaming)
    Przerwane // the person said No; nothing more happens
};

// The main window's adding after the group editor returned OK.
WynikGrupy DodajGrupe(KontekstGrup& k, const QString& nazwa);
// "&Popraw": the group `stara` gets the name `nowa`.
WynikGrupy PoprawGrupe(KontekstGrup& k, const QString& stara, const QString& nowa);
// "&Usuń": withdraws the group; the main window then shows the last remaining group.
WynikGrupy UsunGrupe(KontekstGrup& k, const QString& nazwa);
// Choosing in the editor's drop-down: the main window switches to the group at once.
void WybierzGrupe(KontekstGrup& k, const QString& nazwa);

} // namespace ui
