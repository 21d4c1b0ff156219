#pragma once
// What the main window has chosen: printing, the dispatch book and the register read it.
#include <QString>
#include <QStringList>

namespace velkora {

enum class RodzajListy { Nadawcy, Adresaci };

struct StanWyboru {
    RodzajListy rodzajListy = RodzajListy::Adresaci;
    qint64 nadawca = 0;
    qint64 grupa = 0;
    qint64 adresat = 0;
    qint64 druk = 0;
    // "nazwa": addressee lines start with the name; empty: with the town.
    QString sortowanie = QStringLiteral("nazwa");
    // One-shot: the next reload of the group keeps the current addressee.
    bool zachowajAdresata = false;
    bool trybEdycji = false;
    // Rows 0–10 of the sender and addressee cards as printing, the dispatch book and the
    // register read them; taken when a record is made current and again before a printout.
    QStringList kartaNadawcy, kartaAdresata;
};

} // namespace velkora
