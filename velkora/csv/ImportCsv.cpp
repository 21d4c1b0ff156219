/*
 * Imports address records from CSV in one pass. It checks the file's start, builds a column
 * mapping from the header or from the settings, and then turns each row into a RekordAdresowy.
 * Each record is checked with core::bledyRekordu, and records already in the group are filtered
 * out by a case-folded name-and-address key. When writing, one baza::Transakcja covers the
 * creation of a new group and every insert. The same pass with `zapisz` false only fills the
 * counts, and the window runs that check first and then the real write. The remaining functions
 * turn a WynikImportu into the window's Polish texts.
 */
#include "ImportCsv.h"

#include "baza/AdresaciCsv.h"
#include "baza/Baza.h"
#include "baza/BledySilnika.h"
#include "baza/TabeleAdresowe.h"
#include "core/SprawdzenieRekordu.h"

#include <QHash>
#include <QIODevice>
#include <QSet>

namespace velkora::csv {
namespace {

using core::RekordAdresowy;

// Lower case, Polish letters without their marks, letters and digits only: "Kod_pocztowy",
// "Kod pocztowy . . ." and "KOD POCZTOWY" meet.
QString klucz(const QString& t)
{
    QString n;
    // NFD decomposition splits accented letters into a base letter and a combining mark, and the
    // mark fails isLetterOrNumber, so "Miejscowość" becomes "miejscowosc". Ł has no decomposition,
    // so after lowering it is mapped to 'l' explicitly.
    for (const QChar c : t.normalized(QString::NormalizationForm_D).toLower()) {
        if (c == QChar(0x0142))
            n += 'l';
        else if (c.isLetterOrNumber())
            n += c;
    }
    return n;
}

const QHash<QString, int>& naglowki()
{
    // The table is built once on first use and maps both the table's column names and the editor's
    // captions to the same index. QHash::insert replaces an existing key, so a later spelling wins
    // on a collision.
    static const QHash<QString, int> h = [] {
        QHash<QString, int> m;
        const QStringList& k = RekordAdresowy::kolumnyTekstowe();
        for (int i = 0; i < k.size(); ++i) {
            m.insert(klucz(k[i]), i);
            m.insert(klucz(core::nazwaPola(i)), i); // the record editor's caption
        }
        // Spelled out where the editor abbreviates; a sender's "Inne" is its ZUS identifier.
        const std::pair<const char*, const char*> inne[] = {
            {"Nr posesji", "Nr_posesji"},
            {"Nr lokalu", "Nr_lokalu"},
            {"Identyfikator (ZUS)", "Inne"},
        };
        for (const auto& [podpis, kolumna] : inne)
            m.insert(klucz(QString::fromUtf8(podpis)), k.indexOf(QLatin1String(kolumna)));
        return m;
    }();
    return h;
}

// Name and address: what makes two rows the same addressee.
QString kluczAdresata(const RekordAdresowy& r)
{
    // The 0x1F separator keeps fields from running together: ("AB", "C") and ("A", "BC") give
    // different keys. Case folding makes "KOWALSKI" and "Kowalski" the same addressee. Columns
    // outside these eight do not affect the match.
    return QStringList{r.Firma,      r.Imie,      r.Nazwisko,     r.Ulica,
                       r.Nr_posesji, r.Nr_lokalu, r.Kod_pocztowy, r.Miasto}
        .join(QChar(0x1F))
        .toCaseFolded();
}

QString opisAdresata(const RekordAdresowy& r)
{
    QStringList n;
    for (const QString& t : {r.Firma, r.Imie, r.Nazwisko, r.Kod_pocztowy, r.Miasto})
        if (!t.isEmpty())
            n << t;
    return n.join(' ');
}

QString tekstKodowania(core::csv::Kodowanie k)
{
    return k == core::csv::Kodowanie::Utf8 ? QStringLiteral("UTF-8")
                                           : QStringLiteral("Windows-1250");
}

// The checks of the file before its rows: empty, or no text at all.
QString odmowaPliku(QIODevice& plik)
{
    // peek reads without consuming, so the Czytnik created afterwards still starts at the first
    // byte. Only the first 64 KiB are tested for binary content.
    const QByteArray poczatek = plik.peek(64 * 1024);
    if (poczatek.isEmpty())
        return QString::fromUtf8("Plik jest pusty.");
    if (core::csv::binarny(poczatek))
        return QString::fromUtf8("Plik nie jest plikiem tekstowym CSV.");
    return {};
}

// The mapping of a header: every column named, then as bladMapowania.
std::variant<Mapowanie, QString> mapowanieZNaglowka(const QStringList& naglowek)
{
    Mapowanie m;
    // The first header cell that names no column refuses the file. A mapping built here therefore
    // never contains -1, and only duplicates or a missing name column remain for bladMapowania to
    // catch.
    for (const QString& n : naglowek) {
        const int k = kolumnaWgNaglowka(n);
        if (k < 0)
            return QString::fromUtf8("Nieznana kolumna „%1” w nagłówku. Kolumny nazywa się jak "
                                     "w tabeli adresatów (Firma, Imie, Nazwisko, Ulica, "
                                     "Nr_posesji, Kod_pocztowy, Miasto, …).")
                .arg(n);
        m << k;
    }
    if (const QString b = bladMapowania(m); !b.isEmpty())
        return b;
    return m;
}

} // namespace

std::optional<QString> nazwaNowejGrupy(const QString& wpisana, QString* blad)
{
    // The length is counted after trimming, so "  ab " becomes "AB" and is refused, while " abc"
    // gives "ABC".
    const QString nazwa = wpisana.trimmed().toUpper();
    if (nazwa.size() >= 3)
        return nazwa;
    if (blad)
        *blad = QString::fromUtf8("Nazwa grupy musi mieć długość min. 3 znaków.");
    return std::nullopt;
}

QString bladMapowania(const Mapowanie& m)
{
    QSet<int> uzyte;
    for (const int k : m) {
        // Skipped columns (-1) may repeat. Only a field chosen twice is refused.
        if (k < 0)
            continue;
        if (uzyte.contains(k))
            return QString::fromUtf8("Pole „%1” przypisano dwóm kolumnom.").arg(podpisKolumny(k));
        uzyte.insert(k);
    }
    const QStringList& k = RekordAdresowy::kolumnyTekstowe();
    // At least one of Firma, Nazwisko or Imie must be mapped.
    if (!uzyte.contains(k.indexOf("Firma")) && !uzyte.contains(k.indexOf("Nazwisko")) &&
        !uzyte.contains(k.indexOf("Imie")))
        return QString::fromUtf8("Brak kolumny z nazwą adresata: potrzebna jest kolumna Firma, "
                                 "Nazwisko lub Imie.");
    return {};
}

QString podpisKolumny(int kolumna)
{
    return core::nazwaPola(kolumna);
}

int kolumnaWgNaglowka(const QString& naglowek)
{
    return naglowki().value(klucz(naglowek), -1);
}

Mapowanie mapowanieNaglowka(const QStringList& naglowek)
{
    Mapowanie m;
    for (const QString& n : naglowek)
        m << kolumnaWgNaglowka(n);
    return m;
}

PodgladPliku podgladPliku(QIODevice& plik, const UstawieniaImportu& u, int ile)
{
    PodgladPliku p;
    p.odmowa = odmowaPliku(plik);
    if (!p.odmowa.isEmpty())
        return p;
    core::csv::Czytnik czytnik(plik, u.kodowanie, u.separator);
    p.kodowanie = czytnik.kodowanie();
    p.separator = czytnik.separator();
    // Reads at most `ile` rows. A read error found along the way turns the preview into a refusal
    // that names the encoding in use.
    while (p.wiersze.size() < ile) {
        auto w = czytnik.nastepny();
        if (!w)
            break;
        p.wiersze << *w;
    }
    if (!czytnik.blad().isEmpty())
        p.odmowa = QString::fromUtf8("Pliku nie można odczytać (%1): %2.")
                       .arg(tekstKodowania(czytnik.kodowanie()), czytnik.blad());
    return p;
}

WynikImportu importuj(QSqlDatabase db, QIODevice& plik, const UstawieniaImportu& u,
                      const CelImportu& cel, bool zapisz, const PostepImportu& postep)
{
    WynikImportu w;
    w.odmowa = odmowaPliku(plik);
    if (!w.odmowa.isEmpty())
        return w;
    const qint64 rozmiar = plik.size();
    core::csv::Czytnik czytnik(plik, u.kodowanie, u.separator);

    Mapowanie mapowanie = u.mapowanie;
    // When the first row is read as a header, its cell count replaces the mapping's size as the
    // expected column count. With a given mapping and no header, the mapping's size is used.
    int kolumn = int(mapowanie.size());
    if (mapowanie.isEmpty() || u.naglowek) {
        const auto naglowek = czytnik.nastepny();
        if (!naglowek) {
            w.odmowa = czytnik.blad().isEmpty()
                           ? QString::fromUtf8("Plik jest pusty.")
                           : QString::fromUtf8("Pliku nie można odczytać: %1.").arg(czytnik.blad());
            return w;
        }
        if (mapowanie.isEmpty()) {
            auto m = mapowanieZNaglowka(*naglowek);
            if (const auto* odmowa = std::get_if<QString>(&m)) {
                w.odmowa = *odmowa;
                return w;
            }
            mapowanie = std::get<Mapowanie>(m);
        }
        kolumn = int(naglowek->size());
    }

    baza::BledyBazy bledyBazy;
    std::optional<baza::Transakcja> transakcja;
    std::optional<baza::WstawianieAdresatow> wstawianie;
    qint64 grupa = cel.grupa;
    // The transaction and the inserter exist only when writing. A new group is created inside the
    // same transaction as the rows.
    if (zapisz) {
        transakcja.emplace(db);
        if (!transakcja->rozpoczeta()) {
            w.odmowa = bledyBazy.ostatni();
            return w;
        }
        if (grupa == 0) {
            const auto nowa = baza::dodajGrupe(db, cel.nowaGrupa);
            if (!nowa) {
                w.odmowa = bledyBazy.ostatni();
                return w;
            }
            grupa = *nowa;
        }
        wstawianie.emplace(db);
        if (!wstawianie->przygotowane()) {
            w.odmowa = wstawianie->blad();
            return w;
        }
    }
    QSet<QString> obecni;
    // Existing members are loaded only for an existing group. A check-only run for a new group
    // starts with an empty set, but duplicates within the file are still caught as rows are added
    // to it.
    if (grupa != 0 && !u.dopuszczajDuplikaty &&
        !baza::przegladajAdresatowGrupy(db, grupa, [&](const RekordAdresowy& r) {
            obecni.insert(kluczAdresata(r));
            return true;
        })) {
        w.odmowa = bledyBazy.ostatni();
        return w;
    }

    bool pisz = zapisz;
    int wiersz = 0;
    while (const auto pola = czytnik.nastepny()) {
        // The callback runs every 1000 rows, counting blank lines too, with the bytes read so far.
        // Returning false abandons the run before the commit.
        if (postep && (++wiersz % 1000) == 0 && !postep(czytnik.przeczytane(), rozmiar)) {
            w.przerwany = true;
            w.odmowa = QString::fromUtf8("Przerwano: nic nie dodano.");
            return w;
        }
        if (pola->size() == 1 && pola->first().trimmed().isEmpty())
            continue; // an empty line
        const int linia = czytnik.linia();
        // A bad row stops further inserts unless bad rows are skipped. Checking goes on so that
        // every bad row gets listed, and dodane keeps counting the rows that would go in.
        if (pola->size() != kolumn) {
            w.bledne << WierszImportu{linia,
                                      QString::fromUtf8("wiersz ma %1 kolumn, a powinien mieć %2")
                                          .arg(pola->size())
                                          .arg(kolumn)};
            pisz = pisz && u.pomijajBledne;
            continue;
        }
        RekordAdresowy r;
        r.Grupa = grupa;
        for (int i = 0; i < kolumn; ++i)
            if (mapowanie.value(i, -1) >= 0)
                r.tekst(mapowanie[i]) = core::csv::tekstZKomorki((*pola)[i].trimmed());
        // A row whose cells are all blank equals a record that carries only the group, and it is
        // skipped without being counted.
        if (r == RekordAdresowy{.Grupa = grupa})
            continue; // a row of empty cells
        if (const QStringList bledy = core::bledyRekordu(r); !bledy.isEmpty()) {
            w.bledne << WierszImportu{linia, bledy.join("; ")};
            pisz = pisz && u.pomijajBledne;
            continue;
        }
        // A duplicate is reported separately and is not a bad row, so it never stops the import.
        if (!u.dopuszczajDuplikaty) {
            const QString k = kluczAdresata(r);
            if (obecni.contains(k)) {
                w.powtorzone << WierszImportu{linia, opisAdresata(r)};
                ++w.duplikaty;
                continue;
            }
            obecni.insert(k);
        }
        // pisz is false whenever `zapisz` is, so the empty `wstawianie` is never dereferenced in a
        // check-only run.
        if (pisz && !wstawianie->dodaj(r)) {
            w.odmowa =
                QString::fromUtf8("Błąd zapisu do bazy adresatów: %1").arg(wstawianie->blad());
            return w;
        }
        ++w.dodane;
    }
    w.pominiete = int(w.bledne.size());
    // A read error is looked at only after the loop, because nastepny returns nothing both at the
    // end of the file and on an error.
    if (!czytnik.blad().isEmpty()) {
        w.odmowa = QString::fromUtf8("Pliku nie można odczytać (%1): %2.")
                       .arg(tekstKodowania(czytnik.kodowanie()), czytnik.blad());
        return w;
    }
    if (!zapisz)
        return w;
    // Rows were already inserted, but without a commit the refusal reports that nothing was added.
    if (!w.bledne.isEmpty() && !u.pomijajBledne) {
        w.odmowa =
            QString::fromUtf8("Plik ma błędne wiersze (%1): nic nie dodano.").arg(w.bledne.size());
        return w;
    }
    if (!transakcja->zatwierdz()) {
        w.odmowa = bledyBazy.ostatni();
        return w;
    }
    // The final call shows full progress; its return value is ignored.
    if (postep)
        postep(rozmiar, rozmiar);
    return w;
}

QString listaWierszy(const QList<WierszImportu>& wiersze, int ile)
{
    QStringList linie;
    // With ile 15 and 20 rows, 15 "Wiersz N" lines are produced followed by "… i jeszcze 5.".
    for (qsizetype i = 0; i < wiersze.size() && i < ile; ++i)
        linie << QString::fromUtf8("Wiersz %1: %2").arg(wiersze[i].linia).arg(wiersze[i].opis);
    if (wiersze.size() > ile)
        linie << QString::fromUtf8("… i jeszcze %1.").arg(wiersze.size() - ile);
    return linie.join('\n');
}

QString pytanieOBledneWiersze(const WynikImportu& w)
{
    // w.dodane comes from the check-only run: these are the good, non-duplicate rows the write
    // would add.
    return QString::fromUtf8("Błędne wiersze pliku (%1):\n\n%2\n\nPominąć je i dodać pozostałe "
                             "wiersze (%3)? „Nie” nie dodaje niczego.")
        .arg(w.bledne.size())
        .arg(listaWierszy(w.bledne, 15))
        .arg(w.dodane);
}

QString podsumowanieImportu(const WynikImportu& w, const QString& grupa)
{
    QString t = QString::fromUtf8("Do grupy „%1” dodano adresatów: %2.").arg(grupa).arg(w.dodane);
    if (w.pominiete > 0)
        t += QString::fromUtf8("\nPominięto błędnych wierszy: %1.").arg(w.pominiete);
    if (w.duplikaty > 0)
        t += QString::fromUtf8("\nNie dodano adresatów, którzy już są w grupie (%1):\n")
                 .arg(w.duplikaty) +
             listaWierszy(w.powtorzone, 10);
    return t;
}

} // namespace velkora::csv
