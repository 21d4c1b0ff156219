/*
 * Writes CSV files through core::csv::zapiszPlik, which hands a Pisarz to a callback that emits
 * the header row and then one row per record. Groups are read from the database with
 * baza::przegladajAdresatowGrupy, and dispatch books row by row through a NastepnyWiersz function.
 * Each export returns an empty string on success, or the reason.
 */
#include "EksportCsv.h"

#include "baza/AdresaciCsv.h"
#include "baza/BledySilnika.h"
#include "core/Csv.h"
#include "core/RekordAdresowy.h"
#include "dispatch/PlikKsiazki.h"

namespace velkora::csv {

const QStringList& naglowekAdresatow()
{
    return core::RekordAdresowy::kolumnyTekstowe();
}

const QStringList& naglowekKsiazki()
{
    static const QStringList n = {QStringLiteral("Adresat"),    QString::fromUtf8("Miasto, poczta"),
                                  QString::fromUtf8("Wartość"), QStringLiteral("Pobranie"),
                                  QStringLiteral("Uwagi"),      QStringLiteral("Nr nadawczy"),
                                  QString::fromUtf8("Opłata"),  QStringLiteral("Masa"),
                                  QStringLiteral("ID adresata")};
    return n;
}

QString eksportujGrupe(QSqlDatabase db, qint64 grupa, const QString& sciezka)
{
    baza::BledyBazy bledy;
    // zapiszPlik sets this; when it is set, the database's last error is returned in place of the
    // file error.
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

QString eksportujKsiazke(const ksiazka::NastepnyWiersz& nastepny, const QString& sciezka,
                         const std::function<bool()>& kompletna)
{
    return core::csv::zapiszPlik(sciezka, [&](core::csv::Pisarz& p) {
        p.wiersz(naglowekKsiazki());
        ksiazka::Wiersz w;
        while (nastepny(w)) {
            using namespace ksiazka;
            QStringList pola;
            // Every column before kId is written, and the four money and weight columns go through
            // komorkaLiczby. kId is written separately below.
            for (int k = kAdresat; k < kId; ++k) {
                const bool liczba = k == kWartosc || k == kPobranie || k == kOplata || k == kMasa;
                pola << (liczba ? core::csv::komorkaLiczby(w[k])
                                : core::csv::komorkaTekstowa(w[k]));
            }
            // The addressee number is written as a plain integer: " 42 " becomes "42", and text
            // that is not a number becomes "0".
            pola << QString::number(w[kId].trimmed().toLongLong());
            p.wiersz(pola);
        }
        // With no `kompletna` given this is true. Otherwise it asks, after the last row, whether
        // the rows stopped short.
        return !kompletna || kompletna();
    });
}

QString eksportujKsiazke(const QString& plikKsiazki, const QString& sciezka)
{
    ksiazka::CzytnikKsiazki czytnik(plikKsiazki);
    // The row source counts as complete only if no line was bad and the file raised no error.
    const auto kompletna = [&] { return czytnik.zlaLinia() == 0 && czytnik.bladPliku().isEmpty(); };
    const QString blad = eksportujKsiazke([&](ksiazka::Wiersz& w) { return czytnik.nastepny(w); },
                                          sciezka, kompletna);
    // This is checked again after the export, so that a damaged book's message naming its line is
    // returned in place of zapiszPlik's result.
    if (!kompletna()) {
        ksiazka::OdczytKsiazki o;
        o.zlaLinia = czytnik.zlaLinia();
        o.bladPliku = czytnik.bladPliku();
        return ksiazka::komunikatOdczytu(plikKsiazki, o);
    }
    return blad;
}

} // namespace velkora::csv
