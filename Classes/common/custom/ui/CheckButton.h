#pragma once
// The check box: a tab item showing one picture when normal and another when
// selected. Its size follows the picture shown, taken from the picture's own
// texture rectangle. The title is not shown; its text becomes the item's name.
#include "common/custom/ui/BaseTabItem.h"
#include "engine/base/Dictionary.h"

namespace engine {
class Sprite;
}

class CheckButton : public BaseTabItem {
public:
    // Null when the control cannot be initialised, so that no half-made check box is shown.
    static CheckButton* create(engine::Sprite* normal, engine::Sprite* selected, engine::String* title);

    virtual engine::Sprite* getBackgroundSprite() const { return m_pBackgroundSprite.get(); }
    virtual void setBackgroundSprite(engine::Sprite* sprite) { m_pBackgroundSprite = sprite; }
    // State -> sprite; the sprites are children of the button as well.
    virtual engine::IntDictionary* getBackgroundSpriteDispatchTable() const {
        return m_pBackgroundTable.get();
    }
    virtual void setBackgroundSpriteDispatchTable(engine::IntDictionary* table) {
        m_pBackgroundTable = table;
    }
    // The state's sprite, else the normal state's.
    virtual engine::Sprite* getBackgroundSpriteForState(engine::ControlState state) const;
    virtual bool initWithBackgroundSpriteAndDownSprite(engine::Sprite* normal, engine::Sprite* selected,
                                                       engine::String* title);
    // Replaces the state's sprite (the old one leaves the children); a null sprite only removes it.
    virtual void setBackgroundSpriteForState(engine::Sprite* sprite, engine::ControlState state);

    // Shows the current state's sprite at the centre and takes its picture's size.
    void needsLayout() override;

private:
    engine::RefPtr<engine::Sprite> m_pBackgroundSprite;
    engine::RefPtr<engine::IntDictionary> m_pBackgroundTable;
};
