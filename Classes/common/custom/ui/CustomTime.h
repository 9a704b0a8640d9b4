#pragma once
// The countdown label. For now it keeps its seconds and shows them as a
// whole number; the ticking and the time formats come with the widgets.
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class LabelTTF;
}

enum TimeUIType { TimeUIType_Default = 1 };

class CustomTime : public engine::Node {
public:
    static CustomTime* create(double seconds, const std::string& fontName, int fontSize, TimeUIType type);
    void setTime(double seconds);
    double getTime() const { return m_dTime; }
    engine::LabelTTF* getLabel() const { return m_pLabel; }

private:
    bool initWithTime(double seconds, const std::string& fontName, int fontSize, TimeUIType type);

    double m_dTime = 0;
    TimeUIType m_type = TimeUIType_Default;
    engine::LabelTTF* m_pLabel = nullptr; // a child
};
