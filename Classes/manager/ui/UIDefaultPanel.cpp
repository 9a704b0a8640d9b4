#include "manager/ui/UIDefaultPanel.h"

engine::SelMenuHandler UIDefaultPanel::onResolveCCBCCMenuItemSelector(engine::Ref* /*target*/,
                                                                      const std::string& /*selectorName*/) {
    return nullptr;
}

engine::SelControlHandler UIDefaultPanel::onResolveCCBCCControlSelector(engine::Ref* /*target*/,
                                                                        const std::string& /*selectorName*/) {
    return nullptr;
}

bool UIDefaultPanel::onAssignCCBMemberVariable(engine::Ref* /*target*/, const std::string& /*memberName*/,
                                               engine::Node* /*node*/) {
    return false;
}
