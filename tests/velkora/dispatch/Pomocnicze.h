#pragma once
// Books for the tests: addressees by name and firm, rows with given cells.
#include "dispatch/Ksiazka.h"
#include "dispatch/PoleceniaKsiazki.h"

#include <deque>
#include <gtest/gtest.h>
#include <optional>

inline velkora::ksiazka::AdresatKsiazki adresat(const QString& nazwisko, const QString& firma,
                                                qint64 id = 1)
{
    return {{nazwisko, firma, QStringLiteral("ul. Polna 1"), QStringLiteral("00-001 Warszawa")},
            id};
}

// A book of n rows named "A1".."An", ID 100 + i.
inline velkora::ksiazka::Ksiazka ksiazkaZ(int n)
{
    velkora::ksiazka::Ksiazka k;
    for (int i = 1; i <= n; ++i)
        k.dodaj(velkora::ksiazka::wierszAdresata(adresat(QStringLiteral("A%1").arg(i), {}, 100 + i),
                                                 QStringLiteral("0,00"), QStringLiteral("0,00")));
    return k;
}

// Plays the person at TfTemp: each call takes the next answer (nothing = "Anuluj <Esc>").
struct OdpowiedziTemp {
    std::deque<std::optional<QString>> odpowiedzi;
    QStringList tytuly;
    velkora::ksiazka::PytanieOTekst pytanie()
    {
        return [this](const QString& t) -> std::optional<QString> {
            tytuly << t;
            if (odpowiedzi.empty()) {
                ADD_FAILURE() << "unexpected input window " << qPrintable(t);
                return std::nullopt;
            }
            auto o = odpowiedzi.front();
            odpowiedzi.pop_front();
            return o;
        };
    }
};
