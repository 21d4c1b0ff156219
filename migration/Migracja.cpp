#include "Migracja.h"


#include "OdczytTabeli.h"
#include "ZapisTabeli.h"
#include "baza/KopiaBazy.h"
#include "baza/Odzyskiwanie.h"
#include "baza/UstawienieSerwera.h"
#include "core/Przeniesienia.h"
#include "core/TabelaParadox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <map>
#include <memory>

namespace migracja {
namespace {

// The old backup generations, which hold copies in the old format.
const QStringList kFolderyKopii = {"001", "002", "003"};

// The entry of `nazwa` in the folder whatever its letter case, or an empty string.
QString znajdz(const QDir& folder, const QString& nazwa)
{
    for (const QString& n : folder.entryList(QDir::Files | QDir::Hidden))
        if (n.compare(nazwa, Qt::CaseInsensitive) == 0)
            return folder.filePath(n);
    return {};
}

bool folderStaregoFormatu(const QDir& folder)
{
    for (const QFileInfo& f : folder.entryInfoList(QDir::Files | QDir::Hidden))
        if (naglowekParadox(f.filePath()))
            return true;
    return false;
}

// An old table our reader can take: its blocks hold the records the header counts, and its
// header names every field of the table (a flipped byte in a name would drop a whole column).
QString powodUszkodzeniaStarej(const QString& plik, baza::Tabela t)
{
    const std::optional<core::OpisPlikuParadox> o = core::opisPlikuParadox(plik);
    if (!o)
        return QString("nagłówek lub łańcuch bloków jest uszkodzony");
    if (o->rekordyNaglowka != o->rekordyBlokow)
        return QString("nagłówek podaje rekordów: %1, a bloki zawierają: %2")
            .arg(o->rekordyNaglowka)
            .arg(o->rekordyBlokow);
    if (o->pola.isEmpty())
        return QString("nazwy pól w nagłówku są uszkodzone");
    QStringList brak;
    for (const QString& pole : baza::kolumnySchematu(t))
        if (!o->pola.contains(pole, Qt::CaseInsensitive))
            brak << pole;
    if (!brak.isEmpty())
        return QString("w nagłówku brak pól: %1").arg(brak.join(", "));
    return {};
}

// What killed runs leave once their journal is dealt with: working folders, which hold only our
// own half-made files, and the folder meant for the old files while it is still empty.
void usunPozostalosci(const QDir& bazy)
{
    for (const QString& f : bazy.entryList({".migracja_*"}, QDir::Dirs | QDir::Hidden))
        QDir(bazy.filePath(f)).removeRecursively();
    for (const QString& f : bazy.entryList({"stary_format_*"}, QDir::Dirs))
        bazy.rmdir(f);
}

WynikMigracji porazka(const QString& blad)
{
    WynikMigracji w;
    w.blad = blad;
    return w;
}

} // namespace

bool naglowekParadox(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray b = f.read(0x58);
    if (b.size() < 0x58 || b.startsWith("SQLite format 3"))
        return false;
    const int naglowek = quint8(b[2]) | quint8(b[3]) << 8;
    const int typ = quint8(b[4]), blokKB = quint8(b[5]), wersja = quint8(b[0x39]);
    return (typ == 0 || typ == 2) && QList<int>{1, 2, 3, 4, 8, 16, 32}.contains(blokKB) &&
           wersja >= 3 && wersja <= 12 && naglowek >= 0x58;
}

bool tabeleNaSerwerze(const QString& katalog)
{
    // Read as the programs read it: a file with no connection string leaves them on the files.
    // One that cannot be read keeps them from starting, so nothing is taken over beside it.
    QString polaczenie;
    return !baza::wczytajPolaczenie(QDir(katalog).filePath(baza::kPlikSerwera), polaczenie) ||
           !polaczenie.isEmpty();
}

QString odmowaNaSerwerze(const QString& katalog)
{
    return QString("Tabele katalogu danych %1 są na serwerze bazy danych (%2). Stare bazy "
                   "przenosi się w katalogu danych bez serwera, a potem na serwer poleceniem "
                   "--to-server. Nic nie zostało zmienione.")
        .arg(QDir::toNativeSeparators(katalog), baza::kPlikSerwera);
}

QList<TabelaKatalogu> ocenKatalog(const QString& katalog)
{
    const QDir bazy(QDir(katalog).filePath("Bazy"));
    QList<TabelaKatalogu> ocena;
    const bool naSerwerze = tabeleNaSerwerze(katalog);
    for (baza::Tabela t : baza::wszystkieTabele()) {
        TabelaKatalogu k{t, StanTabeli::Brak,
                         naSerwerze ? QString() : znajdz(bazy, baza::nazwaTabeli(t) + ".db"), {}};
        if (!k.plik.isEmpty()) {
            if (!naglowekParadox(k.plik))
                k.stan = StanTabeli::NowyFormat;
            else {
                k.powod = powodUszkodzeniaStarej(k.plik, t);
                k.stan = k.powod.isEmpty() ? StanTabeli::StaryFormat : StanTabeli::Uszkodzona;
            }
        }
        ocena.append(k);
    }
    // Beside old tables a file that is not one must be ours, whole enough to hold its table: a
    // damaged header is not a table already migrated. Alone, our files are the start-up check's.
    if (staryFormat(ocena))
        for (TabelaKatalogu& k : ocena)
            if (k.stan == StanTabeli::NowyFormat) {
                const std::optional<QStringList> kolumny = baza::kolumnyWPliku(k.plik, k.tabela);
                if (!kolumny || kolumny->isEmpty()) {
                    k.stan = StanTabeli::Uszkodzona;
                    k.powod = QString("plik nie jest ani tabelą starego formatu, ani bazą danych "
                                      "z tabelą %1")
                                  .arg(baza::nazwaTabeli(k.tabela));
                }
            }
    return ocena;
}

bool staryFormat(const QList<TabelaKatalogu>& ocena)
{
    for (const TabelaKatalogu& k : ocena)
        if (k.stan == StanTabeli::StaryFormat || k.stan == StanTabeli::Uszkodzona)
            return true;
    return false;
}

QStringList uszkodzone(const QList<TabelaKatalogu>& ocena)
{
    QStringList n;
    for (const TabelaKatalogu& k : ocena)
        if (k.stan == StanTabeli::Uszkodzona)
            n << baza::nazwaTabeli(k.tabela);
    return n;
}

bool uporzadkujBazy(const QString& katalog)
{
    const QString bazy = QDir(katalog).filePath("Bazy");
    if (!QFileInfo(bazy).isDir())
        return true;
    core::BlokadaKopii blokada(bazy);
    if (!baza::zajmijIOdzyskaj(blokada, bazy))
        return false;
    usunPozostalosci(QDir(bazy));
    return true;
}

WynikMigracji przenies(const QString& katalog, const OpcjeMigracji& opcje)
{
    if (tabeleNaSerwerze(katalog))
        return porazka(odmowaNaSerwerze(katalog));
    const QDir bazy(QDir(katalog).filePath("Bazy"));
    // Held until the journal is cleared: no start takes a half-moved Bazy/ for missing tables.
    core::BlokadaKopii blokada(bazy.path());
    if (!blokada.zajmij(core::kCzekanieNaKopie))
        return porazka(core::kKopiaWToku);
    if (!baza::odzyskajPoPrzerwaniu(bazy.path()))
        return porazka(QString("Nie udało się uporządkować folderu %1 po przerwanej zmianie baz. "
                               "Nic nie zostało zmienione.")
                           .arg(QDir::toNativeSeparators(bazy.path())));
    const QList<TabelaKatalogu> ocena = ocenKatalog(katalog);
    if (!opcje.pominUszkodzone)
        for (const TabelaKatalogu& k : ocena)
            if (k.stan == StanTabeli::Uszkodzona)
                return porazka(QString("Tabela %1 jest uszkodzona (plik %2: %3). Nic nie zostało "
                                       "zmienione.")
                                   .arg(baza::nazwaTabeli(k.tabela), QFileInfo(k.plik).fileName(),
                                        k.powod));

    const QString znacznik = opcje.czas.toString("yyyyMMdd_HHmmss");
    const QString roboczy = bazy.filePath(".migracja_" + znacznik);
    usunPozostalosci(bazy);
    if (!QDir().mkpath(roboczy))
        return porazka(QString("Nie można utworzyć folderu %1.").arg(roboczy));
    struct Sprzatanie {
        QString folder;
        bool usun = true;
        ~Sprzatanie()
        {
            if (usun)
                QDir(folder).removeRecursively();
        }
    } sprzatanie{roboczy};

    const QString czytnik = opcje.czytnik.isEmpty() ? sciezkaCzytnika() : opcje.czytnik;
    auto plikOdczytu = [&](baza::Tabela t) {
        return QDir(roboczy).filePath(baza::nazwaTabeli(t) + ".odczyt");
    };
    // Every reader starts now: they read while earlier tables are being written.
    std::map<baza::Tabela, std::unique_ptr<CzytnikWProcesie>> czytniki;
    for (const TabelaKatalogu& k : ocena)
        if (k.stan == StanTabeli::StaryFormat) {
            const QString n = baza::nazwaTabeli(k.tabela);
            QString mb = znajdz(bazy, n + ".mb");
            if (mb.isEmpty())
                mb = bazy.filePath(n + ".mb");
            czytniki[k.tabela] =
                std::make_unique<CzytnikWProcesie>(czytnik, k.plik, mb, plikOdczytu(k.tabela));
        }

    WynikMigracji w;
    KontekstZapisu kontekst;
    for (const TabelaKatalogu& k : ocena) {
        WynikTabeli wt{k.tabela, k.stan, 0, {}, 0};
        if (k.stan == StanTabeli::StaryFormat) {
            const QString n = baza::nazwaTabeli(k.tabela);
            const auto nieZmieniono = [&](const QString& blad) {
                return porazka(QString("Tabela %1: %2 Nic nie zostało zmienione.").arg(n, blad));
            };
            const auto ruch = [&] {
                if (opcje.postep)
                    opcje.postep(k.tabela, 0, 0);
            };
            ruch();
            // The rows are written as the child reads them.
            CzytnikWProcesie& czytnikTabeli = *czytniki[k.tabela];
            const std::optional<QString> blad = zapiszTabele(
                QDir(roboczy).filePath(n + ".db"), k.tabela, plikOdczytu(k.tabela),
                [&] { return czytnikTabeli.czekaj(ruch); }, kontekst, wt, opcje.postep);
            // A fault of ours while the child still reads ends it; otherwise the child's own
            // failure (an abort in the library, a damaged record) is the cause to tell.
            if (blad && czytnikTabeli.dziala())
                return nieZmieniono(*blad);
            const WynikOdczytu o = czytnikTabeli.zakoncz(ruch);
            if (!o.ok)
                return nieZmieniono(o.blad);
            QFile::remove(plikOdczytu(k.tabela));
            if (blad)
                return nieZmieniono(*blad);
        }
        w.tabele.append(wt);
    }
    czytniki.clear();

    // Every new file is written and checked: now the old ones go aside, untouched.
    w.folderStarych = "Bazy/stary_format_" + znacznik;
    const QString stare = QDir(katalog).filePath(w.folderStarych);
    if (!QDir().mkpath(stare))
        return porazka(QString("Nie można utworzyć folderu %1. Nic nie zostało zmienione.")
                           .arg(w.folderStarych));
    QSet<QString> nazwy;
    for (const TabelaKatalogu& k : ocena)
        if (k.stan == StanTabeli::StaryFormat || k.stan == StanTabeli::Uszkodzona)
            nazwy.insert(baza::nazwaTabeli(k.tabela));
    core::Dziennik dziennik(bazy.path());
    core::Przeniesienia zrobione(dziennik, baza::kZmianaMigracja);
    auto niepowodzenie = [&](const QString& plik) {
        zrobione.cofnij();
        QDir(stare).removeRecursively();
        return porazka(
            QString("Nie można przenieść pliku %1. Nic nie zostało zmienione.").arg(plik));
    };
    for (const QFileInfo& f : bazy.entryInfoList(QDir::Files | QDir::Hidden))
        if (nazwy.contains(f.completeBaseName().toLower()) &&
            !zrobione.przenies(f.filePath(), QDir(stare).filePath(f.fileName())))
            return niepowodzenie(f.fileName());
    for (const QString& kopia : kFolderyKopii) {
        const QDir folder(bazy.filePath(kopia));
        if (folder.exists() && folderStaregoFormatu(folder) &&
            !zrobione.przenies(folder.path(), QDir(stare).filePath(kopia)))
            return niepowodzenie(kopia);
    }
    for (const WynikTabeli& wt : std::as_const(w.tabele))
        if (wt.stan == StanTabeli::StaryFormat) {
            const QString plik = baza::nazwaTabeli(wt.tabela) + ".db";
            if (!zrobione.przenies(QDir(roboczy).filePath(plik), bazy.filePath(plik)))
                return niepowodzenie(plik);
        }
    if (!zrobione.zatwierdz()) {
        // The journal stays, and the next start undoes the moves into this folder: it must stay.
        sprzatanie.usun = false;
        return porazka(QString("Nie można usunąć dziennika zmian w folderze %1; przy następnym "
                               "uruchomieniu przeniesienie zostanie cofnięte.")
                           .arg(QDir::toNativeSeparators(bazy.path())));
    }
    w.ok = true;
    return w;
}

QStringList podsumowanie(const WynikMigracji& w)
{
    QStringList l;
    for (const WynikTabeli& t : w.tabele) {
        const QString n = baza::nazwaTabeli(t.tabela);
        switch (t.stan) {
        case StanTabeli::StaryFormat:
            l << QString("Tabela %1: przeniesiono rekordów: %2.").arg(n).arg(t.rekordy);
            if (t.zKatalogu > 0)
                l << QString("Tabela %1: dodano z katalogu programu rekordów: %2.")
                         .arg(n)
                         .arg(t.zKatalogu);
            for (const QString& u : t.uwagi)
                l << QString("Tabela %1: %2").arg(n, u);
            break;
        case StanTabeli::Uszkodzona:
            l << QString("Tabela %1: pominięta, plik jest uszkodzony; przeniesiono go bez zmian "
                         "do folderu %2. Tabela zostanie utworzona pusta.")
                     .arg(n, w.folderStarych);
            break;
        case StanTabeli::Brak:
            l << QString("Tabela %1: brak pliku; tabela zostanie utworzona pusta.").arg(n);
            break;
        case StanTabeli::NowyFormat:
            l << QString("Tabela %1: już w nowym formacie, bez zmian.").arg(n);
            break;
        }
    }
    if (w.ok)
        l << QString("Pliki w starym formacie przeniesiono do folderu %1.").arg(w.folderStarych);
    return l;
}

} // namespace migracja
