/*
 * Turns SQLite result codes into Polish messages that name the file concerned, and counts the
 * reported faults per thread for BledyBazy. To learn a failed statement's tables, tabeleInstrukcji
 * prepares it again with an authorizer that records each resolved schema as a bit.
 * zglosBladInstrukcji then narrows those tables to a single file where it can. zglosBlad shows the
 * text and bumps the counter. A BledyBazy only compares that counter with its value at
 * construction, so several watchers on one thread each see the faults reported during their own
 * lifetime.
 */
#include "BledySilnika.h"

#include "SprawdzeniePliku.h"
#include "Zapytania.h"
#include "core/KatalogDanych.h"
#include "core/Komunikaty.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace baza {
namespace {

// Faults reported on this thread, for BledyBazy.
thread_local quint64 t_bledow = 0;
// Overwritten by every report. ostatni() returns it only once the counter has moved, so the text
// it gives was reported while that watcher lived.
thread_local QString t_ostatni;

// Tables as bits: the authorizer is called for every column a statement reads.
struct Sledzenie {
    // Bit i stands for the table at index i of wszystkieTabele().
    quint32 dotkniete = 0;
    quint32 zapisywane = 0;
};

// Actions that change a file's rows or schema. Every other action marks a table as touched only.
bool zapis(int akcja)
{
    switch (akcja) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TABLE:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_REINDEX:
        return true;
    default:
        return false;
    }
}

// Statements name tables without their schema; the engine passes the schema it resolved.
int autoryzacja(void* kontekst, int akcja, const char* p3, const char*, const char* schemat,
                const char*)
{
    // For ALTER TABLE the engine passes the schema name in the third argument, not the fifth.
    if (akcja == SQLITE_ALTER_TABLE)
        schemat = p3;
    // Actions that carry no schema name, such as transaction control, mark no table.
    if (!schemat)
        return SQLITE_OK;
    const QList<Tabela>& tabele = wszystkieTabele();
    for (int i = 0; i < tabele.size(); ++i) {
        // Each file is attached under its table's name, so a schema name equal to a table name
        // identifies that table's file.
        if (nazwaTabeli(tabele[i]) == QLatin1String(schemat)) {
            auto* s = static_cast<Sledzenie*>(kontekst);
            s->dotkniete |= 1u << i;
            if (zapis(akcja))
                s->zapisywane |= 1u << i;
            break;
        }
    }
    // Never refuses anything: the authorizer only records what it sees.
    return SQLITE_OK;
}

QList<Tabela> tabeleZBitow(quint32 bity)
{
    QList<Tabela> wynik;
    const QList<Tabela>& tabele = wszystkieTabele();
    for (int i = 0; i < tabele.size(); ++i)
        if (bity & (1u << i))
            wynik << tabele[i];
    return wynik;
}

} // namespace

QString sciezkaPliku(Tabela t)
{
    return QDir::toNativeSeparators(core::sciezkaDanych(plikTabeli(t)));
}

QString folderBaz()
{
    return QDir::toNativeSeparators(core::sciezkaDanych("Bazy"));
}

QString tekstKopiiZapasowych()
{
    const QString bazy = core::sciezkaDanych("Bazy/");
    return QString("Kopie zapasowe baz leżą w folderach %1 (najnowsza), %2 i %3 (najstarsza).")
        .arg(QDir::toNativeSeparators(bazy + "001"), QDir::toNativeSeparators(bazy + "002"),
             QDir::toNativeSeparators(bazy + "003"));
}

bool kodUszkodzenia(int kod)
{
    // Compares the low byte, the primary code. So an extended code such as 267 (267 & 0xff = 11,
    // SQLITE_CORRUPT) also counts as damage.
    return (kod & 0xff) == SQLITE_CORRUPT || (kod & 0xff) == SQLITE_NOTADB;
}

QString tekstUszkodzenia(const QString& plik)
{
    return QString("Plik bazy danych %1 jest uszkodzony i nie może być używany.\n"
                   "Plik pozostawiono bez zmian; przywróć go z kopii zapasowej. %2")
        .arg(plik, tekstKopiiZapasowych());
}

QString tekstBleduSilnika(int kod, const QString& slowaSilnika, const QString& plik)
{
    switch (kod & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return kTekstBazaZajeta + QString("\nPlik bazy danych: %1").arg(plik);
    case SQLITE_READONLY:
        return QString("Nie można zapisać zmian w pliku bazy danych %1: plik jest tylko do "
                       "odczytu albo program nie ma prawa zapisu w jego folderze.")
            .arg(plik);
    case SQLITE_CANTOPEN:
        // A folder standing where a file should be gets its own message. The Bazy folder is
        // excluded, because it is passed in when no single file is known.
        if (QFileInfo(plik).isDir() && plik != folderBaz())
            return QString("Nie można otworzyć pliku bazy danych %1: w jego miejscu jest folder.")
                .arg(plik);
        return QString("Nie można otworzyć pliku bazy danych %1. Sprawdź, czy folder istnieje i "
                       "czy program ma do niego dostęp.")
            .arg(plik);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return tekstUszkodzenia(plik);
    case SQLITE_FULL:
        return QString("Brak miejsca na dysku: nie można zapisać pliku bazy danych %1. Zwolnij "
                       "miejsce na dysku i spróbuj ponownie.")
            .arg(plik);
    case SQLITE_IOERR:
        return QString("Błąd odczytu lub zapisu pliku bazy danych %1 (dysk lub połączenie "
                       "sieciowe). Spróbuj ponownie; jeśli błąd się powtarza, sprawdź dysk.")
            .arg(plik);
    default:
        // Mistakes in a statement and refused constraints: the engine's words say it best.
        return slowaSilnika;
    }
}

BledyBazy::BledyBazy() : poczatek_(t_bledow) {}

bool BledyBazy::wystapily() const
{
    // The counter is per thread, so faults reported on other threads never count here.
    return t_bledow != poczatek_;
}

QString BledyBazy::ostatni() const
{
    return wystapily() ? t_ostatni : QString();
}

namespace detail {

void zglosBlad(const QString& tekst)
{
    ++t_bledow;
    t_ostatni = tekst;
    core::komunikaty().blad(tekst);
}

TabeleInstrukcji tabeleInstrukcji(sqlite3* h, const QString& sql)
{
    if (!h)
        return {};
    // Only while this statement is prepared: the authorizer is told every table it names, with
    // the schema the name resolved to.
    Sledzenie s;
    // Set only for this one prepare, and removed right afterwards, so ordinary statements run
    // without it.
    sqlite3_set_authorizer(h, autoryzacja, &s);
    const QByteArray tekst = sql.toUtf8();
    sqlite3_stmt* surowa = nullptr;
    // The result is not checked, and sqlite3_finalize on a null statement does nothing. A failed
    // prepare therefore yields only the tables the authorizer was shown.
    sqlite3_prepare_v2(h, tekst.constData(), int(tekst.size()), &surowa, nullptr);
    sqlite3_finalize(surowa);
    sqlite3_set_authorizer(h, nullptr, nullptr);
    return {tabeleZBitow(s.dotkniete), tabeleZBitow(s.zapisywane)};
}

void zglosBladInstrukcji(sqlite3* h, int kod, const QString& slowaSilnika,
                         const TabeleInstrukcji& tabele)
{
    // A table whose file was not attached (damaged, empty, unreadable: reported when the
    // connection was opened) is unknown to the engine.
    static const QString brakTabeli = QStringLiteral("no such table: ");
    // The engine's text ends with the name, which may carry a schema. Only the part after the last
    // dot is compared, ignoring case: "no such table: adresat.adresat" gives "adresat".
    if ((kod & 0xff) == SQLITE_ERROR && slowaSilnika.startsWith(brakTabeli)) {
        const QString nazwa = slowaSilnika.mid(brakTabeli.size()).section('.', -1);
        for (Tabela t : wszystkieTabele())
            if (nazwaTabeli(t).compare(nazwa, Qt::CaseInsensitive) == 0) {
                zglosBlad(QString("Tabela %1 jest niedostępna: plik bazy danych %2 nie został "
                                  "otwarty.")
                              .arg(nazwaTabeli(t), sciezkaPliku(t)));
                return;
            }
    }
    QList<Tabela> kandydaci = tabele.dotkniete;
    // A refused or failed write concerns the file written, whatever else the statement read.
    const int podstawowy = kod & 0xff;
    // An INSERT that reads one table and writes another fails on the written file, so only that
    // file is named.
    if ((podstawowy == SQLITE_READONLY || podstawowy == SQLITE_FULL) &&
        !tabele.zapisywane.isEmpty())
        kandydaci = tabele.zapisywane;
    // Of several files read, the damaged one is the one that fails the check.
    if (kodUszkodzenia(kod) && kandydaci.size() > 1 && h) {
        QList<Tabela> uszkodzone;
        for (Tabela t : kandydaci)
            if (!detail::plikZdrowy(h, t))
                uszkodzone << t;
        if (!uszkodzone.isEmpty())
            kandydaci = uszkodzone;
    }
    QStringList pliki;
    for (Tabela t : kandydaci)
        pliki << sciezkaPliku(t);
    // A file is named only when exactly one candidate remains. With none or several, the Bazy
    // folder is named instead.
    zglosBlad(
        tekstBleduSilnika(kod, slowaSilnika, pliki.size() == 1 ? pliki.first() : folderBaz()));
}

} // namespace detail
} // namespace baza
