/*
 * Converts between address records and plain text for the record editor: a clipboard block made of
 * a header line and sixteen field lines, fields taken from fixed lines of a pasted e-mail, and
 * text split at its first space. The field tables are arrays of pointers to QString members of
 * core::RekordAdresowy, so blokSchowka and rekordZBloku write and read the same order, and
 * polaPuste checks its own twelve.
 */
#include "DaneEdytora.h"

#include "core/Tekst.h"

#include <QRegularExpression>
#include <array>

namespace ui {
namespace {

using Pole = QString core::RekordAdresowy::*;
// Field order of the clipboard block: Edit1–Edit4, street, Edit7, Edit8, Edit9, town,
// province, country, Edit5, Edit10–Edit13.
constexpr std::array<Pole, 16> kPolaBloku = {
    &core::RekordAdresowy::Stanowisko, &core::RekordAdresowy::Imie,
    &core::RekordAdresowy::Nazwisko,   &core::RekordAdresowy::Firma,
    &core::RekordAdresowy::Ulica,      &core::RekordAdresowy::Nr_posesji,
    &core::RekordAdresowy::Nr_lokalu,  &core::RekordAdresowy::Kod_pocztowy,
    &core::RekordAdresowy::Miasto,     &core::RekordAdresowy::Wojewodztwo,
    &core::RekordAdresowy::Panstwo,    &core::RekordAdresowy::NIP,
    &core::RekordAdresowy::Bank,       &core::RekordAdresowy::Rachunek,
    &core::RekordAdresowy::Telefon,    &core::RekordAdresowy::Inne};

// These are the twelve fields with no drop-down box; street, town, province and country are left
// out.
constexpr std::array<Pole, 12> kPolaEdycyjne = {
    &core::RekordAdresowy::Stanowisko, &core::RekordAdresowy::Imie,
    &core::RekordAdresowy::Nazwisko,   &core::RekordAdresowy::Firma,
    &core::RekordAdresowy::NIP,        &core::RekordAdresowy::Nr_posesji,
    &core::RekordAdresowy::Nr_lokalu,  &core::RekordAdresowy::Kod_pocztowy,
    &core::RekordAdresowy::Bank,       &core::RekordAdresowy::Rachunek,
    &core::RekordAdresowy::Telefon,    &core::RekordAdresowy::Inne};

} // namespace

std::optional<std::pair<QString, QString>> podzielNaSpacji(const QString& tekst)
{
    const qsizetype i = tekst.indexOf(QLatin1Char(' '));
    if (i < 0)
        return std::nullopt;
    // Only the first space splits: "Jan Maria Kowalski" gives ("Jan", "Maria Kowalski"), and a
    // leading space gives an empty first part.
    return std::pair{tekst.left(i), tekst.mid(i + 1)};
}

QStringList linieTekstu(const QString& tekst)
{
    if (tekst.isEmpty())
        return {};
    // CR LF comes first among the alternatives so that it counts as one break and not two with an
    // empty line between them.
    static const QRegularExpression koniecLinii(QStringLiteral("\r\n|\r|\n"));
    QStringList linie = tekst.split(koniecLinii);
    // Example: "a\r\nb\r\n" splits into a, b and an empty string, and the empty last one is
    // dropped. Only one trailing empty line is removed.
    if (linie.last().isEmpty()) // the line end of the last line starts no new one
        linie.removeLast();
    return linie;
}

QString blokSchowka(const core::RekordAdresowy& r)
{
    QString blok = kNaglowekSchowka + "\r\n";
    for (Pole p : kPolaBloku)
        blok += r.*p + "\r\n";
    return blok;
}

std::optional<core::RekordAdresowy> rekordZBloku(const QString& tekst)
{
    const QStringList linie = linieTekstu(tekst);
    if (linie.value(0) != kNaglowekSchowka)
        return std::nullopt;
    core::RekordAdresowy r;
    for (size_t i = 0; i < kPolaBloku.size(); ++i)
        r.*kPolaBloku[i] = linie.value(qsizetype(i) + 1);
    return r;
}

DaneAllegro daneZMailaAllegro(const QString& tekst)
{
    const QStringList l = linieTekstu(tekst);
    DaneAllegro d;
    // The first seven characters of the first line are dropped, and a shorter line yields an empty
    // string.
    d.inne = l.value(0).mid(7);
    // Fields come from fixed line positions: 10 holds the name, 11 the street, 12 the code and
    // town, and 13 and 14 the phone.
    d.imie = core::ObetnijSpacje(l.value(10));
    if (const auto p = podzielNaSpacji(d.imie)) {
        d.imie = p->first;
        d.nazwisko = p->second;
    }
    d.ulica = core::ObetnijSpacje(l.value(11));
    d.kod = core::ObetnijSpacje(l.value(12));
    if (const auto p = podzielNaSpacji(d.kod)) {
        d.kod = p->first;
        d.miasto = p->second;
    }
    d.telefon = core::ObetnijSpacje(l.value(13) + "  " + l.value(14));
    return d;
}

bool polaPuste(const core::RekordAdresowy& r)
{
    for (Pole p : kPolaEdycyjne)
        if (!(r.*p).isEmpty())
            return false;
    return true;
}

} // namespace ui
