// The help pages of Velkora's windows (and the shared ui windows it shows): the page table names
// real window classes, so a renamed window cannot silently fall back to the start page.
#include "OknaPomocy.h"
#include "backup/uKopia.h"
#include "csv/uImportCsv.h"
#include "core/Pomoc.h"
#include "dispatch/PanelKsiazki.h"
#include "dispatch/uEdycjaKsiazki.h"
#include "dispatch/uPodgladKsiazki.h"
#include "dispatch/uPodpowiedz.h"
#include "dispatch/uRaport.h"
#include "dispatch/uTemp.h"
#include "mainwindow/uListaAdresatow.h"
#include "mainwindow/uMain.h"
#include "mainwindow/uOpcje.h"
#include "mainwindow/uZaawansowane.h"
#include "printing/okna/uDataPrzelewu.h"
#include "printing/okna/uDrukarka.h"
#include "printing/okna/uEdycjaListyDrukow.h"
#include "printing/okna/uMainUS.h"
#include "printing/okna/uMainZus.h"
#include "printing/okna/uOpcjeBlankietu.h"
#include "printing/okna/uOpcjeKoperty.h"
#include "printing/okna/uProfil.h"
#include "printing/okna/uSeria.h"
#include "printing/okna/uWidokDruku.h"
#include "ui/uDane.h"
#include "ui/uDialog.h"
#include "ui/uDodaj.h"
#include "ui/uGrupa.h"

#include <gtest/gtest.h>

namespace {

// Lists each window class that gets a help page by its meta-object, so the check works on the real
// class names. The namespace prefixes and TfMain go to sprawdzOknaPomocy as separate arguments.
TEST(PomocOkien, EveryWindowInThePageTableExistsAndEveryDialogHasItsOwnPage)
{
    sprawdzOknaPomocy(
        {
            &velkora::TfMain::staticMetaObject,
            &velkora::TfListaAdresatow::staticMetaObject,
            &velkora::TfOpcje::staticMetaObject,
            &velkora::TfZaawansowane::staticMetaObject,
            &ui::TfDane::staticMetaObject,
            &ui::TfGrupa::staticMetaObject,
            &ui::TfDialog::staticMetaObject,
            &ui::TfDodaj::staticMetaObject,
            &velkora::druk::TfDrukarka::staticMetaObject,
            &velkora::druk::TfDataPrzelewu::staticMetaObject,
            &velkora::druk::TfOpcjeKoperty::staticMetaObject,
            &velkora::druk::TfSeria::staticMetaObject,
            &velkora::druk::TfMainZus::staticMetaObject,
            &velkora::druk::TfMainUS::staticMetaObject,
            &velkora::druk::TfOpcjeBlankietu::staticMetaObject,
            &velkora::druk::TfWidokDruku::staticMetaObject,
            &velkora::druk::TfProfil::staticMetaObject,
            &velkora::druk::TfEdycjaListyDrukow::staticMetaObject,
            &velkora::ksiazka::PanelKsiazki::staticMetaObject,
            &velkora::ksiazka::TfEdycjaKsiazki::staticMetaObject,
            &velkora::ksiazka::TfPodgladKsiazki::staticMetaObject,
            &velkora::ksiazka::TfPodpowiedz::staticMetaObject,
            &velkora::ksiazka::TfTemp::staticMetaObject,
            &velkora::kopia::TfKopia::staticMetaObject,
            &velkora::ksiazka::TfRaport::staticMetaObject,
            &velkora::csv::TfImportCsv::staticMetaObject,
        },
        {"velkora::", "ui::"}, {&velkora::TfMain::staticMetaObject});
}

// F1 takes the page a widget names for its state before its class's page, and the print
// preview and the report window have pages of their own.
TEST(PomocOkien, PageOfTheStateAndOfThePreview)
{
    // The list runs from the focused widget outward, with a page name set where a widget names one
    // for its state. The first entry with a page wins, so przelewy.html comes before the panel's
    // own page.
    EXPECT_EQ(core::stronaPomocyWidgetu({"QTableWidget", "przelewy.html",
                                         "velkora::ksiazka::PanelKsiazki", "velkora::TfMain"}),
              "przelewy.html");
    // Without a state page, the book panel's class page applies.
    EXPECT_EQ(core::stronaPomocyWidgetu(
                  {"QTableWidget", "velkora::ksiazka::PanelKsiazki", "velkora::TfMain"}),
              "ksiazka.html");
    // The print preview has its own page, found through the page name placed in the list.
    EXPECT_EQ(core::stronaPomocyWidgetu({"QPrintPreviewWidget", core::kStronaPodgladu,
                                         "QPrintPreviewDialog", "velkora::TfMain"}),
              core::kStronaPodgladu);
    // The report window's class page wins over the main window's page.
    EXPECT_EQ(
        core::stronaPomocyWidgetu({"QTableView", "velkora::ksiazka::TfRaport", "velkora::TfMain"}),
        "raporty.html");
}

} // namespace
