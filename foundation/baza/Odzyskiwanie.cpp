/*
 * Recovers the data folder after a kill part-way through a backup, restore, migration or move to
 * or from a server. odzyskajPoPrzerwaniu reads the journal of Bazy/, chooses a handler by the kind
 * in its first entry, tells the user through the message service, and clears the journal only when
 * the change was finished or undone; a false result leaves the journal for the next start.
 * DziennikOdtwarzania writes the restore's entries that odzyskajOdtwarzanie later reads. A second
 * journal file in the same folder records server connection strings vouched for by an interrupted
 * move to a server.
 */
#include "Odzyskiwanie.h"

#include "KopiaBazy.h"
#include "UstawienieSerwera.h"
#include "core/Komunikaty.h"
#include "core/PlikTekstowy.h"
#include "core/Przeniesienia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace baza {
namespace {

// The vouched servers are kept in their own journal file so that clearing the main journal never
// erases them.
const QString kPlikPoreczen = QStringLiteral(".tabele-na-serwerze");

const QString kZabezpieczone = QStringLiteral("zabezpieczone");
const QString kPrzywrocone = QStringLiteral("przywrocone");
const QString kZachowane = QStringLiteral("zachowane");

// Joins table names with commas for a journal field; tabele() reverses it.
QString nazwy(const QList<Tabela>& tabele)
{
    QStringList n;
    for (Tabela t : tabele)
        n << nazwaTabeli(t);
    return n.join(',');
}

// Empty parts and unknown names are dropped, so "a,,zzz" with no table named zzz gives only table
// a.
QList<Tabela> tabele(const QString& nazwy)
{
    QList<Tabela> t;
    for (const QString& n : nazwy.split(',', Qt::SkipEmptyParts))
        if (const auto tabela = tabelaONazwie(n))
            t << *tabela;
    return t;
}

QString natywna(const QString& sciezka)
{
    return QDir::toNativeSeparators(sciezka);
}

QString tekstNieodzyskania(const QString& folderBaz, const QString& powod)
{
    return QString::fromUtf8("Nie udało się dokończyć ani cofnąć przerwanej zmiany baz w folderze "
                             "%1 (tworzenia kopii, odtwarzania lub przenoszenia danych). %2\nBazy "
                             "nie zostaną otwarte; przy następnym uruchomieniu program spróbuje "
                             "ponownie.")
        .arg(natywna(folderBaz), powod);
}

// A restore as far as its journal got.
bool odzyskajOdtwarzanie(core::Dziennik& d, const QList<QStringList>& wpisy)
{
    const QStringList& poczatek = wpisy.front();
    // A first entry with the wrong field count is treated as one that records nothing done, so the
    // journal is just cleared.
    if (poczatek.size() != 4)
        return d.wyczysc();
    const QString nr = poczatek[1];
    const QString zabezpieczenie = d.bezwzgledna(poczatek[2]);
    const QList<Tabela> zestaw = tabele(poczatek[3]);
    std::optional<QList<Tabela>> istniejace;
    bool przywrocone = false;
    QString zachowane;
    // Every entry is scanned; a later entry of the same kind overrides an earlier one, and entries
    // with the wrong field count are ignored.
    for (const QStringList& w : wpisy) {
        if (w.value(0) == kZabezpieczone && w.size() == 2)
            istniejace = tabele(w[1]);
        else if (w.value(0) == kPrzywrocone)
            przywrocone = true;
        else if (w.value(0) == kZachowane && w.size() == 2)
            zachowane = d.bezwzgledna(w[1]);
    }
    core::Komunikaty& k = core::komunikaty();
    // The checks run from the furthest stage back: kept folder, then copy-back complete, then
    // safety copies complete, then nothing done.
    if (!zachowane.isEmpty()) {
        // Kept for the clerk after a failed rollback; later work must not be overwritten by it.
        if (QFileInfo(zabezpieczenie).isDir() && !QDir().rename(zabezpieczenie, zachowane)) {
            k.blad(tekstNieodzyskania(
                d.folder(), QString::fromUtf8("Nie można przenieść folderu %1 do %2.")
                                .arg(natywna(zabezpieczenie), natywna(zachowane))));
            return false;
        }
        k.informacja(QString::fromUtf8("Po nieudanym odtwarzaniu baz z kopii nr %1 kopia baz sprzed "
                                       "odtwarzania pozostała w folderze %2.")
                         .arg(nr, natywna(zachowane)));
        return d.wyczysc();
    }
    if (przywrocone) {
        QDir(zabezpieczenie).removeRecursively();
        k.informacja(QString::fromUtf8("Odtwarzanie baz z kopii nr %1 zostało zakończone, choć "
                                       "program przerwał pracę zaraz potem.")
                         .arg(nr));
        return d.wyczysc();
    }
    // Safety copies are complete but the copy-back did not finish, so the live tables are rebuilt
    // from them and the safety folder is deleted only once that succeeds.
    if (istniejace) {
        QString blad;
        if (!cofnijOdtworzenie(d.folder(), zabezpieczenie, zestaw, *istniejace, &blad)) {
            k.blad(tekstNieodzyskania(d.folder(), blad));
            return false;
        }
        QDir(zabezpieczenie).removeRecursively();
        k.informacja(QString::fromUtf8("Odtwarzanie baz z kopii nr %1 zostało przerwane; bazy "
                                       "przywrócono do stanu sprzed odtwarzania.")
                         .arg(nr));
        return d.wyczysc();
    }
    // Killed while the safety copies were made: the live files were not touched yet.
    QDir(zabezpieczenie).removeRecursively();
    k.informacja(QString::fromUtf8("Odtwarzanie baz z kopii nr %1 zostało przerwane przed zmianą "
                                   "baz; bazy pozostały bez zmian.")
                     .arg(nr));
    return d.wyczysc();
}

// A move from the server as far as it got. Until the setting is removed the server holds the
// office's tables (it was only read), so whatever files the move wrote go, and a later move
// starts afresh; once it is removed the files are complete and in use.
bool odzyskajZSerwera(core::Dziennik& d)
{
    core::Komunikaty& k = core::komunikaty();
    // The setting file sits beside Bazy/, in the parent of the journal's folder.
    const QString ustawienie = QDir::cleanPath(d.folder() + "/../" + kPlikSerwera);
    if (!QFileInfo::exists(ustawienie)) {
        k.informacja(QString::fromUtf8("Przenoszenie tabel z serwera bazy danych do plików "
                                       "zostało zakończone, choć program przerwał pracę zaraz "
                                       "potem."));
        return d.wyczysc();
    }
    // While the server is still configured, every file the move could have written, including the
    // live table files, is deleted, because the server stays the source of the tables.
    for (Tabela t : wszystkieTabele())
        for (const QString& p : plikiPrzeniesieniaZSerwera(d.folder(), t))
            if (QFileInfo::exists(p) && !QFile::remove(p)) {
                k.blad(tekstNieodzyskania(
                    d.folder(), QString::fromUtf8("Nie można usunąć pliku %1.").arg(natywna(p))));
                return false;
            }
    k.informacja(QString::fromUtf8("Przenoszenie tabel z serwera bazy danych do plików zostało "
                                   "przerwane; tabele pozostały na serwerze, a niedokończone "
                                   "pliki usunięto."));
    return d.wyczysc();
}

// A connection string may hold tabs, which part a journal's fields.
QString pole(const QString& polaczenie)
{
    // Percent-encodes everything except unreserved characters, space, '=' and quote; a tab becomes
    // %09 and a percent sign %25, so zPola restores the exact string.
    return QString::fromLatin1(QUrl::toPercentEncoding(polaczenie, " ='"));
}

QString zPola(const QString& pole)
{
    return QUrl::fromPercentEncoding(pole.toLatin1());
}

// A move to the server as far as it got. Once the setting names the server its tables are the
// office's: the files left in Bazy/ join the others in the dated folder. Without it the files
// are, and stay, in use; tables a kill left on the server are vouched for by then.
bool odzyskajNaSerwer(core::Dziennik& d, const QList<QStringList>& wpisy)
{
    const QStringList& poczatek = wpisy.front();
    // The first entry must hold exactly the kind, the connection and the folder.
    if (poczatek.size() != 3)
        return d.wyczysc();
    core::Komunikaty& k = core::komunikaty();
    const QString polaczenie = zPola(poczatek[1]);
    const QString folder = d.bezwzgledna(poczatek[2]);
    const QString sciezkaUstawienia = QDir::cleanPath(d.folder() + "/../" + kPlikSerwera);
    QString ustawienie, blad;
    // A setting that cannot be read stops recovery, since which side holds the tables cannot be
    // told.
    if (!wczytajPolaczenie(sciezkaUstawienia, ustawienie, &blad)) {
        k.blad(tekstNieodzyskania(d.folder(), blad));
        return false;
    }
    // An empty connection means the setting was never written, so the files are still the live
    // tables.
    if (ustawienie.isEmpty()) {
        k.informacja(
            tabelePoreczone(polaczenie, d.folder())
                ? QString::fromUtf8("Przenoszenie tabel na serwer bazy danych „%1” zostało "
                                    "przerwane; program nadal używa plików tabel. Tabele, które "
                                    "mogły zostać na serwerze, zastąpi następne przeniesienie na "
                                    "ten serwer.")
                      .arg(polaczenie)
                : QString::fromUtf8("Przenoszenie tabel na serwer bazy danych „%1” zostało "
                                    "przerwane; program nadal używa plików tabel i nic nie "
                                    "zostało zmienione.")
                      .arg(polaczenie));
        return d.wyczysc();
    }
    // The vouched records are cleared before the files move, because the server named in the
    // setting now holds the live tables.
    if (!zapomnijTabeleNaSerwerach(d.folder())) {
        k.blad(tekstNieodzyskania(d.folder(),
                                  core::bladZapisuPliku(QDir(d.folder()).filePath(kPlikPoreczen))));
        return false;
    }
    if (!odlozPlikiTabel(d.folder(), folder, &blad)) {
        k.blad(tekstNieodzyskania(d.folder(), blad));
        return false;
    }
    k.informacja(QString::fromUtf8("Przenoszenie tabel na serwer bazy danych „%1” zostało "
                                   "zakończone, choć program przerwał pracę zaraz potem; pliki "
                                   "tabel są w folderze %2.")
                     .arg(polaczenie, natywna(folder)));
    return d.wyczysc();
}

} // namespace

QString polePolaczenia(const QString& polaczenie)
{
    return pole(polaczenie);
}

QStringList plikiTabeliSqlite(const QString& folderBaz, Tabela t)
{
    const QString p = QDir(folderBaz).filePath(nazwaTabeli(t) + QStringLiteral(".db"));
    // The table's .db file followed by SQLite's WAL, shared-memory and rollback-journal side
    // files.
    return {p, p + "-wal", p + "-shm", p + "-journal"};
}

bool odlozPlikiTabel(const QString& folderBaz, const QString& folder, QString* blad)
{
    if (!QDir().mkpath(folder)) {
        if (blad)
            *blad = core::bladZapisuPliku(folder);
        return false;
    }
    for (Tabela t : wszystkieTabele())
        for (const QString& p : plikiTabeliSqlite(folderBaz, t)) {
            if (!QFileInfo::exists(p))
                continue;
            // QFile::rename does not overwrite, so a file of the same name already in the target
            // folder makes this fail.
            if (!QFile::rename(p, QDir(folder).filePath(QFileInfo(p).fileName()))) {
                if (blad)
                    *blad = QString::fromUtf8("Nie można przenieść pliku %1 do folderu %2.")
                                .arg(natywna(p), natywna(folder));
                return false;
            }
            core::punktPrzerwania();
        }
    return true;
}

bool poreczTabeleNaSerwerze(const QString& polaczenie, const QString& folderBaz)
{
    return core::Dziennik(folderBaz, kPlikPoreczen).dopisz({pole(polaczenie)});
}

bool tabelePoreczone(const QString& polaczenie, const QString& folderBaz)
{
    // Fields are decoded before comparing, so the lookup matches the connection string as given.
    for (const QStringList& w : core::Dziennik(folderBaz, kPlikPoreczen).wpisy())
        if (zPola(w.value(0)) == polaczenie)
            return true;
    return false;
}

bool zapomnijTabeleNaSerwerach(const QString& folderBaz)
{
    return core::Dziennik(folderBaz, kPlikPoreczen).wyczysc();
}

QStringList plikiPrzeniesieniaZSerwera(const QString& folderBaz, Tabela t)
{
    const QString nowy = QDir(folderBaz).filePath(nazwaTabeli(t) + QStringLiteral(".db.nowy"));
    return QStringList{nowy, nowy + "-journal"} + plikiTabeliSqlite(folderBaz, t);
}

std::optional<Tabela> tabelaONazwie(const QString& nazwa)
{
    for (Tabela t : wszystkieTabele())
        if (nazwaTabeli(t) == nazwa)
            return t;
    return std::nullopt;
}

bool DziennikOdtwarzania::rozpoczete(int nr, const QString& zabezpieczenie,
                                     const QList<Tabela>& zestaw)
{
    // The safety folder is stored relative to the journal's folder and resolved again by
    // bezwzgledna during recovery.
    return d_.dopisz(
        {kZmianaOdtwarzanie, QString::number(nr), d_.wzgledna(zabezpieczenie), nazwy(zestaw)});
}

bool DziennikOdtwarzania::zabezpieczone(const QList<Tabela>& istniejace)
{
    return d_.dopisz({kZabezpieczone, nazwy(istniejace)});
}

bool DziennikOdtwarzania::przywrocone()
{
    return d_.dopisz({kPrzywrocone});
}

bool DziennikOdtwarzania::zachowane(const QString& folder)
{
    return d_.dopisz({kZachowane, d_.wzgledna(folder)});
}

bool cofnijOdtworzenie(const QString& folderBaz, const QString& zabezpieczenie,
                       const QList<Tabela>& zestaw, const QList<Tabela>& istniejace, QString* blad)
{
    bool ok = true;
    // Every table is attempted even after a failure, so as many as possible go back; only the
    // first failure's reason reaches *blad, and only if it is empty on entry.
    for (Tabela t : zestaw) {
        const QString plik = nazwaTabeli(t) + QStringLiteral(".db");
        const QString zywy = QDir(folderBaz).filePath(plik);
        QString b;
        if (istniejace.contains(t))
            ok = zachowajPlik(QDir(zabezpieczenie).filePath(plik), zywy, &b) && ok;
        else if (QFileInfo::exists(zywy) && !QFile::remove(zywy)) {
            b = QString::fromUtf8("Nie można usunąć pliku %1.").arg(natywna(zywy));
            ok = false;
        }
        if (!b.isEmpty() && blad && blad->isEmpty())
            *blad = b;
    }
    return ok;
}

bool odzyskajPoPrzerwaniu(const QString& folderBaz)
{
    core::Dziennik d(folderBaz);
    const QList<QStringList> wpisy = d.wpisy();
    // A first entry cut short by a kill announced nothing that was done.
    if (wpisy.isEmpty())
        return d.wyczysc();
    const QString rodzaj = wpisy.front().value(0);
    if (rodzaj == kZmianaOdtwarzanie)
        return odzyskajOdtwarzanie(d, wpisy);
    if (rodzaj == kZmianaZSerwera)
        return odzyskajZSerwera(d);
    if (rodzaj == kZmianaNaSerwer)
        return odzyskajNaSerwer(d, wpisy);
    // Every other kind, including an unknown one, is undone through the recorded renames; only
    // backup and migration get a message.
    if (!core::Przeniesienia::cofnijZapisane(d)) {
        core::komunikaty().blad(tekstNieodzyskania(
            d.folder(), QString::fromUtf8("Nie można przywrócić nazwy folderu lub pliku.")));
        return false;
    }
    if (rodzaj == kZmianaMigracja)
        core::komunikaty().informacja(QString::fromUtf8(
            "Przenoszenie danych do nowego formatu zostało przerwane; pliki w starym formacie "
            "wróciły na swoje miejsca i nic nie zostało zmienione."));
    else if (rodzaj == kZmianaKopia)
        core::komunikaty().informacja(QString::fromUtf8(
            "Tworzenie kopii bezpieczeństwa baz zostało przerwane; poprzednie kopie pozostały "
            "bez zmian."));
    return true;
}

bool zajmijIOdzyskaj(core::BlokadaKopii& blokada, const QString& folderBaz, int czekajMs)
{
    // With the lock held, no other process can be changing the folder, so the journal reflects a
    // change that was killed.
    if (blokada.zajmij(czekajMs))
        return odzyskajPoPrzerwaniu(folderBaz);
    // A folder no one may write holds no change under way, and none can start in it.
    if (blokada.bezPrawaZapisu() && core::Dziennik(folderBaz).wpisy().isEmpty())
        return true;
    core::komunikaty().blad(core::kKopiaWToku);
    return false;
}

bool odzyskajBezCzekania()
{
    // An empty journal means nothing to recover, so no lock is taken at all.
    if (core::Dziennik().wpisy().isEmpty())
        return true;
    core::BlokadaKopii blokada;
    // A lock that cannot be had at once belongs to a change still running, which is left alone and
    // counted as success.
    return !blokada.zajmij(0) || odzyskajPoPrzerwaniu();
}

} // namespace baza
