/*
 * Builds what the form options dialog shows: the margin and size combo texts, the check boxes each
 * form number gets, which form option each box stands for, and the rectangle of the small page
 * picture. Saving and the visibility toggle pass straight to the profile database functions.
 */
#include "OpcjeBlankietu.h"

#include "printing/KodPlatnosci.h"

#include "baza/ProfileDrukow.h"

#include <cmath>

namespace velkora::druk {
namespace {

QStringList liczby(int od, int ile)
{
    // Gives ile consecutive numbers starting at od; -500 with 2001 items runs to 1500.
    QStringList pozycje;
    pozycje.reserve(ile);
    for (int i = 0; i < ile; ++i)
        pozycje << QString::number(od + i);
    return pozycje;
}

QList<PoleOpcji> pola(const QStringList& podpisy)
{
    QList<PoleOpcji> wynik;
    // Box number and option number are both the 1-based position, so the third caption is box 3
    // and option 3.
    for (int i = 0; i < podpisy.size(); ++i)
        wynik << PoleOpcji{i + 1, i + 1, podpisy[i]};
    return wynik;
}

// Rounds halves to even, as the picture's placement is defined.
int zaokraglij(double x)
{
    // nearbyint follows the current rounding mode, by default round to nearest with ties to even:
    // 2.5 gives 2, 3.5 gives 4.
    return int(std::nearbyint(x));
}

} // namespace

QStringList pozycjeMarginesu()
{
    return liczby(-500, kPozycjeMarginesu);
}

QStringList pozycjeRozmiaru()
{
    return liczby(0, kPozycjeRozmiaru);
}

UkladOpcji ukladOpcji(int druk)
{
    const QString x = QStringLiteral("drukuj \"X\""), pln = QStringLiteral("drukuj \"PLN\"");
    UkladOpcji u;
    switch (druk) {
    case 1:
    case 2:
        u.pola = pola({x, pln, QStringLiteral("druk egz. nr 1"), QStringLiteral("druk egz. nr 2"),
                       QStringLiteral("druk egz. nr 3"), QStringLiteral("druk egz. nr 4")});
        break;
    case 4:
        u.pola = pola({QString::fromUtf8("pobranie<->wartość")});
        break;
    case 5:
    case 6:
        u.pola = pola({x, pln});
        break;
    case 15:
    case 16:
    case 17:
    case 18:
        u.pola = pola({QStringLiteral("znak \"Polecony\""), QStringLiteral("znak \"Express\""),
                       QStringLiteral("znak \"Pobranie\""), QStringLiteral("znak \"ParAvion\""),
                       QStringLiteral("znak \"Pm\""), QStringLiteral("Umowa z UP"),
                       QStringLiteral("znak \"Priorytet\"")});
        break;
    case 28:
        // Here box 1 loads and saves option 2, and box 2 option 3.
        u.pola = {{1, 2, pln}, {2, 3, QStringLiteral("drukuj \"07\"")}};
        break;
    case 22:
    case 25:
        u.pola = {{kOpcjaKoduQr, kOpcjaKoduQr, kPodpisOpcjiKoduQr}};
        u.zaznaczJedenIDwa = true;
        break;
    case 23:
    case 26:
        u.zaznaczJedenIDwa = true;
        break;
    case 3:
    case 24:
    case 27:
        u.zus = true;
        break;
    // Other numbers get no boxes, no ZUS button and no hidden ticks.
    default:
        break;
    }
    return u;
}

QRect ramkaObrazka(int lewy, int gorny, int szerokosc, int wysokosc, QSize panel)
{
    // Margins move the picture by a quarter of their value, and sizes scale by panel over the A4
    // tenths: width 2100 on a 210-pixel panel gives 210, and left 10 gives 2.5, rounded to 2.
    return QRect(zaokraglij(lewy / 4.0), zaokraglij(gorny / 4.0),
                 zaokraglij(szerokosc * double(panel.width()) / 2100.0),
                 zaokraglij(wysokosc * double(panel.height()) / 2970.0));
}

bool zapiszOpcjeBlankietu(QSqlDatabase db, const WierszDruku& w, const std::array<int, 4>& indeksy,
                          const QList<std::pair<int, bool>>& opcje)
{
    return baza::zapiszUmieszczenie(db, w.ID_Druk, w.ID_Profil, indeksy, opcje);
}

bool przelaczWidocznosc(QSqlDatabase db, qint64 idParametru)
{
    return baza::przelaczWidocznosc(db, idParametru);
}

} // namespace velkora::druk
