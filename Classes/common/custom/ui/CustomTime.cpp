#include "common/custom/ui/CustomTime.h"

#include "engine/base/Create.h"
#include "engine/graphics/LabelTTF.h"

CustomTime* CustomTime::create(double seconds, const std::string& fontName, int fontSize, TimeUIType type) {
    return engine::createRefWith<CustomTime>(
        [&](CustomTime* time) { return time->initWithTime(seconds, fontName, fontSize, type); });
}

bool CustomTime::initWithTime(double seconds, const std::string& fontName, int fontSize, TimeUIType type) {
    if (!init())
        return false;
    m_type = type;
    m_pLabel = engine::LabelTTF::create("", fontName, static_cast<float>(fontSize));
    if (!m_pLabel)
        return false;
    addChild(m_pLabel);
    setTime(seconds);
    return true;
}

void CustomTime::setTime(double seconds) {
    m_dTime = seconds;
    if (m_pLabel)
        m_pLabel->setString(std::to_string(static_cast<long long>(seconds)));
}
