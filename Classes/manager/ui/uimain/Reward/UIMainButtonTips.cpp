/*
 * Binds the tips panel and its cells to their layouts and supplies the measurements the logic
 * needs to place cells. The panel's three template cells are never shown: they mark the first
 * position, its neighbour in the row and the other row, and the gaps are worked out from them at
 * load. bindHosted then creates the logic, which fills the panel with real cells through initData.
 * The panel holds the logic, while the logic points back without owning the panel.
 */
#include "manager/ui/uimain/Reward/UIMainButtonTips.h"

#include "manager/ui/uimain/Activity/ActivityEntries.h"
#include "manager/ui/uimain/Reward/UIMainButtonTipsLogic.h"

UI_LAYOUT_CREATE(UIMainButtonTips01)
UI_LAYOUT_CREATE(UIMainButtonTips)

const UILayoutMembers<UIMainButtonTips01>& UIMainButtonTips01::layoutMembers() {
    using W = UIMainButtonTips01;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIMainButtonTipsBtn01>("UIMainButtonTipsBtn01"),
        uiMember<&W::m_pMainButtonTips01Effect>("MainButtonTips01Effect"),
    };
    return rows;
}

const UILayoutButtons<UIMainButtonTips01>& UIMainButtonTips01::layoutButtons() {
    static const UILayoutButtons<UIMainButtonTips01> rows = {
        UI_BUTTON(UIMainButtonTips01, UIMainButtonTipsBtn01)};
    return rows;
}

UI_FORWARD_BUTTON(UIMainButtonTips01, UIMainButtonTipsBtn01)

void UIMainButtonTips01::initData(int type, bool lit) {
    const activity_entries::EntryType& entry = activity_entries::entryOf(type, true);
    if (engine::ControlButton* button = m_pUIMainButtonTipsBtn01.get()) {
        button->setBackgroundSpriteForState(activity_entries::picture(entry.normal),
                                            engine::kControlStateNormal);
        button->setBackgroundSpriteForState(activity_entries::picture(entry.pressed),
                                            engine::kControlStateHighlighted);
        // The disabled state reuses the normal picture, so a cell whose button is disabled looks
        // the same as an idle one.
        button->setBackgroundSpriteForState(activity_entries::picture(entry.normal),
                                            engine::kControlStateDisabled);
        button->setPreferredSize(button->getContentSize());
        // The tag carries the entry type to the logic's press handler, which reads it back from
        // the sender.
        button->setTag(type);
    }
    if (m_pMainButtonTips01Effect)
        m_pMainButtonTips01Effect->setVisible(lit);
}

const UILayoutMembers<UIMainButtonTips>& UIMainButtonTips::layoutMembers() {
    using W = UIMainButtonTips;
    // The array index matters: 0 is the origin, 1 gives the column step and 2 the row step.
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_arrTemplates, 0>("UIMainButtonTipsBtn01"),
        uiElement<&W::m_arrTemplates, 1>("UIMainButtonTipsBtn02"),
        uiElement<&W::m_arrTemplates, 2>("UIMainButtonTipsBtn03"),
        uiMember<&W::m_pbackbtn>("backbtn"),
        uiMember<&W::m_pbackcs>("backcs"),
    };
    return rows;
}

const UILayoutButtons<UIMainButtonTips>& UIMainButtonTips::layoutButtons() {
    // The table is empty because the presses are bound on the cells, not on the panel.
    static const UILayoutButtons<UIMainButtonTips> rows;
    return rows;
}

void UIMainButtonTips::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    for (const auto& cell : m_arrTemplates)
        if (cell)
            cell->setVisible(false);
    UIMainButtonTips01* first = m_arrTemplates[0].get();
    UIMainButtonTips01* second = m_arrTemplates[1].get();
    UIMainButtonTips01* below = m_arrTemplates[2].get();
    if (!first || !second || !below)
        return;
    // A gap is the distance between two templates less one cell. With x at 10 and 110 and a width
    // of 90, the gap is 100 - 90 = 10. If a template is missing, both gaps stay 0.
    const engine::Size size = second->getContentSize();
    m_fGapX = (second->getPosition().x - first->getPosition().x) - size.width;
    m_fGapY = (first->getPosition().y - below->getPosition().y) - size.height;
}

void UIMainButtonTips::setUIMainButtonTipsLogic(UIMainButtonTipsLogic* logic) {
    holdLogic(logic);
}

void UIMainButtonTips::bindHosted(UIMainLogic&, UIBaseLayer& window) {
    auto* panel = dynamic_cast<UIMainButtonTips*>(&window);
    if (!panel)
        return;
    UIMainButtonTipsLogic* logic = UIMainButtonTipsLogic::create();
    // The panel has to take hold of the logic before initView, since create returns an
    // autoreleased object.
    panel->setUIMainButtonTipsLogic(logic);
    logic->initView(panel);
}
