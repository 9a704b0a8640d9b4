#pragma once
// The activity entry types, one table for the activity hub and the HUD's
// reward tips panel: each type's normal and pressed picture and what
// pressing its entry does. Type 109 is known to the panel only.
namespace engine {
class Scale9Sprite;
}

namespace activity_entries {

constexpr int kGiftPack = 100;
constexpr int kOnlineReward = 106;
constexpr int kBulletin = 109;

// What pressing an entry does.
enum class Press {
    Nothing,
    Event,       // raises the row's callback event
    GiftContent, // raises 308 asking for the consecutive-login gift
    OpenGiftPack,
    HookList,
};

struct EntryType {
    int type;
    const char* normal;
    const char* pressed;
    Press press;
    int event;
    bool panelOnly;
};

// The row of a type; unlisted types (and, outside the panel, the panel's
// own type) get the seven-day pictures and do nothing.
const EntryType& entryOf(int type, bool panel);
// A nine-slice of the picture; an empty one when the frame is not loaded.
engine::Scale9Sprite* picture(const char* frame);
// Runs the press of a type's entry.
void press(int type, bool panel);

} // namespace activity_entries
