#pragma once
// Small steps the garden's sources share: sending a request, reading a
// pressed button's tag, showing an optional node, the seed times, the page
// count of a list and loading a side window as a child of the garden window.
#include <cmath>
#include <cstddef>
#include <string>

#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/scene/Node.h"
#include "manager/ui/CCBLoader.h"

namespace herbalgarden {

constexpr const char* kLogicSource = "Classes/manager/ui/uimain/HerbalGarden/HerbalGardenLogic";
// The unit after a seed's ripening and withering times.
constexpr int kTimeUnitText = 2418;

// A seed's time in hours with its unit.
inline std::string timeText(int hours) {
    return std::to_string(hours) + " " + Language::GetText(kTimeUnitText);
}

// The pages a list of that many rows fills.
inline int pagesOf(std::size_t count, int rows) {
    return static_cast<int>(std::ceil(static_cast<double>(count) / rows));
}

template <class Message> void send(Message message) {
    SocketOutputStream::SendPacket(&message);
}

inline int tagOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() : 0;
}

inline void setVisible(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

inline void setText(engine::LabelTTF* label, const std::string& text) {
    if (label)
        label->setString(text);
}

// A picture by its icon id; a missing sprite or picture leaves the sprite as it is.
inline void setIcon(engine::Sprite* sprite, int iconId) {
    if (!sprite)
        return;
    if (engine::Texture2D* picture = Utils::getTexture2DByIconID(iconId))
        sprite->setTexture(picture);
}

// The side window's layout with the controller as owner, given the
// controller and added to the garden window; null when it does not load.
template <class W, class Owner, class Parent> W* loadSideWindow(Owner* owner, Parent* parent) {
    auto* window = dynamic_cast<W*>(CCBLoader::GetMe()->GetNode(W::kLayoutPath, owner));
    if (!window)
        return nullptr;
    window->setHerbalGardenLogic(owner);
    if (parent)
        parent->addChild(window);
    window->centerToParentWindow();
    return window;
}

} // namespace herbalgarden
