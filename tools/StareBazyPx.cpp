/*
 * Builds tables in the old Paradox layout and fills a demo data directory with them.
 * ukladStarejTabeli gives each table's columns. zapiszStaraTabele creates Bazy/ and passes rows
 * and an optional counter to zapiszTabeleParadox. zapiszStareBazyDemo generates rows for every
 * table and writes the tables one after another, stopping at the first failure. Each row's values
 * must follow the column order of ukladStarejTabeli.
 */
#include "StareBazyPx.h"

#include "baza/KatalogDrukow.h"
#include "core/RekordAdresowy.h"

#include <QDate>
#include <QDateTime>
#include <QDir>

namespace demo {
namespace {

// The column list shared by the sender and addressee tables: ID and Grupa, then the text columns
// in RekordAdresowy's order, then Visible.
QList<PoleParadox> adresowa()
{
    // Widths of the editor limits; Ulica has none in the editor, Inne (up to 255) is the memo.
    static const QList<int> szerokosci = {30, 20, 40, 80, 20, 80, 10, 10, 10, 40, 30, 30, 50, 40, 50};
    QList<PoleParadox> p = {{"ID", 0, TypPola::AutoInc}, {"Grupa", 0, TypPola::Long}};
    const QStringList teksty = core::RekordAdresowy::kolumnyTekstowe();
    for (int i = 0; i < teksty.size(); ++i) {
        // The record part of Inne is 60 bytes: 50 for the leading text and 10 for the pointer into
        // the .mb file.
        if (teksty[i] == "Inne")
            p.append({"Inne", 60, TypPola::Memo});
        else
            p.append({teksty[i].toLatin1(), szerokosci.value(i, 40), TypPola::Alpha});
    }
    p.append({"Visible", 0, TypPola::Logical});
    return p;
}

} // namespace

QList<PoleParadox> ukladStarejTabeli(baza::Tabela t)
{
    using baza::Tabela;
    switch (t) {
    case Tabela::Nadawca:
    case Tabela::Adresat:
        return adresowa();
    case Tabela::Grupy:
        // A column given only a length, such as Nazwa_grupy with 40, is an alpha column of that
        // many bytes.
        return {{"ID", 0, TypPola::AutoInc}, {"Nazwa_grupy", 40}, {"Aktualny", 0, TypPola::Logical}};
    case Tabela::Vederov:
        return {{"ID", 0, TypPola::AutoInc},   {"ID_adresat", 0, TypPola::Long},
                {"ID_nadawca", 0, TypPola::Long}, {"Data", 0, TypPola::Date},
                {"Zdarzenie", 80},              {"Kwota", 15},
                {"Uwagi", 255}};
    case Tabela::Druki: {
        // The memo file of druki holds a description the programs never used.
        QList<PoleParadox> p = {{"ID", 0, TypPola::AutoInc}, {"Blankiet", 80}, {"Typ", 40},
                                {"Obrazek", 40}};
        // Adds ten logical columns, Opcja_1 to Opcja_10. zapiszStareBazyDemo writes one value per
        // entry of p.opcje, so the two counts must match.
        for (int i = 1; i <= 10; ++i)
            p.append({"Opcja_" + QByteArray::number(i), 0, TypPola::Logical});
        // Opis keeps 20 bytes in the record plus the 10-byte pointer.
        p.append({"Opis", 30, TypPola::Memo});
        return p;
    }
    case Tabela::Parametr:
        return {{"ID", 0, TypPola::AutoInc}, {"ID_Profil", 0, TypPola::Long},
                {"ID_Druk", 0, TypPola::Long}, {"Left", 0, TypPola::Long},
                {"Top", 0, TypPola::Long},     {"Width", 0, TypPola::Long},
                {"Height", 0, TypPola::Long},  {"Visible", 0, TypPola::Logical}};
    case Tabela::Profil:
        return {{"ID", 0, TypPola::AutoInc}, {"Profil", 40}};
    case Tabela::Etykiety:
        return {{"ID", 0, TypPola::AutoInc},           {"Nazwa", 100},
                {"Szerokosc", 0, TypPola::Number},     {"Wysokosc", 0, TypPola::Number},
                {"Ilosc_etykiet", 0, TypPola::Short},  {"Ilosc_kolumn", 0, TypPola::Short},
                {"Gorny_margines", 0, TypPola::Number}, {"Lewy_margines_1", 0, TypPola::Number},
                {"Lewy_margines_2", 0, TypPola::Number}};
    }
    // Any value outside the cases above gets an empty column list.
    return {};
}

bool zapiszStaraTabele(const QString& katalog, baza::Tabela t, const QList<QVariantList>& wiersze,
                       std::optional<qint64> licznik, QString* blad)
{
    // mkpath also succeeds when Bazy/ already exists.
    const QDir bazy(QDir(katalog).filePath("Bazy"));
    if (!QDir().mkpath(bazy.path())) {
        if (blad)
            *blad = "Nie można utworzyć katalogu " + bazy.path();
        return false;
    }
    return zapiszTabeleParadox(bazy.filePath(baza::nazwaTabeli(t) + ".db"), ukladStarejTabeli(t),
                               wiersze, OpcjeTabeliParadox{licznik}, blad);
}

bool zapiszStareBazyDemo(const QString& katalog, int adresaci, int wpisy, QString* blad)
{
    using baza::Tabela;
    static const QStringList miasta = {"Łódź", "Kraków", "Gdańsk", "Poznań", "Wrocław", "Żory"};
    // Every fifth note is too long for the record and lives in the memo file.
    auto uwagi = [](int n) {
        const QString u = QString("Uwagi o kontrahencie nr %1: zażółć gęślą jaźń.").arg(n);
        return n % 5 ? u : u + QString(" Płatności kwartalne, kontakt wyłącznie pisemny.").repeated(4);
    };
    // Values follow adresowa's order: ID, group, the texts, then Visible. n varies the tax number
    // suffix (100 + n % 900), the house number (n % 200 + 1) and the account suffix.
    auto rekord = [&uwagi](qint64 id, qint64 grupa, const QString& firma, const QString& miasto, int n) {
        return QVariantList{id, grupa, "Kierownik", "Józef", "Żółkiewski", firma,
                            "526-00-00-" + QString::number(100 + n % 900), "Świętokrzyska",
                            QString::number(n % 200 + 1), QString(), "90-001", miasto,
                            "łódzkie", "Polska", "Bank Śląski",
                            "12 1020 1026 0000 0000 0000 " + QString::number(1000 + n % 9000),
                            "42 600 00 00", uwagi(n), true};
    };
    QList<QVariantList> nadawcy = {rekord(1, 0, "Biuro Rachunkowe „Ćma”", "Łódź", 0),
                                   rekord(2, 0, "Spółdzielnia Mieszkaniowa", "Kraków", 1)};
    QList<QVariantList> grupy = {{1, "Kontrahenci", true}, {2, "Urzędy", true},
                                 {3, "Dawni klienci", false}};
    QList<QVariantList> adr;
    for (int i = 0; i < adresaci; ++i) {
        // Every seventh number deleted long ago: the gaps must stay.
        const qint64 id = i + 1 + i / 6;
        adr << rekord(id, i % 3 + 1, QString("Firma Handlowa nr %1 sp. z o.o.").arg(i + 1),
                      miasta[i % miasta.size()], i);
    }
    // The addressee counter is set 3 past the last ID, as if the newest records had been deleted.
    const qint64 ostatniAdresat = adr.isEmpty() ? 0 : adr.last()[0].toLongLong();
    QList<QVariantList> rejestr;
    // Senders alternate between 1 and 2, and addressees cycle through adr (0 when there are none).
    // The date moves one day per entry and wraps after 2000. The amount for i = 7 is "17,07".
    // Every fourth entry, starting at i = 0, is a registered parcel with an R- note.
    for (int i = 0; i < wpisy; ++i)
        rejestr << QVariantList{i + 1, adr.isEmpty() ? 0 : adr[i % adr.size()][0], 1 + i % 2,
                                QDate(2019, 1, 2).addDays(i % 2000),
                                i % 4 ? "Polecenie przelewu" : "przesyłka polecona",
                                QString("%1,%2").arg(10 + i % 990).arg(i % 100, 2, 10, QChar('0')),
                                i % 4 ? "Faktura nr " + QString::number(i) : "R-" + QString::number(i)};

    QList<QVariantList> druki, parametry;
    for (const baza::PozycjaKatalogu& p : baza::katalogDrukow()) {
        // Each catalogue entry gives a druki row: its fields, its options, and a null for the Opis
        // memo.
        QVariantList w = {p.ID, p.Blankiet, p.Typ, p.Obrazek};
        for (bool o : p.opcje)
            w << o;
        w << QVariant();
        druki << w;
        // Placements belong to profile 1, with IDs counted from 1. Left and Top are offsets from
        // kIndeksZerowegoMarginesu: +20 and -10.
        parametry << QVariantList{parametry.size() + 1, 1, p.ID, baza::kIndeksZerowegoMarginesu + 20,
                                  baza::kIndeksZerowegoMarginesu - 10, p.Width, p.Height, true};
    }
    const QList<QVariantList> profile = {{1, baza::nazwaProfiluWzorcowego()}, {2, "Laserowa w biurze"}};
    const QList<QVariantList> etykiety = {{1, "A4 3x8", 70.0, 37.0, 24, 3, 0.0, 0.0, 70.0},
                                          {2, "Zweckform 3475", 70.0, 36.0, 24, 3, 4.5, 0.0, 70.0}};
    // The && chain stops at the first failure, and tables already written stay on disk. Druki gets
    // no counter; every other table gets one.
    return zapiszStaraTabele(katalog, Tabela::Nadawca, nadawcy, 2, blad) &&
           zapiszStaraTabele(katalog, Tabela::Grupy, grupy, 3, blad) &&
           zapiszStaraTabele(katalog, Tabela::Adresat, adr, ostatniAdresat + 3, blad) &&
           zapiszStaraTabele(katalog, Tabela::Vederov, rejestr, wpisy, blad) &&
           zapiszStaraTabele(katalog, Tabela::Druki, druki, std::nullopt, blad) &&
           zapiszStaraTabele(katalog, Tabela::Parametr, parametry, parametry.size(), blad) &&
           zapiszStaraTabele(katalog, Tabela::Profil, profile, 2, blad) &&
           zapiszStaraTabele(katalog, Tabela::Etykiety, etykiety, 2, blad);
}

} // namespace demo
