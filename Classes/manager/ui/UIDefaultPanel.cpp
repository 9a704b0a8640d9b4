/*
 * Answers the layout reader's requests with nothing: null for menu and control selectors, false
 * for members, whatever the target or name.
 */
#include "manager/ui/UIDefaultPanel.h"

UI_LAYOUT_CREATE(UIDefaultPanel)

engine::SelMenuHandler UIDefaultPanel::onResolveCCBCCMenuItemSelector(engine::Ref* /*target*/,
                                                                      const std::string& /*selectorName*/) {
    return nullptr;
}

engine::SelControlHandler UIDefaultPanel::onResolveCCBCCControlSelector(engine::Ref* /*target*/,
                                                                        const std::string& /*selectorName*/) {
    return nullptr;
}

// False reports the node as not taken; the panel keeps no pointer to it.
bool UIDefaultPanel::onAssignCCBMemberVariable(engine::Ref* /*target*/, const std::string& /*memberName*/,
                                               engine::Node* /*node*/) {
    return false;
}
