/*
 * Turns a number of seconds into label text, either an hours, minutes and seconds clock or one
 * whole unit with its word, and keeps it changing through scheduled ticks. Both label classes
 * clamp and take whole seconds through the same helpers. CustomTime works each tick straight into
 * m_dTime and is scheduled on entering the stage. CustomTimeLabel leaves the time set alone, sums
 * its ticks apart from it, and is scheduled and stopped by onVisible or by running out.
 */
#include "common/custom/ui/CustomTime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "common/utils/FrameTime.h"
#include "common/utils/Language.h"
#include "engine/base/Create.h"

namespace {

// Whole seconds of a time, never below zero. The hours a clock can show are
// held to the 32-bit range, so a huge time never overflows the formats.
constexpr double kMaxClockSeconds = static_cast<double>(std::numeric_limits<int32_t>::max()) * 3600.0;

double clampedSeconds(double seconds) {
    if (!(seconds > 0)) // negative and NaN alike
        return 0;
    return std::min(seconds, kMaxClockSeconds);
}

// Whole seconds as the frame steps meant them: 8.9999999 s left shows 9.
std::string clockText(double seconds, const char* format) {
    const double s = static_cast<double>(frametime::wholeSeconds(clampedSeconds(seconds)));
    // Hours are not wrapped at 24: 90000 s shows 25 hours. 3725 s splits into 3725 / 3600 = 1, 125
    // / 60 = 2 and 5.
    const auto hours = static_cast<long long>(s / 3600);
    const auto minutes = static_cast<int>(std::fmod(s, 3600) / 60);
    const auto secs = static_cast<int>(std::fmod(s, 60));
    char text[64];
    // The format must take a long long and then two ints, in this order.
    std::snprintf(text, sizeof text, format, hours, minutes, secs);
    return text;
}

// Unit words of the elapsed form, by their text ids.
constexpr LanguageID kMinutesText = 405;
constexpr LanguageID kHoursText = 2418;
constexpr LanguageID kDaysText = 2374;
constexpr LanguageID kMonthsText = 2749;
constexpr LanguageID kYearsText = 2485;

std::string elapsedText(double seconds) {
    const long long s = frametime::wholeSeconds(clampedSeconds(seconds));
    long long value = 0;
    LanguageID unit = kMinutesText;
    // Each step divides the whole result of the one before and drops the rest: 100000 s is 27
    // hours, so it reads as 1 day.
    if (s < 3600) {
        // Never 0 minutes: everything from 0 to 119 s reads 1.
        value = std::max(s / 60, 1LL);
    } else if (const long long hours = s / 3600; hours < 24) {
        value = hours;
        unit = kHoursText;
    } else if (const long long days = hours / 24; days < 30) {
        value = days;
        unit = kDaysText;
    } else if (const long long months = days / 30; months < 12) {
        value = months;
        unit = kMonthsText;
    } else {
        // A year is twelve months of 30 days, so 360 days already give 360 / 30 = 12 and 12 / 12 =
        // 1.
        value = months / 12;
        unit = kYearsText;
    }
    return std::to_string(value) + Language::GetText(unit);
}

} // namespace

CustomTime* CustomTime::create(double seconds, const std::string& fontName, float fontSize,
                               const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                               engine::TextVAlignment vAlignment, TimeUIType type) {
    return engine::createRefWith<CustomTime>([&](CustomTime* time) {
        // The type must be set before the text is made, because timeFormatting chooses the form by
        // it.
        time->m_type = type;
        time->m_dTime = seconds;
        return time->initWithString(time->timeFormatting(seconds), fontName, fontSize, dimensions, hAlignment,
                                    vAlignment);
    });
}

CustomTime* CustomTime::create(double seconds, const std::string& fontName, float fontSize,
                               const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                               TimeUIType type) {
    return create(seconds, fontName, fontSize, dimensions, hAlignment, engine::kVerticalTextAlignmentTop,
                  type);
}

CustomTime* CustomTime::create(double seconds, const std::string& fontName, float fontSize, TimeUIType type) {
    return create(seconds, fontName, fontSize, engine::Size(0, 0), engine::kTextAlignmentCenter, type);
}

CustomTime::~CustomTime() = default;

void CustomTime::onEnter() {
    engine::LabelTTF::onEnter();
    // A minute is often enough for the elapsed form, which has no smaller unit.
    schedule(&CustomTime::onUpdate, m_type == TimeUIType_Default ? 1.0f : 60.0f);
}

void CustomTime::setTime(double seconds) {
    m_dTime = seconds < 0 ? 0 : seconds;
    setString(timeFormatting(m_dTime));
}

std::string CustomTime::timeFormatting(double seconds) const {
    if (m_type == TimeUIType_Default)
        return clockText(seconds, "%02lld:%02d:%02d");
    return elapsedText(seconds);
}

void CustomTime::onUpdate(float dt) {
    if (m_type == TimeUIType_Default)
        m_dTime -= dt;
    else
        m_dTime += dt;
    setString(timeFormatting(m_dTime));
}

CustomTimeLabel* CustomTimeLabel::create(int seconds, const std::string& fontName, float fontSize) {
    if (seconds < 0)
        return nullptr;
    CustomTimeLabel* label = create(
        seconds == 0 ? std::string() : timeFormatting(static_cast<float>(seconds)), fontName, fontSize);
    if (label)
        label->m_fRemaining = static_cast<float>(seconds);
    return label;
}

CustomTimeLabel* CustomTimeLabel::create(const std::string& text, const std::string& fontName,
                                         float fontSize) {
    return engine::createRef<CustomTimeLabel>(text, fontName, fontSize);
}

CustomTimeLabel::~CustomTimeLabel() {
    unscheduleAllSelectors();
}

bool CustomTimeLabel::init(const std::string& text, const std::string& fontName, float fontSize) {
    return initWithString(text, fontName, fontSize);
}

void CustomTimeLabel::setTime(int seconds) {
    m_fRemaining = static_cast<float>(seconds < 0 ? 0 : seconds);
    // These ticks belong to the old time. Kept, 4 counted seconds would turn a newly set 10 into
    // 6.
    m_dCounted = 0;
}

float CustomTimeLabel::getRemaining() const {
    // Whole seconds counted from the time set, so a tick that comes a frame
    // late neither loses its fraction nor counts twice.
    return static_cast<float>(m_fRemaining - frametime::wholeSeconds(m_dCounted));
}

void CustomTimeLabel::onVisible(bool show) {
    // With no time left, showing and hiding both do nothing.
    if (!(getRemaining() > 0))
        return;
    // The flag lets repeated calls through only once, so the tick is scheduled a single time per
    // showing.
    if (show && !m_bRunning) {
        setString(timeFormatting(getRemaining()));
        setVisible(true);
        schedule(&CustomTimeLabel::updateTime, 1.0f);
        m_bRunning = true;
    } else if (!show && m_bRunning) {
        setString("");
        // Nothing is counted while hidden; the next showing goes on from the same remaining time.
        unschedule(&CustomTimeLabel::updateTime);
        m_bRunning = false;
        setVisible(false);
    }
}

void CustomTimeLabel::updateTime(float dt) {
    // From 10 s, three ticks of 1.02 make 3.06 counted, 3 of them whole, so 7 are left.
    m_dCounted += dt;
    // Checked before the text is set, so the last second gives way to an empty label and a zero
    // clock is not shown.
    if (getRemaining() <= 0) {
        unschedule(&CustomTimeLabel::updateTime);
        m_bRunning = false;
        setString("");
        return;
    }
    setString(timeFormatting(getRemaining()));
}

std::string CustomTimeLabel::timeFormatting(float seconds) {
    return clockText(seconds, "%02lld: %02d: %02d");
}
