/*
 * Both ends of one temporary file live here. zapiszOdczyt runs in the child process: it reads a
 * Paradox table and its memo file and writes a QDataStream with a header (marker, column names,
 * types, autoincrement counter, row count), then each row tagged kWiersz, then a closing kKoniec.
 * OdczytTabeli reads that file in the parent while the child may still be writing, retrying each
 * read inside a stream transaction and waiting through its czekaj callback when the data runs
 * short. CzytnikWProcesie starts the child, polls it, and turns its exit into a WynikOdczytu.
 */
#include "OdczytTabeli.h"

#include "PlikMemo.h"
#include "core/PlikTekstowy.h"
#include "core/TabelaParadox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

extern "C" {
#include <paradox.h>
}

namespace migracja {
namespace {

// zapiszOdczyt writes this first and otwarty() compares it, refusing any file without it.
constexpr quint32 kZnacznik = 0x56504D31; // "VPM1"
// A tag precedes every row, and kKoniec tells a finished file from one that is cut short.
constexpr qint8 kWiersz = 1, kKoniec = 0;

bool poleMemo(int typ)
{
    return typ == pxfMemoBLOb || typ == pxfFmtMemoBLOb;
}

} // namespace

std::optional<QString> zapiszOdczyt(const QString& db, const QString& mb, const QString& wynik)
{
    const QString nazwa = QFileInfo(db).fileName();
    // The block chain is checked before TabelaParadox opens the file, so damage comes back as a
    // message.
    if (!core::plikParadoxSpojny(db))
        return QString("Plik %1 jest uszkodzony (nagłówek lub łańcuch bloków).").arg(nazwa);
    core::TabelaParadox tabela(db);
    if (!tabela.otwarta())
        return QString("Nie można otworzyć pliku %1.").arg(nazwa);
    QFile plik(wynik);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString("Nie można zapisać pliku tymczasowego %1.").arg(wynik);
    QDataStream s(&plik);
    // The reader sets the same version, which it needs to decode the same bytes.
    s.setVersion(QDataStream::Qt_6_0);

    OpisTabeli o;
    for (int k = 0; k < tabela.liczbaKolumn(); ++k) {
        o.kolumny << tabela.nazwaKolumny(k);
        o.typy << tabela.typKolumny(k);
    }
    o.licznik = tabela.licznikAutoinc();
    o.liczbaWierszy = tabela.liczbaWierszy();
    s << kZnacznik << o.kolumny << o.typy << o.licznik << o.liczbaWierszy;

    PlikMemo memoTabeli(mb);
    QVariantList wiersz;
    // The loop follows the header's row count. A record that fails to read returns an error, and
    // the file then lacks kKoniec.
    for (int i = 0; i < o.liczbaWierszy; ++i) {
        if (!tabela.nastepny())
            return QString("Nie można odczytać rekordu %1 z pliku %2.").arg(i + 1).arg(nazwa);
        wiersz.clear();
        for (int k = 0; k < tabela.liczbaKolumn(); ++k) {
            QVariant v = tabela.wartosc(k);
            // A memo field holds a reference into the .mb file. The text is fetched and decoded
            // from CP1250, and an empty text becomes a null value.
            if (poleMemo(o.typy[k]) && v.isValid()) {
                const std::optional<QByteArray> t = memoTabeli.tresc(v.toByteArray());
                if (!t)
                    return QString("Rekord %1, pole %2: nie można odczytać tekstu z pliku %3.")
                        .arg(i + 1)
                        .arg(o.kolumny[k], QFileInfo(mb).fileName());
                v = t->isEmpty() ? QVariant() : QVariant(core::dekodujCp1250(*t));
            }
            wiersz << v;
        }
        s << kWiersz << wiersz;
    }
    s << kKoniec;
    if (s.status() != QDataStream::Ok || !plik.flush())
        return QString("Błąd zapisu pliku tymczasowego %1.").arg(wynik);
    plik.close();
    return std::nullopt;
}

OdczytTabeli::OdczytTabeli(const QString& plik, std::function<bool()> czekaj)
    : plik_(plik), czekaj_(std::move(czekaj))
{
}

bool OdczytTabeli::wTransakcji(const std::function<void()>& czytaj)
{
    // Each try runs in a transaction, so a read past the end rolls back to its start and can be
    // repeated once more bytes arrive.
    const auto proba = [&] {
        // The child creates the file when it starts.
        if (!plik_.isOpen()) {
            if (!plik_.open(QIODevice::ReadOnly))
                return false;
            strumien_.setDevice(&plik_);
            strumien_.setVersion(QDataStream::Qt_6_0);
        }
        // This clears the ReadPastEnd status left by a failed try, which would otherwise fail the
        // next read at once.
        strumien_.resetStatus();
        strumien_.startTransaction();
        czytaj();
        return strumien_.commitTransaction();
    };
    for (;;) {
        if (proba())
            return true;
        // Data cut short is waited for while the child writes; anything else is damage.
        if (plik_.isOpen() && strumien_.status() != QDataStream::ReadPastEnd)
            return false;
        if (!czekaj_)
            return false;
        // Once the child has ended, the file holds all it wrote: one last try tells.
        if (!czekaj_())
            return proba();
    }
}

bool OdczytTabeli::otwarty()
{
    // The header is read once. Later calls return the stored result, a failure included.
    if (probowano_)
        return otwarty_;
    probowano_ = true;
    quint32 znacznik = 0;
    otwarty_ = wTransakcji([&] {
        strumien_ >> znacznik >> opis_.kolumny >> opis_.typy >> opis_.licznik >>
            opis_.liczbaWierszy;
    }) && znacznik == kZnacznik && opis_.kolumny.size() == opis_.typy.size();
    return otwarty_;
}

bool OdczytTabeli::nastepny(QVariantList& wiersz)
{
    // After any damage blad_ stays set and every later call returns false.
    if (!otwarty() || blad_)
        return false;
    qint8 znak = kKoniec;
    const bool ok = wTransakcji([&] {
        strumien_ >> znak;
        if (znak == kWiersz)
            strumien_ >> wiersz;
    });
    if (!ok || (znak != kWiersz && znak != kKoniec) ||
        (znak == kWiersz && wiersz.size() != opis_.kolumny.size())) {
        blad_ = true;
        return false;
    }
    // This returns false at kKoniec without setting blad_, which ends the rows normally.
    return znak == kWiersz;
}

CzytnikWProcesie::CzytnikWProcesie(const QString& czytnik, const QString& db, const QString& mb,
                                   const QString& wynik)
    : proces_(std::make_unique<QProcess>()), czytnik_(czytnik), db_(db), mb_(mb)
{
    proces_->setProcessChannelMode(QProcess::SeparateChannels);
    // Standard error stays separate so zakoncz can pass on the child's own message.
    proces_->setStandardOutputFile(QProcess::nullDevice());
    proces_->start(czytnik, {db, mb, wynik});
}

CzytnikWProcesie::~CzytnikWProcesie()
{
    // A child still running when this object is destroyed is killed and waited for.
    if (proces_->state() != QProcess::NotRunning) {
        proces_->kill();
        proces_->waitForFinished();
    }
}

WynikOdczytu CzytnikWProcesie::zakoncz(const std::function<void()>& czekanie)
{
    QProcess& p = *proces_;
    // Only a failure to start is reported here. A child that started and already ended goes on to
    // its exit status.
    if (!p.waitForStarted() && p.state() == QProcess::NotRunning && p.error() == QProcess::FailedToStart)
        return {false, QString("Nie można uruchomić programu odczytu tabel %1.").arg(czytnik_)};
    // This polls until the child stops, calling czekanie at each step.
    while (czekaj(czekanie)) {
    }
    const QString nazwa = QFileInfo(db_).fileName();
    // A crash is reported as a damaged file. A nonzero exit shows the child's stderr, which holds
    // the message zapiszOdczyt returned.
    if (p.exitStatus() == QProcess::CrashExit)
        return {false, QString("Odczyt pliku %1 (i %2) przerwał się w bibliotece plików Paradox: "
                               "plik jest uszkodzony.")
                           .arg(nazwa, QFileInfo(mb_).fileName())};
    if (p.exitCode() != 0) {
        const QString powod = QString::fromUtf8(p.readAllStandardError()).trimmed();
        return {false, powod.isEmpty() ? QString("Nie można odczytać pliku %1.").arg(nazwa) : powod};
    }
    return {true, {}};
}

bool CzytnikWProcesie::dziala() const
{
    return proces_->state() != QProcess::NotRunning;
}

bool CzytnikWProcesie::czekaj(const std::function<void()>& czekanie)
{
    if (!dziala())
        return false;
    // The wait lasts at most 20 ms so the callback runs regularly. It returns true even if the
    // child ended during the wait, and the next call then returns false.
    proces_->waitForFinished(20);
    if (czekanie)
        czekanie();
    return true;
}

QString sciezkaCzytnika()
{
    // The reader beside the program comes first, then the environment variable. Failing both, the
    // path beside the program is returned so the start error names it.
    const QString obok =
        QCoreApplication::applicationDirPath() + "/" + QStringLiteral(MIGRACJA_CZYTNIK_NAZWA);
    if (QFileInfo(obok).isExecutable())
        return obok;
    // Test and benchmark programs stand elsewhere in the build tree and name the reader.
    const QString podany = qEnvironmentVariable("VELKORA_CZYTNIK_MIGRACJI");
    return podany.isEmpty() ? obok : podany;
}

} // namespace migracja
