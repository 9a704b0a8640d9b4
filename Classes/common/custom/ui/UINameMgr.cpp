#include "common/custom/ui/UINameMgr.h"

#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"

UINameMgr* g_pUINameMgr = nullptr;

UINameMgr* UINameMgr::GetMe() {
    if (!g_pUINameMgr) {
        g_pUINameMgr = new UINameMgr();
        g_pUINameMgr->Init();
    }
    return g_pUINameMgr;
}

void UINameMgr::Release() {
    UINameMgr* names = g_pUINameMgr;
    g_pUINameMgr = nullptr;
    delete names;
}

bool UINameMgr::Insert(const std::string& name, engine::Node* node) {
    m_names[node] = name;
    m_nodes[name] = node;
    return true;
}

std::string UINameMgr::GetName(engine::Node* node) const {
    auto it = m_names.find(node);
    return it == m_names.end() ? std::string() : it->second;
}

engine::Node* UINameMgr::GetNode(const std::string& name) const {
    auto it = m_nodes.find(name);
    return it == m_nodes.end() ? nullptr : it->second;
}

bool IsEnterNodeSpace(engine::Node* node, const engine::Point& point) {
    if (!node)
        return false;
    const engine::Size& size = node->getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(node->convertToNodeSpace(point));
}

bool IsBackButton(engine::Node* node, int index) {
    return index == 0 && dynamic_cast<engine::ControlButton*>(node) != nullptr;
}

bool IsBaseControl(engine::Node* node) {
    (void)node;
    return false;
}

namespace {

// The child of `node` the search goes on with, or null.
engine::Node* childUnder(engine::Node* node, const engine::Point& point) {
    node->sortAllChildren();
    const std::size_t count = node->getChildrenCount();
    std::size_t i = 0;
    for (; i < count && node->getChildAt(i)->getZOrder() < 0; ++i)
        if (IsEnterNodeSpace(node->getChildAt(i), point))
            return node->getChildAt(i);
    // Counted from the first child at z 0 or more.
    for (int index = 0; i < count; ++i, ++index) {
        engine::Node* child = node->getChildAt(i);
        if (!IsBackButton(child, index) && IsEnterNodeSpace(child, point))
            return child;
    }
    return nullptr;
}

} // namespace

engine::Node* GetNodeByMouse(engine::Node* root, const engine::Point& point) {
    engine::Node* current = root;
    while (current)
        if (engine::Node* next = childUnder(current, point))
            current = next;
        else
            break;
    return current;
}

engine::Point GetNodeStartPoint(engine::Node* node) {
    if (!node)
        return engine::Point(0, 0);
    const engine::Point world = node->convertToWorldSpace(node->getPosition());
    if (world == engine::Point(0, 0))
        return world;
    const engine::Point& anchor = node->getAnchorPoint();
    const engine::Size& size = node->getContentSize();
    return engine::Point(world.x - anchor.x * size.width, world.y - anchor.y * size.height);
}

void DrawNodeRect(engine::Node* node) {
    (void)node;
}
