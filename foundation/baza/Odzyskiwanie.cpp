#include "Odzyskiwanie.h"

#include "KopiaBazy.h"
#include "UstawienieSerwera.h"
#include "core/Komunikaty.h"
#include "core/Przeniesienia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace baza {
namespace {

const QString kZabezpieczone = QStringLiteral("zabezpieczone");
const QString kPrzywrocone = QStringLiteral("przywrocone");
const QString kZachowane = QStringLiteral("zachowane");

QString nazwy(const QList<Tabela>& tabele)
{
    QStringList n;
    for (Tabela t : tabele)
        n << nazwaTabeli(t);
    return n.join(',');
}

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
    if (poczatek.size() != 4)
        return d.wyczysc();
    const QString nr = poczatek[1];
    const QString zabezpieczenie = d.bezwzgledna(poczatek[2]);
    const QList<Tabela> zestaw = tabele(poczatek[3]);
    std::optional<QList<Tabela>> istniejace;
    bool przywrocone = false;
    QString zachowane;
    for (const QStringList& w : wpisy) {
        if (w.value(0) == kZabezpieczone && w.size() == 2)
            istniejace = tabele(w[1]);
        else if (w.value(0) == kPrzywrocone)
            przywrocone = true;
        else if (w.value(0) == kZachowane && w.size() == 2)
            zachowane = d.bezwzgledna(w[1]);
    }
    core::Komunikaty& k = core::komunikaty();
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
    const QString ustawienie = QDir::cleanPath(d.folder() + "/../" + kPlikSerwera);
    if (!QFileInfo::exists(ustawienie)) {
        k.informacja(QString::fromUtf8("Przenoszenie tabel z serwera bazy danych do plików "
                                       "zostało zakończone, choć program przerwał pracę zaraz "
                                       "potem."));
        return d.wyczysc();
    }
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

} // namespace

QStringList plikiPrzeniesieniaZSerwera(const QString& folderBaz, Tabela t)
{
    const QString p = QDir(folderBaz).filePath(nazwaTabeli(t) + QStringLiteral(".db"));
    const QString nowy = p + QStringLiteral(".nowy");
    return {nowy, nowy + "-journal", p, p + "-journal", p + "-wal", p + "-shm"};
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
    if (core::Dziennik().wpisy().isEmpty())
        return true;
    core::BlokadaKopii blokada;
    return !blokada.zajmij(0) || odzyskajPoPrzerwaniu();
}

} // namespace baza
