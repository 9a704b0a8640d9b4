#pragma once
// Text labels that show a time changing by itself: `CustomTime` is a clock
// countdown (kind 1, ticking every second) or a coarse elapsed time in its
// largest whole unit (any other kind, refreshed every minute);
// `CustomTimeLabel` is a countdown that ticks only while its owner shows it.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/graphics/LabelTTF.h"

// 1 is the countdown clock; every other value shows the elapsed time.
enum TimeUIType { TimeUIType_Default = 1 };

class CustomTime : public engine::LabelTTF {
public:
    static CustomTime* create(double seconds, const std::string& fontName, float fontSize,
                              const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                              engine::TextVAlignment vAlignment, TimeUIType type);
    static CustomTime* create(double seconds, const std::string& fontName, float fontSize,
                              const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                              TimeUIType type);
    static CustomTime* create(double seconds, const std::string& fontName, float fontSize, TimeUIType type);
    ~CustomTime() override;

    void onEnter() override;

    // Stores the time, 0 when negative, and shows it at once.
    void setTime(double seconds);
    double getTime() const { return m_dTime; }
    TimeUIType getType() const { return m_type; }
    std::string timeFormatting(double seconds) const;
    void onUpdate(float dt);

private:
    double m_dTime = 0;
    TimeUIType m_type = TimeUIType_Default;
};

class CustomTimeLabel : public engine::LabelTTF {
public:
    // Null for a negative number of seconds; 0 gives an empty text.
    static CustomTimeLabel* create(int seconds, const std::string& fontName, float fontSize);
    static CustomTimeLabel* create(const std::string& text, const std::string& fontName, float fontSize);
    ~CustomTimeLabel() override;

    bool init(const std::string& text, const std::string& fontName, float fontSize);
    // The new time shows at the next tick or the next showing that starts the label.
    void setTime(int seconds);
    void onVisible(bool show);
    void updateTime(float dt);
    static std::string timeFormatting(float seconds);

    bool isRunning() const { return m_bRunning; }
    // The seconds left to show.
    float getRemaining() const;

private:
    bool m_bRunning = false;
    // The time set, and the seconds counted down from it since.
    float m_fRemaining = 0;
    double m_dCounted = 0;
};
