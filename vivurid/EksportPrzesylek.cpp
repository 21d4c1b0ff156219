#include "EksportPrzesylek.h"

#include "ModelPrzesylek.h"
#include "core/Csv.h"

namespace vivurid {

const QStringList& naglowekPrzesylek()
{
    static const QStringList n = {
        QStringLiteral("Indeks"),        QStringLiteral("Data"),
        QStringLiteral("Godzina"),       QString::fromUtf8("Firma/Nazwisko, imię"),
        QString::fromUtf8("Miejscowość"),   QString::fromUtf8("Typ przesyłki"),
        QStringLiteral("Kwota"),         QStringLiteral("Uwagi")};
    return n;
}

QString eksportujPrzesylki(QSqlDatabase db, const Filtry& f, const QString& sciezka,
                           const std::function<bool(qint64 wierszy)>& postep)
{
    std::optional<QString> bladOdczytu;
    bool przerwany = false;
    qint64 wierszy = 0;
    const QString blad = core::csv::zapiszPlik(
        sciezka,
        [&](core::csv::Pisarz& p) {
            p.wiersz(naglowekPrzesylek());
            bladOdczytu = przegladajPrzesylki(db, f, [&](const Przesylka& s) {
                p.wiersz({QString::number(s.ID_1), s.Data.toString(QStringLiteral("dd.MM.yyyy")),
                          s.Data.toString(QStringLiteral("HH:mm:ss")),
                          core::csv::komorkaTekstowa(s.Nazwa),
                          core::csv::komorkaTekstowa(s.Miasto),
                          core::csv::komorkaTekstowa(s.Zdarzenie),
                          core::csv::komorkaKwoty(s.Kwota), core::csv::komorkaTekstowa(s.Uwagi)});
                if (postep && (++wierszy % 1000) == 0 && !postep(wierszy)) {
                    przerwany = true;
                    return false;
                }
                return true;
            });
            return !bladOdczytu && !przerwany;
        });
    if (przerwany)
        return kPrzerwanyEksport;
    if (bladOdczytu)
        return *bladOdczytu;
    return blad;
}

} // namespace vivurid
