/*
 * Checks that two holders of one title exclude each other: the second zajmij fails while the first
 * holds it, czyUruchomiony reports the hold, and after zwolnij the second succeeds.
 */
#include "core/PojedynczaInstancja.h"

#include <gtest/gtest.h>

namespace {

TEST(PojedynczaInstancja, SecondHolderIsRefusedUntilTheFirstReleases)
{
    const QString tytul = QString::fromUtf8("Książka kodowa test");
    core::PojedynczaInstancja pierwsza(tytul);
    ASSERT_TRUE(pierwsza.zajmij());
    EXPECT_TRUE(core::PojedynczaInstancja::czyUruchomiony(tytul));
    core::PojedynczaInstancja druga(tytul);
    EXPECT_FALSE(druga.zajmij());
    pierwsza.zwolnij();
    EXPECT_FALSE(core::PojedynczaInstancja::czyUruchomiony(tytul));
    EXPECT_TRUE(druga.zajmij());
}

} // namespace
