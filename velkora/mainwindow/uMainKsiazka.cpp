// TfMain's side of the dispatch book: the panel in the lower right corner, what it reads of the
// selection, the row's addressee made current, the INS key and the working copies at exit.
#include "KartyAdresowe.h"
#include "dispatch/GrupaAdresata.h"
#include "dispatch/PanelKsiazki.h"
#include "uMain.h"

#include <QComboBox>
#include <QFrame>
#include <QShortcut>
#include <QTableWidget>
#include <QToolButton>

namespace velkora {

void TfMain::utworzKsiazke()
{
    PanelKsiazki = new ksiazka::PanelKsiazki(*this, PanelDolny);
    PanelKsiazki->setAutoFillBackground(true);
    connect(new QShortcut(QKeySequence(Qt::Key_Insert), Lista_adresatow, nullptr, nullptr,
                          Qt::WidgetShortcut),
            &QShortcut::activated, PanelKsiazki, &ksiazka::PanelKsiazki::DodajDoKsiazkiNadawczej);
}

// The card as it stands, typed-over values included, as a printout would take it.
ksiazka::AdresatKsiazki TfMain::biezacyAdresat() const
{
    return {tekstyKarty(SG_ADRESAT), stan_.adresat};
}

void TfMain::WczytajDaneAdresatazSG(qint64 id)
{
    stan_.rodzajListy = RodzajListy::Adresaci;
    if (!polaczenie_.otwarte())
        return;
    const std::optional<QString> grupa = ksiazka::nazwaGrupyAdresata(polaczenie_.db(), id);
    const int i = grupa ? GrupyAdresatow->findText(*grupa, Qt::MatchExactly) : -1;
    if (i < 0)
        return;
    GrupyAdresatow->setCurrentIndex(i);
    stan_.adresat = id;
    stan_.zachowajAdresata = true;
    WczytajGrupe();
    WczytajDaneDoEdycji(baza::Tabela::Adresat, id);
    pokolorujPanel(RodzajListy::Adresaci);
}

void TfMain::zapiszKsiazkeNadawcza()
{
    if (ksiazkaWczytana_)
        PanelKsiazki->FormClose();
}

bool TfMain::kwotyDoDruku()
{
    return PanelKsiazki->sprawdzKwotyDoDruku();
}

} // namespace velkora
