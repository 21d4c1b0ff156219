#include "Drukowanie.h"

#include "baza/Baza.h"
#include "core/Komunikaty.h"
#include "printing/TekstyWydruku.h"
#include "printing/UkladOgolny.h"
#include "raport/Eksport.h"
#include "raport/UslugaWydruku.h"
#include "register/DodajDoVederovu.h"
#include "uDrukarka.h"
#include "uOpcjeKoperty.h"
#include "ui/Dialogi.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProgressDialog>

namespace velkora::druk {
namespace {

// The hourglass from the start of a printout until its layout is done, restored on every way out.
class Klepsydra {
public:
    Klepsydra() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Klepsydra() { zwolnij(); }
    void zwolnij()
    {
        if (std::exchange(aktywna_, false))
            QGuiApplication::restoreOverrideCursor();
    }

private:
    bool aktywna_ = true;
};

} // namespace

RodzajRaportu rodzajRaportu(int druk)
{
    switch (druk) {
    case 3:
    case 24:
    case 27:
        return RodzajRaportu::Zus;
    case 28:
    case 29:
    case 30:
        return RodzajRaportu::UrzadSkarbowy;
    default:
        return RodzajRaportu::Ogolny;
    }
}

bool koperta(int druk)
{
    return druk >= 15 && druk <= 18;
}

QString brakDanychDoDruku(qint64 nadawca, qint64 adresat)
{
    if (nadawca == 0)
        return kBrakNadawcy;
    return adresat == 0 ? kBrakAdresata : QString();
}

QString pytanieODruk(const QString& blankiet, const QString& typ, const QString& iloscEgz,
                     bool rewers)
{
    const QString poczatek = rewers ? QString::fromUtf8("Czy drukować ODWROTNIE : \"")
                                    : QString::fromUtf8("Czy drukować : \"");
    return poczatek + blankiet + QLatin1Char(' ') + typ + QLatin1Char('"') + QLatin1Char('\r') +
           QString::fromUtf8("w ilości : ") + iloscEgz + QStringLiteral(" ?");
}

int kopieRaportuOgolnego(bool wyborDrukarki, int kopieDialogu, int indeksEgz)
{
    return wyborDrukarki ? kopieDialogu : qMax(0, indeksEgz) + 1;
}

SterownikDruku::SterownikDruku(baza::Polaczenie& polaczenie, TfDrukarka& drukarka,
                               TfOpcjeKoperty& koperta)
    : polaczenie_(polaczenie), drukarka_(drukarka), koperta_(koperta)
{
}

Przebieg SterownikDruku::Drukowanie(TrybDruku tryb, ZlecenieDruku z)
{
    switch (rodzajRaportu(z.dane.druk)) {
    case RodzajRaportu::Ogolny:
        return drukujOgolny(tryb, z);
    case RodzajRaportu::Zus:
    case RodzajRaportu::UrzadSkarbowy:
        // Their reports and dialogs come with the slip modules; until then nothing prints.
        break;
    }
    return Przebieg::Niedostepny;
}

bool SterownikDruku::wyborDrukarki(TrybDruku tryb, const ZlecenieDruku& z)
{
    if (tryb == TrybDruku::Seryjny || !z.opcje.wyborDrukarki)
        return true;
    return ui::pokazModalnie(drukarka_) == QDialog::Accepted;
}

bool SterownikDruku::opcjeKoperty(TrybDruku tryb, ZlecenieDruku& z)
{
    z.dane.koperta = opcjeKopertyPoczatkowe(z.dane);
    if (tryb == TrybDruku::Seryjny || !z.opcje.opcjeKazdejKoperty)
        return true;
    koperta_.ustawOpcje(z.dane.koperta);
    if (ui::pokazModalnie(koperta_) != QDialog::Accepted)
        return false;
    z.dane.koperta = koperta_.opcje();
    return true;
}

Przebieg SterownikDruku::drukujOgolny(TrybDruku tryb, ZlecenieDruku& z)
{
    Klepsydra klepsydra;
    if (!wyborDrukarki(tryb, z))
        return Przebieg::Przerwany;
    if (koperta(z.dane.druk) && !opcjeKoperty(tryb, z))
        return Przebieg::Przerwany;
    const raport::Raport raport = raportOgolny(z.dane);
    klepsydra.zwolnij();
    const int kopie = kopieRaportuOgolnego(z.opcje.wyborDrukarki, drukarka_.kopie(), z.indeksEgz);

    if (tryb != TrybDruku::Seryjny) {
        raport::UslugaWydruku usluga;
        usluga.ustawDrukarke(drukarka_.drukarka());
        usluga.ustawKopie(kopie);
        // Printed from the preview window: the job is done, a second copy would be one too many.
        if (z.opcje.podglad && usluga.pokazPodglad(raport)) {
            if (tryb == TrybDruku::Pojedynczy)
                zapiszWRejestrze(z);
            return Przebieg::Wydrukowany;
        }
        if (z.opcje.potwierdzenieDruku &&
            core::komunikaty().pytanie(pytanieODruk(z.blankiet, z.typ, z.iloscEgz, z.dane.rewers),
                                       core::RodzajPytania::TakNie,
                                       core::Odpowiedz::Tak) != core::Odpowiedz::Tak)
            return Przebieg::Przerwany;
    }
    const Przebieg p = wyslij(raport, kopie);
    if (p == Przebieg::Wydrukowany && tryb != TrybDruku::Testowy)
        zapiszWRejestrze(z);
    return p;
}

Przebieg SterownikDruku::wyslij(const raport::Raport& raport, int kopie)
{
    QProgressDialog postep(QString::fromUtf8("Drukowanie: ") + raport.tytul, QString(), 0, 0);
    postep.setWindowTitle(core::tytulAplikacji());
    postep.setMinimumDuration(0);
    postep.show();
    QCoreApplication::processEvents();

    raport::Wynik w;
    if (const QString plik = drukarka_.plikPdf(); !plik.isEmpty()) {
        w = raport::zapiszPdf(raport, plik, kopie);
        if (!w.udany)
            core::komunikaty().blad(w.blad);
    } else {
        raport::UslugaWydruku usluga;
        usluga.ustawDrukarke(drukarka_.drukarka());
        usluga.ustawKopie(kopie);
        w = usluga.drukuj(raport);
    }
    return w.udany ? Przebieg::Wydrukowany : Przebieg::Nieudany;
}

void SterownikDruku::zapiszWRejestrze(const ZlecenieDruku& z)
{
    const rejestr::KontekstRejestru k{
        polaczenie_.db(), {z.opcje.autoRejestr, z.opcje.potwierdzenieRejestru}, z.dane.rewers};
    rejestr::DodajDoVederovu(k, z.adresat, z.nadawca, z.blankiet, tekstKwoty(z.dane.kwota),
                             z.dane.tytul);
}

} // namespace velkora::druk
