#pragma once
// The two working copies of the book (Nadawcze/standard.kn and pobrania.kn), the switch between
// them and the autosave: the active copy's file follows every change of the book, so a killed
// program comes back with the book as it was after the last finished change.
#include "Ksiazka.h"

#include <QDateTime>
#include <QString>
#include <array>

namespace velkora::ksiazka {

class KopieRobocze {
public:
    // folder: the book folder with a trailing slash; Nadawcze/ of the data directory by default.
    explicit KopieRobocze(QString folder = {});

    int aktywna() const { return aktywna_; }
    static QString nazwaPliku(int kopia); // "standard.kn", "pobrania.kn"
    QString sciezka(int kopia) const { return folder_ + nazwaPliku(kopia); }
    const QString& folder() const { return folder_; }

    // WczytajKsiazkeNadawcza 1/2: the copy's rows after the book's last row; a missing file
    // loads nothing. An unreadable copy is first kept aside (see uszkodzona) and the user told,
    // then the rows read before the bad line are loaded and written back.
    void wczytaj(Ksiazka& k, int kopia);
    // ZapiszKsiazkeNadawcza 1/2 (an empty book gives an empty file); errors are reported.
    bool zapisz(const Ksiazka& k, int kopia);

    // The autosave of the active copy: after an add its one line is appended, after any other
    // change the file is replaced whole.
    bool poDodaniu(const Ksiazka& k);
    bool poZmianie(const Ksiazka& k);

    // mKN_1Click / mKN_2Click: each runs the other when its copy is already active, so either
    // toggles. When the active copy cannot be written the switch stops there (after the
    // message), so the book on screen is not lost; an empty book switches all the same.
    void mKN_1Click(Ksiazka& k);
    void mKN_2Click(Ksiazka& k);
    // Ctrl+K reaches the first item.
    void przelacz(Ksiazka& k) { mKN_1Click(k); }
    // At exit: copy 1's command, then copy 2's; both files then hold their copy. Rows the
    // active copy cannot take go to a file of their own in the book folder (nazwaNiezapisanej),
    // and the user is told its name, before the book is cleared.
    void przyWyjsciu(Ksiazka& k, const QDateTime& teraz = QDateTime::currentDateTime());
    // "NIEZAPISANA_standard_20240305_143000.kn": stands out in the folder and loads as a book.
    static QString nazwaNiezapisanej(int kopia, const QDateTime& chwila);

    // The name under which an unreadable copy is kept: "standard.kn.uszkodzony", or with ".2",
    // ".3", ... when an earlier one is there.
    static QString nazwaUszkodzonej(const QString& sciezka);

private:
    void przelaczNa(Ksiazka& k, int kopia);
    void zachowajNiezapisana(const Ksiazka& k, const QDateTime& teraz);

    QString folder_;
    int aktywna_ = 1;
    // The copy's file holds exactly the book (so one line may be appended).
    std::array<bool, 3> zgodna_{};
    // An unreadable copy that could not be kept aside is never overwritten.
    std::array<bool, 3> wstrzymana_{};
};

} // namespace velkora::ksiazka
