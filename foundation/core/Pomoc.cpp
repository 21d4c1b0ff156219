#include "Pomoc.h"

#include "KatalogDanych.h"
#include "Komunikaty.h"

#include <QFile>

namespace core {

QString plikPomocy()
{
    return sciezkaDanych("pomoc.chm");
}

QString adresPomocy(const QString& adresStrony, const QString& tytul)
{
    if (adresStrony.trimmed().isEmpty())
        return {};
    QString adres = adresStrony.trimmed();
    if (!adres.endsWith('/'))
        adres += '/';
    return (adres + "pliki_pomocy/" + tytul + "/pomoc.chm").toLower();
}

bool pomocZajeta(const QString& sciezka)
{
    QFile test(sciezka);
    // ReadWrite neither truncates nor creates (the file exists); Qt opens it with sharing.
    return !test.open(QIODevice::ReadWrite);
}

void OtworzPomoc(const QString& sciezka, bool oferujPobranie, DostepDoPomocy& dostep,
                 const QString& adresStrony)
{
    if (QFile::exists(sciezka)) {
        if (pomocZajeta(sciezka))
            komunikaty().informacja(kPomocAktywna);
        else
            dostep.otworz(sciezka);
        return;
    }
    const QString brak = "Brak pliku pomocy: " + sciezka;
    if (!oferujPobranie) {
        komunikaty().informacja(brak);
        return;
    }
    if (komunikaty().pytanie(brak + ". " +
                             "Czy chcesz pobrać plik ze strony internetowej producenta?") !=
        Odpowiedz::Tak)
        return;
    const QString adres = adresPomocy(adresStrony, tytulAplikacji());
    if (adres.isEmpty() || !dostep.pobierz(adres, sciezka) || !QFile::exists(sciezka)) {
        komunikaty().informacja(kBladPobierania);
        return;
    }
    OtworzPomoc(sciezka, false, dostep, adresStrony);
}

} // namespace core
