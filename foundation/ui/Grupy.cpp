/*
 * Implements the group editor's actions on the shared connection that KontekstGrup supplies:
 * adding, renaming, withdrawing and choosing a group of addressees. Each action first checks the
 * name, asks its questions through core::komunikaty(), and then writes to the grupy table. After
 * that it refreshes the main window through the context, in a fixed order: reload the group list,
 * select the group, set the header, then load the group. The returned WynikGrupy tells the caller
 * whether to close the editor, reopen or keep it, or stop.
 */
#include "Grupy.h"

#include "EdycjaListy.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "baza/Zapytania.h"
#include "core/Komunikaty.h"

#include <QSqlQuery>

namespace ui {
namespace {

// The messages carry Polish characters, so the literals are decoded as UTF-8 rather than Latin-1.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Returns true, after telling the person, for names under three UTF-16 units; for example "ab" has
// size 2 and is refused, while "abc" passes silently.
bool zaKrotka(const QString& nazwa)
{
    if (nazwa.size() >= 3)
        return false;
    core::komunikaty().informacja(u("Nazwa grupy musi mieć długość min. 3 znaków."));
    return true;
}

enum class Sprawdzenie { Wolna, Zajeta, Przywrocona };

// Every group of that name in table order: a current one refuses the name, a withdrawn one
// may be restored (No refuses it too).
Sprawdzenie sprawdzNazwe(QSqlDatabase db, const QString& nazwa)
{
    // More than one withdrawn row can carry the name: each is offered and restored in turn, and
    // one refusal ends the check as Zajeta even if earlier rows were already restored.
    bool przywrocona = false;
    // The false argument reads withdrawn groups as well as current ones, so a withdrawn name is
    // found here rather than added a second time.
    for (const core::RekordGrupy& g : baza::wczytajGrupy(db, false)) {
        if (g.Nazwa_grupy != nazwa)
            continue;
        if (g.Aktualny) {
            core::komunikaty().informacja(
                u("Ta nazwa jest już wykorzystywana. Proszę podać inną."));
            return Sprawdzenie::Zajeta;
        }
        if (core::komunikaty().pytanie(u("Ta grupa była już zarejestrowana. Czy przywrócić ją do "
                                         "listy aktualnie używanych?")) != core::Odpowiedz::Tak)
            return Sprawdzenie::Zajeta;
        baza::ustawAktualny(db, g.ID, true);
        przywrocona = true;
    }
    return przywrocona ? Sprawdzenie::Przywrocona : Sprawdzenie::Wolna;
}

} // namespace

QStringList nazwyGrup(QSqlDatabase db)
{
    QStringList nazwy;
    for (const core::RekordGrupy& g : baza::wczytajGrupy(db, true))
        nazwy << g.Nazwa_grupy;
    sortujAlfabetycznie(nazwy);
    return nazwy;
}

QString naglowekGrupy(const QString& nazwa)
{
    // An empty name gives an empty header, clearing the label; "Test" gives LISTA ADRESATÓW Z
    // GRUPY : "Test".
    return nazwa.isEmpty() ? QString() : u("LISTA ADRESATÓW Z GRUPY : \"") + nazwa + "\"";
}

namespace {

// The group list read again with that group chosen and named in the header.
void pokazGrupe(KontekstGrup& k, const QString& nazwa)
{
    // The list is reloaded before selecting, so a group that was just added, restored or renamed
    // is already among the items when wybierzGrupe looks for its text.
    k.wczytajGrupy();
    k.wybierzGrupe(nazwa);
    k.ustawNaglowek(naglowekGrupy(nazwa));
}

} // namespace

WynikGrupy DodajGrupe(KontekstGrup& k, const QString& nazwa)
{
    if (zaKrotka(nazwa))
        return WynikGrupy::Ponow;
    if (core::komunikaty().pytanie(
            u("Czy na pewno dodać nową grupę adresatów (do czasu dopisania do tej grupy nowych "
              "adresatów - będzie ona pusta)?")) != core::Odpowiedz::Tak)
        return WynikGrupy::Przerwane;
    // A restored group already has its row, so only a free name inserts one; a failed insert ends
    // without refreshing the window.
    switch (sprawdzNazwe(k.baza(), nazwa)) {
    case Sprawdzenie::Zajeta:
        return WynikGrupy::Ponow;
    case Sprawdzenie::Wolna:
        if (!baza::dodajGrupe(k.baza(), nazwa))
            return WynikGrupy::Przerwane;
        break;
    case Sprawdzenie::Przywrocona:
        break;
    }
    pokazGrupe(k, nazwa);
    // Unlike renaming, adding also loads the new (possibly empty) group as the selected one.
    k.zmienGrupe();
    return WynikGrupy::Gotowe;
}

WynikGrupy PoprawGrupe(KontekstGrup& k, const QString& stara, const QString& nowa)
{
    if (zaKrotka(nowa))
        return WynikGrupy::Ponow;
    const Sprawdzenie s = sprawdzNazwe(k.baza(), nowa);
    if (s == Sprawdzenie::Zajeta)
        return WynikGrupy::Ponow;
    if (s == Sprawdzenie::Wolna) {
        QSqlQuery q(k.baza());
        // The select and every update run inside one transaction, so the rows of the old name are
        // renamed together and any failure commits nothing.
        baza::Transakcja t(k.baza());
        if (!t.rozpoczeta() || !baza::OtworzZapytanie(q, baza::grupaWgNazwy(stara)))
            return WynikGrupy::Ponow;
        QList<qint64> numery;
        // The IDs are collected first because running the UPDATE on the same query object discards
        // the SELECT's remaining rows.
        while (q.next())
            numery << q.value(0).toLongLong();
        for (qint64 id : numery)
            if (!baza::OtworzZapytanie(
                    q, "UPDATE grupy SET Nazwa_grupy = ?, Aktualny = 1 WHERE ID = ?", {nowa, id}))
                return WynikGrupy::Ponow;
        // The query is finished before the commit, so no active statement remains open on the
        // connection when it commits.
        q.finish();
        if (!t.zatwierdz())
            return WynikGrupy::Ponow;
        // With several rows of the old name, the last one read becomes the current group.
        if (!numery.isEmpty())
            k.ustawBiezacaGrupe(numery.last());
    }
    pokazGrupe(k, nowa);
    return WynikGrupy::Gotowe;
}

WynikGrupy UsunGrupe(KontekstGrup& k, const QString& nazwa)
{
    if (nazwa.isEmpty()) {
        core::komunikaty().informacja(u("Nie wybrano grupy do usunięcia."));
        return WynikGrupy::Przerwane;
    }
    if (core::komunikaty().pytanie(u("Czy napewno usunąć grupę : \"") + nazwa +
                                   u("\" wraz z ewentualną zawartością ?")) != core::Odpowiedz::Tak)
        return WynikGrupy::Przerwane;
    // A zero id from the lookup means no row was found, and nothing is withdrawn; the window is
    // still refreshed.
    if (const qint64 id = baza::idGrupy(k.baza(), nazwa))
        baza::ustawAktualny(k.baza(), id, false);
    const QStringList zostale = nazwyGrup(k.baza());
    // After the withdrawal the window shows the alphabetically last remaining group, or none with
    // an empty header when no group is left.
    const QString ostatnia = zostale.isEmpty() ? QString() : zostale.last();
    pokazGrupe(k, ostatnia);
    k.wczytajGrupe();
    return WynikGrupy::Gotowe;
}

void WybierzGrupe(KontekstGrup& k, const QString& nazwa)
{
    k.wybierzGrupe(nazwa);
    k.ustawNaglowek(naglowekGrupy(nazwa));
    k.wczytajGrupe();
}

} // namespace ui
