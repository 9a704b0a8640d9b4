/*
 * Fills and hides the boss information popup. Each record names a line by number and brings its
 * text and state; closing hides the popup without removing it, so the same object is filled again
 * for the next list.
 */
#include "manager/ui/uimain/Gameplay/UIGameplayBossTips.h"

#include "common/utils/Language.h"
#include "engine/base/Colour.h"
#include "engine/base/Log.h"

UI_LAYOUT_CREATE(UIGameplayBossTips)

namespace {
// States up to 2 and from 3.
constexpr engine::Colour3B kLowStateColour(0, 222, 47);
constexpr engine::Colour3B kHighStateColour(246, 220, 154);
} // namespace

const UILayoutMembers<UIGameplayBossTips>& UIGameplayBossTips::layoutMembers() {
    using W = UIGameplayBossTips;
    // Slots count from 0 while the layout names count from 1, so Txt1 sits in slot 0; getLine
    // makes the same shift.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIGameplayBossTipsCloseBtn>("UIGameplayBossTipsCloseBtn"),
        uiMember<&W::m_pUIGameplayBossTipsTxt>("UIGameplayBossTipsTxt"),
        uiElement<&W::m_pLines, 0>("UIGameplayBossTipsTxt1"),
        uiElement<&W::m_pLines, 1>("UIGameplayBossTipsTxt2"),
        uiElement<&W::m_pLines, 2>("UIGameplayBossTipsTxt3"),
        uiElement<&W::m_pLines, 3>("UIGameplayBossTipsTxt4"),
        uiElement<&W::m_pLines, 4>("UIGameplayBossTipsTxt5"),
        uiElement<&W::m_pLines, 5>("UIGameplayBossTipsTxt6"),
    };
    return rows;
}

const UILayoutButtons<UIGameplayBossTips>& UIGameplayBossTips::layoutButtons() {
    using W = UIGameplayBossTips;
    // Written without the colon.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON_SELECTOR(W, UIGameplayBossTipsCloseBtn, "onClickUIGameplayBossTipsCloseBtn"),
    };
    return rows;
}

void UIGameplayBossTips::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    uilayout::reportUnboundMembers(*this);
}

// Lines that no record names keep their earlier text and colour. If two records name the same
// line, the later one wins.
void UIGameplayBossTips::initData(const Packets::CGamePlayBossInfoDataList& list) {
    for (const Packets::GamePlayBossInfoRecord& record : list.m_list) {
        if (record.m_nLine == 0 || record.m_nLine > kLineCount)
            continue;
        if (engine::LabelTTF* line = getLine(record.m_nLine)) {
            line->setString(record.m_strText);
            // State 2 still gets the low colour; 3 is the first with the high one.
            line->setColor(record.m_nState <= 2 ? kLowStateColour : kHighStateColour);
        }
    }
    if (m_pUIGameplayBossTipsTxt)
        m_pUIGameplayBossTipsTxt->setString(Language::GetText(kTitleText));
}

void UIGameplayBossTips::onClickButtonCallBack_UIGameplayBossTipsCloseBtn(engine::Ref*,
                                                                          engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIGameplayBossTipsCloseBtn");
    setIsClickAndVisible(false, true);
}
