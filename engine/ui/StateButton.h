#pragma once
// The per-state machinery shared by the buttons: per control state a title,
// a title colour, a title label and a background, each falling back to the
// normal state's (the colour to white when there is none at all).
//
// Every per-state label and background is a child (labels at z 1,
// backgrounds at z 0); only the pair of the current state is shown. The
// relayout (needsLayout) picks that pair, sizes the background to the title
// plus the margins (adjust-background on) or keeps its size with the
// title's size for a side of 0, and gives the button the union of both boxes
// as its content size, both centred in it.
//
// Touch rules: a touch is refused outside the box, when the button is
// disabled or invisible or under an invisible ancestor, and so passes on;
// a claimed touch highlights the button and sends touch down; moves send
// drag enter, inside, exit and outside (no threshold); the release sends
// touch up inside or outside, a cancel touch cancel.
//
// The background is a nine-slice (the engine's control button) or a plain
// sprite; ButtonBackground<B> says how each kind is sized and made. The
// members are defined once in StateButton.cpp for the two kinds.
#include <string>

#include "engine/base/Colour.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"

namespace engine {

class Scale9Sprite;
class Sprite;
class SpriteFrame;
class String;

// The tag of the zoom action run on touch down and release.
constexpr int kControlButtonZoomActionTag = static_cast<int>(0xCCCB0005u);

template <class Background> class StateButton : public Control {
public:
    StateButton();
    ~StateButton() override;

    // An empty text label ("Helvetica" 12) over an empty background.
    bool init() override;
    // The label must show text and take a colour; both are reported when missing.
    virtual bool initWithLabelAndBackgroundSprite(Node* label, Background* backgroundSprite);
    // A text label of the title over an empty background.
    virtual bool initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                     float fontSize);
    // An empty text label ("Arial" 30) over the given background.
    virtual bool initWithBackgroundSprite(Background* backgroundSprite);

    // --- state ---
    void needsLayout() override;
    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    // The state follows (highlighted, or unhighlightedState()); then the
    // zoom: to 1.1 while highlighted, enabled and not selected, else to 1.0.
    void setHighlighted(bool highlighted) override;
    bool isPushed() const { return m_isPushed; }

    // --- touches (public so that another object can drive them) ---
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

    // --- colour and opacity: the button's own, passed to every stored background ---
    void setOpacity(uint8_t opacity) override;
    void setColor(const Colour3B& colour) override;

    // --- what is shown now ---
    virtual String* getCurrentTitle() const { return m_currentTitle.get(); }
    virtual const Colour3B& getCurrentTitleColor() const { return m_currentTitleColor; }
    virtual Node* getTitleLabel() const { return m_titleLabel.get(); }
    virtual void setTitleLabel(Node* label);
    virtual Background* getBackgroundSprite() const { return m_backgroundSprite.get(); }
    virtual void setBackgroundSprite(Background* sprite);

    // --- sizing ---
    virtual const Size& getPreferredSize() const { return m_preferredSize; }
    // (0, 0) switches adjust-background on; any other size switches it off and
    // becomes the preferred size of every stored background.
    virtual void setPreferredSize(const Size& size);
    bool doesAdjustBackgroundImage() const { return m_doesAdjustBackgroundImage; }
    void setAdjustBackgroundImage(bool adjust);
    virtual bool getZoomOnTouchDown() const { return m_zoomOnTouchDown; }
    virtual void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
    virtual const Point& getLabelAnchorPoint() const { return m_labelAnchorPoint; }
    // Given to the current title label at once.
    virtual void setLabelAnchorPoint(const Point& anchor);
    virtual int getVerticalMargin() const { return m_marginV; }
    virtual int getHorizontalOrigin() const { return m_marginH; }
    virtual void setMargins(int marginH, int marginV);

    // --- the per-state tables (state -> object) ---
    virtual IntDictionary* getTitleDispatchTable() const { return m_titleDispatchTable.get(); }
    virtual void setTitleDispatchTable(IntDictionary* table);
    virtual IntDictionary* getTitleColorDispatchTable() const { return m_titleColorDispatchTable.get(); }
    virtual void setTitleColorDispatchTable(IntDictionary* table);
    virtual IntDictionary* getTitleLabelDispatchTable() const { return m_titleLabelDispatchTable.get(); }
    virtual void setTitleLabelDispatchTable(IntDictionary* table);
    virtual IntDictionary* getBackgroundSpriteDispatchTable() const {
        return m_backgroundSpriteDispatchTable.get();
    }
    virtual void setBackgroundSpriteDispatchTable(IntDictionary* table);

    // --- per state; a change relayouts when it concerns what the current state shows ---
    // The state's title, else the normal state's, else null.
    virtual String* getTitleForState(ControlState state) const;
    // Null removes the state's title.
    virtual void setTitleForState(String* title, ControlState state);
    void setTitleForState(const std::string& title, ControlState state);
    virtual Colour3B getTitleColorForState(ControlState state) const;
    virtual void setTitleColorForState(const Colour3B& colour, ControlState state);
    virtual Node* getTitleLabelForState(ControlState state) const;
    // The label replaces (and the button drops) the state's old one; it is
    // hidden, anchored at its centre and added at z 1.
    virtual void setTitleLabelForState(Node* label, ControlState state);
    // A text label of the state's title in that font, size 12.
    virtual void setTitleTTFForState(const std::string& fontName, ControlState state);
    // The font of the state's label when it is a text label, else "".
    virtual std::string getTitleTTFForState(ControlState state) const;
    virtual void setTitleTTFSizeForState(float size, ControlState state);
    // 0 when the state's label is not a text label.
    virtual float getTitleTTFSizeForState(ControlState state) const;
    // A bitmap-font label of the state's title in that font file.
    virtual void setTitleBMFontForState(const std::string& fntFile, ControlState state);
    virtual std::string getTitleBMFontForState(ControlState state) const;
    virtual Background* getBackgroundSpriteForState(ControlState state) const;
    // Null is ignored. The sprite replaces the state's old one, hidden,
    // anchored at its centre, at z 0, sized to the preferred size when one is set.
    virtual void setBackgroundSpriteForState(Background* sprite, ControlState state);
    // A background of the frame; a null frame is ignored.
    virtual void setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state);

protected:
    // The state a button returns to when its highlight goes.
    virtual ControlState unhighlightedState() const { return kControlStateNormal; }
    // True when a change to `state`'s entry of `table` changes what the current state shows.
    bool showsEntryOf(IntDictionary* table, ControlState state) const;
    // Scale to 1.1 or back to 1.0, replacing a running zoom.
    void runZoom();

    RefPtr<String> m_currentTitle;
    Colour3B m_currentTitleColor = Colour3B::WHITE;
    bool m_doesAdjustBackgroundImage = false;
    RefPtr<Node> m_titleLabel;
    RefPtr<Background> m_backgroundSprite;
    Size m_preferredSize;
    bool m_zoomOnTouchDown = false;
    Point m_labelAnchorPoint;
    bool m_isPushed = false;
    // The relayout does nothing until an initialiser has run.
    bool m_parentInited = false;
    RefPtr<IntDictionary> m_titleDispatchTable;
    RefPtr<IntDictionary> m_titleColorDispatchTable;
    RefPtr<IntDictionary> m_titleLabelDispatchTable;
    RefPtr<IntDictionary> m_backgroundSpriteDispatchTable;
    int m_marginV = 2;
    int m_marginH = 8;
};

extern template class StateButton<Scale9Sprite>;
extern template class StateButton<Sprite>;

} // namespace engine
