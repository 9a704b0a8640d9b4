#pragma once
// A button on nine-slice backgrounds: the per-state titles, labels and
// backgrounds of StateButton, with a disabled button staying disabled when
// its highlight goes.
#include <string>

#include "engine/ui/StateButton.h"

namespace engine {

class Scale9Sprite;
class Texture2D;

class ControlButton : public StateButton<Scale9Sprite> {
public:
    // An empty text label ("Helvetica" 12) over an empty nine-slice.
    static ControlButton* create();
    // An empty text label ("Arial" 30) over the given background.
    static ControlButton* create(Scale9Sprite* backgroundSprite);
    static ControlButton* create(Node* label, Scale9Sprite* backgroundSprite);
    // A text label of the title over an empty nine-slice.
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);

    // A nine-slice of the whole texture; a null texture is ignored.
    virtual void setBackgroundTextureForState(Texture2D* texture, ControlState state);

protected:
    ControlState unhighlightedState() const override {
        return m_enabled ? kControlStateNormal : kControlStateDisabled;
    }
};

} // namespace engine
