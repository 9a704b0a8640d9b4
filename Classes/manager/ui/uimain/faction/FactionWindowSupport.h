#pragma once
// What the guild windows' controllers share: the press line every button
// writes first, the closing of a registry window, and the zoom of a
// highlighted list row.
#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/base/Colour.h"
#include "engine/base/Log.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/EditBox.h"

struct FactionPlayer;

namespace faction_ui {

// The diagnostic line a button writes before it acts.
inline void logPress(const char* node) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_%s", node);
}

// Hides a registry window when shown, takes it out of the open-window
// registry and makes its logic forget it. The window may be in the middle of
// its own press, so it goes with the frame's pool rather than at once.
template <class Window> void closeRegistryWindow(Window*& slot) {
    Window* window = slot;
    if (!window)
        return;
    if (window->isVisible())
        window->changeVisibleState();
    window->retain();
    window->autorelease();
    window->detachLogic();
    slot = nullptr;
    window->removeUIWindow();
}

// The entries a counted list really holds: never more than it read.
template <class List> std::size_t heldCount(const List& list) {
    const long long count = list.m_nCount;
    return count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), list.m_vecList.size());
}

// Shows or hides a node that may be missing.
inline void showNode(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

// The colours of a member list row's values for an on-line and an off-line member.
const engine::Colour3B kOnLineColor(0, 255, 0);
const engine::Colour3B kOffLineColor(128, 128, 128);

// Every label of a row (slots that may be empty) blank and of the colour.
template <class Labels> void clearLabels(const Labels& labels, const engine::Colour3B& colour) {
    for (const auto& label : labels) {
        if (!label)
            continue;
        label->setString("");
        label->setColor(colour);
    }
}

// Every label of a row whose colour differs becomes the on-line or off-line colour.
template <class Labels> void showOnLineState(const Labels& labels, bool onLine) {
    const engine::Colour3B& colour = onLine ? kOnLineColor : kOffLineColor;
    for (const auto& label : labels)
        if (label && !(label->getColor() == colour))
            label->setColor(colour);
}

// What is typed in the box counts as returned: while typing, the return
// key's own path commits the text (clipped to the box's length) and tells the
// box's delegate; otherwise the delegate is told of the box's text.
void applyReturn(engine::EditBox* box);

// The text of that id as a centred screen message.
void showCentredText(int textId);

// Opens the private chat with the player: event 223 with the id, the name and 1.
void chatPrivately(int playerId, const std::string& name);

// The nodes of a dialog that show the member it acts on; any may be missing.
struct MemberCard {
    engine::Sprite* head = nullptr;
    engine::LabelTTF* name = nullptr;
    engine::LabelTTF* level = nullptr;
    engine::LabelTTF* job = nullptr;
};
// The member's head picture (then shown), name, level and job name.
void showMember(const MemberCard& card, const FactionPlayer& member);

// The tag of a list row's zoom: a new highlight stops the running one.
constexpr int kListRowZoomTag = static_cast<int>(0xCCCB0001u);

// A highlighted row grows to 1.05 and an unhighlighted one returns to 1.0, over 0.05 s.
void zoomListRow(engine::Node* row, bool highlighted);

// The city-war standing of a guild by its standing code (-1 or 255 for
// none): its text and the number of its "ui_quan_0<n>.png" picture.
struct WarStanding {
    std::string text;
    int picture = 1;
};
WarStanding warStanding(int code);

// The guardian beast of a guild on its node and two pictures: all three
// visible exactly for a beast (id not 0), which then plays; for none the
// animation stops.
void showGuardianAnimal(engine::Sprite* node, engine::Sprite* nameIcon, engine::Sprite* titleIcon,
                        int beastId);

// Text 100217 with the level, the level-attribute text of a guild level.
std::string levelAttributeText(int level);
// The guardian beast reward text: the reward level, texts 2965 and 6494.
std::string beastRewardText(int rewardLevel);
// The secret-realm text: the level and text 1144.
std::string mijingText(int level);

} // namespace faction_ui
