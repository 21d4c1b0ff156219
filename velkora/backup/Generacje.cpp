// Making a new backup generation.
#include "Kopie.h"
#include "ZestawKopii.h"
#include "baza/KopiaBazy.h"
#include "baza/KopiaSerwera.h"
#include "baza/Odzyskiwanie.h"
#include "core/KatalogDanych.h"
#include "core/Przeniesienia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace velkora::kopia {
namespace {

const QString kPrzedrostekNowej = QStringLiteral(".nowa-");
const QString kPrzedrostekStarej = QStringLiteral(".stara-");

QString natywna(const QString& sciezka)
{
    return QDir::toNativeSeparators(sciezka);
}

// A folder under Bazy/ removed with the object unless it was moved away.
std::unique_ptr<QTemporaryDir> folderRoboczy(const QString& przedrostek)
{
    auto f = std::make_unique<QTemporaryDir>(core::sciezkaDanych("Bazy/") + przedrostek +
                                             QStringLiteral("XXXXXX"));
    if (!f->isValid())
        return nullptr;
    // It becomes a generation: open to whoever may open Bazy/, not only to this user.
    QFile::setPermissions(f->path(), QFileInfo(core::sciezkaDanych("Bazy")).permissions());
    return f;
}

// What a killed run left: unfinished new generations and dropped old ones. Under the lock no
// other run owns them.
void usunPozostalosci()
{
    QDir bazy(core::sciezkaDanych(QStringLiteral("Bazy")));
    const QStringList wzorce = {kPrzedrostekNowej + '*', kPrzedrostekStarej + '*'};
    for (const QString& f :
         bazy.entryList(wzorce, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        QDir(bazy.filePath(f)).removeRecursively();
}

// Every file of the set found in folder z, into folder do_; the names written go to pliki. The
// progress names the folder the files end up in (cel), not the temporary one.
bool kopiujFolder(const QString& z, const QString& do_, QString& blad, const Postep& postep = {},
                  QStringList* pliki = nullptr, const QString& cel = {})
{
    const auto& zestaw = zestawKopii();
    for (int i = 0; i < zestaw.size(); ++i) {
        const QString nazwa = nazwaPliku(zestaw[i]);
        const QString zrodlo = QDir(z).filePath(nazwa), plik = QDir(do_).filePath(nazwa);
        if (postep)
            postep(natywna(zrodlo), natywna(QDir(cel).filePath(nazwa)), i, zestaw.size());
        // A table that was never created has nothing to keep.
        if (!QFileInfo::exists(zrodlo))
            continue;
        if (!baza::kopiujBaze(zrodlo, plik, &blad))
            return false;
        if (pliki)
            *pliki << nazwa;
    }
    return true;
}

// A folder rename of the generation shift; a failure says which.
bool przenies(core::Przeniesienia& p, const QString& z, const QString& do_, QString& blad)
{
    if (p.przenies(z, do_))
        return true;
    blad = QString::fromUtf8("Nie można przenieść folderu %1 do %2.").arg(natywna(z), natywna(do_));
    return false;
}

// Each snapshot of the new generation, not the live file that may change meanwhile, must hold
// its table whole. A table absent from Bazy/ is left out only while the newest generation lacks
// it too (a new data directory); otherwise an empty copy would push a good one out.
std::optional<QString> sprawdzMigawki(const QString& nowa, const QString& najnowsza)
{
    for (baza::Tabela t : zestawKopii()) {
        const QString n = baza::nazwaTabeli(t), plik = QDir(nowa).filePath(nazwaPliku(t));
        QString powod;
        const baza::StanKopii stan = QFileInfo::exists(plik) ? baza::sprawdzKopie(plik, t, &powod)
                                                             : baza::StanKopii::BezTabeli;
        if (stan == baza::StanKopii::Uszkodzona)
            return QString::fromUtf8("Tabela %1 jest uszkodzona: %2").arg(n, powod);
        const QString wNajnowszej = QDir(najnowsza).filePath(nazwaPliku(t));
        if (stan == baza::StanKopii::BezTabeli && QFileInfo::exists(wNajnowszej) &&
            baza::sprawdzKopie(wNajnowszej, t) == baza::StanKopii::Dobra)
            return QString::fromUtf8("Tabeli %1 brak w pliku %2 (plik nie istnieje, jest pusty "
                                     "lub nie zawiera tabeli), choć najnowsza kopia %3 ją zawiera.")
                .arg(n, natywna(core::sciezkaDanych(baza::plikTabeli(t))), natywna(najnowsza));
    }
    return std::nullopt;
}

QString opisUtraconych(const QStringList& tabele)
{
    return QString::fromUtf8("Przy uruchomieniu programu brakowało tabel %1 (pliku lub tabeli w "
                             "pliku); zostały utworzone puste, a najnowsza kopia bezpieczeństwa "
                             "(%2) je zawiera.")
        .arg(tabele.join(", "), natywna(core::sciezkaDanych(folderZapasu(1))));
}

WynikKopii nieudana(const QString& blad)
{
    WynikKopii w;
    w.blad = blad;
    return w;
}

} // namespace

QStringList utraconeTabele(const QList<baza::Tabela>& utworzone)
{
    QStringList n;
    for (baza::Tabela t : utworzone)
        if (zestawKopii().contains(t) && QFileInfo::exists(plikZapasu(1, t)) &&
            baza::sprawdzKopie(plikZapasu(1, t), t) == baza::StanKopii::Dobra)
            n << baza::nazwaTabeli(t);
    return n;
}

QString tekstUtraconychTabel(const QStringList& tabele)
{
    return opisUtraconych(tabele) +
           QString::fromUtf8(" Odtwórz bazy z kopii nr 1 (Opcje, ODTWORZENIE BAZ). Do tego czasu "
                             "kopia przy zakończeniu pracy nie będzie tworzona.");
}

QString tekstBezKopiiPoUtracie(const QStringList& tabele)
{
    return QString::fromUtf8("Kopia bezpieczeństwa baz nie została utworzona. ") +
           opisUtraconych(tabele) +
           QString::fromUtf8(" Kopia z pustymi tabelami wyparłaby ją; odtwórz bazy z kopii nr 1.");
}

QString tekstNieudanejKopii(const QString& blad)
{
    return QString::fromUtf8("Kopia bezpieczeństwa baz nie została utworzona; poprzednie kopie "
                             "pozostały bez zmian.\n") +
           blad;
}

WynikKopii ZapiszKopie(const Postep& postep, int czekajMs)
{
    BlokadaKopii blokada;
    if (!blokada.zajmij(czekajMs))
        return nieudana(kKopiaWToku);
    if (!baza::odzyskajPoPrzerwaniu())
        return nieudana(QString::fromUtf8("Nie udało się uporządkować folderu %1 po przerwanej "
                                          "zmianie baz.")
                            .arg(natywna(core::sciezkaDanych("Bazy"))));
    usunPozostalosci();
    const auto folder = [](int nr) { return core::sciezkaDanych(folderZapasu(nr)); };
    const auto jest = [&](int nr) { return QFileInfo(folder(nr)).isDir(); };
    const bool jest1 = jest(1), jest2 = jest(2), jest3 = jest(3);

    QString blad;
    const auto nowa = folderRoboczy(kPrzedrostekNowej);
    if (!nowa)
        return nieudana(QString::fromUtf8("Nie można utworzyć folderu kopii w %1.")
                            .arg(natywna(core::sciezkaDanych("Bazy"))));
    const auto ustawienie = baza::ustawienieSerwera();
    if (const auto* odmowa = std::get_if<QString>(&ustawienie))
        return nieudana(*odmowa);
    const baza::Serwer* serwer = std::get_if<baza::Serwer>(&ustawienie);
    QStringList nazwy;
    if (serwer) {
        const QString zrzut = QDir(nowa->path()).filePath(baza::kPlikZrzutu);
        if (postep)
            postep(serwer->polaczenie, natywna(QDir(folder(1)).filePath(baza::kPlikZrzutu)), 0, 1);
        if (!baza::zrzucSerwer(*serwer, zestawKopii(), zrzut, czekajMs, &blad))
            return nieudana(blad);
        nazwy << baza::kPlikZrzutu;
    } else {
        if (!kopiujFolder(core::sciezkaDanych("Bazy"), nowa->path(), blad, postep, &nazwy,
                          folder(1)))
            return nieudana(blad);
        if (const auto odmowa = sprawdzMigawki(nowa->path(), folder(1)))
            return nieudana(*odmowa);
    }
    // A generation's files into another folder: the dump as its bytes, table files through
    // the engine.
    const auto powiel = [&](const QString& z, const QString& do_) {
        if (!serwer)
            return kopiujFolder(z, do_, blad);
        if (QFile::copy(QDir(z).filePath(baza::kPlikZrzutu), QDir(do_).filePath(baza::kPlikZrzutu)))
            return true;
        blad = QString::fromUtf8("Nie można skopiować folderu %1 do %2.")
                   .arg(natywna(z), natywna(do_));
        return false;
    };
    // Missing generations are filled first, each from the one before it: the first backup leaves
    // three generations of the same data.
    std::unique_ptr<QTemporaryDir> druga, trzecia;
    if (!jest1) {
        druga = folderRoboczy(kPrzedrostekNowej);
        if (!druga || !powiel(nowa->path(), druga->path()))
            return nieudana(blad);
    }
    if (!jest2) {
        trzecia = folderRoboczy(kPrzedrostekNowej);
        if (!trzecia || !powiel(jest1 ? folder(1) : nowa->path(), trzecia->path()))
            return nieudana(blad);
    }

    // Only whole folders change places, each rename journaled first: a start after a kill here
    // puts every generation back.
    core::Dziennik dziennik;
    core::Przeniesienia p(dziennik, baza::kZmianaKopia);
    const QString stara =
        core::sciezkaDanych("Bazy/") + kPrzedrostekStarej + QFileInfo(nowa->path()).fileName();
    if ((jest3 && !przenies(p, folder(3), stara, blad)) ||
        !przenies(p, jest2 ? folder(2) : trzecia->path(), folder(3), blad) ||
        !przenies(p, jest1 ? folder(1) : druga->path(), folder(2), blad) ||
        !przenies(p, nowa->path(), folder(1), blad))
        return nieudana(blad);
    if (!p.zatwierdz())
        return nieudana(QString::fromUtf8("Nie można usunąć dziennika zmian w folderze %1; przy "
                                          "następnym uruchomieniu przesunięcie kopii zostanie "
                                          "cofnięte.")
                            .arg(natywna(core::sciezkaDanych("Bazy"))));
    QDir(stara).removeRecursively();

    WynikKopii w;
    w.udana = true;
    w.folder = natywna(folder(1));
    for (const QString& n : nazwy)
        w.pliki << natywna(QDir(folder(1)).filePath(n));
    return w;
}

} // namespace velkora::kopia
