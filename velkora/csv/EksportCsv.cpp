#include "EksportCsv.h"

#include "baza/AdresaciCsv.h"
#include "baza/BledySilnika.h"
#include "core/Csv.h"
#include "core/LiniaKsiazki.h"
#include "core/RekordAdresowy.h"

namespace velkora::csv {

const QStringList& naglowekAdresatow()
{
    return core::RekordAdresowy::kolumnyTekstowe();
}

const QStringList& naglowekKsiazki()
{
    static const QStringList n = {
        QStringLiteral("Adresat"),     QString::fromUtf8("Miasto, poczta"),
        QString::fromUtf8("Wartość"),  QStringLiteral("Pobranie"),
        QStringLiteral("Uwagi"),       QStringLiteral("Nr nadawczy"),
        QString::fromUtf8("Opłata"),   QStringLiteral("Masa"),
        QStringLiteral("ID adresata")};
    return n;
}

QString eksportujGrupe(QSqlDatabase db, qint64 grupa, const QString& sciezka)
{
    baza::BledyBazy bledy;
    bool przerwany = false;
    const QString blad = core::csv::zapiszPlik(
        sciezka,
        [&](core::csv::Pisarz& p) {
            p.wiersz(naglowekAdresatow());
            return baza::przegladajAdresatowGrupy(db, grupa, [&](const core::RekordAdresowy& r) {
                QStringList pola;
                for (int i = 0; i < naglowekAdresatow().size(); ++i)
                    pola << core::csv::komorkaTekstowa(r.tekst(i));
                p.wiersz(pola);
                return true;
            });
        },
        &przerwany);
    return przerwany ? bledy.ostatni() : blad;
}

QString eksportujKsiazke(const QString& plikKsiazki, const QString& sciezka)
{
    core::kn::Odczyt odczyt;
    bool przerwany = false;
    const QString blad = core::csv::zapiszPlik(
        sciezka,
        [&](core::csv::Pisarz& p) {
            p.wiersz(naglowekKsiazki());
            odczyt = core::kn::czytajPlik(plikKsiazki, [&](const core::kn::LiniaKsiazki& l, int) {
                using namespace core::kn;
                QStringList pola;
                for (int i = 0; i < kPol; ++i) {
                    const bool liczba = i == Wartosc || i == Pobranie || i == Oplata || i == Masa;
                    pola << (liczba ? core::csv::komorkaLiczby(l.pola[i])
                                    : core::csv::komorkaTekstowa(l.pola[i]));
                }
                pola << QString::number(l.id);
                p.wiersz(pola);
                return true;
            });
            return odczyt.kompletny();
        },
        &przerwany);
    return przerwany ? core::kn::komunikat(plikKsiazki, odczyt) : blad;
}

} // namespace velkora::csv
