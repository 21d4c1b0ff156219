// Restoring a backup generation over the live tables, all files or none.
#include "Kopie.h"
#include "ZestawKopii.h"
#include "baza/KopiaBazy.h"
#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"
#include "core/PojedynczaInstancja.h"
#include "ui/ProgramySiostrzane.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>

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

QString tekstBrakuZapasu(int nr, baza::Tabela t)
{
    const QString wzgledna = folderZapasu(nr) + '/' + nazwaPliku(t);
    return QString::fromUtf8("Lokalizacja zapasu nr %1 : \"").arg(nr) +
           natywna(core::katalogDanych() + wzgledna) +
           QString::fromUtf8("\" - nie istnieje lub jest niepełna");
}

// A live file as it stands, damaged or not: the safety copy and its way back. A readable database
// is copied through the engine; the bytes of one that is not are kept as they are.
bool zabezpiecz(const QString& z, const QString& do_, QString& blad)
{
    if (baza::bazaCzytelna(z))
        return baza::kopiujBaze(z, do_, &blad);
    const QString tymczasowy = do_ + QStringLiteral(".nowy~");
    QFile::remove(tymczasowy);
    std::error_code e;
    if (QFile::copy(z, tymczasowy))
        std::filesystem::rename(QFile::encodeName(tymczasowy).constData(),
                                QFile::encodeName(do_).constData(), e);
    if (QFileInfo::exists(tymczasowy) || e) {
        QFile::remove(tymczasowy);
        blad =
            QString::fromUtf8("Nie można skopiować pliku %1 do %2.").arg(natywna(z), natywna(do_));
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

    const auto& zestaw = zestawKopii();
    // Every file is there and readable before anything is replaced.
    for (baza::Tabela t : zestaw)
        if (!QFileInfo(plikZapasu(nr, t)).isFile())
            return odmowa(tekstBrakuZapasu(nr, t));
    for (baza::Tabela t : zestaw)
        if (!baza::bazaCzytelna(plikZapasu(nr, t)))
            return odmowa(QString::fromUtf8("Bazy nie zostały odtworzone: plik \"%1\" zapasu nr %2 "
                                            "jest uszkodzony lub nie jest plikiem bazy danych.")
                              .arg(natywna(plikZapasu(nr, t)))
                              .arg(nr));

    QTemporaryDir zabezpieczenie(core::sciezkaDanych("Bazy/.przed-odtworzeniem-XXXXXX"));
    if (!zabezpieczenie.isValid())
        return odmowa(QString::fromUtf8("Bazy nie zostały odtworzone: nie można utworzyć folderu "
                                        "w %1.")
                          .arg(natywna(core::sciezkaDanych("Bazy"))));
    const auto zywy = [](baza::Tabela t) { return core::sciezkaDanych(baza::plikTabeli(t)); };
    const auto kopiaZywego = [&](baza::Tabela t) {
        return QDir(zabezpieczenie.path()).filePath(nazwaPliku(t));
    };
    QString blad;
    for (baza::Tabela t : zestaw)
        if (QFileInfo::exists(zywy(t)) && !zabezpiecz(zywy(t), kopiaZywego(t), blad))
            return odmowa(QString::fromUtf8("Bazy nie zostały odtworzone: nie można zabezpieczyć "
                                            "bieżących baz. %1")
                              .arg(blad));

    const KopiowanieBazy kopiuj =
        o.kopiuj ? o.kopiuj : [](const QString& z, const QString& d, QString* b) {
            return baza::kopiujBaze(z, d, b);
        };
    for (int i = 0; i < zestaw.size(); ++i) {
        const baza::Tabela t = zestaw[i];
        if (postep)
            postep(natywna(plikZapasu(nr, t)), natywna(zywy(t)), i, zestaw.size());
        if (kopiuj(plikZapasu(nr, t), zywy(t), &blad))
            continue;
        // Everything touched so far goes back, the failed file too: it may be half-way.
        bool cofniete = true;
        for (int j = 0; j <= i; ++j) {
            QString b;
            const baza::Tabela u = zestaw[j];
            if (QFileInfo::exists(kopiaZywego(u)))
                cofniete = zabezpiecz(kopiaZywego(u), zywy(u), b) && cofniete;
            else
                cofniete = (!QFileInfo::exists(zywy(u)) || QFile::remove(zywy(u))) && cofniete;
        }
        const QString poczatek = QString::fromUtf8("Odtwarzanie baz nie powiodło się przy pliku "
                                                   "\"%1\".\n%2\n")
                                     .arg(natywna(zywy(t)), blad);
        if (cofniete)
            return odmowa(poczatek + QString::fromUtf8("Wszystkie bazy pozostały bez zmian."));
        // The safety copy is now the only whole state: it stays for the clerk.
        zabezpieczenie.setAutoRemove(false);
        return odmowa(poczatek + QString::fromUtf8("Nie udało się przywrócić wszystkich baz sprzed "
                                                   "odtwarzania; ich kopia jest w folderze %1.")
                                     .arg(natywna(zabezpieczenie.path())));
    }
    return {true, {}};
}

} // namespace velkora::kopia
