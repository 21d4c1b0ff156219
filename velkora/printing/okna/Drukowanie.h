#pragma once
// Drukowanie: one printout of the current form for the current sender and addressee, with the
// printer choice, preview, confirmation and the register entry.
#include "core/OpcjeProgramu.h"
#include "printing/DaneWydruku.h"
#include "raport/Raport.h"

#include <QString>

namespace baza {
class Polaczenie;
}

namespace velkora::druk {

class TfDrukarka;
class TfOpcjeKoperty;

// The argument of Drukowanie.
enum class TrybDruku { Pojedynczy = 0, Seryjny = 1, Testowy = 2 };

enum class RodzajRaportu { Ogolny, Zus, UrzadSkarbowy };
RodzajRaportu rodzajRaportu(int druk);
bool koperta(int druk);

inline const QString kBrakNadawcy = QStringLiteral("Brak NADAWCY");
inline const QString kBrakAdresata = QStringLiteral("Brak ADRESATA");
// What "&Druk" says instead of printing when no sender or no addressee is current; empty when
// both are. The sender is missed first.
QString brakDanychDoDruku(qint64 nadawca, qint64 adresat);

// "Czy drukować : "..." / "Czy drukować ODWROTNIE : "..." with the text of Ilosc_egz.
QString pytanieODruk(const QString& blankiet, const QString& typ, const QString& iloscEgz,
                     bool rewers);
// Copies of the generic report: the printer dialog's number when it is asked for, otherwise
// the Ilosc_egz index plus 1.
int kopieRaportuOgolnego(bool wyborDrukarki, int kopieDialogu, int indeksEgz);

// Everything one printout reads, gathered by the main window at its start.
struct ZlecenieDruku {
    DaneWydruku dane;
    QString blankiet, typ;
    QString iloscEgz = QStringLiteral("1 egz."); // text of Ilosc_egz
    int indeksEgz = 0;
    qint64 adresat = 0, nadawca = 0;
    core::OpcjeProgramu opcje;
};

// How a printout ended.
enum class Przebieg {
    Wydrukowany, // sent to the printer (or printed from the preview)
    Przerwany,   // a dialog cancelled or the confirmation declined: no message
    Nieudany,    // the print service failed and said so
    Niedostepny, // a form whose report is not built yet
};

class SterownikDruku {
public:
    // The windows are the ones created at start; they keep their contents between prints.
    SterownikDruku(baza::Polaczenie& polaczenie, TfDrukarka& drukarka, TfOpcjeKoperty& koperta);

    Przebieg Drukowanie(TrybDruku tryb, ZlecenieDruku z);

private:
    Przebieg drukujOgolny(TrybDruku tryb, ZlecenieDruku& z);
    // Printer choice: false when the person cancelled the dialog.
    bool wyborDrukarki(TrybDruku tryb, const ZlecenieDruku& z);
    // The envelope dialog of forms 15-18: false when it was not left with OK.
    bool opcjeKoperty(TrybDruku tryb, ZlecenieDruku& z);
    Przebieg wyslij(const raport::Raport& raport, int kopie);
    void zapiszWRejestrze(const ZlecenieDruku& z);

    baza::Polaczenie& polaczenie_;
    TfDrukarka& drukarka_;
    TfOpcjeKoperty& koperta_;
};

} // namespace velkora::druk
