/*
 * Opens the book's row editor in summary mode on the clicked summary row. The hook does the
 * write-back, so acceptance means the row was written.
 */
#include "uEdycjaZestawienia.h"

#include "uEdycjaKsiazki.h"
#include "ui/Dialogi.h"

#include <QLineEdit>

namespace velkora::ksiazka {

bool edytujPrzelew(Zestawienie& z, QWidget* parent)
{
    // An empty account in row 1 also counts as no transfers.
    if (z.liczba() == 0 || z.wiersz(1)[zRachunek].isEmpty())
        return false;
    const int r = z.wierszDlaKlikniecia();
    // Rows up to the sum row pass, so the separator and sum rows can be edited too.
    if (r > z.wierszy())
        return false;
    TfEdycjaKsiazki okno(nullptr, parent);
    okno.ustawTrybZestawienia();
    const WierszZestawienia& w = z.wiersz(r);
    okno.Edit1->setText(w[zOdbiorca]);
    okno.Edit2->setText(w[zRachunek]);
    okno.Edit3->setText(w[zKwota]);
    // An amount that cannot be summed is refused here, the window staying open on it.
    okno.sprawdzPrzedOk = [&] {
        if (zatwierdzPoprawkeZestawienia(
                z, r, {okno.Edit1->text(), okno.Edit2->text(), okno.Edit3->text()}))
            return true;
        okno.Edit3->setFocus();
        return false;
    };
    return ui::pokazModalnie(okno) == QDialog::Accepted;
}

} // namespace velkora::ksiazka
