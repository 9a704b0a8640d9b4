// Clock readings and the texts of durations, dates and times of day. All the
// arithmetic is done in 64 bits; a 32-bit result is an explicit conversion.
#include <cmath>
#include <cstdio>
#include <ctime>

#include "common/utils/Language.h"
#include "common/utils/TextFormat.h"
#include "common/utils/Utils.h"
#include "engine/base/Time.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kChinaHours = 8;

// The time texts are written into buffers of this size.
constexpr std::size_t kTimeTextBuffer = 128;

constexpr LanguageID kDaysWord = 2374;
constexpr LanguageID kHoursWord = 2418;
constexpr LanguageID kMinutesWord = 405;

// Wraps to 32 bits as the readings are defined to, without signed overflow.
int wrap32(int64_t value) {
    return static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))));
}

int64_t floorDiv(int64_t value, int64_t divisor) {
    int64_t quotient = value / divisor;
    if (value % divisor != 0 && (value < 0) != (divisor < 0))
        --quotient;
    return quotient;
}

int64_t floorMod(int64_t value, int64_t divisor) {
    return value - floorDiv(value, divisor) * divisor;
}

// A double truncated toward zero, held to the 64-bit range.
int64_t truncate64(double value) {
    if (std::isnan(value))
        return 0;
    constexpr double limit = 9.2e18;
    if (value >= limit)
        return static_cast<int64_t>(limit);
    if (value <= -limit)
        return -static_cast<int64_t>(limit);
    return static_cast<int64_t>(value);
}

std::tm localTimeOf(int64_t stamp) {
    std::tm local{};
    const std::time_t t = static_cast<std::time_t>(stamp);
    localtime_r(&t, &local);
    return local;
}

// The low 32 bits of the value as a time stamp.
std::tm localTimeOfLow32(int64_t value) {
    return localTimeOf(wrap32(value));
}

std::string threeFields(long long a, long long b, long long c) {
    char buffer[kTimeTextBuffer];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", a, b, c);
    return buffer;
}

// The caller's format is checked against the values it is given, so a format
// that asks for more, or for something else, cannot read past them.
std::string formatted(const char* format, const std::vector<FormatArg>& values) {
    if (!format)
        return std::string();
    return formatText(format, values, kTimeTextBuffer - 1);
}

} // namespace

int Utils::getSecondTime() {
    return wrap32(engine::timeOfDay().seconds);
}

int64_t Utils::getCurrentTime() {
    return engine::timeOfDay().seconds;
}

int Utils::getMillisecondTime() {
    const engine::TimeOfDay now = engine::timeOfDay();
    return wrap32(now.seconds * 1000 + now.microseconds / 1000);
}

int Utils::getMicrosecondsTime() {
    return static_cast<int>(engine::timeOfDay().microseconds);
}

void Utils::timeToHMS(int seconds, int* outSeconds, int* outMinutes, int* outHours) {
    // A duration: read as unsigned, as it always was.
    const uint32_t t = static_cast<uint32_t>(seconds);
    if (outSeconds)
        *outSeconds = static_cast<int>(t % 60);
    if (outMinutes)
        *outMinutes = static_cast<int>(t % 3600 / 60);
    if (outHours)
        *outHours = static_cast<int>(t % 86400 / 3600);
}

void Utils::timeToLocalHMS(int stamp, int* outSeconds, int* outMinutes, int* outHours) {
    const std::tm local = localTimeOf(stamp);
    if (outSeconds)
        *outSeconds = local.tm_sec;
    if (outMinutes)
        *outMinutes = local.tm_min;
    if (outHours)
        *outHours = local.tm_hour;
}

int Utils::timeDiffDay(int stampA, int stampB) {
    // The local hour at stamp 0 shifts both stamps onto local days; for zones
    // west of UTC it is the offset plus 24, which moves the day boundaries to
    // the same times. Days are counted with floor division so that stamps
    // before 1970 fall on the right day too.
    const int64_t shift = static_cast<int64_t>(localTimeOf(0).tm_hour) * kSecondsPerHour;
    const int64_t dayA = floorDiv(static_cast<int64_t>(stampA) + shift, kSecondsPerDay);
    const int64_t dayB = floorDiv(static_cast<int64_t>(stampB) + shift, kSecondsPerDay);
    return wrap32(dayA - dayB);
}

int Utils::timeCurrentDiffDay(int stamp) {
    return timeDiffDay(getSecondTime(), stamp);
}

std::string Utils::getTimeStr(int seconds) {
    const int64_t t = seconds;
    return threeFields(t / kSecondsPerHour, t % kSecondsPerHour / 60, t % 60);
}

std::string Utils::getTimeStr_date(int stamp) {
    // The remainder is taken non-negative, so midnight and stamps before 1970
    // give their real time of day.
    const int64_t r = floorMod(stamp, kSecondsPerDay);
    return threeFields((r / kSecondsPerHour + kChinaHours) % 24, r % kSecondsPerHour / 60, r % 60);
}

std::string Utils::getTimeStr_date(double milliseconds) {
    const double seconds = milliseconds / 1000.0;
    const double hours = seconds / 3600.0;
    const int64_t days = truncate64(hours / 24.0);
    const int64_t hourOfDay = truncate64(hours) % 24;
    const int64_t minutes =
        truncate64((seconds - static_cast<double>((days * 24 + hourOfDay) * kSecondsPerHour)) / 60.0);
    const std::string daysWord = Language::GetText(kDaysWord);
    const std::string hoursWord = Language::GetText(kHoursWord);
    const std::string minutesWord = Language::GetText(kMinutesWord);
    char buffer[kTimeTextBuffer];
    std::snprintf(buffer, sizeof buffer, "%lld%s%02lld%s%02lld%s", static_cast<long long>(days),
                  daysWord.c_str(), static_cast<long long>(hourOfDay), hoursWord.c_str(),
                  static_cast<long long>(minutes), minutesWord.c_str());
    return buffer;
}

std::string Utils::getCurrentTimeText(int64_t stamp, const char* format) {
    const std::tm t = localTimeOfLow32(stamp);
    return formatted(format, {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec});
}

std::string Utils::getCurrentTimeText_NO_Y(int64_t stamp, const char* format) {
    const std::tm t = localTimeOfLow32(stamp);
    return formatted(format, {t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec});
}

std::string Utils::getCurrentTimeText_(int64_t stamp, const char* format) {
    const std::tm t = localTimeOfLow32(stamp);
    return formatted(format, {t.tm_hour, t.tm_min, t.tm_sec});
}
