#pragma once
// Inputs of the layout used across the tests: two cards whose every text is told apart, an
// amount, a value and a title.
#include "printing/DaneWydruku.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace dane_testowe {

inline QStringList kartaNadawcy()
{
    return {"Jan Kowalski",
            "Biuro Bilans",
            "ul. Długa 5 / 2",
            "00-950 Warszawa",
            "mazowieckie",
            "PKO BP",
            "11 1020 1026 0000 0000 0000 0001",
            "22 111 11 11",
            "Polska",
            "111-111-11-11",
            "REGON 1"};
}

inline QStringList kartaAdresata()
{
    return {"Anna Żak",
            "Zakład Łączność",
            "ul. Łąkowa 7",
            "90-113 Łódź",
            "łódzkie",
            "Bank Pekao",
            "22 1240 1037 0000 0000 0000 0002",
            "42 222 22 22",
            "Niemcy",
            "222-222-22-22",
            "inne"};
}

inline velkora::druk::DaneWydruku dane(int druk, const QString& lewy = "0",
                                       const QString& gorny = "0")
{
    velkora::druk::DaneWydruku d;
    d.druk = druk;
    d.geometria = {lewy, gorny, "1480", "1050"};
    d.kartaNadawcy = kartaNadawcy();
    d.kartaAdresata = kartaAdresata();
    d.kwota = "12,50";
    d.wartosc = "345,00";
    d.tytul = "Faktura 7/2024";
    d.program.umowa = "Umowa nr 123/UP/2024";
    return d;
}

// Symbol pictures (any picture will do) under Symbole/ of a data directory.
inline void zapiszSymbole(const QString& katalog, const QStringList& pominiete = {})
{
    QDir(katalog).mkpath("Symbole");
    for (const char* nazwa :
         {"express.jpg", "pobranie.jpg", "paravion.jpg", "pm.jpg", "priorytet.jpg"}) {
        if (pominiete.contains(nazwa))
            continue;
        QImage obraz(30, 10, QImage::Format_RGB32);
        obraz.fill(Qt::red);
        obraz.save(QDir(katalog).filePath(QString("Symbole/") + nazwa), "JPG");
    }
}

} // namespace dane_testowe
