// The help pages of Vivurid's windows: the page table names real window classes, so a renamed
// window cannot silently fall back to the start page.
#include "OknaPomocy.h"
#include "uAdresat.h"
#include "uVederov.h"

#include <gtest/gtest.h>

namespace {

TEST(PomocOkien, EveryVivuridWindowInThePageTableExistsAndHasItsOwnPage)
{
    sprawdzOknaPomocy({&vivurid::TfVederov::staticMetaObject, &vivurid::TfAdresat::staticMetaObject},
                      {"vivurid::"});
}

} // namespace
