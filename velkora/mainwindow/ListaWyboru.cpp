#include "ListaWyboru.h"

#include "LiniaListy.h"
#include "StanWyboru.h"
#include "baza/TabeleAdresowe.h"
#include "baza/Zapytania.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSqlQuery>

namespace velkora {
namespace {

// The engine builds the lines: reading seven columns of 50 000 rows and joining them here costs
// several times more. "%!" counts characters, not bytes, so Polish letters keep the widths.
QString liniaSql(TrybLinii tryb)
{
    const QString nazwa =
        QStringLiteral("CASE WHEN Firma <> '' THEN Firma || ' ' || Nazwisko || ' ' || Imie "
                       "ELSE Nazwisko || ' ' || Imie END");
    const QString miasto = QStringLiteral("Miasto || ' ' || Ulica || ' ' || Nr_posesji");
    const bool nazwaNajpierw = tryb == TrybLinii::Nazwa;
    return "SELECT printf('%!-49.49s  %!-89.89s%08d', " + (nazwaNajpierw ? nazwa : miasto) + ", " +
           (nazwaNajpierw ? miasto : nazwa) + ", ID), ID FROM ";
}

ZawartoscListy wczytajLinie(QSqlDatabase db, const baza::Zapytanie& z)
{
    ZawartoscListy wynik;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!baza::OtworzZapytanie(q, z))
        return wynik;
    while (q.next()) {
        wynik.linie << q.value(0).toString();
        wynik.ostatnieId = q.value(1).toLongLong();
    }
    q.finish();
    posortujLinie(wynik.linie);
    return wynik;
}

} // namespace

ZawartoscListy listaNadawcow(QSqlDatabase db)
{
    return wczytajLinie(db, {liniaSql(TrybLinii::Nazwa) + "nadawca ORDER BY ID", {}});
}

ZawartoscListy listaGrupy(QSqlDatabase db, qint64 grupa, TrybLinii tryb)
{
    // The rows of baza::adresaciGrupy, whose further order terms never matter after the unique
    // ID; the last row is the group's newest addressee.
    return wczytajLinie(db, {liniaSql(tryb) + "adresat WHERE Grupa = ? ORDER BY ID", {grupa}});
}

TrybLinii trybSortowania(const QString& sortowanie)
{
    return sortowanie == QLatin1String("nazwa") ? TrybLinii::Nazwa : TrybLinii::Miasto;
}

qint64 idGrupy(QSqlDatabase db, const QString& nazwa)
{
    for (const core::RekordGrupy& g : baza::wczytajGrupy(db, false)) {
        if (g.Nazwa_grupy == nazwa)
            return g.ID;
    }
    return 0;
}

QString naglowekNadawcow(int liczba)
{
    return QString::fromUtf8("LISTA NADAWCÓW (%1)").arg(liczba);
}

QString naglowekAdresatow(const QString& grupa, int liczba)
{
    return QString::fromUtf8("LISTA ADRESATÓW Z GRUPY : \"%1\" (%2)")
        .arg(grupa, QString::number(liczba));
}

QColor kolorPanelu(RodzajListy rodzaj)
{
    if (rodzaj == RodzajListy::Nadawcy)
        return QColor(0, 128, 128);
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

} // namespace velkora
