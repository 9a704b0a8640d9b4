/*
 * Controls one gift card, from its covered state through a single flip to the settled icon.
 * onNodeLoaded covers the card, initView fills in the gift and starts the timeline, and
 * onFlipFinished sets the icon's brightness and puts the lights out. m_bShown keeps the flip from
 * running twice, while m_bLit carries the chosen state from initView to the end of the flip.
 */
#include "manager/ui/uimain/Activity/fanpai.h"

#include <string>

#include "common/utils/Utils.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "manager/ui/uimain/Activity/UIActivityLoginLogic.h"

UI_LAYOUT_CREATE(fanpai)

const UILayoutMembers<fanpai>& fanpai::layoutMembers() {
    // Layout names count the lights from 1 and the array from 0, so "fanpaiLight1" fills slot 0.
    static const UILayoutMembers<fanpai> rows = {
        uiMember<&fanpai::m_pfanpaiBtn>("fanpaiBtn"),
        uiMember<&fanpai::m_pfanpaiItem>("fanpaiItem"),
        uiMember<&fanpai::m_pfanpaiLabel>("fanpaiLabel"),
        uiMember<&fanpai::m_pfanpaiBG>("fanpaiBG"),
        uiElement<&fanpai::m_arrLights, 0>("fanpaiLight1"),
        uiElement<&fanpai::m_arrLights, 1>("fanpaiLight2"),
        uiElement<&fanpai::m_arrLights, 2>("fanpaiLight3"),
        uiElement<&fanpai::m_arrLights, 3>("fanpaiLight4"),
    };
    return rows;
}

const UILayoutButtons<fanpai>& fanpai::layoutButtons() {
    static const UILayoutButtons<fanpai> rows = {UI_BUTTON(fanpai, fanpaiBtn)};
    return rows;
}

void fanpai::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    pauseSchedulerAndActions();
    if (m_pfanpaiBG)
        m_pfanpaiBG->setVisible(true);
    showLights(false);
}

void fanpai::showLights(bool shown) {
    for (const auto& light : m_arrLights)
        if (light)
            light->setVisible(shown);
}

void fanpai::setUIActivityLoginLogic(UIActivityLoginLogic* logic) {
    if (logic)
        m_pLogic = logic;
}

void fanpai::initView(int iconId, int count, bool lit) {
    if (m_pfanpaiItem)
        Utils::setTexture2DByIconID(m_pfanpaiItem.get(), iconId);
    if (m_pfanpaiLabel)
        m_pfanpaiLabel->setString(std::to_string(count));
    if (m_pfanpaiBG)
        m_pfanpaiBG->setVisible(false);
    // Stored before the timeline starts, because onFlipFinished reads it.
    m_bLit = lit;
    // A later call refreshes icon, count and m_bLit but does not replay the flip.
    if (!m_bShown) {
        showLights(true);
        setTag(1);
        if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject())) {
            manager->setAnimationCompletedCallback(this, &fanpai::onFlipFinished);
            manager->runSequenceNamed(kFlipTimeline);
        }
    }
    m_bShown = true;
}

void fanpai::onFlipFinished(engine::Node*) {
    if (m_pfanpaiItem)
        Utils::graylightWithCCSprite(m_pfanpaiItem.get(), m_bLit);
    showLights(false);
}

void fanpai::onClickButtonCallBack_fanpaiBtn(engine::Ref* sender, engine::ControlEvent event) {
    if (m_pLogic)
        m_pLogic->onClickButtonCallBack_fanpaiBtn(sender, event);
    // The press is forwarded first; disabling the button then stops a second press on this card.
    if (m_pfanpaiBtn)
        m_pfanpaiBtn->setEnabled(false);
}
