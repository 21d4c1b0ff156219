/*
 * Streams the filtered register straight to a CSV file. It writes the header, then one row per
 * entry read from the engine as UTF-8 fields, splitting the stored timestamp into separate date
 * and time columns. A progress callback every thousand rows can cancel. Returning false from the
 * writer lambda abandons the file. The returned text ranks cancellation first, then a read error,
 * then the file writer's own error.
 */
#include "EksportPrzesylek.h"

#include "baza/BledySilnika.h"
#include "baza/WierszeUtf8.h"
#include "core/Csv.h"

namespace vivurid {

const QStringList& naglowekPrzesylek()
{
    static const QStringList n = {
        QStringLiteral("Indeks"),         QStringLiteral("Data"),
        QStringLiteral("Godzina"),        QString::fromUtf8("Firma/Nazwisko, imię"),
        QString::fromUtf8("Miejscowość"), QString::fromUtf8("Typ przesyłki"),
        QStringLiteral("Kwota"),          QStringLiteral("Uwagi")};
    return n;
}

QString eksportujPrzesylki(QSqlDatabase db, const Filtry& f, const QString& sciezka,
                           const std::function<bool(qint64 wierszy)>& postep)
{
    baza::BledyBazy bledy;
    std::optional<QString> bladOdczytu;
    bool przerwany = false;
    qint64 wierszy = 0;
    const QString blad = core::csv::zapiszPlik(sciezka, [&](core::csv::Pisarz& p) {
        p.wiersz(naglowekPrzesylek());
        // Rows straight from the engine in UTF-8: a million of them in seconds.
        const bool odczytany =
            baza::czytajWierszeUtf8(db, wszystkiePrzesylki(db, f), [&](baza::WierszUtf8 w) {
                // Once cancelled, remaining rows from the reader are skipped without writing.
                if (przerwany)
                    return;
                // ID_1, Data, Nazwa, Miasto, Zdarzenie, Kwota, Uwagi
                p.poleUtf8(w[0], false);
                const std::string_view data = w[1];
                // A timestamp shaped YYYY-MM-DD… is rewritten as DD.MM.YYYY. The time column takes
                // characters 11–18 when present, otherwise 00:00:00.
                if (data.size() >= 10 && data[4] == '-' && data[7] == '-') {
                    char dzien[10] = {data[8], data[9], '.',     data[5], data[6],
                                      '.',     data[0], data[1], data[2], data[3]};
                    p.poleUtf8({dzien, 10}, false);
                    p.poleUtf8(data.size() >= 19 ? data.substr(11, 8) : "00:00:00", false);
                } else {
                    // Any other shape goes into the date column unchanged, with an empty time
                    // column.
                    p.poleUtf8(data);
                    p.poleUtf8({});
                }
                p.poleUtf8(w[2]);
                p.poleUtf8(w[3]);
                p.poleUtf8(w[4]);
                // The amount cell is passed through komorkaKwotyUtf8 before being written.
                p.poleUtf8(core::csv::komorkaKwotyUtf8(w[5]), false);
                p.poleUtf8(w[6]);
                p.koniecWiersza();
                // The counter advances only when a callback is set, and the callback is consulted
                // at rows 1000, 2000 and so on.
                if (postep && (++wierszy % 1000) == 0 && !postep(wierszy))
                    przerwany = true;
            });
        if (!odczytany)
            bladOdczytu = bledy.ostatni();
        return odczytany && !przerwany;
    });
    if (przerwany)
        return kPrzerwanyEksport;
    if (bladOdczytu)
        return *bladOdczytu;
    return blad;
}

} // namespace vivurid
