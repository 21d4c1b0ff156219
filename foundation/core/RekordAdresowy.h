#pragma once
// One row of nadawca.db or adresat.db (the two tables share their columns).
#include <QString>
#include <QStringList>

namespace core {

struct RekordAdresowy {
    qint64 ID = 0;
    qint64 Grupa = 0;
    QString Stanowisko, Imie, Nazwisko, Firma, NIP, Ulica, Nr_posesji, Nr_lokalu, Kod_pocztowy,
        Miasto, Wojewodztwo, Panstwo, Bank, Rachunek, Telefon, Inne;
    bool Visible = true;

    // The sixteen text columns in table order, and access to them by the same index.
    static const QStringList& kolumnyTekstowe();
    QString& tekst(int i);
    const QString& tekst(int i) const;
    bool operator==(const RekordAdresowy&) const = default;
};

struct RekordGrupy {
    qint64 ID = 0;
    QString Nazwa_grupy;
    bool Aktualny = true;
    bool operator==(const RekordGrupy&) const = default;
};

} // namespace core
