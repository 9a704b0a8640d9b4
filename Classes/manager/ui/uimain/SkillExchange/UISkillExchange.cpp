/*
 * Connects the skill exchange layout to its controller. Loading the layout puts the material's
 * icon in the first slot and greys it, and initLogic later creates the controller that the window
 * holds. Each button handler writes a log line and then passes the press on, so until initLogic
 * has run a press is logged and has no other effect.
 */
#include "manager/ui/uimain/SkillExchange/UISkillExchange.h"

#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "manager/ui/uimain/SkillExchange/UISkillExchangeLogic.h"

UI_LAYOUT_CREATE(UISkillExchange)

const UILayoutMembers<UISkillExchange>& UISkillExchange::layoutMembers() {
    using W = UISkillExchange;
    // The strings must match the names in the layout file, since the members are bound through
    // them.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pSkillExchangeItem1>("SkillExchangeItem1"),
        uiMember<&W::m_pSkillExchangeItem2>("SkillExchangeItem2"),
        uiMember<&W::m_pSkillExchangeName>("SkillExchangeName"),
        uiMember<&W::m_pSkillExchangeBtn1>("SkillExchangeBtn1"),
        uiMember<&W::m_pSkillExchangeBtn2>("SkillExchangeBtn2"),
        uiMember<&W::m_pSkillExchangeBtn3>("SkillExchangeBtn3"),
        uiMember<&W::m_pSkillExchangeCloseBtn>("SkillExchangeCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UISkillExchange>& UISkillExchange::layoutButtons() {
    using W = UISkillExchange;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, SkillExchangeBtn1), UI_BUTTON(W, SkillExchangeBtn2),
                                            UI_BUTTON(W, SkillExchangeBtn3),
                                            UI_BUTTON(W, SkillExchangeCloseBtn)};
    return rows;
}

void UISkillExchange::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The report comes before the early return, so it also runs when the first slot itself is
    // unbound.
    uilayout::reportUnboundMembers(*this);
    if (!m_pSkillExchangeItem1)
        return;
    // The icon is set first because the greying works on the sprite that the slot returns.
    m_pSkillExchangeItem1->setItemIconByItemID(UISkillExchangeLogic::kExtractMaterial);
    Utils::graylightWithCCSprite(m_pSkillExchangeItem1->getIcon(), false);
}

void UISkillExchange::initLogic() {
    // A repeated call keeps the existing controller and whatever state it holds.
    if (!m_pLogic)
        holdLogic(UISkillExchangeLogic::create(this));
}

// Each handler logs its own line before the logic takes the press.
#define UISKILLEXCHANGE_BUTTON(Name, Line)                                                                   \
    void UISkillExchange::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event) {    \
        engine::log("%s", Line);                                                                             \
        if (m_pLogic)                                                                                        \
            m_pLogic->onClickButtonCallBack_##Name(sender, event);                                           \
    }
// The log text is passed separately and not built from the button's name, so renaming a button
// leaves its log line unchanged. The name itself must match a handler declared in the header and a
// method of the same name in the controller, or the build fails.
UISKILLEXCHANGE_BUTTON(SkillExchangeBtn1, "onClickButtonCallBack_onClickButtonCallBack_SkillExchangeBtn1")
UISKILLEXCHANGE_BUTTON(SkillExchangeBtn2, "onClickButtonCallBack_onClickButtonCallBack_SkillExchangeBtn2")
UISKILLEXCHANGE_BUTTON(SkillExchangeBtn3, "onClickButtonCallBack_SkillExchangeBtn3")
UISKILLEXCHANGE_BUTTON(SkillExchangeCloseBtn,
                       "onClickButtonCallBack_onClickButtonCallBack_SkillExchangeCloseBtn")
#undef UISKILLEXCHANGE_BUTTON
