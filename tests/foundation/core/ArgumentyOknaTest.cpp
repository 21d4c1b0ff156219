// A window start takes only what Qt and the program know: a mistyped switch never opens a window.
#include "core/ArgumentyOkna.h"

#include <gtest/gtest.h>

namespace {

// Each row is checked only by containment: the message must name the refused argument and every
// mode of the description, so its wording can change without breaking the test.
TEST(ArgumentyOkna, UnknownArgumentsAreRefusedNamingThemAndTheModes)
{
    // The rows show the number as the count of bare arguments accepted: with 0, "zbedny" is
    // refused; with 2, "1 157" passes but a third "3" is refused.
    const core::OpisArgumentow velkora{"Velkora", {"--print-form", "--backup"}, 0};
    const core::OpisArgumentow lamivet{"Lamivet", {"--print-labels"}, 2};
    const struct {
        core::OpisArgumentow opis;
        QStringList argumenty;
        const char* odmowa; // nullptr: accepted; otherwise the argument named
    } przypadki[] = {
        {velkora, {}, nullptr},
        {velkora, {"--data-dir", "D"}, nullptr},
        {velkora, {"--data-dir=D"}, nullptr},
        {velkora, {"-platform", "offscreen", "--style", "Fusion", "-reverse"}, nullptr},
        {velkora, {"--data-dir", "D", "--prnt-form", "4"}, "--prnt-form"},
        {velkora, {"-x"}, "-x"},
        {velkora, {"zbedny"}, "zbedny"},
        {velkora, {"--data-dir"}, "--data-dir"},
        {velkora, {"-platform"}, "-platform"},
        {lamivet, {"--data-dir", "D", "1", "157"}, nullptr},
        {lamivet, {"1", "157", "3"}, "3"},
        {lamivet, {"--print-label"}, "--print-label"},
    };
    for (const auto& p : przypadki) {
        // "Program" stands first because the first element is taken as the program's name, so each
        // row's arguments start at index 1.
        const auto b = core::bladArgumentowOkna(QStringList{"Program"} + p.argumenty, p.opis);
        const std::string opis = p.argumenty.join(' ').toStdString();
        if (!p.odmowa) {
            EXPECT_EQ(b, std::nullopt) << opis;
            continue;
        }
        // ASSERT ends the test on a missing refusal, because b is dereferenced on the next lines.
        ASSERT_TRUE(b) << opis;
        EXPECT_TRUE(b->contains(QString::fromUtf8(p.odmowa))) << opis;
        for (const QString& tryb : p.opis.tryby)
            EXPECT_TRUE(b->contains(tryb)) << opis;
    }
}

} // namespace
