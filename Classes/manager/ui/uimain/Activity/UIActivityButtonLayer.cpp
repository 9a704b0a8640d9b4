/*
 * Binds the nodes of two small cells by their layout names and fills them from plain numbers. Each
 * initView sets every part's visibility anew, so it can be called again when the state changes.
 * The level cell draws its number from digit pictures; the countdown cell builds its timer on the
 * first call and reuses it later. Neither cell has buttons of its own.
 */
#include "manager/ui/uimain/Activity/UIActivityButtonLayer.h"

#include <string>

#include "engine/graphics/SpriteFrameCache.h"

UI_LAYOUT_CREATE(UIActivityButtonLayer)
UI_LAYOUT_CREATE(UIActivityButtonLayer02)

const UILayoutMembers<UIActivityButtonLayer>& UIActivityButtonLayer::layoutMembers() {
    using W = UIActivityButtonLayer;
    // Built once, on the first call. Index 0 is the hundreds digit and index 2 the units, the
    // order initView fills them in.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIACSVBtn05Txt01>("UIACSVBtn05Txt01"),
        uiElement<&W::m_arrDigits, 0>("UIACSVBtn05Num01"),
        uiElement<&W::m_arrDigits, 1>("UIACSVBtn05Num02"),
        uiElement<&W::m_arrDigits, 2>("UIACSVBtn05Num03"),
        uiMember<&W::m_pUIACSVBtn05Txt02>("UIACSVBtn05Txt02"),
    };
    return rows;
}

const UILayoutButtons<UIActivityButtonLayer>& UIActivityButtonLayer::layoutButtons() {
    static const UILayoutButtons<UIActivityButtonLayer> rows;
    return rows;
}

void UIActivityButtonLayer::initView(bool openable, int openLevel) {
    // Digits from an earlier call go first, since the loop below only ever shows digits and would
    // leave old ones standing.
    for (const auto& digit : m_arrDigits)
        if (digit)
            digit->setVisible(false);
    if (m_pUIACSVBtn05Txt01)
        m_pUIACSVBtn05Txt01->setVisible(!openable);
    if (m_pUIACSVBtn05Txt02)
        m_pUIACSVBtn05Txt02->setVisible(openable);
    if (openable)
        return;
    // A negative level counts as 0, and only the last three digits are kept: 1234 becomes 234.
    const int level = openLevel < 0 ? 0 : openLevel % 1000;
    const int digits[kDigits] = {level / 100, level % 100 / 10, level % 10};
    // A digit shows once a higher one has, or when it is not 0.
    bool shown = false;
    // Level 45 splits into 0, 4, 5 and shows the last two; 105 shows all three, its middle 0
    // included because the 1 came before. Level 0 shows no digit.
    for (int i = 0; i < kDigits; ++i) {
        shown = shown || digits[i] > 0;
        if (!shown || !m_arrDigits[i])
            continue;
        const std::string frame = "ui_shentong_" + std::to_string(digits[i]) + ".png";
        if (engine::SpriteFrame* picture = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame))
            m_arrDigits[i]->setDisplayFrame(picture);
        m_arrDigits[i]->setVisible(true);
    }
}

const UILayoutMembers<UIActivityButtonLayer02>& UIActivityButtonLayer02::layoutMembers() {
    using W = UIActivityButtonLayer02;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIActivityButtonLayer02txt01>("UIActivityButtonLayer02txt01"),
        uiMember<&W::m_pUIActivityButtonLayer02txt02>("UIActivityButtonLayer02txt02"),
    };
    return rows;
}

const UILayoutButtons<UIActivityButtonLayer02>& UIActivityButtonLayer02::layoutButtons() {
    static const UILayoutButtons<UIActivityButtonLayer02> rows;
    return rows;
}

void UIActivityButtonLayer02::initView(int seconds) {
    // The layout's label serves only as a pattern: the timer takes its font, size, anchor, colour
    // and place, 3 units lower, and the label is then hidden. Without the label a timer is still
    // made, so the code below can rely on m_pCountdown.
    if (!m_pCountdown) {
        engine::LabelTTF* model = m_pUIActivityButtonLayer02txt02.get();
        m_pCountdown =
            model ? CustomTime::create(0, model->getFontName(), model->getFontSize(), TimeUIType_Default)
                  : CustomTime::create(0, "", 0, TimeUIType_Default);
        if (model) {
            m_pCountdown->setAnchorPoint(model->getAnchorPoint());
            m_pCountdown->setPosition(engine::Point(model->getPosition().x, model->getPosition().y - 3));
            m_pCountdown->setColor(model->getColor());
            model->setVisible(false);
        }
        addChild(m_pCountdown.get());
    }
    // Only 0 means not running. The picture and the timer are never shown together.
    const bool running = seconds != 0;
    if (m_pUIActivityButtonLayer02txt01)
        m_pUIActivityButtonLayer02txt01->setVisible(!running);
    if (running)
        m_pCountdown->setTime(seconds);
    m_pCountdown->setVisible(running);
}
