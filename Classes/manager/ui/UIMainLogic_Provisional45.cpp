// Provisional bodies of HUD operations the event dispatch calls. Each part
// of the HUD fills its operations in where it defines them.
#include "manager/ui/UIMainLogic.h"

#include "engine/scene/Node.h"
#include "manager/ui/UIBaseLayer.h"

engine::Node* UIMainLogic::getUIMainMember(const std::string& name) const {
    auto it = m_mapUIMainMembers.find(name);
    return it != m_mapUIMainMembers.end() ? it->second.get() : nullptr;
}

void UIMainLogic::setUIMainMember(const std::string& name, engine::Node* node) {
    m_mapUIMainMembers[name] = node;
}
