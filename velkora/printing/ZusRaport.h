#pragma once
// TfDrukZUS: the ZUS payment slip, one A4 page per ticked fund with the bank's slip above and
// the payer's below, filled box by box; forms 24 and 27 also draw the slip. Plus what the print
// driver needs around it.
#include "DaneWydruku.h"
#include "ZusDane.h"
#include "raport/Raport.h"

#include <vector>

namespace velkora::druk {

bool jestFormularzemZus(int druk);

// The page of one fund: drawn slip (or its hidden lines on form 3), boxes filled, the lower
// slip repeating the upper one, everything moved by the margin offsets.
raport::Strona stronaZus(const DaneZus& d, FunduszZus f, const DaneWydruku& w);

// One print and one register entry per ticked fund, in fund order.
struct WplataDoDruku {
    FunduszZus fundusz;
    raport::Raport raport; // one page
    QString kwota;         // the fund's amount field
    QString uwagi;         // register remarks
};
std::vector<WplataDoDruku> wydrukiZus(const DaneZus& d, const DaneWydruku& w);
// Every ticked fund's page in one report (the command-line print and the PDF look).
raport::Raport raportZus(const DaneZus& d, const DaneWydruku& w);

// "Czy adresatem jest: " + the addressee's name line (its firm when empty) + "?".
QString pytanieOAdresataZus(const QStringList& kartaAdresata);
// The dialog's payer fields from the sender card; the numbers lose every '-' and ' '.
void wypelnijPlatnikaZus(DaneZus& d, const QStringList& kartaNadawcy);

} // namespace velkora::druk
