/*
 * Carries one printout from the form number to the printer. Drukowanie picks the generic, ZUS or
 * tax-office path by the form number. Each path runs its dialogs (printer, envelope, ZUS or
 * tax-office form, slip date), builds the report and hands it to drukuj, which adds preview and
 * confirmation outside serial runs, and then to wyslij, which writes a PDF file or prints. The
 * dialogs are the windows passed to the constructor, so what was entered in them stays for the
 * next print. After a print the payment goes to the register, under rules that differ by path and
 * mode.
 */
#include "Drukowanie.h"

#include "baza/Baza.h"
#include "core/Komunikaty.h"
#include "printing/BlankietPrzelewu.h"
#include "printing/DataBlankietu.h"
#include "printing/Koperty.h"
#include "printing/TekstyWydruku.h"
#include "printing/UkladOgolny.h"
#include "printing/UsRaport.h"
#include "printing/ZusRaport.h"
#include "raport/Eksport.h"
#include "raport/UslugaWydruku.h"
#include "register/DodajDoVederovu.h"
#include "uDataPrzelewu.h"
#include "uDrukarka.h"
#include "uMainUS.h"
#include "uMainZus.h"
#include "uOpcjeKoperty.h"
#include "ui/Dialogi.h"
#include "ui/Klepsydra.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProgressDialog>

namespace velkora::druk {
namespace {

// The date of a bank or tax-office slip; a serial run asks no one.
QString dataDruku(TrybDruku tryb, const ZlecenieDruku& z)
{
    // Passes the dating option, the serial flag, today's date and zapytajODatePrzelewu as the way
    // of asking; which of them decides the result is up to dataBlankietu.
    return dataBlankietu(datowanie(z.opcje), tryb == TrybDruku::Seryjny, QDate::currentDate(),
                         &zapytajODatePrzelewu);
}

} // namespace

RodzajRaportu rodzajRaportu(int druk)
{
    // ZUS is tested first, so a number both tests accepted would count as ZUS; anything neither
    // accepts is the generic report.
    if (jestFormularzemZus(druk))
        return RodzajRaportu::Zus;
    if (jestFormularzemUs(druk))
        return RodzajRaportu::UrzadSkarbowy;
    return RodzajRaportu::Ogolny;
}

QString brakDanychDoDruku(qint64 nadawca, qint64 adresat)
{
    // A zero id means none is current; with both zero the sender message wins, and only two
    // non-zero ids give the empty string.
    if (nadawca == 0)
        return kBrakNadawcy;
    return adresat == 0 ? kBrakAdresata : QString();
}

QString pytanieODruk(const QString& blankiet, const QString& typ, const QString& iloscEgz,
                     bool rewers)
{
    const QString poczatek = rewers ? QString::fromUtf8("Czy drukować ODWROTNIE : \"")
                                    : QString::fromUtf8("Czy drukować : \"");
    // The '\r' puts the copy count on a second line, e.g. blankiet "Przelew", typ "A" and "1 egz."
    // give Czy drukować : "Przelew A" and then w ilości : 1 egz. ?
    return poczatek + blankiet + QLatin1Char(' ') + typ + QLatin1Char('"') + QLatin1Char('\r') +
           QString::fromUtf8("w ilości : ") + iloscEgz + QStringLiteral(" ?");
}

int kopieRaportu(RodzajRaportu rodzaj, bool wyborDrukarki, int kopieDialogu, int indeksEgz)
{
    if (wyborDrukarki)
        return kopieDialogu;
    // Without the printer dialog the generic report reads the combo index as a count: index 0
    // gives 1 copy, index 2 gives 3, and -1 (nothing selected) is clamped to 0 and gives 1.
    return rodzaj == RodzajRaportu::Ogolny ? qMax(0, indeksEgz) + 1 : 1;
}

bool seriaTrwa(Przebieg p)
{
    // True for Wydrukowany, Pominiety and Niedostepny.
    return p != Przebieg::Nieudany && p != Przebieg::Przerwany;
}

SterownikDruku::SterownikDruku(baza::Polaczenie& polaczenie, TfDrukarka& drukarka,
                               TfOpcjeKoperty& koperta, TfMainZus& zus, TfMainUS& us)
    : polaczenie_(polaczenie), drukarka_(drukarka), koperta_(koperta), zus_(zus), us_(us)
{
}

// z is taken by value, so the envelope options and slip date the paths write into it never reach
// the caller's order.
Przebieg SterownikDruku::Drukowanie(TrybDruku tryb, ZlecenieDruku z)
{
    switch (rodzajRaportu(z.dane.druk)) {
    case RodzajRaportu::Ogolny:
        return drukujOgolny(tryb, z);
    case RodzajRaportu::Zus:
        return drukujZus(tryb, z);
    case RodzajRaportu::UrzadSkarbowy:
        return drukujUs(tryb, z);
    }
    // Reached only for a kind outside the three cases.
    return Przebieg::Niedostepny;
}

bool SterownikDruku::wyborDrukarki(TrybDruku tryb, const ZlecenieDruku& z)
{
    // Serial runs never show the dialog; the printer and copy count already in drukarka_ are used
    // as they were last left.
    if (tryb == TrybDruku::Seryjny || !z.opcje.wyborDrukarki)
        return true;
    return ui::pokazModalnie(drukarka_) == QDialog::Accepted;
}

bool SterownikDruku::opcjeKoperty(TrybDruku tryb, ZlecenieDruku& z)
{
    // The starting options are written whatever happens next, so the report sees them even when
    // the dialog is not shown.
    z.dane.koperta = opcjeKopertyPoczatkowe(z.dane);
    if (tryb == TrybDruku::Seryjny || !z.opcje.opcjeKazdejKoperty)
        return true;
    // The dialog is loaded from the starting options, not from what it held after the last
    // envelope.
    koperta_.ustawOpcje(z.dane.koperta);
    if (ui::pokazModalnie(koperta_) != QDialog::Accepted)
        return false;
    z.dane.koperta = koperta_.opcje();
    return true;
}

Przebieg SterownikDruku::drukujOgolny(TrybDruku tryb, ZlecenieDruku& z)
{
    ui::Klepsydra klepsydra;
    if (!wyborDrukarki(tryb, z))
        return Przebieg::Przerwany;
    // The envelope dialog comes only after the printer dialog was accepted; cancelling either one
    // ends with Przerwany and no report built.
    if (jestKoperta(z.dane.druk) && !opcjeKoperty(tryb, z))
        return Przebieg::Przerwany;
    // Only bank slips get a date, and it is fetched after both dialogs, so a cancel there never
    // asks for it.
    if (jestBlankietemPrzelewu(z.dane.druk))
        z.dane.data = dataDruku(tryb, z);
    const raport::Raport raport = raportOgolny(z.dane);
    klepsydra.zwolnij();
    const int kopie =
        kopieRaportu(RodzajRaportu::Ogolny, z.opcje.wyborDrukarki, drukarka_.kopie(), z.indeksEgz);
    const Przebieg p = drukuj(tryb, z, raport, kopie);
    // The register is written only for a print outside test mode; a print from the preview counts,
    // because drukuj returns Wydrukowany for it.
    if (p == Przebieg::Wydrukowany && tryb != TrybDruku::Testowy)
        zapiszWRejestrze(z, tekstKwoty(z.dane.kwota), z.dane.tytul);
    return p;
}

Przebieg SterownikDruku::drukujZus(TrybDruku tryb, ZlecenieDruku& z)
{
    ui::Klepsydra klepsydra;
    // The default answer is Tak; anything else means this addressee is skipped, and Pominiety lets
    // a serial run continue.
    if (core::komunikaty().pytanie(pytanieOAdresataZus(z.dane.kartaAdresata),
                                   core::RodzajPytania::TakNie,
                                   core::Odpowiedz::Tak) != core::Odpowiedz::Tak)
        return Przebieg::Pominiety;
    // The dialog's last contents are kept; only the payer part is refilled from the sender's card
    // before it is shown.
    DaneZus dane = zus_.dane();
    wypelnijPlatnikaZus(dane, z.dane.kartaNadawcy);
    zus_.ustaw(dane);
    if (ui::pokazModalnie(zus_) != QDialog::Accepted)
        return Przebieg::Przerwany;
    // Amounts are checked after OK; a refusal gives Przerwany, which stops a serial run.
    if (!kwotyZusPoprawne(zus_.dane())) {
        klepsydra.zwolnij();
        core::komunikaty().ostrzezenie(komunikat_zus::kBlednaKwota);
        return Przebieg::Przerwany;
    }
    if (!wyborDrukarki(tryb, z))
        return Przebieg::Przerwany;
    const std::vector<WplataDoDruku> wplaty = wydrukiZus(zus_.dane(), z.dane);
    klepsydra.zwolnij();
    const int kopie =
        kopieRaportu(RodzajRaportu::Zus, z.opcje.wyborDrukarki, drukarka_.kopie(), z.indeksEgz);
    // Result over all payments: Nieudany if any failed, else Wydrukowany if any printed, else
    // Przerwany. E.g. declined then printed gives Wydrukowany, and printed then failed gives
    // Nieudany. No payments at all gives Przerwany.
    Przebieg wynik = Przebieg::Przerwany;
    for (const WplataDoDruku& w : wplaty) {
        const Przebieg p = drukuj(tryb, z, w.raport, kopie);
        if (p == Przebieg::Nieudany || wynik == Przebieg::Przerwany)
            wynik = p;
        // Recorded even when the print was declined: the payment is due either way.
        if (tryb == TrybDruku::Pojedynczy)
            zapiszWRejestrze(z, w.kwota, w.uwagi);
    }
    return wynik;
}

Przebieg SterownikDruku::drukujUs(TrybDruku tryb, ZlecenieDruku& z)
{
    ui::Klepsydra klepsydra;
    // The form is refilled from the sender, addressee and amount on every print.
    us_.ustawSiatki(z.dane.kartaNadawcy, z.dane.kartaAdresata, z.dane.kwota);
    if (ui::pokazModalnie(us_) != QDialog::Accepted)
        return Przebieg::Przerwany;
    if (!wyborDrukarki(tryb, z))
        return Przebieg::Przerwany;
    const QString data = dataDruku(tryb, z);
    const std::optional<WydrukUs> wydruk = wydrukUs(us_.dane(), z.dane, data);
    if (!wydruk)
        return Przebieg::Przerwany;
    klepsydra.zwolnij();
    const int kopie = kopieRaportu(RodzajRaportu::UrzadSkarbowy, z.opcje.wyborDrukarki,
                                   drukarka_.kopie(), z.indeksEgz);
    const Przebieg p = drukuj(tryb, z, wydruk->raport, kopie);
    // A test print of this slip is recorded too.
    if (p == Przebieg::Wydrukowany)
        zapiszWRejestrze(z, wydruk->kwota, wydruk->uwagi);
    return p;
}

Przebieg SterownikDruku::drukuj(TrybDruku tryb, const ZlecenieDruku& z,
                                const raport::Raport& raport, int kopie)
{
    // A serial run goes straight to wyslij, with no preview and no question.
    if (tryb != TrybDruku::Seryjny) {
        const raport::UslugaWydruku usluga = uslugaWydruku(kopie);
        // Printed from the preview window: the job is done, a second copy would be one too many.
        if (z.opcje.podglad && usluga.pokazPodglad(raport))
            return Przebieg::Wydrukowany;
        // When the preview closes without printing, the flow falls through to the confirmation
        // (default Tak) and then prints; a declined question gives Przerwany.
        if (z.opcje.potwierdzenieDruku &&
            core::komunikaty().pytanie(pytanieODruk(z.blankiet, z.typ, z.iloscEgz, z.dane.rewers),
                                       core::RodzajPytania::TakNie,
                                       core::Odpowiedz::Tak) != core::Odpowiedz::Tak)
            return Przebieg::Przerwany;
    }
    return wyslij(raport, kopie);
}

raport::UslugaWydruku SterownikDruku::uslugaWydruku(int kopie) const
{
    // A fresh service on each call, set to the printer named in drukarka_ (empty for the system
    // default) and to the copy count.
    raport::UslugaWydruku usluga;
    usluga.ustawDrukarke(drukarka_.drukarka());
    usluga.ustawKopie(kopie);
    return usluga;
}

Przebieg SterownikDruku::wyslij(const raport::Raport& raport, int kopie)
{
    // The range 0..0 makes the bar a busy indicator, and the empty cancel text leaves no cancel
    // button; a minimum duration of 0, show and processEvents paint it before the print starts.
    QProgressDialog postep(QString::fromUtf8("Drukowanie: ") + raport.tytul, QString(), 0, 0);
    postep.setWindowTitle(core::tytulAplikacji());
    postep.setMinimumDuration(0);
    postep.show();
    QCoreApplication::processEvents();

    raport::Wynik w;
    // A non-empty file name means the PDF entry was chosen; a PDF error is reported here, while a
    // printer failure only becomes Nieudany.
    if (const QString plik = drukarka_.plikPdf(); !plik.isEmpty()) {
        w = raport::zapiszPdf(raport, plik, kopie);
        if (!w.udany)
            core::komunikaty().blad(w.blad);
    } else {
        w = uslugaWydruku(kopie).drukuj(raport);
    }
    return w.udany ? Przebieg::Wydrukowany : Przebieg::Nieudany;
}

void SterownikDruku::zapiszWRejestrze(const ZlecenieDruku& z, const QString& kwota,
                                      const QString& uwagi)
{
    // The register gets the database, both register options from the program options and whether
    // the slip prints reversed.
    const rejestr::KontekstRejestru k{
        polaczenie_.db(), {z.opcje.autoRejestr, z.opcje.potwierdzenieRejestru}, z.dane.rewers};
    rejestr::DodajDoVederovu(k, z.adresat, z.nadawca, z.blankiet, kwota, uwagi);
}

} // namespace velkora::druk
