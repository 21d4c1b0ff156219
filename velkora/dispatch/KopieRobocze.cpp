/*
 * Keeps the two working-copy files of the book in step with the in-memory Ksiazka. For each copy,
 * zgodna_ records whether its file holds exactly the book, and that decides whether poDodaniu may
 * append one line or must rewrite the whole file through zapisz. wstrzymana_ marks a damaged copy
 * that could not be renamed aside, and such a copy is never written. A switch saves the active
 * copy, clears the book and reads the other copy. przyWyjsciu runs two of these toggles so that
 * both files end up current.
 */
#include "KopieRobocze.h"

#include "PlikKsiazki.h"
#include "core/Komunikaty.h"
#include "core/LiniaKsiazki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velkora::ksiazka {

KopieRobocze::KopieRobocze(QString folder)
    : folder_(folder.isEmpty() ? folderKsiazek() : std::move(folder))
{
}

QString KopieRobocze::nazwaPliku(int kopia)
{
    // Any number other than 2 names the standard copy.
    return kopia == 2 ? QStringLiteral("pobrania.kn") : QStringLiteral("standard.kn");
}

QString KopieRobocze::nazwaUszkodzonej(const QString& sciezka)
{
    const QString podstawa = sciezka + QStringLiteral(".uszkodzony");
    QString nazwa = podstawa;
    // Tries the base name first, then base.2, base.3 and so on until a name is free on disk. For
    // example, when standard.kn.uszkodzony already exists the result is standard.kn.uszkodzony.2.
    for (int n = 2; QFile::exists(nazwa); ++n)
        nazwa = podstawa + '.' + QString::number(n);
    return nazwa;
}

void KopieRobocze::wczytaj(Ksiazka& k, int kopia)
{
    const QString plik = sciezka(kopia);
    // Taken before any rows are appended, because the file matches the book only if the book held
    // nothing else.
    const bool bylaPusta = k.pusta();
    // The rows read are numbered on from the book's last row, and core::kn::kNajwiekszaKsiazkaOkna
    // is passed to the reader as its limit.
    const OdczytKsiazki o = czytajKsiazke(plik, k.liczba() + 1, core::kn::kNajwiekszaKsiazkaOkna);
    if (!o.istnieje) {
        // A missing file leaves the book unchanged. The copy is marked out of step, so the next
        // autosave rewrites it whole.
        zgodna_[kopia] = false;
        return;
    }
    if (!o.kompletny()) {
        auto& msg = core::komunikaty();
        msg.blad(komunikatOdczytu(plik, o));
        const QString obok = nazwaUszkodzonej(plik);
        // The damaged file is renamed rather than copied, so the write-back below cannot overwrite
        // it. If the rename fails, wstrzymana_ makes zapisz refuse to write this copy.
        if (QFile::rename(plik, obok)) {
            msg.informacja(QString::fromUtf8("Uszkodzoną kopię roboczą zachowano w pliku \"%1\".")
                               .arg(QDir::toNativeSeparators(obok)));
        } else {
            wstrzymana_[kopia] = true;
            msg.blad(QString::fromUtf8("Nie można zachować uszkodzonej kopii roboczej w pliku "
                                       "\"%1\".\nKopia robocza \"%2\" nie będzie zapisywana do "
                                       "końca pracy programu.")
                         .arg(QDir::toNativeSeparators(obok), nazwaPliku(kopia)));
        }
    }
    // The rows read before the bad line are loaded even when the damaged file stayed in place.
    dolacz(k, o.wiersze);
    // Only a complete file read into an empty book matches the book exactly.
    zgodna_[kopia] = o.kompletny() && bylaPusta;
    // A partial read, or rows appended after rows already there, is written back at once, but only
    // for the active copy.
    if (!zgodna_[kopia] && kopia == aktywna_)
        zapisz(k, kopia);
}

bool KopieRobocze::zapisz(const Ksiazka& k, int kopia)
{
    // Cleared first, so any failure below leaves the copy marked out of step and forces a full
    // rewrite next time.
    zgodna_[kopia] = false;
    if (wstrzymana_[kopia])
        return false;
    QString blad;
    if (!utworzFolderKsiazek(folder_)) {
        core::komunikaty().blad(QString::fromUtf8("Nie można utworzyć folderu \"%1\".")
                                    .arg(QDir::toNativeSeparators(folder_)));
        return false;
    }
    if (!zapiszKsiazke(sciezka(kopia), k.wiersze(), &blad)) {
        core::komunikaty().blad(blad);
        return false;
    }
    zgodna_[kopia] = true;
    return true;
}

bool KopieRobocze::poDodaniu(const Ksiazka& k)
{
    // Appending one line is valid only onto a file known to match the book. In every other case
    // the file goes through zapisz, which returns false for a held-back copy.
    if (!zgodna_[aktywna_] || k.pusta() || wstrzymana_[aktywna_])
        return zapisz(k, aktywna_);
    QString blad;
    // The new row is taken to be the last one, because dodaj always appends.
    if (!dopiszWiersz(sciezka(aktywna_), k.wiersz(k.liczba()), &blad)) {
        // After a failed append the file's contents are unknown, so the next change rewrites it
        // whole.
        zgodna_[aktywna_] = false;
        core::komunikaty().blad(blad);
        return false;
    }
    return true;
}

bool KopieRobocze::poZmianie(const Ksiazka& k)
{
    return zapisz(k, aktywna_);
}

void KopieRobocze::przelaczNa(Ksiazka& k, int kopia)
{
    // Asking for the copy that is already active switches to the other one: 3 - 1 = 2 and 3 - 2 =
    // 1.
    if (aktywna_ == kopia) {
        przelaczNa(k, 3 - kopia);
        return;
    }
    // An empty book switches even when the write fails, because it has no rows that could be lost.
    if (!zapisz(k, aktywna_) && !k.pusta()) {
        // A failed write has told why itself; a held-back copy is silent, so say it here.
        if (wstrzymana_[aktywna_])
            core::komunikaty().informacja(
                QString::fromUtf8("Kopia robocza \"%1\" jest uszkodzona i nie jest zapisywana, "
                                  "dlatego nie przełączono kopii roboczej: wiersze Książki "
                                  "Nadawczej zostałyby utracone.\nZapisz książkę pod własną "
                                  "nazwą (\"Zapisz książkę\").")
                    .arg(nazwaPliku(aktywna_)));
        return;
    }
    // The book is cleared so the other copy loads into an empty book and can be marked as matching
    // its file.
    k.wyczysc();
    aktywna_ = kopia;
    wczytaj(k, kopia);
}

QString KopieRobocze::nazwaNiezapisanej(int kopia, const QDateTime& chwila)
{
    // completeBaseName strips the .kn suffix. Copy 1 therefore gives NIEZAPISANA_standard_
    // followed by proponowanaNazwa of the given moment.
    return QStringLiteral("NIEZAPISANA_") + QFileInfo(nazwaPliku(kopia)).completeBaseName() + '_' +
           proponowanaNazwa(chwila);
}

void KopieRobocze::zachowajNiezapisana(const Ksiazka& k, const QDateTime& teraz)
{
    auto& msg = core::komunikaty();
    // folder_ ends with a slash, so the file name is joined to it directly.
    const QString plik = folder_ + nazwaNiezapisanej(aktywna_, teraz);
    QString blad;
    // Short-circuits: if the folder cannot be created, blad stays empty and the message below has
    // no second line.
    if (utworzFolderKsiazek(folder_) && zapiszKsiazke(plik, k.wiersze(), &blad)) {
        msg.informacja(QString::fromUtf8("Książki Nadawczej nie zapisano w kopii roboczej "
                                         "\"%1\".\nJej wiersze zapisano w pliku \"%2\" "
                                         "(\"Wczytaj książkę\").")
                           .arg(nazwaPliku(aktywna_), QDir::toNativeSeparators(plik)));
        return;
    }
    msg.blad(QString::fromUtf8("Nie można zapisać wierszy Książki Nadawczej w pliku \"%1\".")
                 .arg(QDir::toNativeSeparators(plik)) +
             (blad.isEmpty() ? QString() : '\n' + blad));
}

void KopieRobocze::mKN_1Click(Ksiazka& k)
{
    przelaczNa(k, 1);
}

void KopieRobocze::mKN_2Click(Ksiazka& k)
{
    przelaczNa(k, 2);
}

void KopieRobocze::przyWyjsciu(Ksiazka& k, const QDateTime& teraz)
{
    // The two commands toggle twice: the active copy is written first, then the other one,
    // whose rows have just been read from its own file and so are never lost. Only the first
    // write can leave rows nowhere else.
    if (!zapisz(k, aktywna_) && !k.pusta())
        zachowajNiezapisana(k, teraz);
    // Each step toggles the active copy. Step 0 reads the other copy into the cleared book and
    // writes it back. Step 1 returns to the first copy and reads it, so that copy ends active and
    // shown.
    for (int krok = 0; krok < 2; ++krok) {
        k.wyczysc();
        aktywna_ = 3 - aktywna_;
        wczytaj(k, aktywna_);
        if (krok == 0)
            zapisz(k, aktywna_);
    }
}

} // namespace velkora::ksiazka
