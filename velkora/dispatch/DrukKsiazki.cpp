/*
 * Drives one interactive print of a dispatch book through the callbacks of UczestnicyDruku. The
 * copy count comes from the options or from the printer dialog. Each page is laid out under an
 * hourglass, then previewed, confirmed or printed. Only after every page has gone out are the
 * register entries written and the book saved to the archive folder.
 */
#include "DrukKsiazki.h"

#include "PlikKsiazki.h"
#include "core/Formaty.h"
#include "core/Komunikaty.h"
#include "ui/Klepsydra.h"

#include <QDir>

namespace velkora::ksiazka {

QString tekstDaty(const std::optional<QDate>& data)
{
    return data ? QStringLiteral("Data: ") + core::formatujDate(*data) : QString();
}

PrzebiegKsiazki DrukujKsiazkeNadawcza(const ZlecenieKsiazki& z, const UczestnicyDruku& u,
                                      const QDateTime& teraz)
{
    // An empty book would print one blank numbered row and register nothing.
    if (z.wiersze.isEmpty()) {
        core::komunikaty().informacja(kKsiazkaPusta);
        return PrzebiegKsiazki::Pusta;
    }
    // indeksEgz is the combo's index, so index 0 gives 1 copy and index 7 gives 8; a negative
    // index is clamped to 1 copy.
    int kopie = qMax(0, z.indeksEgz) + 1;
    if (z.opcje.wyborDrukarki) {
        const std::optional<int> wybrane = u.wybierzDrukarke();
        if (!wybrane)
            return PrzebiegKsiazki::Przerwana;
        kopie = *wybrane;
    }
    const UstawieniaWydrukuKsiazki ustawienia =
        ustawieniaWydruku(z.opcje, z.kopiaRobocza, z.kartaNadawcy, tekstDaty(u.zapytajODate()));

    // These totals are kept across the loop and handed to the layout of every page.
    double wartosci = 0, oplaty = 0;
    const int strony = liczbaStron(int(z.wiersze.size()));
    for (int p = 0; p < strony; ++p) {
        raport::Raport strona{z.tytul, {}};
        {
            // The hourglass exists only while the page is laid out, so it is gone before the
            // preview or the question opens.
            ui::Klepsydra klepsydra;
            strona.strony.push_back(stronaKsiazki(z.wiersze, p, ustawienia, wartosci, oplaty));
        }
        // Printed from the preview: this page is done.
        if (z.opcje.podglad && u.podglad(strona, kopie))
            continue;
        if (z.opcje.potwierdzenieDruku &&
            core::komunikaty().pytanie(kPytanieODruk, core::RodzajPytania::TakNie,
                                       core::Odpowiedz::Tak) != core::Odpowiedz::Tak)
            return PrzebiegKsiazki::Przerwana;
        if (!u.drukuj(strona, kopie))
            return PrzebiegKsiazki::Nieudana;
    }
    // Every earlier return skips the register and the archive, so an unfinished job leaves no
    // entries.
    if (u.zakoncz && !u.zakoncz())
        return PrzebiegKsiazki::Nieudana;
    u.zapiszWRejestrze();
    ui::Klepsydra klepsydra;
    QString blad;
    if (!utworzFolderKsiazek(z.folder))
        blad = QString::fromUtf8("Nie można utworzyć katalogu \"%1\".")
                   .arg(QDir::toNativeSeparators(z.folder));
    else
        zapiszKsiazke(z.folder + proponowanaNazwa(teraz), z.wiersze, &blad);
    // The book still counts as printed and its register entries stay written; the hourglass is
    // released first so the message is not shown under it.
    if (!blad.isEmpty()) {
        klepsydra.zwolnij();
        core::komunikaty().blad(blad);
    }
    return PrzebiegKsiazki::Wydrukowana;
}

} // namespace velkora::ksiazka
