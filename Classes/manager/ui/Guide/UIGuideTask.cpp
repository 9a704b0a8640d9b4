#include "manager/ui/Guide/UIGuideTask.h"

#include <utility>

#include "engine/graphics/LabelTTFEx.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/Guide/GuideReviseLogic.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UILayoutWindow.h"

UI_LAYOUT_CREATE(UIGuideTask115)
UI_LAYOUT_CREATE(UIGuideTask117)
UI_LAYOUT_CREATE(UIGuideTask120)
UI_LAYOUT_CREATE(UIGuideTask122)
UI_LAYOUT_CREATE(UIGuideTask132)
UI_LAYOUT_CREATE(UIGuideTask138)
UI_LAYOUT_CREATE(UIGuideTask176)
UI_LAYOUT_CREATE(UIGuideTask2011)
UI_LAYOUT_CREATE(UIGuideTask524)
UI_LAYOUT_CREATE(UIGuideTask900)
UI_LAYOUT_CREATE(UIGuideTask901)
UI_LAYOUT_CREATE(UIGuideTask902)
UI_LAYOUT_CREATE(UIGuideTask904)
UI_LAYOUT_CREATE(UIGuideTask907)
UI_LAYOUT_CREATE(UIGuideTask908)
UI_LAYOUT_CREATE(UIGuideTask909)
UI_LAYOUT_CREATE(UIGuideTask910)
UI_LAYOUT_CREATE(UIGuideTask911)
UI_LAYOUT_CREATE(UIGuideTask912)
UI_LAYOUT_CREATE(UIGuideTask913)
UI_LAYOUT_CREATE(UIGuideTask914)
UI_LAYOUT_CREATE(UIGuideTask915)

namespace {

// The node when it is of the kind, else null.
engine::Node* ofKind(engine::Node* node, GuideNodeKind kind) {
    switch (kind) {
    case GuideNodeKind::Button:
        return dynamic_cast<engine::ControlButton*>(node);
    case GuideNodeKind::Sprite:
        return dynamic_cast<engine::Sprite*>(node);
    case GuideNodeKind::TextBack:
        return dynamic_cast<engine::Scale9Sprite*>(node);
    case GuideNodeKind::Text:
        return dynamic_cast<engine::LabelTTF*>(node);
    case GuideNodeKind::LinkText:
        return dynamic_cast<engine::LabelTTFEx*>(node);
    case GuideNodeKind::Step:
        return node;
    case GuideNodeKind::Content:
        return dynamic_cast<engine::Layer*>(node);
    }
    return nullptr;
}

} // namespace

UIGuideTaskLayer::UIGuideTaskLayer(const GuideOverlayClass& row) : m_row(row), m_nodes(row.nodes.size()) {}

UIGuideTaskLayer::~UIGuideTaskLayer() {
    m_nodes.clear();
}

engine::SelMenuHandler UIGuideTaskLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

template <std::size_t... I>
std::vector<engine::SelControlHandler> UIGuideTaskLayer::handlers(std::index_sequence<I...>) {
    return {engine::controlSelector(&UIGuideTaskLayer::onClickButton<I>)...};
}

engine::SelControlHandler UIGuideTaskLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    static const std::vector<engine::SelControlHandler> byButton =
        handlers(std::make_index_sequence<kMaxButtons>());
    if (target != this)
        return nullptr;
    for (std::size_t i = 0; i < m_row.buttons.size() && i < kMaxButtons; ++i)
        if (m_row.buttons[i].selector == selectorName)
            return byButton[i];
    return nullptr;
}

bool UIGuideTaskLayer::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    if (target != this)
        return false;
    for (std::size_t i = 0; i < m_row.nodes.size(); ++i) {
        if (m_row.nodes[i].name != memberName)
            continue;
        engine::Node* typed = ofKind(node, m_row.nodes[i].kind);
        if (!typed)
            uilayout::reportWrongMemberClass(memberName);
        if (typed != m_nodes[i].get())
            m_nodes[i].reset(typed);
        return true;
    }
    return false;
}

engine::Node* UIGuideTaskLayer::getMember(const std::string& name) const {
    for (std::size_t i = 0; i < m_row.nodes.size(); ++i)
        if (m_row.nodes[i].name == name)
            return m_nodes[i].get();
    return nullptr;
}

std::vector<std::string> UIGuideTaskLayer::unboundNames() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < m_row.nodes.size(); ++i)
        if (!m_nodes[i])
            names.push_back(m_row.nodes[i].name);
    return names;
}

void UIGuideTaskLayer::press(std::size_t button, engine::Ref* sender, engine::ControlEvent event) {
    if (button >= m_row.buttons.size())
        return;
    UIGuideLogic* guide = UIGuideLogic::getInstance();
    if (GuideReviseLogic* registry = guide ? guide->getReviseLogic() : nullptr)
        registry->onClickOverlayButton(m_row.buttons[button], sender, event);
}
