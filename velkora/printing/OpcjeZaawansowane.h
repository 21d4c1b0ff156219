#pragma once
// Config/advanced.vek: print width of the transfer slips, colour of printed text and the
// sender's contract with the post office.
#include <QColor>
#include <QString>
#include <QStringList>

namespace velkora {

constexpr int kLiczbaSzerokosci = 100; // items "401" to "500"
constexpr int kDomyslnaSzerokosc = 59; // 460

struct OpcjeZaawansowane {
    int szerokosc = kDomyslnaSzerokosc; // ComboBox1's item index
    int kolor = 0;                      // red in the low byte, then green and blue
    QString umowa;                      // RichEdit1, lines separated by '\n'
    bool operator==(const OpcjeZaawansowane&) const = default;
};

QStringList pozycjeSzerokosci();
inline int szerokoscDruku(int indeks)
{
    return 401 + indeks;
}
QColor kolorZLiczby(int kolor);
int liczbaZKoloru(const QColor& kolor);

// The file in rounds of seven lines until its end: the width index and the colour where they are
// numbers, then five contract lines, of which the non-empty ones are appended.
OpcjeZaawansowane opcjeZaawansowaneZLinii(const QStringList& linie);
// Index, colour and the non-empty lines among the first five of the contract.
QStringList linieOpcjiZaawansowanych(const OpcjeZaawansowane& o);

// Config/advanced.vek of the data directory; the defaults when it is missing.
OpcjeZaawansowane wczytajOpcjeZaawansowane();
// Writes it, creating Config/ when needed; a write error goes to the message service.
bool zapiszOpcjeZaawansowane(const OpcjeZaawansowane& o);

} // namespace velkora
