/*
 * Adapts TfMain to the record editor's and group editor's interfaces by forwarding each call to
 * the window's widgets, its shared stan() record and its own commands. Queries read the group
 * combo and the addressee list directly. The sender-side members do nothing because Lamivet lists
 * only addressees. Most refreshes go through pokazAdresata: it selects the group silently, stores
 * the addressee in the window state, reloads the group, then selects and loads that addressee's
 * line.
 */
#include "KontekstLamivet.h"

#include "core/LiniaListy.h"
#include "core/OpcjeProgramu.h"
#include "uMain.h"
#include "ui/ListyWyboru.h"

#include <QComboBox>
#include <QLabel>

namespace lamivet {

QSqlDatabase KontekstLamivet::baza() const
{
    return okno_.polaczenie().db();
}

qint64 KontekstLamivet::biezacyAdresat() const
{
    return okno_.stan().adresat;
}

bool KontekstLamivet::trybEdycji() const
{
    return okno_.stan().trybEdycji;
}

void KontekstLamivet::ustawTrybEdycji(bool edycja)
{
    okno_.stan().trybEdycji = edycja;
}

QStringList KontekstLamivet::grupy() const
{
    return ui::elementyListy(okno_.GrupyAdresatow);
}

QString KontekstLamivet::wybranaGrupa() const
{
    return okno_.GrupyAdresatow->currentText();
}

QString KontekstLamivet::wybranaLinia() const
{
    return okno_.Lista_adresatow->currentText();
}

bool KontekstLamivet::listaPusta() const
{
    return okno_.Lista_adresatow->count() == 0;
}

bool KontekstLamivet::szukanieWgKodu() const
{
    return core::wczytajOpcjeProgramu().autoKod;
}

void KontekstLamivet::pokazAdresata(const QString& grupa, qint64 id)
{
    // wybierzGrupe blocks the combo's signals, so the group change handler does not run here;
    // WczytajGrupe below does the reload explicitly.
    wybierzGrupe(grupa);
    okno_.stan().adresat = id;
    // An id of 0 means no addressee, so there is nothing for the reload to keep selected.
    okno_.stan().zachowajAdresata = id != 0;
    okno_.WczytajGrupe();
    // indeksLinii gives -1 when the reloaded group has no line for this addressee; the list and
    // the loaded data are then left as WczytajGrupe set them.
    const int i = core::indeksLinii(ui::elementyListy(okno_.Lista_adresatow), okno_.stan().adresat);
    if (i >= 0) {
        okno_.Lista_adresatow->setCurrentIndex(i);
        okno_.WczytajDaneAdresata(okno_.stan().adresat);
    }
}

void KontekstLamivet::odswiezListe()
{
    // The id is taken from the current line before the reload, so the same addressee is selected
    // again afterwards.
    const qint64 id = core::numerZLinii(okno_.Lista_adresatow->currentText());
    pokazAdresata(okno_.GrupyAdresatow->currentText(), id);
}

void KontekstLamivet::wczytajDaneDoEdycji(qint64 id)
{
    okno_.WczytajDaneDoEdycji(id);
}

void KontekstLamivet::wybierzPierwszaLinie()
{
    // An empty list has no index 0 to select.
    if (listaPusta())
        return;
    okno_.Lista_adresatow->setCurrentIndex(0);
    // The window's change handler is called directly, so the first line's data is loaded.
    okno_.Lista_adresatowChange();
}

void KontekstLamivet::wczytajGrupy()
{
    okno_.WczytajGrupy(okno_.GrupyAdresatow);
}

void KontekstLamivet::wybierzGrupe(const QString& nazwa)
{
    // The blocker restores the signals when it goes out of scope. findText returns -1 for a name
    // not in the list, which clears the selection.
    const QSignalBlocker b(okno_.GrupyAdresatow);
    okno_.GrupyAdresatow->setCurrentIndex(okno_.GrupyAdresatow->findText(nazwa, Qt::MatchExactly));
}

void KontekstLamivet::ustawNaglowek(const QString& tekst)
{
    okno_.Label23->setText(tekst);
}

void KontekstLamivet::ustawBiezacaGrupe(qint64 id)
{
    okno_.stan().grupa = id;
}

void KontekstLamivet::zmienGrupe()
{
    okno_.GrupyAdresatowChange();
}

void KontekstLamivet::wczytajGrupe()
{
    okno_.WczytajGrupe();
}

} // namespace lamivet
