/*
 * Holds the windowless logic of the tax-office slip dialog. okresUs proposes the period lists, and
 * wypelnijZSiatek fills the payer and office fields from the card grids. okresWplaty turns the
 * chosen period into the seven period boxes. The four settings are converted to and from the lines
 * of us.vek in the data directory.
 */
#include "UsDane.h"

#include "DaneWydruku.h"
#include "core/KatalogDanych.h"
#include "core/Kwoty.h"
#include "core/PlikTekstowy.h"

namespace velkora::druk {

const std::array<QString, 5>& typyIdentyfikatoraUs()
{
    // The order of these names matches the order of the letters in literaIdentyfikatoraUs: index
    // 3, the identity card, maps to '1'.
    static const std::array<QString, 5> t = {
        QStringLiteral("numer NIP"), QStringLiteral("numer Regon"), QStringLiteral("numer PESEL"),
        QStringLiteral("seria i nr Dowodu Osobistego"), QStringLiteral("seria i nr Paszportu")};
    return t;
}

QChar literaIdentyfikatoraUs(int typ)
{
    static const QString litery = QStringLiteral("NRP12");
    // An index outside 0..4 falls back to 'N'.
    return typ >= 0 && typ < litery.size() ? litery[typ] : QLatin1Char('N');
}

OkresUs okresUs(const QDate& dzis)
{
    OkresUs o;
    // The year list spans 13 years: for 2024 it runs from 2014 to 2026.
    for (int r = dzis.year() - 10; r <= dzis.year() + 2; ++r)
        o.lata << QString::number(r);
    // The proposal is the previous month, so 15 January 2024 gives year "2023" and month "12".
    const QDate poprzedni = dzis.addMonths(-1);
    o.rok = QString::number(poprzedni.year());
    o.miesiac = QStringLiteral("%1").arg(poprzedni.month(), 2, 10, QLatin1Char('0'));
    return o;
}

QString adresUs(const QStringList& siatka)
{
    const QString firma = siatka.value(int(Pole::Firma));
    const QString ulica = siatka.value(int(Pole::Ulica));
    // The firm takes precedence over the name line. The space after it is always added, even when
    // both are empty.
    QString tekst = (firma.isEmpty() ? siatka.value(int(Pole::Nazwa)) : firma) + QLatin1Char(' ');
    if (!ulica.isEmpty())
        tekst += ulica + QLatin1Char(' ');
    return tekst + siatka.value(int(Pole::KodMiasto));
}

void wypelnijZSiatek(DaneUs& d, const QStringList& nadawca, const QStringList& adresat,
                     const QString& kwota)
{
    d.identyfikator = nadawca.value(int(Pole::Nip));
    d.wplacajacy = adresUs(nadawca);
    d.rachunekWplacajacego = nadawca.value(int(Pole::Rachunek));
    d.urzad = adresUs(adresat);
    d.rachunekUrzedu = adresat.value(int(Pole::Rachunek));
    d.kwota = kwota;
    // Cutting to kKratkiAdresuUs (54) happens only in box mode; in whole-field mode the full texts
    // are kept.
    if (d.kratka) {
        d.wplacajacy.truncate(kKratkiAdresuUs);
        d.urzad.truncate(kKratkiAdresuUs);
    }
}

std::optional<QString> kwotaUs(const QString& tekst)
{
    return core::kwotaBlankietu(tekst);
}

OkresWplaty okresWplaty(const DaneUs& d)
{
    OkresWplaty o;
    auto& k = o.kratki;
    if (!d.rok.isEmpty()) {
        // Only the third and fourth characters of the year are used, so "2024" gives "2", "4" and
        // then "R"; a shorter year gives empty boxes.
        k[0] = d.rok.mid(2, 1);
        k[1] = d.rok.mid(3, 1);
        k[2] = QStringLiteral("R");
    }
    // Each finer period replaces the type chosen so far.
    const struct {
        const QString& wybor;
        size_t kratka;
        const char* typ;
    } kolejne[] = {{d.kwartal, 3, "K"}, {d.miesiac, 3, "M"}, {d.dekada, 5, "D"}};
    for (const auto& p : kolejne) {
        if (p.wybor.isEmpty())
            continue;
        k[p.kratka] = p.wybor.mid(0, 1);
        k[p.kratka + 1] = p.wybor.mid(1, 1);
        k[2] = QLatin1String(p.typ);
    }
    return o;
}

QString OkresWplaty::tekst() const
{
    QString t;
    for (const QString& k : kratki)
        t += k;
    return t;
}

QStringList linieUsVek(const UstawieniaUs& u)
{
    // The lines are, in order: transfer, box mode, symbol index and identification index.
    return {u.przelew ? QStringLiteral("1") : QStringLiteral("0"),
            u.kratka ? QStringLiteral("1") : QStringLiteral("0"), QString::number(u.symbol),
            QString::number(u.identyfikacja)};
}

void zastosujUsVek(UstawieniaUs& u, const QStringList& l)
{
    // Each line is applied only if the list reaches it. A non-numeric index line reads as 0.
    if (l.size() > 0)
        u.przelew = l[0] == QLatin1String("1");
    if (l.size() > 1)
        u.kratka = l[1] == QLatin1String("1");
    if (l.size() > 2)
        u.symbol = l[2].toInt();
    if (l.size() > 3)
        u.identyfikacja = l[3].toInt();
}

bool zapiszUsVek(const UstawieniaUs& u)
{
    // The file path is taken relative to the current data directory.
    return core::zapiszLinie(core::sciezkaDanych(kPlikUs), linieUsVek(u));
}

bool wczytajUsVek(UstawieniaUs& u)
{
    const auto l = core::wczytajLinie(core::sciezkaDanych(kPlikUs));
    if (l)
        zastosujUsVek(u, *l);
    // When the file cannot be read, `u` is left as it was.
    return l.has_value();
}

int indeksWLiscie(int indeks, int liczbaPozycji)
{
    // This turns an index from the file that is out of range for the list into -1.
    return indeks >= 0 && indeks < liczbaPozycji ? indeks : -1;
}

} // namespace velkora::druk
