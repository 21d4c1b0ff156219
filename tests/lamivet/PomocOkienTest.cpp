// The help pages of Lamivet's windows: the page table names real window classes, so a renamed
// window cannot silently fall back to the start page.
#include "OknaPomocy.h"
#include "uEdytor.h"
#include "uMain.h"
#include "uTemp.h"

#include <gtest/gtest.h>

namespace {

TEST(PomocOkien, EveryLamivetWindowInThePageTableExistsAndHasItsOwnPage)
{
    sprawdzOknaPomocy({&lamivet::TfMain::staticMetaObject, &lamivet::TfEdytor::staticMetaObject,
                       &lamivet::TfTemp::staticMetaObject},
                      {"lamivet::"});
}

} // namespace
