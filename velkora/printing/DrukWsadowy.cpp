#include "DrukWsadowy.h"

#include "DataBlankietu.h"
#include "ListaDrukow.h"
#include "UkladOgolny.h"
#include "baza/Baza.h"
#include "baza/TabeleAdresowe.h"
#include "core/Formaty.h"
#include "core/KatalogDanych.h"
#include "core/OpcjeProgramu.h"
#include "core/Ustawienia.h"
#include "mainwindow/CzcionkaDruku.h"
#include "mainwindow/KartyAdresowe.h"
#include "mainwindow/OpcjeZaawansowane.h"
#include "raport/Eksport.h"
#include "raport/UslugaWydruku.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QSqlQuery>
#include <map>
#include <optional>
#include <tuple>
#include <variant>

namespace velkora::druk {
namespace {

constexpr int kBladArgumentow = 2;
constexpr int kBladWydruku = 1;

// A refusal: the exit code and the sentence for standard error.
struct Blad {
    int kod;
    QString tekst;
};

struct Argumenty {
    QString katalog;
    qint64 druk = 0, nadawca = 0, adresat = 0, grupa = 0;
    QString kwota = QStringLiteral("0,00"), wartosc = QStringLiteral("0,00"), tytul;
    bool rewers = false, rejestr = false;
    int kopie = 1;
    std::optional<QString> profil;
    QString pdf, drukarka;
};

Blad zle(const QString& tekst)
{
    return {kBladArgumentow, tekst};
}

std::optional<qint64> numer(const QString& tekst)
{
    bool ok = false;
    const qint64 n = tekst.toLongLong(&ok);
    return ok && n > 0 ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<Blad> czytajArgumenty(const QStringList& a, Argumenty& w)
{
    // Options with a value; the value is the next argument.
    const std::map<QString, QString*> teksty = {
        {QStringLiteral("--data-dir"), &w.katalog},
        {QStringLiteral("--title"), &w.tytul},
        {QStringLiteral("--pdf"), &w.pdf},
        {QStringLiteral("--printer"), &w.drukarka},
    };
    const std::map<QString, std::pair<qint64*, QString>> numery = {
        {kArgumentDruku, {&w.druk, QStringLiteral("druku")}},
        {QStringLiteral("--sender"), {&w.nadawca, QStringLiteral("nadawcy")}},
        {QStringLiteral("--addressee"), {&w.adresat, QStringLiteral("adresata")}},
        {QStringLiteral("--group"), {&w.grupa, QStringLiteral("grupy")}},
    };
    QString kwota, wartosc, kopie;
    bool jestKwota = false, jestWartosc = false, jestKopie = false;
    for (int i = 1; i < a.size(); ++i) {
        const QString& nazwa = a[i];
        if (nazwa == QLatin1String("--rewers")) {
            w.rewers = true;
            continue;
        }
        if (nazwa == QLatin1String("--register")) {
            w.rejestr = true;
            continue;
        }
        if (i + 1 >= a.size())
            return zle(QStringLiteral("Brak wartości argumentu %1.").arg(nazwa));
        const QString& wartoscArg = a[++i];
        if (auto t = teksty.find(nazwa); t != teksty.end()) {
            *t->second = wartoscArg;
        } else if (auto n = numery.find(nazwa); n != numery.end()) {
            const auto liczba = numer(wartoscArg);
            if (!liczba)
                return zle(
                    QStringLiteral("Błędny numer %1: \"%2\".").arg(n->second.second, wartoscArg));
            *n->second.first = *liczba;
        } else if (nazwa == QLatin1String("--amount")) {
            kwota = wartoscArg, jestKwota = true;
        } else if (nazwa == QLatin1String("--value")) {
            wartosc = wartoscArg, jestWartosc = true;
        } else if (nazwa == QLatin1String("--copies")) {
            kopie = wartoscArg, jestKopie = true;
        } else if (nazwa == QLatin1String("--profile")) {
            w.profil = wartoscArg;
        } else {
            return zle(QStringLiteral("Nieznany argument: %1.").arg(nazwa));
        }
    }
    if (w.druk == 0)
        return zle(QStringLiteral("Podaj numer druku: %1 NUMER.").arg(kArgumentDruku));
    if (w.nadawca == 0)
        return zle(QStringLiteral("Podaj numer nadawcy: --sender NUMER."));
    if ((w.adresat == 0) == (w.grupa == 0))
        return zle(QStringLiteral("Podaj numer adresata (--addressee NUMER) albo grupy "
                                  "(--group NUMER)."));
    if (!w.pdf.isEmpty() && !w.drukarka.isEmpty())
        return zle(QStringLiteral("Podaj albo --pdf, albo --printer, nie oba."));
    for (auto [tekst, cel, jest, opis] :
         {std::tuple{&kwota, &w.kwota, jestKwota, QStringLiteral("kwota")},
          std::tuple{&wartosc, &w.wartosc, jestWartosc, QStringLiteral("wartość")}}) {
        if (!jest)
            continue;
        const auto pieniadze = core::normalizujKwote(*tekst);
        if (!pieniadze)
            return zle(QStringLiteral("Błędna %1: \"%2\".").arg(opis, *tekst));
        *cel = *pieniadze;
    }
    if (jestKopie) {
        bool ok = false;
        w.kopie = kopie.toInt(&ok);
        if (!ok || w.kopie < 1 || w.kopie > 99)
            return zle(QStringLiteral("Błędna liczba kopii: \"%1\" (1-99).").arg(kopie));
    }
    if (w.rejestr)
        // The register write comes with the print driver; until then nothing is printed that
        // the register would miss.
        return zle(QStringLiteral("Zapis w rejestrze korespondencji (--register) nie jest "
                                  "jeszcze dostępny w druku bez okna."));
    return std::nullopt;
}

OpcjeDruku opcjeProgramu(const core::OpcjeProgramu& o)
{
    const QStringList rodziny = QFontDatabase::families();
    OpcjeDruku p;
    p.czcionka = czcionkaDruku(
        rodziny.value(wybierzCzcionke(rodziny, o.czcionka, wczytajZapisanaCzcionke())));
    const OpcjeZaawansowane z = wczytajOpcjeZaawansowane();
    p.kolor = kolorZLiczby(z.kolor);
    p.szerokoscDruku = szerokoscDruku(z.szerokosc);
    p.logo = o.logo;
    p.plikLogo = o.sciezkaLogo;
    p.umowa = z.umowa;
    return p;
}

// The form's row in the chosen profile (the first by name when none is chosen).
std::variant<WierszDruku, Blad> wierszDruku(QSqlDatabase db, const Argumenty& a)
{
    const QStringList profile = WczytajProfile(db);
    QString profil = profile.value(0);
    if (a.profil) {
        if (!profile.contains(*a.profil))
            return zle(QStringLiteral("Nieznany profil: \"%1\".").arg(*a.profil));
        profil = *a.profil;
    }
    for (const WierszDruku& w : WczytajProfil(db, profil))
        if (w.ID == a.druk) {
            if (!ukladDruku(int(w.ID)))
                return zle(QStringLiteral("Druku nr %1 (%2 %3) nie można jeszcze drukować bez "
                                          "okna.")
                               .arg(w.ID)
                               .arg(w.Blankiet, w.Typ));
            return w;
        }
    return zle(QStringLiteral("Nieznany druk nr %1 w profilu \"%2\".").arg(a.druk).arg(profil));
}

std::variant<QList<core::RekordAdresowy>, Blad> adresaci(QSqlDatabase db, const Argumenty& a)
{
    if (a.adresat != 0) {
        const auto r = baza::wczytajRekord(db, baza::Tabela::Adresat, a.adresat);
        if (!r)
            return zle(QStringLiteral("Nieznany adresat nr %1.").arg(a.adresat));
        return QList<core::RekordAdresowy>{*r};
    }
    QList<core::RekordAdresowy> lista;
    QSqlQuery q(db);
    if (!baza::OtworzZapytanie(q, baza::adresaciGrupy(a.grupa)))
        return Blad{kBladWydruku, QStringLiteral("Nie można odczytać grupy nr %1.").arg(a.grupa)};
    while (q.next()) {
        const core::RekordAdresowy r = baza::rekordZWiersza(q.record());
        if (r.Visible)
            lista << r;
    }
    if (lista.isEmpty())
        return zle(QStringLiteral("Grupa nr %1 nie istnieje albo nie ma adresatów.").arg(a.grupa));
    return lista;
}

DaneWydruku daneWydruku(const Argumenty& a, const WierszDruku& w, const OpcjeDruku& program,
                        const core::RekordAdresowy& nadawca, const core::RekordAdresowy& adresat)
{
    DaneWydruku d;
    d.druk = int(w.ID);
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
    d.koperta = opcjeKopertyPoczatkowe(d);
    return d;
}

int wydrukuj(const std::vector<raport::Raport>& zadania, const Argumenty& a, QTextStream& wyjscie,
             QTextStream& bledy)
{
    if (!a.pdf.isEmpty()) {
        // One file: every page of the run in order.
        raport::Raport calosc{zadania.front().tytul, {}};
        for (const raport::Raport& r : zadania)
            calosc.strony.insert(calosc.strony.end(), r.strony.begin(), r.strony.end());
        const raport::Wynik w = raport::zapiszPdf(calosc, a.pdf, a.kopie);
        if (!w.udany) {
            bledy << w.blad << Qt::endl;
            return kBladWydruku;
        }
        wyjscie << w.sciezka << Qt::endl;
        return 0;
    }
    raport::UslugaWydruku usluga;
    usluga.ustawDrukarke(a.drukarka);
    usluga.ustawKopie(a.kopie);
    for (const raport::Raport& r : zadania) {
        const raport::Wynik w = usluga.drukuj(r);
        if (!w.udany) {
            bledy << w.blad << Qt::endl;
            return kBladWydruku;
        }
        if (!w.sciezka.isEmpty())
            wyjscie << w.sciezka << Qt::endl;
    }
    return 0;
}

} // namespace

bool trybWsadowy(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (kArgumentDruku == QLatin1String(argv[i]))
            return true;
    return false;
}

int drukujWsadowo(const QStringList& argumenty, QTextStream& wyjscie, QTextStream& bledy)
{
    Argumenty a;
    if (const auto blad = czytajArgumenty(argumenty, a)) {
        bledy << blad->tekst << Qt::endl;
        return blad->kod;
    }
    core::ustalKatalogDanych(argumenty, core::ZrodloKatalogu::PlikWykonywalny);

    baza::Polaczenie polaczenie(QStringLiteral("druk_wsadowy"));
    if (!polaczenie.otworz({baza::Tabela::Nadawca, baza::Tabela::Adresat, baza::Tabela::Druki,
                            baza::Tabela::Parametr, baza::Tabela::Profil})) {
        bledy << QStringLiteral("Nie można otworzyć baz danych w %1.").arg(core::katalogDanych())
              << Qt::endl;
        return kBladWydruku;
    }
    const QSqlDatabase db = polaczenie.db();

    const auto wiersz = wierszDruku(db, a);
    if (const Blad* b = std::get_if<Blad>(&wiersz)) {
        bledy << b->tekst << Qt::endl;
        return b->kod;
    }
    const auto nadawca = baza::wczytajRekord(db, baza::Tabela::Nadawca, a.nadawca);
    if (!nadawca) {
        bledy << QStringLiteral("Nieznany nadawca nr %1.").arg(a.nadawca) << Qt::endl;
        return kBladArgumentow;
    }
    const auto lista = adresaci(db, a);
    if (const Blad* b = std::get_if<Blad>(&lista)) {
        bledy << b->tekst << Qt::endl;
        return b->kod;
    }

    const core::OpcjeProgramu opcje = core::wczytajOpcjeProgramu();
    const OpcjeDruku program = opcjeProgramu(opcje);
    // Dated as a serial run dates the bank slips: asking no one.
    const QString data = dataBlankietu(datowanie(opcje), true, QDate::currentDate(), {});
    std::vector<raport::Raport> zadania;
    for (const core::RekordAdresowy& adresat : std::get<QList<core::RekordAdresowy>>(lista)) {
        DaneWydruku d = daneWydruku(a, std::get<WierszDruku>(wiersz), program, *nadawca, adresat);
        d.data = data;
        zadania.push_back(raportOgolny(d));
    }
    return wydrukuj(zadania, a, wyjscie, bledy);
}

int uruchomDrukWsadowy(int argc, char** argv)
{
    // No window system is needed: fonts come from fontconfig, pages go to PDF or the printer.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    core::nazwijProgram(QStringLiteral("Velkora"));
    QTextStream wyjscie(stdout);
    QTextStream bledy(stderr);
    return drukujWsadowo(QGuiApplication::arguments(), wyjscie, bledy);
}

} // namespace velkora::druk
