#pragma once
// Drukowanie: one printout of the current form for the current sender and addressee, with the
// printer choice, preview, confirmation and the register entry.
#include "core/OpcjeProgramu.h"
#include "printing/DaneWydruku.h"
#include "raport/Raport.h"
#include "raport/UslugaWydruku.h"

#include <QString>

namespace baza {
class Polaczenie;
}

namespace velkora::druk {

class TfDrukarka;
class TfMainUS;
class TfMainZus;
class TfOpcjeKoperty;

// The argument of Drukowanie.
enum class TrybDruku { Pojedynczy = 0, Seryjny = 1, Testowy = 2 };

enum class RodzajRaportu { Ogolny, Zus, UrzadSkarbowy };
RodzajRaportu rodzajRaportu(int druk);

inline const QString kBrakNadawcy = QStringLiteral("Brak NADAWCY");
inline const QString kBrakAdresata = QStringLiteral("Brak ADRESATA");
// What "&Druk" says instead of printing when no sender or no addressee is current; empty when
// both are. The sender is missed first.
QString brakDanychDoDruku(qint64 nadawca, qint64 adresat);

// "Czy drukować : "..." / "Czy drukować ODWROTNIE : "..." with the text of Ilosc_egz.
QString pytanieODruk(const QString& blankiet, const QString& typ, const QString& iloscEgz,
                     bool rewers);
// Copies: the printer dialog's number when it is asked for, otherwise the Ilosc_egz index plus
// 1 on the generic report and 1 on the ZUS and tax-office reports.
int kopieRaportu(RodzajRaportu rodzaj, bool wyborDrukarki, int kopieDialogu, int indeksEgz);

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
    Przerwany,   // a dialog cancelled, the confirmation declined or a tax-office amount refused
    Nieudany,    // the print service failed and said so
    Niedostepny, // no current form, or the driver is not created yet
    Pominiety,   // the ZUS addressee question answered No: this addressee is not the one
};

// Whether a serial run goes on to its next addressee. It stops on a failed printer and on a form
// dialog the person cancelled (or a tax-office amount it refused), so that a ZUS or tax-office
// run can be left without cancelling once per addressee; printed and skipped items go on.
bool seriaTrwa(Przebieg p);

class SterownikDruku {
public:
    // The windows are the ones created at start; they keep their contents between prints.
    SterownikDruku(baza::Polaczenie& polaczenie, TfDrukarka& drukarka, TfOpcjeKoperty& koperta,
                   TfMainZus& zus, TfMainUS& us);

    Przebieg Drukowanie(TrybDruku tryb, ZlecenieDruku z);

private:
    Przebieg drukujOgolny(TrybDruku tryb, ZlecenieDruku& z);
    Przebieg drukujZus(TrybDruku tryb, ZlecenieDruku& z);
    Przebieg drukujUs(TrybDruku tryb, ZlecenieDruku& z);
    // Printer choice: false when the person cancelled the dialog.
    bool wyborDrukarki(TrybDruku tryb, const ZlecenieDruku& z);
    // The envelope dialog of forms 15-18: false when it was not left with OK.
    bool opcjeKoperty(TrybDruku tryb, ZlecenieDruku& z);
    // Preview and confirmation (neither in a serial run), then the print.
    Przebieg drukuj(TrybDruku tryb, const ZlecenieDruku& z, const raport::Raport& raport,
                    int kopie);
    Przebieg wyslij(const raport::Raport& raport, int kopie);
    // The print service on the printer chosen in TfDrukarka.
    raport::UslugaWydruku uslugaWydruku(int kopie) const;
    void zapiszWRejestrze(const ZlecenieDruku& z, const QString& kwota, const QString& uwagi);

    baza::Polaczenie& polaczenie_;
    TfDrukarka& drukarka_;
    TfOpcjeKoperty& koperta_;
    TfMainZus& zus_;
    TfMainUS& us_;
};

} // namespace velkora::druk
