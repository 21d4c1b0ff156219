#pragma once
// What the record editor TfDane needs from the main window that owns it (Velkora's TfMain,
// Lamivet's main window): the selection state and the refreshes after a change.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace ui {

enum class RodzajRekordu { Nadawca, Adresat };

class KontekstEdytora {
public:
    virtual ~KontekstEdytora() = default;

    virtual QSqlDatabase baza() const = 0;
    // The list kind: which table the editor works on.
    virtual RodzajRekordu rodzajListy() const = 0;
    virtual qint64 biezacyNadawca() const = 0;
    virtual qint64 biezacyAdresat() const = 0;
    // True while the editor corrects the current record rather than adding one.
    virtual bool trybEdycji() const = 0;
    virtual void ustawTrybEdycji(bool edycja) = 0;
    // Items of GrupyAdresatow in its order, and the one chosen there.
    virtual QStringList grupy() const = 0;
    virtual QString wybranaGrupa() const = 0;
    // The selected line of Lista_adresatow (empty when none), and whether the list is empty.
    virtual QString wybranaLinia() const = 0;
    virtual bool listaPusta() const = 0;
    // Option "automatyczne szukanie adresu wg kodu pocztowego".
    virtual bool szukanieWgKodu() const = 0;

    // Reloads the sender list and makes the sender current (0: only reloads).
    virtual void pokazNadawce(qint64 id) = 0;
    // Chooses the group in GrupyAdresatow, reloads its addressees and makes one current.
    virtual void pokazAdresata(const QString& grupa, qint64 id) = 0;
    // b_ListaNadawcowClick or b_ListaAdresatowClick, after the list kind.
    virtual void odswiezListe() = 0;
    // WczytajDaneDoEdycji of a record of the list kind: its card and the editor's fields.
    virtual void wczytajDaneDoEdycji(qint64 id) = 0;
    // Selects the first line of the list and makes its record current (Lista_adresatowChange).
    virtual void wybierzPierwszaLinie() = 0;
};

} // namespace ui
