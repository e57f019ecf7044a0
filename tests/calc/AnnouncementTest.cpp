/*
 * Drives a real Calculator through short sessions and compares the whole sentence Announcement
 * makes of each Outcome. The fixture calls Start() before each test, and the steps within a test
 * build on one another: TaxChange works on the salary an earlier Recalculate left behind.
 */
#include "Announcement.h"

#include "TestCurrencySettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the window would announce after each step of a session, under the same settings as
// the calculator's tests: $ ahead, two decimals, comma groups.
class AnnouncementTest : public testing::Test {
protected:
    void SetUp() override { calculator.Start(); }

    // Declared ahead of the calculator, so it is constructed before it and destroyed after it.
    FixedCurrencySettings settings;
    Calculator calculator;
};

const std::string gross10 = "Gross Income: hourly $10.00, daily $80.00, weekly $400.00, "
                            "monthly $1,733.33, yearly $20,800.00.";

TEST_F(AnnouncementTest, AnAmountIsReadWithItsLabelInPeriodOrder) {
    EXPECT_EQ(Announcement(calculator.Recalculate(Period::hourly, "10", FieldEdit::edited, "")),
              gross10);
    // 15 percent off $10.00 leaves $8.50, and off the monthly $1,733.33 leaves $1,473.33.
    EXPECT_EQ(Announcement(calculator.Recalculate(Period::hourly, "10", FieldEdit::edited, "15")),
              "Net Income: hourly $8.50, daily $68.00, weekly $340.00, monthly $1,473.33, "
              "yearly $17,680.00.");
    // Clearing the bracket brings the gross amounts back without a new entry, because the
    // calculator keeps them.
    EXPECT_EQ(Announcement(calculator.TaxChange("")), gross10);
}

TEST_F(AnnouncementTest, TheStatusLineFollowsTheAmounts) {
    calculator.Recalculate(Period::hourly, "10", FieldEdit::edited, "");
    EXPECT_EQ(Announcement(calculator.TaxChange("100")),
              "Net Income: hourly $0.00, daily $0.00, weekly $0.00, monthly $0.00, yearly "
              "$0.00. Get real, it's never THAT bad!");
    // The amounts are accepted although the bracket is not, so one announcement carries both,
    // joined by a space.
    EXPECT_EQ(Announcement(calculator.Recalculate(Period::hourly, "10", FieldEdit::edited, "15%")),
              gross10 + " 15% is not a valid entry.");
}

TEST_F(AnnouncementTest, AMessageAloneIsReadAsItStands) {
    // The bracket is fine here; what is missing is a salary to apply it to.
    EXPECT_EQ(Announcement(calculator.TaxChange("15")), "Salary data isn't valid.");
    calculator.Recalculate(Period::hourly, "10", FieldEdit::edited, "");
    EXPECT_EQ(Announcement(calculator.TaxChange("15%")), "15% is not a valid entry.");
    // The two escaped bytes are one UTF-8 character and must come back unchanged inside the
    // message.
    EXPECT_EQ(Announcement(calculator.TaxChange("(5,00 z\xC5\x82)")),
              "(5,00 z\xC5\x82) is not a valid entry.");
}

TEST_F(AnnouncementTest, NothingNewToReadIsNoMessage) {
    // A rejected entry only blanks the status line; an overflow goes to the error box.
    EXPECT_EQ(Announcement(calculator.Recalculate(Period::hourly, "abc", FieldEdit::edited, "")),
              "");
    EXPECT_EQ(Announcement(calculator.Recalculate(Period::yearly, "1e40", FieldEdit::edited, "")),
              "");
}

} // namespace
