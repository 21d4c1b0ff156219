// Restoring a backup generation over the live tables, all files or none.
#include "Kopie.h"
#include "ZestawKopii.h"
#include "baza/KopiaBazy.h"
#include "baza/KopiaSerwera.h"
#include "baza/Odzyskiwanie.h"
#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"
#include "core/PojedynczaInstancja.h"
#include "ui/ProgramySiostrzane.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velkora::kopia {
namespace {

QString natywna(const QString& sciezka)
{
    return QDir::toNativeSeparators(sciezka);
}

WynikOdtworzenia odmowa(const QString& komunikat)
{
    return {false, komunikat};
}

// The programs that share the tables and would go on writing the replaced files.
QString pracujaceSiostry(const std::function<bool(const QString&)>& uruchomiony)
{
    const std::pair<ui::Siostra, const char*> siostry[] = {{ui::Siostra::Vederov, "Vivurid"},
                                                           {ui::Siostra::Lamivet, "Lamivet"}};
    QStringList pracujace;
    for (const auto& [s, nazwa] : siostry)
        if (uruchomiony(ui::opisSiostry(s).nazwaInstancji))
            pracujace << QLatin1String(nazwa);
    if (pracujace.isEmpty())
        return {};
    if (pracujace.size() == 1)
        return QString::fromUtf8("Bazy nie zostały odtworzone: pracuje program %1, który z nich "
                                 "korzysta. Zamknij go i spróbuj ponownie.")
            .arg(pracujace.front());
    return QString::fromUtf8("Bazy nie zostały odtworzone: pracują programy %1, które z nich "
                             "korzystają. Zamknij je i spróbuj ponownie.")
        .arg(pracujace.join(QString::fromUtf8(" i ")));
}

QString tekstBrakuZapasu(int nr, const QString& plik)
{
    const QString wzgledna = folderZapasu(nr) + '/' + plik;
    return QString::fromUtf8("Lokalizacja zapasu nr %1 : \"").arg(nr) +
           natywna(core::katalogDanych() + wzgledna) +
           QString::fromUtf8("\" - nie istnieje lub jest niepełna");
}

QString tekstUszkodzonegoZapasu(int nr, const QString& plik, const QString& powod)
{
    return QString::fromUtf8("Bazy nie zostały odtworzone: plik \"%1\" zapasu nr %2 jest "
                             "uszkodzony, pusty lub nie zawiera swojej tabeli. %3")
        .arg(natywna(plik))
        .arg(nr)
        .arg(powod);
}

// The replaced counters where they are higher: a number given before the restore is never given
// again. An unreadable replaced file (often why people restore) gives nothing to keep.
bool zachowajLiczniki(const QString& zabezpieczenie, QString& blad)
{
    for (baza::Tabela t : baza::tabeleZLicznikiem()) {
        if (!zestawKopii().contains(t))
            continue;
        const auto zastapiony =
            baza::licznikTabeli(QDir(zabezpieczenie).filePath(nazwaPliku(t)), t);
        if (zastapiony &&
            !baza::podniesLicznik(core::sciezkaDanych(baza::plikTabeli(t)), t, *zastapiony, &blad))
            return false;
    }
    return true;
}

} // namespace

bool potwierdzOdtworzenie()
{
    for (const char* pytanie : {"Czy odtworzyć bazy z kopii ?", "Czy na pewno ?"})
        if (core::komunikaty().pytanie(QString::fromUtf8(pytanie), core::RodzajPytania::TakNie,
                                       core::Odpowiedz::Nie) != core::Odpowiedz::Tak)
            return false;
    return true;
}

WynikOdtworzenia OdtworzBazy(int nr, const Postep& postep, const Odtwarzanie& o)
{
    const auto uruchomiony = o.uruchomiony ? o.uruchomiony : [](const QString& tytul) {
        return core::PojedynczaInstancja::czyUruchomiony(tytul);
    };
    if (const QString s = pracujaceSiostry(uruchomiony); !s.isEmpty())
        return odmowa(s);
    BlokadaKopii blokada;
    if (!blokada.zajmij(o.czekajMs))
        return odmowa(kKopiaWToku);

    if (!baza::odzyskajPoPrzerwaniu())
        return odmowa(QString::fromUtf8("Bazy nie zostały odtworzone: nie udało się uporządkować "
                                        "folderu %1 po przerwanej zmianie baz.")
                          .arg(natywna(core::sciezkaDanych("Bazy"))));

    const auto ustawienie = baza::ustawienieSerwera();
    if (const auto* tekst = std::get_if<QString>(&ustawienie))
        return odmowa(*tekst);
    if (const auto* serwer = std::get_if<baza::Serwer>(&ustawienie)) {
        // One dump restored in one transaction on the server: all tables or none.
        const QString zrzut = core::sciezkaDanych(folderZapasu(nr) + '/' + baza::kPlikZrzutu);
        if (!QFileInfo(zrzut).isFile())
            return odmowa(tekstBrakuZapasu(nr, baza::kPlikZrzutu));
        if (postep)
            postep(natywna(zrzut), serwer->polaczenie, 0, 1);
        QString blad;
        if (!baza::odtworzSerwer(*serwer, zrzut, o.czekajMs, &blad))
            return odmowa(blad);
        return {true, {}};
    }

    const auto& zestaw = zestawKopii();
    // Every file is there and holds its table whole before anything is replaced.
    for (baza::Tabela t : zestaw)
        if (!QFileInfo(plikZapasu(nr, t)).isFile())
            return odmowa(tekstBrakuZapasu(nr, nazwaPliku(t)));
    for (baza::Tabela t : zestaw) {
        QString powod;
        const baza::StanKopii stan = baza::sprawdzKopie(plikZapasu(nr, t), t, &powod);
        if (stan == baza::StanKopii::BezTabeli)
            powod = QString::fromUtf8("Brak w nim tabeli %1.").arg(baza::nazwaTabeli(t));
        if (stan != baza::StanKopii::Dobra)
            return odmowa(tekstUszkodzonegoZapasu(nr, plikZapasu(nr, t), powod));
    }

    // The journal tells a start after a kill which copy step was reached: before the safety
    // copies are complete the live files are untouched; after, they come back from them. Its
    // first entry names the safety folder before the folder exists, so none is left unmentioned.
    const QString zabezpieczenie = core::sciezkaDanych(
        "Bazy/.przed-odtworzeniem-" +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss_zzz")));
    const auto zywy = [](baza::Tabela t) { return core::sciezkaDanych(baza::plikTabeli(t)); };
    const auto kopiaZywego = [&](baza::Tabela t) {
        return QDir(zabezpieczenie).filePath(nazwaPliku(t));
    };
    core::Dziennik dziennik;
    baza::DziennikOdtwarzania stan(dziennik);
    const QString bladDziennika = QString::fromUtf8("Bazy nie zostały odtworzone: nie można "
                                                    "zapisać dziennika zmian w folderze %1.")
                                      .arg(natywna(core::sciezkaDanych("Bazy")));
    // The safety copies go before the journal: no start may find them without a word.
    const auto porzuc = [&] {
        QDir(zabezpieczenie).removeRecursively();
        dziennik.wyczysc();
    };
    if (!stan.rozpoczete(nr, zabezpieczenie, zestaw)) {
        porzuc();
        return odmowa(bladDziennika);
    }
    if (!QDir().mkdir(zabezpieczenie)) {
        porzuc();
        return odmowa(QString::fromUtf8("Bazy nie zostały odtworzone: nie można utworzyć folderu "
                                        "w %1.")
                          .arg(natywna(core::sciezkaDanych("Bazy"))));
    }
    QString blad;
    QList<baza::Tabela> istniejace;
    for (baza::Tabela t : zestaw) {
        if (!QFileInfo::exists(zywy(t)))
            continue;
        if (!baza::zachowajPlik(zywy(t), kopiaZywego(t), &blad)) {
            porzuc();
            return odmowa(QString::fromUtf8("Bazy nie zostały odtworzone: nie można zabezpieczyć "
                                            "bieżących baz. %1")
                              .arg(blad));
        }
        istniejace << t;
        core::punktPrzerwania();
    }
    if (!stan.zabezpieczone(istniejace)) {
        porzuc();
        return odmowa(bladDziennika);
    }

    const KopiowanieBazy kopiuj =
        o.kopiuj ? o.kopiuj : [](const QString& z, const QString& d, QString* b) {
            return baza::kopiujBaze(z, d, b);
        };
    QString nieudany;
    for (int i = 0; i < zestaw.size() && nieudany.isEmpty(); ++i) {
        const baza::Tabela t = zestaw[i];
        if (postep)
            postep(natywna(plikZapasu(nr, t)), natywna(zywy(t)), i, zestaw.size());
        if (!kopiuj(plikZapasu(nr, t), zywy(t), &blad))
            nieudany = zywy(t);
        core::punktPrzerwania();
    }
    if (nieudany.isEmpty() && !zachowajLiczniki(zabezpieczenie, blad))
        nieudany = core::sciezkaDanych("Bazy");
    if (nieudany.isEmpty() && stan.przywrocone()) {
        porzuc();
        return {true, {}};
    }
    if (nieudany.isEmpty())
        blad = bladDziennika;

    // Everything goes back, the failed file too: it may be half-way.
    QString b;
    const QString poczatek = QString::fromUtf8("Odtwarzanie baz nie powiodło się przy pliku "
                                               "\"%1\".\n%2\n")
                                 .arg(natywna(nieudany), blad);
    if (baza::cofnijOdtworzenie(core::sciezkaDanych("Bazy"), zabezpieczenie, zestaw, istniejace,
                                &b)) {
        porzuc();
        return odmowa(poczatek + QString::fromUtf8("Wszystkie bazy pozostały bez zmian."));
    }
    // The safety copy is now the only whole state: it stays for the clerk, under a name that
    // says what it is, and no later start re-applies it over work done since.
    const QString zachowany = core::sciezkaDanych(
        "Bazy/przed_odtworzeniem_" + QDateTime::currentDateTime().toString("yyyyMMdd_HHmmss"));
    QString folder = zabezpieczenie;
    if (stan.zachowane(zachowany) && QDir().rename(zabezpieczenie, zachowany)) {
        folder = zachowany;
        dziennik.wyczysc();
    }
    return odmowa(poczatek + QString::fromUtf8("Nie udało się przywrócić wszystkich baz sprzed "
                                               "odtwarzania; ich kopia jest w folderze %1.")
                                 .arg(natywna(folder)));
}

} // namespace velkora::kopia
