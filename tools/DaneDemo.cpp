/*
 * Fills a data directory with demo content: fixed senders plus generated groups, addressees and
 * register entries go into the database tables in one transaction, the list files go under
 * Config/, and the program's pictures and help pages are copied from a source directory.
 * zapiszDaneDemo drives it. It points the core at the target directory and checks the source. It
 * refuses to touch tables or list files that already hold data unless overwriting is asked for,
 * then fills the tables through Zapis, which numbers rows itself so register entries can refer to
 * addressees and senders by ID. Two fixed-seed generators make each run with the same options
 * produce the same rows.
 */
#include "DaneDemo.h"

#include "baza/Baza.h"
#include "baza/Rejestr.h"
#include "baza/BledySilnika.h"
#include "baza/TabeleAdresowe.h"
#include "baza/WstawianieSeryjne.h"
#include "baza/Wypelnianie.h"
#include "core/DaneWspolne.h"
#include "core/KatalogDanych.h"
#include "core/Nrb.h"
#include "core/PlikTekstowy.h"
#include "core/RekordAdresowy.h"

#include <QDir>
#include <QFileInfo>
#include <random>

namespace demo {
namespace {

struct Miejscowosc {
    const char* kod;
    const char* miasto;
    const char* wojewodztwo;
};

// Each entry keeps a postal code, city and voivodeship together, so a drawn addressee gets a
// consistent address; plikiList also builds the city list file from it.
const Miejscowosc kMiejscowosci[] = {
    {"00-950", "Warszawa", "mazowieckie"},
    {"90-113", "Łódź", "łódzkie"},
    {"31-005", "Kraków", "małopolskie"},
    {"80-831", "Gdańsk", "pomorskie"},
    {"50-041", "Wrocław", "dolnośląskie"},
    {"61-714", "Poznań", "wielkopolskie"},
    {"70-562", "Szczecin", "zachodniopomorskie"},
    {"20-076", "Lublin", "lubelskie"},
    {"15-950", "Białystok", "podlaskie"},
    {"40-098", "Katowice", "śląskie"},
    {"35-959", "Rzeszów", "podkarpackie"},
    {"25-516", "Kielce", "świętokrzyskie"},
    {"10-959", "Olsztyn", "warmińsko-mazurskie"},
    {"45-015", "Opole", "opolskie"},
    {"65-001", "Zielona Góra", "lubuskie"},
    {"87-100", "Toruń", "kujawsko-pomorskie"},
    {"42-217", "Częstochowa", "śląskie"},
    {"43-300", "Bielsko-Biała", "śląskie"},
    {"33-100", "Tarnów", "małopolskie"},
    {"34-500", "Zakopane", "małopolskie"},
    {"62-800", "Kalisz", "wielkopolskie"},
    {"58-500", "Jelenia Góra", "dolnośląskie"},
    {"22-400", "Zamość", "lubelskie"},
    {"11-500", "Giżycko", "warmińsko-mazurskie"},
};

const char* const kUlice[] = {
    "ul. Świętokrzyska",  "ul. Piotrkowska",  "ul. Żółkiewskiego", "ul. Łąkowa",
    "ul. Źródlana",       "ul. Ogińskiego",   "ul. Kościuszki",    "ul. Wrzosowa",
    "al. Niepodległości", "ul. Długa",        "ul. Słoneczna",     "pl. Wolności",
    "ul. Jaśminowa",      "ul. Ks. Skorupki", "ul. Gęsia",         "ul. Żeromskiego",
    "ul. Mickiewicza",    "ul. Ciasna",       "ul. Bałtycka",      "ul. Wiązowa",
};

struct Osoba {
    const char* imie;
    const char* nazwisko;
};

const Osoba kOsoby[] = {
    {"Łukasz", "Wiśniewski"}, {"Małgorzata", "Dąbrowska"}, {"Zofia", "Kołodziej"},
    {"Jerzy", "Woźniak"},     {"Żaneta", "Kamińska"},      {"Grzegorz", "Zieliński"},
    {"Bożena", "Szymańska"},  {"Wojciech", "Wójcik"},      {"Agnieszka", "Jabłońska"},
    {"Paweł", "Kozłowski"},   {"Jolanta", "Król"},         {"Michał", "Wieczorek"},
    {"Ewelina", "Pietrzak"},  {"Przemysław", "Górecki"},   {"Urszula", "Sikora"},
    {"Tomasz", "Ślusarczyk"}, {"Dorota", "Mazur"},         {"Mikołaj", "Żurawski"},
};

const char* const kFirmy[] = {
    "Przedsiębiorstwo Handlowe „Łączność” Sp. z o.o.",
    "Zakład Usług Remontowych Jaźwiński",
    "Spółdzielnia Mieszkaniowa „Zorza”",
    "Biuro Podróży Świteź",
    "Hurtownia Spożywcza Gęś i Syn",
    "Drukarnia Źródło s.c.",
    "Fundacja Pomocy Dzieciom „Uśmiech”",
    "Gospodarstwo Ogrodnicze Różański",
};

struct Bank {
    const char* nazwa;
    const char* rozliczeniowy; // bank, branch and its check digit
};

// kontoDemo picks an entry by its argument modulo the entry count and pads the eight-digit number
// to a full account.
const Bank kBanki[] = {
    {"PKO Bank Polski S.A.", "10206382"},
    {"Bank Pekao S.A.", "12402627"},
    {"ING Bank Śląski S.A.", "10507607"},
    {"Santander Bank Polska S.A.", "10903685"},
    {"Bank Millennium S.A.", "11608158"},
    {"mBank S.A.", "11407083"},
    {"BNP Paribas Bank Polska S.A.", "16009660"},
    {"Alior Bank S.A.", "24908623"},
    {"Credit Agricole Bank Polska S.A.", "19407586"},
};

// Folders of the data directory filled from the repository's data/ (source, target).
const char* const kStanowiska[] = {"", "Dyrektor", "Kierownik działu", "Księgowa",
                                   "Prezes Zarządu"};

// As the programs write them: the dispatch book's kind and the forms' names (Blankiet).
const char* const kZdarzenia[] = {"przesyłka polecona",       "Polecenie przelewu",
                                  "Wpłata gotówkowa",         "Wpłata na ZUS",
                                  "Wpłata na urząd skarbowy", "Koperta"};

// Used both for register entry titles and, whole, as the wplata.vek list file, so the two agree.
const QStringList kTytuly = {
    "Faktura VAT nr FV/12/2024", "Czynsz za lokal", "Opłata za energię elektryczną",
    "Składka członkowska",       "Zwrot zaliczki",  "Prenumerata czasopisma",
    "Wynagrodzenie za usługę"};

// The tables hold UTF-8 literals; every text bound for a record or list file passes through here.
QString t(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QList<core::RekordAdresowy> nadawcy()
{
    // The comma operator chains the assignments so related fields share a line; Inne carries the
    // sender's REGON, PESEL or NIP text.
    auto r = [](const char* stan, const char* im, const char* naz, const char* firma,
                const char* nip, const char* ul, const char* nr, const char* lok,
                const Miejscowosc& m, const char* bank, const char* rach, const char* tel,
                const char* zus) {
        core::RekordAdresowy n;
        n.Stanowisko = t(stan), n.Imie = t(im), n.Nazwisko = t(naz), n.Firma = t(firma);
        n.NIP = t(nip), n.Ulica = t(ul), n.Nr_posesji = t(nr), n.Nr_lokalu = t(lok);
        n.Kod_pocztowy = t(m.kod), n.Miasto = t(m.miasto), n.Wojewodztwo = t(m.wojewodztwo);
        n.Panstwo = "Polska", n.Bank = t(bank), n.Rachunek = t(rach), n.Telefon = t(tel);
        n.Inne = t(zus);
        return n;
    };
    // Five fixed senders; Zapis numbers them 1 to 5 in this order, and register entries draw
    // sender IDs from that range.
    return {
        r("Prezes Zarządu", "Małgorzata", "Wąsowska", "Biuro Rachunkowe Bilans Sp. z o.o.",
          "525-526-01-81", "ul. Świętokrzyska", "14", "5", kMiejscowosci[0], "PKO Bank Polski S.A.",
          "47 1020 1026 9378 6579 7543 2319", "22 621 45 87", "REGON 012345675"),
        r("", "Jarosław", "Żółtowski", "Usługi Transportowe Żółtowski", "727-159-08-33",
          "ul. Piotrkowska", "120", "", kMiejscowosci[1], "Bank Pekao S.A.",
          "40 1240 1037 0497 4650 7529 1703", "42 633 10 20", "PESEL 75031512340"),
        r("Właścicielka", "Krystyna", "Łęcka", "Pracownia Krawiecka Igła", "676-186-09-14",
          "ul. Długa", "3", "12", kMiejscowosci[2], "mBank S.A.",
          "89 1050 1445 4875 7491 1862 5276", "12 421 09 76", "NIP 6761860914"),
        r("", "Piotr", "Ślęzak", "", "583-390-99-61", "ul. Bałtycka", "7", "", kMiejscowosci[3],
          "Santander Bank Polska S.A.", "91 1090 1362 4236 6712 7684 2684", "601 234 567",
          "PESEL 80010112345"),
        r("Dyrektor", "Anna", "Gołębiowska", "Stowarzyszenie Przyjaciół Ziemi Kłodzkiej",
          "951-628-19-43", "pl. Wolności", "1", "", kMiejscowosci[4], "Bank Millennium S.A.",
          "98 1160 2202 6563 2122 3307 9244", "71 344 55 66", "REGON 932145678"),
    };
}

// An addressee put together from the lists; a fixed seed gives the same set every time. The
// accounts draw from their own generator, so the rest of every addressee stays as it was.
core::RekordAdresowy adresat(qint64 grupa, std::mt19937& los, std::mt19937& losKont)
{
    // Each call consumes one value of los, so the order of draws below fixes every later addressee
    // and register entry; adding or moving a draw changes all data after it.
    auto wybierz = [&los](auto& tablica) -> decltype(auto) {
        return tablica[los() % std::size(tablica)];
    };
    core::RekordAdresowy a;
    a.Grupa = grupa;
    const Osoba& o = wybierz(kOsoby);
    const Miejscowosc& m = wybierz(kMiejscowosci);
    // About one addressee in three is a firm, with a position that may be the empty string from
    // kStanowiska.
    if (los() % 3 == 0) {
        a.Firma = t(wybierz(kFirmy));
        a.Stanowisko = t(wybierz(kStanowiska));
    }
    // A firm keeps a person's name half the time; a non-firm always gets one, so no addressee is
    // left with neither name nor firm.
    if (a.Firma.isEmpty() || los() % 2 == 0) {
        a.Imie = t(o.imie);
        a.Nazwisko = t(o.nazwisko);
    }
    a.Ulica = t(wybierz(kUlice));
    a.Nr_posesji = QString::number(1 + los() % 150);
    if (los() % 2)
        a.Nr_lokalu = QString::number(1 + los() % 60);
    a.Kod_pocztowy = t(m.kod);
    a.Miasto = t(m.miasto);
    a.Wojewodztwo = t(m.wojewodztwo);
    a.Panstwo = "Polska";
    // First group 500 to 799, then zero-padded groups of 3, 2 and 2 digits: draws of 112, 45, 7
    // and 93 give "612 045 07 93".
    a.Telefon = QString("%1 %2 %3 %4")
                    .arg(500 + los() % 300)
                    .arg(los() % 1000, 3, 10, QChar('0'))
                    .arg(los() % 100, 2, 10, QChar('0'))
                    .arg(los() % 100, 2, 10, QChar('0'));
    // About a quarter of addressees get a note with a year from 1995 to 1995 + 29.
    if (los() % 4 == 0)
        a.Inne = t("Klient od ") + QString::number(1995 + los() % 30);
    // Every firm has an account, and every third person.
    const unsigned ktore = losKont();
    if (!a.Firma.isEmpty() || ktore % 3 == 0) {
        const KontoDemo k = kontoDemo(losKont());
        a.Bank = k.bank;
        a.Rachunek = k.rachunek;
    }
    return a;
}

// The demo's tables: the ones it empties and fills.
const QList<baza::Tabela> kTabeleDemo = {baza::Tabela::Nadawca, baza::Tabela::Grupy,
                                         baza::Tabela::Adresat, baza::Tabela::Vederov};

// Rows of one table with their numbers (register entries refer to them), in the engine's bulk
// path: the large set must take seconds.
class Zapis {
public:
    // The ID column always comes first, so wykonaj binds the ID at index 0 and the caller's values
    // from index 1.
    Zapis(QSqlDatabase db, baza::Tabela t, const QStringList& kolumny)
        : wstaw_(db, t, QStringList{"ID"} + kolumny)
    {
    }
    bool wykonaj(const QVariantList& wartosci)
    {
        // IDs run 1, 2, 3 and so on per Zapis; the counter advances before binding, so a failed
        // row still uses up its number.
        bool ok = wstaw_.ustaw(0, ++id_);
        for (int i = 0; ok && i < wartosci.size(); ++i)
            ok = wstaw_.ustaw(i + 1, wartosci[i]);
        // Stops at the first failing bind; the insert runs only when every value was set.
        return ok && wstaw_.wykonaj();
    }
    // The rows are in and no number up to the last is given again.
    bool zakoncz(QSqlDatabase db, baza::Tabela t)
    {
        // The table's counter is raised only after the bulk insert finishes successfully; if it
        // fails the counter is left alone.
        return wstaw_.zakoncz() && baza::podniesLicznik(db, t, id_);
    }
    QString blad() const { return wstaw_.blad(); }

private:
    baza::WstawianieSeryjne wstaw_;
    qint64 id_ = 0;
};

bool wypelnijBazy(QSqlDatabase db, bool duze, QString* blad)
{
    // Fixed seeds make the same options give the same rows on every run; the two generators stay
    // separate as adresat describes.
    std::mt19937 los(20240601);
    std::mt19937 losKont(20240602);
    // Small set: 4 groups × 10 = 40 addressees and 60 entries; large set: 100 × 1000 = 100 000
    // addressees and 1 000 000 entries.
    const int liczbaGrup = duze ? 100 : 4;
    const int adresatowNaGrupe = duze ? 1000 : 10;
    const int wpisow = duze ? 1000000 : 60;
    baza::BledyBazy bledy;
    // Prefers the insert's own message and falls back to the last engine error from bledy; it
    // always returns false, so callers return its result directly.
    const auto porazka = [&](const Zapis& z) {
        *blad = z.blad().isEmpty() ? bledy.ostatni() : z.blad();
        return false;
    };

    // One table at a time: on the server each is one COPY on the connection.
    const QList<core::RekordAdresowy> listaNadawcow = nadawcy();
    {
        // Senders are numbered 1 to listaNadawcow.size(), the range register entries draw from
        // below.
        Zapis n(db, baza::Tabela::Nadawca, baza::kolumnyRekordu());
        for (const auto& r : listaNadawcow)
            if (!n.wykonaj(baza::wartosciRekordu(r)))
                return porazka(n);
        if (!n.zakoncz(db, baza::Tabela::Nadawca))
            return porazka(n);
    }
    {
        // There are exactly liczbaGrup names in the small set, so maleGrupy[i] stays in range for
        // i < 4.
        const QStringList maleGrupy = {"KONTRAHENCI", t("URZĘDY I INSTYTUCJE"), "DOSTAWCY",
                                       t("KLIENCI ŁÓDŹ")};
        Zapis g(db, baza::Tabela::Grupy, {"Nazwa_grupy", "Aktualny"});
        // Large-set names are zero-padded to three digits (i = 0 gives "GRUPA 001", i = 99 gives
        // "GRUPA 100"), and each group gets Aktualny = 1.
        for (int i = 0; i < liczbaGrup; ++i)
            if (!g.wykonaj({duze ? QString("GRUPA %1").arg(i + 1, 3, 10, QChar('0')) : maleGrupy[i],
                            1}))
                return porazka(g);
        if (!g.zakoncz(db, baza::Tabela::Grupy))
            return porazka(g);
    }
    // Addressee IDs will be 1 to adresatow, the range register entries draw from.
    const int adresatow = liczbaGrup * adresatowNaGrupe;
    {
        Zapis a(db, baza::Tabela::Adresat, baza::kolumnyRekordu());
        // Addressee i goes to group 1 + i / adresatowNaGrupe: with 10 per group, i = 0..9 go to
        // group 1 and i = 10 to group 2, matching group IDs 1..liczbaGrup.
        for (int i = 0; i < adresatow; ++i)
            if (!a.wykonaj(
                    baza::wartosciRekordu(adresat(1 + i / adresatowNaGrupe, los, losKont))))
                return porazka(a);
        if (!a.zakoncz(db, baza::Tabela::Adresat))
            return porazka(a);
    }

    // Entries in the order they would have been written: a few minutes apart, oldest first.
    // Texts are formatted by hand: a million QDateTime and QLocale round trips cost seconds.
    Zapis v(db, baza::Tabela::Vederov, baza::kolumnyWpisu());
    // Entries start at 08:00:00 on the first day, and time only moves forward.
    QDate dzien(duze ? 2015 : 2024, 1, 2);
    int sekunda = 8 * 3600;
    for (int i = 0; i < wpisow; ++i) {
        // Each entry comes 60 to 539 seconds after the previous one; passing midnight wraps once
        // and moves to the next day, so 86 300 + 200 gives 100 s, 00:01:40 the next day.
        sekunda += 60 + los() % 480;
        if (sekunda >= 24 * 3600) {
            sekunda -= 24 * 3600;
            dzien = dzien.addDays(1);
        }
        // The amount in grosze is below 500 000 and is printed with a decimal comma, so 123456
        // gives "1234,56".
        const int grosze = los() % 500000;
        if (!v.wykonaj(
                {qint64(1 + los() % adresatow), qint64(1 + los() % listaNadawcow.size()),
                 QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", dzien.year(), dzien.month(),
                                   dzien.day(), sekunda / 3600, sekunda / 60 % 60, sekunda % 60),
                 t(kZdarzenia[los() % std::size(kZdarzenia)]),
                 QString::asprintf("%d,%02d", grosze / 100, grosze % 100),
                 kTytuly[los() % kTytuly.size()]}))
            return porazka(v);
    }
    // porazka returns false, so a failed finish records the error and the result is false.
    return v.zakoncz(db, baza::Tabela::Vederov) || porazka(v);
}

struct PlikListy {
    const char* nazwa;
    QStringList linie;
};

QList<PlikListy> plikiList()
{
    // QStringList::sort compares UTF-16 code units, so a city with a Polish initial such as Łódź
    // ends up after Zielona Góra.
    QStringList miasta;
    for (const auto& m : kMiejscowosci)
        miasta << t(m.miasto);
    miasta.sort();
    auto lista = [](std::initializer_list<const char*> l) {
        QStringList w;
        for (const char* s : l)
            w << t(s);
        return w;
    };
    // zapiszDaneDemo checks Config/ for each of these names before writing and writes each list
    // under its name afterwards.
    return {
        {"wplata.vek", kTytuly},
        {"p_miasta.vek", miasta},
        {"p_wojewodztwa.vek",
         lista({"dolnośląskie", "kujawsko-pomorskie", "lubelskie", "lubuskie", "łódzkie",
                "małopolskie", "mazowieckie", "opolskie", "podkarpackie", "podlaskie", "pomorskie",
                "śląskie", "świętokrzyskie", "warmińsko-mazurskie", "wielkopolskie",
                "zachodniopomorskie"})},
        {"p_panstwa.vek", lista({"Polska", "Niemcy", "Czechy", "Słowacja", "Litwa", "Ukraina",
                                 "Wielka Brytania", "Francja"})},
        {"p_adnot.vek", lista({"za potwierdzeniem odbioru", "priorytet", "ostrożnie", "pobranie",
                               "wartość", "zwrotne potwierdzenie odbioru"})},
        {"symb_pit.vek",
         lista({"PIT-4R", "PIT-8AR", "PIT-11", "PIT-36", "PIT-37", "VAT-7", "CIT-8", "PPL"})},
        {"ident.vek", lista({"zaliczka na podatek dochodowy", "podatek od towarów i usług",
                             "ryczałt od przychodów ewidencjonowanych", "karta podatkowa",
                             "podatek od nieruchomości"})},
        {"tytul.vek", lista({"Szanowny Pan", "Szanowna Pani", "Szanowni Państwo",
                             "Wielce Szanowny Pan", "Wielce Szanowna Pani"})},
    };
}

// The demo's tables that hold rows or cannot be read, as a message names them.
QStringList tabeleZDanymi()
{
    // If the connection cannot open, every demo table counts as occupied and is named by its file;
    // otherwise a table counts when it has rows or zawieraWiersze gives no answer
    // (value_or(true)).
    QStringList zajete;
    // Uses a connection name different from the writing connection in zapiszDaneDemo.
    baza::Polaczenie polaczenie("dane_demo_sprawdzenie");
    const bool otwarte = polaczenie.otworz();
    for (baza::Tabela tab : kTabeleDemo)
        if (!otwarte || baza::zawieraWiersze(polaczenie.db(), tab).value_or(true))
            zajete << (otwarte ? baza::miejsceTabeli(polaczenie.db(), tab) : baza::plikTabeli(tab));
    return zajete;
}

} // namespace

QString zrodloDomyslne()
{
    return core::katalogDanychWspolnych();
}

KontoDemo kontoDemo(unsigned los)
{
    // The same los picks the bank and seeds the digit generator, so one value fixes the whole
    // account.
    const Bank& b = kBanki[los % std::size(kBanki)];
    std::mt19937 cyfry(los);
    QString bban = QString::fromLatin1(b.rozliczeniowy);
    // The bank's 8 digits are padded with 16 drawn ones to 24; check digits from
    // core::cyfryKontrolneNrb then go in front before core::zapisNrb formats the number.
    while (bban.size() < 24)
        bban += QChar(char16_t('0' + cyfry() % 10));
    return {t(b.nazwa), core::zapisNrb(core::cyfryKontrolneNrb(bban) + bban)};
}

namespace {

// Checked before anything is written, so a wrong source leaves the directory untouched.
bool zrodloKompletne(const QString& zrodlo, QString* blad)
{
    // On failure, a hint about --zrodlo is appended to the message daneWspolneKompletne left in
    // blad.
    if (core::daneWspolneKompletne(zrodlo, blad))
        return true;
    *blad += QString(" (inne źródło wskaże --zrodlo KATALOG)");
    return false;
}

} // namespace

bool zapiszPlikiProgramu(const QString& zrodlo, QString* blad)
{
    return zrodloKompletne(zrodlo, blad) && core::kopiujDaneWspolne(zrodlo, blad);
}

bool zapiszDaneDemo(const Opcje& opcje, QString* blad)
{
    // Sets the data directory first, because every core::sciezkaDanych path and table location
    // below resolves against it.
    core::ustawKatalogDanych(opcje.katalog);
    // With --tylko-pliki only pictures and help pages are copied; databases and list files are not
    // looked at.
    if (opcje.tylkoPliki)
        return zapiszPlikiProgramu(opcje.zrodlo, blad);
    if (!zrodloKompletne(opcje.zrodlo, blad))
        return false;
    // Bazy and Config are created before the checks, so the connection and the list files have
    // their folders.
    QDir().mkpath(core::sciezkaDanych("Bazy"));
    QDir().mkpath(core::sciezkaDanych("Config"));

    // What a clerk typed is never overwritten unless asked for.
    const QList<PlikListy> listy = plikiList();
    baza::BledyBazy bledy;
    // Occupied tables and existing list files are gathered together so one message names them all.
    QStringList zajete = tabeleZDanymi();
    for (const auto& l : listy)
        if (QFileInfo::exists(core::sciezkaDanych("Config/") + l.nazwa))
            zajete << QString("Config/") + l.nazwa;
    // Without --nadpisz, anything occupied aborts before anything is written.
    if (!zajete.isEmpty() && !opcje.nadpisz) {
        *blad = QString("katalog %1 zawiera już dane (%2); --nadpisz zastąpi je danymi demo")
                    .arg(core::katalogDanych(), zajete.join(", "));
        return false;
    }

    {
        baza::Polaczenie polaczenie("dane_demo");
        if (!polaczenie.otworz()) {
            *blad = "nie można otworzyć baz danych";
            return false;
        }
        QSqlDatabase db = polaczenie.db();
        // przygotujDoWypelnienia runs before the transaction, and poWypelnieniu runs only after a
        // successful commit; a failed fill skips it.
        baza::przygotujDoWypelnienia(db, kTabeleDemo);
        // The old rows go in the same transaction as the new ones come: a failure keeps them.
        baza::Transakcja tr(db);
        // Tables are emptied only with --nadpisz, since without it the check above already found
        // them empty; short-circuiting means a failed step skips the rest and nothing is
        // committed.
        if (!tr.rozpoczeta() || (opcje.nadpisz && !baza::oproznijTabele(db, kTabeleDemo)) ||
            !wypelnijBazy(db, opcje.duze, blad) || !tr.zatwierdz()) {
            // Steps other than wypelnijBazy set no message, so the engine's last error fills it.
            if (blad->isEmpty())
                *blad = bledy.ostatni();
            return false;
        }
        baza::poWypelnieniu(db, kTabeleDemo);
    }

    // List files are written only after the commit; a failure here leaves the filled tables in
    // place.
    for (const auto& l : listy) {
        if (!core::zapiszLinie(core::sciezkaDanych("Config/") + l.nazwa, l.linie, blad))
            return false;
    }
    // Program files are copied last, after tables and lists are in place.
    return zapiszPlikiProgramu(opcje.zrodlo, blad);
}

} // namespace demo
