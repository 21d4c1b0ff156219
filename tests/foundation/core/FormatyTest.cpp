/*
 * Checks that amounts and numbers are written with a comma whatever the default QLocale is, that
 * typed numbers are read with a comma or a point, and that dates pass between the dd.MM.yyyy form
 * and the database's yyyy-MM-dd hh:mm:ss form. The locale is set for the formatting checks only
 * and put back to C before parsing.
 */
#include "core/Formaty.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(Formaty, AmountsUseTheCommaWhateverTheLocale)
{
    // US English separates with a point, so a comma in the results proves that formatting ignores
    // the default locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(core::formatujKwote(1234.5), "1234,50");
    // A value below half a grosz comes out as "0,00", with no minus sign.
    EXPECT_EQ(core::formatujKwote(-0.001), "0,00");
    EXPECT_EQ(core::formatujLiczbe(1.5, 3), "1,500");
    QLocale::setDefault(QLocale::c());

    struct {
        const char* tekst;
        std::optional<double> wartosc;
    } przypadki[] = {
        {"12,5", 12.5}, {" 7 ", 7.0},  {"0,05", 0.05}, {"3.25", 3.25}, {",5", 0.5},
        {"-2,10", -2.1}, {"", {}},     {"1 000,00", {}}, {"12,3,4", {}}, {"abc", {}}, {",", {}},
    };
    for (const auto& p : przypadki) {
        const auto w = core::parsujLiczbe(QString::fromUtf8(p.tekst));
        // Presence is compared first, so the value is dereferenced only when both sides hold one.
        ASSERT_EQ(w.has_value(), p.wartosc.has_value()) << p.tekst;
        if (w) {
            EXPECT_DOUBLE_EQ(*w, *p.wartosc) << p.tekst;
        }
    }
    EXPECT_EQ(core::normalizujKwote("12,5"), QString("12,50"));
}

TEST(Formaty, DatesAreDayMonthYearWithDots)
{
    EXPECT_EQ(core::formatujDate(QDate(2026, 3, 7)), "07.03.2026");
    EXPECT_EQ(core::parsujDate("07.03.2026"), QDate(2026, 3, 7));
    EXPECT_EQ(core::parsujDate("7.3.2026"), QDate(2026, 3, 7));
    EXPECT_FALSE(core::parsujDate("2026-03-07"));
    // 31.02 is refused because the date does not exist, not because of its shape.
    EXPECT_FALSE(core::parsujDate("31.02.2026"));
    const QDateTime t(QDate(2026, 12, 13), QTime(9, 5, 1));
    EXPECT_EQ(core::dataDoBazy(t), "2026-12-13 09:05:01");
    EXPECT_EQ(core::dataZBazy("2026-12-13 09:05:01"), t);
    EXPECT_EQ(core::dataZBazy("2026-12-13"), QDateTime(QDate(2026, 12, 13), QTime(0, 0)));
}

} // namespace
