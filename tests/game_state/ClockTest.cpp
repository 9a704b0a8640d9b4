/*
 * Checks the time helpers with fixed stamps and a replaced clock: raw readings, duration texts,
 * dates in a time zone and differences in calendar days. Zones are named in POSIX form, where the
 * sign is turned round: CST-8 lies eight hours ahead of UTC and EST5 five hours behind. Many cases
 * sit on an edge, such as midnight, a negative stamp or the end of the 32-bit range.
 */
#include <string>
#include <utility>

#include "GameStateFixture.h"

namespace {

// 2023-11-14 00:00:00 UTC.
constexpr int kDay = 1699920000;

class ClockTest : public GameStateTest {};

} // namespace

TEST_F(ClockTest, ReadingsComeFromTheEngineClock) {
    // The fixture's clock stands at 2023-11-14 22:13:20.25 UTC.
    EXPECT_EQ(Utils::getSecondTime(), 1700000000);
    EXPECT_EQ(Utils::getCurrentTime(), 1700000000);
    // Only the part below a second is returned: 0.25 seconds are 250000 microseconds.
    EXPECT_EQ(Utils::getMicrosecondsTime(), 250000);
    // 1,700,000,000,250 ms kept in 32 bits.
    EXPECT_EQ(Utils::getMillisecondTime(), -807048966);

    // The clock moves from .25 to 1.5 seconds past the stamp, which is 1250 ms. Subtracting as
    // unsigned gives that difference even when a reading has wrapped, where signed subtraction
    // could overflow.
    const int before = Utils::getMillisecondTime();
    engine::setTimeSource([] { return engine::TimeOfDay{kNow + 1, 500000}; });
    EXPECT_EQ(
        static_cast<int>(static_cast<unsigned>(Utils::getMillisecondTime()) - static_cast<unsigned>(before)),
        1250);

    // Past 2038 the 32-bit reading wraps; the 64-bit one does not.
    engine::setTimeSource([] { return engine::TimeOfDay{(int64_t{1} << 31) + 5, 0}; });
    // 2^31 + 5 is 2147483653; taking away 2^32 leaves -2147483643 in 32 bits.
    EXPECT_EQ(Utils::getSecondTime(), -2147483643);
    EXPECT_EQ(Utils::getCurrentTime(), 2147483653);
}

TEST_F(ClockTest, DurationTexts) {
    // Hours are not cut at a day, so 90000 seconds read 25:00:00. Division rounds toward zero, so
    // each part of a negative duration keeps its own sign: -3725 gives -1, -2 and -5.
    const std::pair<int, const char*> cases[] = {
        {3725, "01:02:05"},    {90000, "25:00:00"}, {0, "00:00:00"},     {59, "00:00:59"},
        {360000, "100:00:00"}, {-5, "00:00:-5"},    {-3725, "-1:-2:-5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::getTimeStr(c.first), c.second) << c.first;

    struct Split {
        int seconds, s, m, h;
    };
    // Here whole days are dropped from the hours: 90061 seconds are one day, one hour, one minute
    // and one second, and give 1, 1, 1.
    const Split splits[] = {
        {90061, 1, 1, 1},
        {86399, 59, 59, 23},
        {3600, 0, 0, 1},
        // Read as unsigned: -1 is 4,294,967,295 seconds.
        {-1, 15, 28, 6},
    };
    for (const Split& c : splits) {
        int s = -1, m = -1, h = -1;
        Utils::timeToHMS(c.seconds, &s, &m, &h);
        EXPECT_EQ(s, c.s) << c.seconds;
        EXPECT_EQ(m, c.m) << c.seconds;
        EXPECT_EQ(h, c.h) << c.seconds;
    }
    int hours = -1;
    // Null is accepted for a part the caller does not want.
    Utils::timeToHMS(7200, nullptr, nullptr, &hours);
    EXPECT_EQ(hours, 2);
}

TEST_F(ClockTest, TimeOfDayInChinaWhateverTheLocalZone) {
    // Eight hours are added to the stamp and the day wraps: 57600 + 28800 = 86400, which is
    // midnight. At the largest stamp that sum no longer fits 32 bits, and a negative stamp must
    // still land within the day, as -1 gives 07:59:59.
    const std::pair<int, const char*> cases[] = {
        {0, "08:00:00"},
        {3600, "09:00:00"},
        {86400, "08:00:00"},
        {57600, "00:00:00"},
        {57599, "23:59:59"},
        {-3600, "07:00:00"},
        {-86400, "08:00:00"},
        {-1, "07:59:59"},
        {1700000000, "06:13:20"},
        {2147483647, "11:14:07"},
        {-2147483647 - 1, "04:45:52"},
    };
    for (const char* zone : {"UTC0", "EST5", "CST-8"}) {
        useTimeZone(zone);
        for (const auto& c : cases)
            EXPECT_EQ(Utils::getTimeStr_date(c.first), c.second) << zone << " " << c.first;
    }
}

TEST_F(ClockTest, DurationInDaysHoursAndMinutesUsesTheStoredUnitWords) {
    packageDb("INSERT INTO t_language_flash (id, f_text) VALUES (2374, 'd '), (2418, 'h '), (405, 'm');");
    // A double selects the overload that takes milliseconds. The remainder is cut and not rounded,
    // so 59999 ms still count as 0 minutes.
    const std::pair<double, const char*> cases[] = {
        {90061000.0, "1d 01h 01m"},
        {0.0, "0d 00h 00m"},
        {3 * 86400000.0 + 5 * 3600000.0 + 7 * 60000.0 + 59999.0, "3d 05h 07m"},
        {59999.0, "0d 00h 00m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::getTimeStr_date(c.first), c.second) << c.first;
}

TEST_F(ClockTest, LocalTimesAndDays) {
    useTimeZone("CST-8");
    int s = -1, m = -1, h = -1;
    Utils::timeToLocalHMS(1700000000, &s, &m, &h);
    EXPECT_EQ(h, 6);
    EXPECT_EQ(m, 13);
    EXPECT_EQ(s, 20);

    // Adding 5 times 2^32 leaves the low 32 bits as they were.
    const int64_t later = 1700000000 + (int64_t{5} << 32);
    struct Text {
        std::string text;
        const char* expected;
    };
    const Text texts[] = {
        {Utils::getCurrentTimeText(1700000000, "%04d/%02d/%02d %02d:%02d:%02d"), "2023/11/15 06:13:20"},
        {Utils::getCurrentTimeText(1700000000, "%04d/%02d/%02d %02d:%02d"), "2023/11/15 06:13"},
        {Utils::getCurrentTimeText_NO_Y(1700000000, "%02d-%02d %02d:%02d:%02d"), "11-15 06:13:20"},
        {Utils::getCurrentTimeText_(1700000000, "%02d:%02d:%02d"), "06:13:20"},
        // Only the low 32 bits are the stamp.
        {Utils::getCurrentTimeText(later, "%04d/%02d/%02d %02d:%02d:%02d"), "2023/11/15 06:13:20"},
        // A format cannot read more values than there are, nor read them as
        // something else.
        {Utils::getCurrentTimeText_(1700000000, "%d %d %d %d"), "6 13 20 %d"},
        {Utils::getCurrentTimeText_(1700000000, "%s:%n"), "%s:%n"},
        {Utils::getCurrentTimeText_(1700000000, nullptr), ""},
    };
    for (const Text& t : texts)
        EXPECT_EQ(t.text, t.expected);

    useTimeZone("UTC0");
    EXPECT_EQ(Utils::getCurrentTimeText_(1700000000, "%02d:%02d:%02d"), "22:13:20");
}

TEST_F(ClockTest, CalendarDaysBetweenStampsFollowTheLocalDate) {
    struct Case {
        const char* zone;
        int a;
        int b;
        int days;
    };
    // The result is the date of a minus the date of b, not elapsed time. In UTC+8 the stamps at
    // 16:00 and 15:59 UTC are a minute apart and still give 1. Before 1970 days must round down,
    // so -1 belongs to the day before 0.
    const Case cases[] = {
        // The date in UTC+8 changes at 16:00 UTC.
        {"CST-8", kDay + 57600, kDay + 57540, 1},
        {"CST-8", kDay + 57540, kDay + 1, 0},
        {"UTC0", kDay + 57600, kDay + 57540, 0},
        {"UTC0", kDay + 86400, kDay + 86399, 1},
        {"UTC0", kDay, kDay + 3 * 86400, -3},
        // In UTC-5 it changes at 05:00 UTC.
        {"EST5", kDay + 18000, kDay + 17999, 1},
        {"EST5", kDay + 57600, kDay + 57540, 0},
        // Before 1970 too.
        {"UTC0", -1, 0, -1},
        {"UTC0", -86400, -1, 0},
    };
    for (const Case& c : cases) {
        useTimeZone(c.zone);
        EXPECT_EQ(Utils::timeDiffDay(c.a, c.b), c.days) << c.zone << " " << c.a << " " << c.b;
    }
    useTimeZone("UTC0");
    // The current date is the one counted from, so a stamp of yesterday gives a positive 1.
    // Midnight of the same day gives 0 although more than 22 hours have passed.
    EXPECT_EQ(Utils::timeCurrentDiffDay(1700000000 - 86400), 1);
    EXPECT_EQ(Utils::timeCurrentDiffDay(kDay), 0);
}
