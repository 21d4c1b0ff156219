/*
 * Prints a form without a window. The arguments are read and checked, the data directory is fixed
 * and the needed tables are opened. Then the form row, the sender and the addressees are looked
 * up, one generic layout is built per addressee, and all of them go to a PDF file or a printer,
 * with register entries when asked. Each step reports failure as a BladWsadowy that ends the run
 * at once, and drukujWsadowo turns it into the exit code. Arguments are judged before any table is
 * opened, and every report exists before the first page goes out.
 */
#include "DrukWsadowy.h"

#include "CzcionkaDruku.h"
#include "DataBlankietu.h"
#include "ListaDrukow.h"
#include "OpcjeZaawansowane.h"
#include "TekstyWydruku.h"
#include "TrybBezOkna.h"
#include "UkladOgolny.h"
#include "WartosciKarty.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "baza/Zapytania.h"
#include "core/BezOkna.h"
#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"
#include "core/OpcjeProgramu.h"
#include "core/Ustawienia.h"
#include "raport/BezOkna.h"
#include "raport/Eksport.h"
#include "raport/UslugaWydruku.h"
#include "register/DodajDoVederovu.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSqlQuery>
#include <functional>

namespace velkora::druk {
namespace {

using Blad = BladWsadowy;
using Argumenty = ArgumentyWsadowe;

// Every refusal built with this is a bad argument (kBladArgumentow), not a data or print failure.
Blad zle(const QString& tekst)
{
    return {kBladArgumentow, tekst};
}

// Runs a look-up, handing each row to `wiersz`. A query that failed, unlike one that found
// nothing, is a fault of the files it reads: exit 1 naming them.
std::optional<Blad> czytaj(QSqlDatabase db, const baza::Zapytanie& z,
                           std::initializer_list<baza::Tabela> tabele,
                           const std::function<void(const QSqlRecord&)>& wiersz)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // A false return skips the rows and goes straight to the refusal naming the files.
    if (baza::OtworzZapytanie(q, z)) {
        while (q.next())
            wiersz(q.record());
        // An error during next() ends the loop just as the last row does, so only lastError tells
        // the two apart.
        if (!q.lastError().isValid())
            return std::nullopt;
        // OtworzZapytanie reports a statement that fails at once; a row that fails is ours.
        core::komunikaty().blad(baza::tekstBledu(q.lastError()));
    }
    // Names every table of the look-up, such as both the forms and the parameter files for the
    // form query, with native separators.
    QStringList pliki;
    for (baza::Tabela t : tabele)
        pliki << QDir::toNativeSeparators(core::sciezkaDanych(baza::plikTabeli(t)));
    return Blad{kBladWydruku,
                QStringLiteral("Błąd odczytu bazy danych: %1.").arg(pliki.join(", "))};
}

OpcjeDruku opcjeProgramu(const core::OpcjeProgramu& o)
{
    // When nothing is selected the index is -1, value() turns it into an empty name, and
    // czcionkaDruku then falls back to Arial.
    const QStringList rodziny = QFontDatabase::families();
    OpcjeDruku p;
    p.czcionka = czcionkaDruku(
        rodziny.value(wybierzCzcionke(rodziny, o.czcionka, wczytajZapisanaCzcionke())));
    // Colour, slip print width and contract text come from the advanced options; font and logo
    // come from the program options.
    const OpcjeZaawansowane z = wczytajOpcjeZaawansowane();
    p.kolor = kolorZLiczby(z.kolor);
    p.szerokoscDruku = szerokoscDruku(z.szerokosc);
    p.logo = o.logo;
    p.plikLogo = o.sciezkaLogo;
    p.umowa = z.umowa;
    return p;
}

// The form's row in the chosen profile (the first by name when none is chosen).
std::variant<WierszDruku, Blad> formularz(QSqlDatabase db, const Argumenty& a)
{
    QStringList profile;
    if (auto b = czytaj(db, zapytanieProfili(), {baza::Tabela::Profil},
                        [&](const QSqlRecord& r) { profile << r.value("Profil").toString(); }))
        return *b;
    // With no profile rows this is empty, and any --profile then fails the contains check.
    QString profil = profile.value(0);
    if (a.profil) {
        if (!profile.contains(*a.profil))
            return zle(QStringLiteral("Nieznany profil: \"%1\".").arg(*a.profil));
        profil = *a.profil;
    }
    // Stays 0 when the profile name finds no row.
    qint64 idProfilu = 0;
    if (auto b = czytaj(db, zapytanieIdProfilu(profil), {baza::Tabela::Profil},
                        [&](const QSqlRecord& r) { idProfilu = r.value(0).toLongLong(); }))
        return *b;
    std::optional<WierszDruku> wiersz;
    if (auto b = czytaj(db, zapytanieDrukow(idProfilu, true),
                        {baza::Tabela::Druki, baza::Tabela::Parametr}, [&](const QSqlRecord& r) {
                            // value_or keeps the first row with the asked ID, so a later row with
                            // the same ID never replaces it.
                            if (const WierszDruku w = wierszDruku(r); w.ID == a.druk)
                                wiersz = wiersz.value_or(w);
                        }))
        return *b;
    if (!wiersz)
        return zle(QStringLiteral("Nieznany druk nr %1 w profilu \"%2\".").arg(a.druk).arg(profil));
    // A form the generic layout cannot lay out is refused as a bad argument before any page is
    // made.
    if (!ukladDruku(int(wiersz->ID)))
        return zle(QStringLiteral("Druku nr %1 (%2 %3) nie można jeszcze drukować bez okna.")
                       .arg(wiersz->ID)
                       .arg(wiersz->Blankiet, wiersz->Typ));
    return *wiersz;
}

std::variant<core::RekordAdresowy, Blad> nadawca(QSqlDatabase db, const Argumenty& a)
{
    std::optional<core::RekordAdresowy> rekord;
    if (auto b = czytaj(db, baza::rekordWgNumeru(baza::Tabela::Nadawca, a.nadawca),
                        {baza::Tabela::Nadawca},
                        [&](const QSqlRecord& r) { rekord = baza::rekordZWiersza(r); }))
        return *b;
    if (!rekord)
        return zle(QStringLiteral("Nieznany nadawca nr %1.").arg(a.nadawca));
    return *rekord;
}

std::variant<QList<core::RekordAdresowy>, Blad> adresaci(QSqlDatabase db, const Argumenty& a)
{
    QList<core::RekordAdresowy> lista;
    // Argument reading lets exactly one of --addressee and --group through, so a zero addressee
    // means a group run.
    const bool jeden = a.adresat != 0;
    if (auto b = czytaj(db,
                        jeden ? baza::rekordWgNumeru(baza::Tabela::Adresat, a.adresat)
                              : baza::adresaciGrupy(a.grupa),
                        {baza::Tabela::Adresat}, [&](const QSqlRecord& r) {
                            const core::RekordAdresowy rekord = baza::rekordZWiersza(r);
                            // Hidden addressees (Visible false) are left out of a group, but one
                            // named by number is printed anyway.
                            if (jeden || rekord.Visible)
                                lista << rekord;
                        }))
        return *b;
    // Empty means either that the number found no row or that the group had no visible addressee;
    // both exit with kBladArgumentow.
    if (lista.isEmpty())
        return zle(
            jeden ? QStringLiteral("Nieznany adresat nr %1.").arg(a.adresat)
                  : QStringLiteral("Grupa nr %1 nie istnieje albo nie ma adresatów.").arg(a.grupa));
    return lista;
}

DaneWydruku daneWydruku(const Argumenty& a, const WierszDruku& w, const OpcjeDruku& program,
                        const core::RekordAdresowy& nadawca, const core::RekordAdresowy& adresat)
{
    // Builds one addressee's data. The date is left empty for the caller to set.
    DaneWydruku d;
    d.druk = int(w.ID);
    // Options and margins come from the form's stored row, since this mode asks nothing.
    d.opcje = w.opcje;
    d.geometria = geometriaZIndeksow(w.Left, w.Top, w.Width, w.Height);
    d.kartaNadawcy = wartosciKarty(nadawca);
    d.kartaAdresata = wartosciKarty(adresat);
    d.rewers = a.rewers;
    d.kwota = a.kwota;
    d.wartosc = a.wartosc;
    d.tytul = a.tytul;
    d.program = program;
    d.katalogDanych = core::katalogDanych();
    // Must stay last, because opcjeKopertyPoczatkowe reads opcje, kwota and the cards set above.
    d.koperta = opcjeKopertyPoczatkowe(d);
    return d;
}

// One addressee's form.
struct Zadanie {
    qint64 adresat;
    raport::Raport raport;
};

// What the run prints and where its register entries go.
struct Druk {
    // These are references into drukuj's locals, which stay alive because wydrukuj returns before
    // drukuj does.
    const Argumenty& a;
    const WierszDruku& wiersz;
    QSqlDatabase db;
};

// The register entries of forms printed for `adresaci`, all or none: --register is the ask, so
// the options' question and switches do not apply.
bool zapiszWRejestrze(const Druk& d, const QList<qint64>& adresaci)
{
    // Automatic and unconfirmed, so each entry is written without a question; the REWERS flag is
    // passed with it.
    const rejestr::KontekstRejestru k{
        d.db, {.automatyczne = true, .potwierdzenie = false}, d.a.rewers};
    // A failed start or any failed entry returns before zatwierdz, so this call never reaches the
    // commit.
    baza::Transakcja transakcja(d.db);
    if (!transakcja.rozpoczeta())
        return false;
    for (qint64 adresat : adresaci)
        if (!rejestr::DodajDoVederovu(k, adresat, d.a.nadawca, d.wiersz.Blankiet,
                                      tekstKwoty(d.a.kwota), d.a.tytul))
            return false;
    return transakcja.zatwierdz();
}

// The refusal after a print the register does not know of, naming what was printed.
Blad bezWpisu(const Druk& d, const QList<qint64>& adresaci, const QString& plik)
{
    // Example: three addressees of group 7 give "dla 3 adresatów grupy nr 7"; a single addressee
    // is named by its number.
    const QString dla =
        adresaci.size() == 1
            ? QStringLiteral("dla adresata nr %1").arg(adresaci.front())
            : QStringLiteral("dla %1 adresatów grupy nr %2").arg(adresaci.size()).arg(d.a.grupa);
    // The file is mentioned only when the print produced a path.
    const QString gdzie = plik.isEmpty() ? QString() : QStringLiteral(" (plik %1)").arg(plik);
    return {kBladWydruku,
            QStringLiteral("Wydrukowano \"%1 %2\" %3%4, ale nie zapisano tego w rejestrze "
                           "korespondencji.")
                .arg(d.wiersz.Blankiet, d.wiersz.Typ, dla, gdzie)};
}

std::optional<Blad> wydrukuj(const Druk& d, const std::vector<Zadanie>& zadania,
                             QTextStream& wyjscie)
{
    // zadania is never empty here, because adresaci refuses an empty list and one task is built
    // per addressee, so front() has an element.
    if (!d.a.pdf.isEmpty()) {
        // One file: every page of the run in order; recorded once the file is complete.
        raport::Raport calosc{zadania.front().raport.tytul, {}};
        QList<qint64> adresaci;
        for (const Zadanie& z : zadania) {
            calosc.strony.insert(calosc.strony.end(), z.raport.strony.begin(),
                                 z.raport.strony.end());
            adresaci << z.adresat;
        }
        const raport::Wynik w = raport::zapiszPdf(calosc, d.a.pdf, d.a.kopie);
        if (!w.udany)
            return Blad{kBladWydruku, w.blad};
        const QString plik = QDir::toNativeSeparators(w.sciezka);
        // The path is printed before the register write, so a failed write still leaves the file
        // named on output.
        wyjscie << plik << Qt::endl;
        // One transaction covers every addressee in the file.
        if (d.a.rejestr && !zapiszWRejestrze(d, adresaci))
            return bezWpisu(d, adresaci, plik);
        return std::nullopt;
    }
    raport::UslugaWydruku usluga;
    usluga.ustawDrukarke(d.a.drukarka);
    usluga.ustawKopie(d.a.kopie);
    for (const Zadanie& z : zadania) {
        // The service has told the failure.
        const raport::Wynik w = usluga.drukuj(z.raport);
        // The text is empty because the service has already given the message.
        if (!w.udany)
            return Blad{kBladWydruku, {}};
        const QString plik = QDir::toNativeSeparators(w.sciezka);
        // A path is printed only when the service returns one.
        if (!plik.isEmpty())
            wyjscie << plik << Qt::endl;
        // Each job is recorded as soon as it is out; a run that cannot record stops there.
        if (d.a.rejestr && !zapiszWRejestrze(d, {z.adresat}))
            return bezWpisu(d, {z.adresat}, plik);
    }
    return std::nullopt;
}

std::optional<Blad> drukuj(const QStringList& argumenty, QTextStream& wyjscie)
{
    // Captured first: argument paths are resolved against it, and it is also handed to
    // ustalKatalogPdf once the data directory is set.
    const QDir start = QDir::current();
    auto argumentyDruku = czytajArgumentyWsadowe(argumenty, start);
    if (const Blad* b = std::get_if<Blad>(&argumentyDruku))
        return *b;
    const Argumenty& a = std::get<Argumenty>(argumentyDruku);
    // A missing or wrong data directory stops the run before any table is opened.
    if (auto b = ustalKatalogWsadowy(a.katalog))
        return b;
    ustalKatalogPdf(start);

    QList<baza::Tabela> tabele = {baza::Tabela::Nadawca, baza::Tabela::Adresat, baza::Tabela::Druki,
                                  baza::Tabela::Parametr, baza::Tabela::Profil};
    // The register table is opened only when entries will be written.
    if (a.rejestr)
        tabele << baza::Tabela::Vederov;
    baza::Polaczenie polaczenie(QStringLiteral("druk_wsadowy"));
    if (!polaczenie.otworz(tabele))
        return Blad{kBladWydruku, QStringLiteral("Nie można otworzyć baz danych w %1.")
                                      .arg(QDir::toNativeSeparators(core::katalogDanych()))};
    const QSqlDatabase db = polaczenie.db();

    // The look-ups run in the order form, sender, addressees; the first failure ends the run and
    // the later look-ups are not made.
    const auto wiersz = formularz(db, a);
    if (const Blad* b = std::get_if<Blad>(&wiersz))
        return *b;
    const auto n = nadawca(db, a);
    if (const Blad* b = std::get_if<Blad>(&n))
        return *b;
    const auto lista = adresaci(db, a);
    if (const Blad* b = std::get_if<Blad>(&lista))
        return *b;

    // The options, the print settings and the date are read once and shared by every addressee.
    const core::OpcjeProgramu opcje = core::wczytajOpcjeProgramu();
    const OpcjeDruku program = opcjeProgramu(opcje);
    // Dated as a serial run dates the bank slips: asking no one.
    const QString data = dataBlankietu(datowanie(opcje), true, QDate::currentDate(), {});
    std::vector<Zadanie> zadania;
    // One report per addressee, all built before anything is printed.
    for (const core::RekordAdresowy& adresat : std::get<QList<core::RekordAdresowy>>(lista)) {
        DaneWydruku d = daneWydruku(a, std::get<WierszDruku>(wiersz), program,
                                    std::get<core::RekordAdresowy>(n), adresat);
        d.data = data;
        // The addressee ID travels with the report for its register entry.
        zadania.push_back({adresat.ID, raportOgolny(d)});
    }
    return wydrukuj({a, std::get<WierszDruku>(wiersz), db}, zadania, wyjscie);
}

} // namespace

bool trybWsadowy(int argc, char** argv)
{
    // Only the presence of --print-form decides the mode; everything else is checked later.
    return core::maPrzelacznik(argc, argv, kArgumentDruku);
}

int drukujWsadowo(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy)
{
    // Kept alive for the whole call, so the messages of the layers below land on bledy.
    KomunikatyDoStrumienia komunikaty(bledy);
    // kodWyjscia turns the refusal, if any, into the exit code, and is given bledy for its text.
    return core::kodWyjscia(drukuj(argumenty, wyjscie), bledy);
}

int uruchomDrukWsadowy(int argc, char** argv)
{
    // Runs drukujWsadowo inside a windowless application named Velkora.
    return raport::uruchomBezOkna(argc, argv, QStringLiteral("Velkora"), drukujWsadowo);
}

} // namespace velkora::druk
