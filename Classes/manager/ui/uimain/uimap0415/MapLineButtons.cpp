/*
 * Stores the chosen line in the shared map-transport record, then repaints a popup's line buttons
 * so that at most one looks pressed; the caller gets that button back to keep as its selection.
 */
#include "manager/ui/uimain/uimap0415/MapLineButtons.h"

#include "data/DataManager.h"
#include "data/map/MapTransportData.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace {
constexpr const char* kLineFrame = "ui_CommonButton_02.png";
constexpr const char* kLineFramePressed = "ui_CommonButton_02_h.png";
} // namespace

CCSpriteButton* selectMapLine(const MapLineButtons& buttons, int line) {
    if (MapTransportData* record = DataManager::getInstance()->m_pMapTransportData.get())
        record->m_nLine = line;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* normal = frames->spriteFrameByName(kLineFrame);
    engine::SpriteFrame* pressed = frames->spriteFrameByName(kLineFramePressed);
    // Both frames are needed before a button is repainted; if one is missing, the old highlight
    // stays, although the record above already has the new line.
    if (!normal || !pressed)
        return nullptr;
    for (const auto& button : buttons) {
        if (!button)
            continue;
        button->setBackgroundSpriteFrameForState(normal, engine::kControlStateNormal);
        button->setBackgroundSpriteFrameForState(normal, engine::kControlStateDisabled);
        button->setBackgroundSpriteFrameForState(pressed, engine::kControlStateHighlighted);
    }
    if (line < 1 || line > kMapLines || !buttons[line - 1])
        return nullptr;
    CCSpriteButton* chosen = buttons[line - 1].get();
    // The pressed frame goes to all three states, so the chosen button looks the same idle,
    // touched or disabled.
    for (engine::ControlState state :
         {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled})
        chosen->setBackgroundSpriteFrameForState(pressed, state);
    return chosen;
}
