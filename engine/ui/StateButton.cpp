/*
 * Keeps a title, a title colour, a label node and a background for each control state in four
 * dictionaries, and shows the set that belongs to the current state. The per-state setters store
 * an entry and call needsLayout when that entry is the one on show; needsLayout looks up the
 * entries for m_state, falls back to the normal state's, sizes the background and then fits the
 * button around both nodes. The touch handlers switch the highlight, which changes m_state and
 * lays out again, and then send control events. Labels and backgrounds of all states stay children
 * of the button, and visibility decides which pair is drawn. The background type is a template
 * parameter whose differences are confined to ButtonBackground.
 */
#include "engine/ui/StateButton.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/actions/PropertyActions.h"

namespace engine {

namespace {

Point centreOf(const Size& size) {
    return Point(size.width / 2, size.height / 2);
}

} // namespace

// How each kind of background is made and sized: a nine-slice stretches to
// its preferred size, a plain sprite keeps its picture and takes the size as
// its box.
template <class B> struct ButtonBackground;

// Both specialisations offer the same four functions, so the button code below never has to ask
// which kind of sprite it holds.
template <> struct ButtonBackground<Scale9Sprite> {
    static Scale9Sprite* create() { return Scale9Sprite::create(); }
    static Scale9Sprite* createWithFrame(SpriteFrame* frame) {
        return Scale9Sprite::createWithSpriteFrame(frame);
    }
    static Size size(const Scale9Sprite* sprite) { return sprite->getPreferredSize(); }
    static void resize(Scale9Sprite* sprite, const Size& size) { sprite->setPreferredSize(size); }
};

template <> struct ButtonBackground<Sprite> {
    static Sprite* create() { return Sprite::create(); }
    static Sprite* createWithFrame(SpriteFrame* frame) { return Sprite::createWithSpriteFrame(frame); }
    static Size size(const Sprite* sprite) { return sprite->getContentSize(); }
    static void resize(Sprite* sprite, const Size& size) { sprite->setContentSize(size); }
};

template <class B> StateButton<B>::StateButton() = default;

template <class B> StateButton<B>::~StateButton() = default;

template <class B> bool StateButton<B>::init() {
    return initWithLabelAndBackgroundSprite(LabelTTF::create("", "Helvetica", 12),
                                            ButtonBackground<B>::create());
}

template <class B>
bool StateButton<B>::initWithTitleAndFontNameAndFontSize(const std::string& title,
                                                         const std::string& fontName, float fontSize) {
    return initWithLabelAndBackgroundSprite(LabelTTF::create(title, fontName, fontSize),
                                            ButtonBackground<B>::create());
}

template <class B> bool StateButton<B>::initWithBackgroundSprite(B* backgroundSprite) {
    return initWithLabelAndBackgroundSprite(LabelTTF::create("", "Arial", 30), backgroundSprite);
}

template <class B> bool StateButton<B>::initWithLabelAndBackgroundSprite(Node* label, B* backgroundSprite) {
    if (!Control::init())
        return false;
    engineAssert(label, "Label must not be nil.");
    engineAssert(backgroundSprite, "Background sprite must not be nil.");
    // The label must offer both text and colour, since needsLayout writes a title string and a
    // title colour into it.
    auto* text = dynamic_cast<LabelProtocol*>(label);
    auto* colour = dynamic_cast<RGBAProtocol*>(label);
    engineAssert(!label || (text && colour), "");

    // needsLayout returns at once until this is set, so a setter reached while Control::init runs
    // does no layout. From here on layouts do run, and a table that is still null just yields no
    // entry.
    m_parentInited = true;
    setTitleDispatchTable(IntDictionary::create());
    setTitleColorDispatchTable(IntDictionary::create());
    setTitleLabelDispatchTable(IntDictionary::create());
    setBackgroundSpriteDispatchTable(IntDictionary::create());
    setTouchEnabled(true);
    m_isPushed = false;
    m_zoomOnTouchDown = true;
    m_currentTitle.reset();
    m_doesAdjustBackgroundImage = true;
    m_preferredSize = Size();
    // Position and the press zoom then refer to the button's centre, so it grows evenly to all
    // sides.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));

    setTitleLabel(label);
    setBackgroundSprite(backgroundSprite);
    setColor(Colour3B::WHITE);
    setOpacity(255);
    setOpacityModifyRGB(true);

    // These four setters each end in a layout, and a layout shows only what the tables hold. The
    // label and background set directly above therefore drop out at the first call and come back
    // once their own entries are written.
    setTitleForState(String::create(text ? text->getString() : std::string()), kControlStateNormal);
    setTitleColorForState(colour ? colour->getColor() : Colour3B::WHITE, kControlStateNormal);
    setTitleLabelForState(label, kControlStateNormal);
    setBackgroundSpriteForState(backgroundSprite, kControlStateNormal);

    setLabelAnchorPoint(Point(0.5f, 0.5f));
    needsLayout();
    return true;
}

// --- state ---

template <class B> void StateButton<B>::setEnabled(bool enabled) {
    // The base call comes first so that the layout works with the state it leaves behind.
    Control::setEnabled(enabled);
    needsLayout();
}

template <class B> void StateButton<B>::setSelected(bool selected) {
    Control::setSelected(selected);
    needsLayout();
}

template <class B> void StateButton<B>::setHighlighted(bool highlighted) {
    // Set before the layout below, which picks titles, colours, labels and backgrounds by m_state.
    m_state = highlighted ? kControlStateHighlighted : unhighlightedState();
    Control::setHighlighted(highlighted);
    // A quick press and release can overlap the previous zoom; two scale actions at once would
    // pull the button towards different sizes.
    stopActionByTag(kControlButtonZoomActionTag);
    needsLayout();
    if (m_zoomOnTouchDown)
        runZoom();
}

template <class B> void StateButton<B>::runZoom() {
    // The target is an absolute scale, so a release ends at 1.0 however far the press had grown
    // the button. A disabled or selected button is sent to 1.0 even while highlighted.
    const float scale = (isHighlighted() && isEnabled() && !isSelected()) ? 1.1f : 1.0f;
    Action* zoom = ScaleTo::create(0.05f, scale);
    zoom->setTag(kControlButtonZoomActionTag);
    runAction(zoom);
}

template <class B> void StateButton<B>::needsLayout() {
    if (!m_parentInited)
        return;
    // The outgoing pair is hidden before the lookup, because afterwards m_titleLabel and
    // m_backgroundSprite point to the new nodes and the old ones would stay visible beneath them.
    if (m_titleLabel)
        m_titleLabel->setVisible(false);
    if (m_backgroundSprite)
        m_backgroundSprite->setVisible(false);
    if (m_titleLabel)
        m_titleLabel->setAnchorPoint(m_labelAnchorPoint);

    // From here the members describe m_state. Each lookup falls back on its own, so a state may
    // have its own title and still use the normal label and background.
    m_currentTitle.reset(getTitleForState(m_state));
    m_currentTitleColor = getTitleColorForState(m_state);
    setTitleLabel(getTitleLabelForState(m_state));

    if (m_titleLabel) {
        // Several states can share the normal label, so its text and colour are written again at
        // every layout. Without a title for the state or the normal one, the label keeps the text
        // it has.
        if (auto* text = dynamic_cast<LabelProtocol*>(m_titleLabel.get()); text && m_currentTitle)
            text->setString(m_currentTitle->getString());
        if (auto* colour = dynamic_cast<RGBAProtocol*>(m_titleLabel.get()))
            colour->setColor(m_currentTitleColor);
        // Label and background go to the same centre before they are measured, so that positions
        // left from an earlier layout do not enlarge the combined box. The final centre is known
        // only after the content size is set.
        m_titleLabel->setPosition(centreOf(getContentSize()));
    }

    setBackgroundSprite(getBackgroundSpriteForState(m_state));
    if (m_backgroundSprite)
        m_backgroundSprite->setPosition(centreOf(getContentSize()));

    // The bounding box includes the label's own scale, so the background fits the label as it is
    // drawn.
    const Size titleSize = m_titleLabel ? m_titleLabel->boundingBox().size : Size();
    if (m_backgroundSprite) {
        if (m_doesAdjustBackgroundImage) {
            // The margins count on both sides: a title of 80 x 20 with margins 10 and 5 gets a
            // background of 100 x 30.
            ButtonBackground<B>::resize(m_backgroundSprite.get(), Size(titleSize.width + m_marginH * 2.0f,
                                                                       titleSize.height + m_marginV * 2.0f));
        } else {
            Size preferred = ButtonBackground<B>::size(m_backgroundSprite.get());
            // A side of zero or less takes the title's measure, so a size of 0 x 50 with a title
            // 80 wide becomes 80 x 50.
            if (preferred.width <= 0)
                preferred.width = titleSize.width;
            if (preferred.height <= 0)
                preferred.height = titleSize.height;
            ButtonBackground<B>::resize(m_backgroundSprite.get(), preferred);
        }
    }

    Rect box;
    // The first box is taken as it is; a union with the default Rect could stretch the result to
    // that empty box's position.
    bool any = false;
    for (Node* node : {m_titleLabel.get(), static_cast<Node*>(m_backgroundSprite.get())}) {
        if (!node)
            continue;
        box = any ? box.unionWithRect(node->boundingBox()) : node->boundingBox();
        any = true;
    }
    // Only the size of the box is kept and its origin is dropped, which is why both nodes are
    // centred again below.
    setContentSize(box.size);

    const Point centre = centreOf(getContentSize());
    if (m_titleLabel) {
        m_titleLabel->setPosition(centre);
        m_titleLabel->setVisible(true);
    }
    if (m_backgroundSprite) {
        m_backgroundSprite->setPosition(centre);
        m_backgroundSprite->setVisible(true);
    }
}

// --- touches ---

template <class B> bool StateButton<B>::ccTouchBegan(Touch* touch, Event* event) {
    (void)event;
    if (!canTakeTouch(touch))
        return false;
    // ccTouchMoved ignores moves for enter and exit events unless this is set, and it stays set
    // while the finger is outside, so the finger can slide back in.
    m_isPushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(kControlEventTouchDown);
    return true;
}

template <class B> void StateButton<B>::ccTouchMoved(Touch* touch, Event* event) {
    (void)event;
    // A button that is disabled or selected in the middle of a press loses its highlight here and
    // sends no drag events.
    if (!isEnabled() || !isPushed() || isSelected()) {
        if (isHighlighted())
            setHighlighted(false);
        return;
    }
    // The highlight doubles as the memory of where the finger was at the last move. Inside without
    // a highlight means it has just entered, outside with one means it has just left, and the
    // other two cases are moves that stay inside or outside.
    const bool inside = isTouchInside(touch);
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(kControlEventTouchDragEnter);
    } else if (inside) {
        sendActionsForControlEvents(kControlEventTouchDragInside);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(kControlEventTouchDragExit);
    } else {
        sendActionsForControlEvents(kControlEventTouchDragOutside);
    }
}

template <class B> void StateButton<B>::ccTouchEnded(Touch* touch, Event* event) {
    (void)event;
    // The pushed flag and the highlight are cleared before the event goes out, so the actions it
    // triggers find the button already released.
    m_isPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? kControlEventTouchUpInside
                                                     : kControlEventTouchUpOutside);
}

template <class B> void StateButton<B>::ccTouchCancelled(Touch* touch, Event* event) {
    (void)touch, (void)event;
    m_isPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(kControlEventTouchCancel);
}

// --- colour and opacity ---

template <class B> void StateButton<B>::setOpacity(uint8_t opacity) {
    // The table can still be null when this is called before the tables are made, hence the check.
    // The loop reaches the backgrounds of all states, not just the visible one, so a change of
    // state does not bring up a sprite with the old opacity.
    Control::setOpacity(opacity);
    if (!m_backgroundSpriteDispatchTable)
        return;
    for (const auto& entry : m_backgroundSpriteDispatchTable->entries())
        static_cast<B*>(entry.second)->setOpacity(opacity);
}

template <class B> void StateButton<B>::setColor(const Colour3B& colour) {
    // The loop tints backgrounds only; the title's colour comes from its own table and is applied
    // in needsLayout.
    Control::setColor(colour);
    if (!m_backgroundSpriteDispatchTable)
        return;
    for (const auto& entry : m_backgroundSpriteDispatchTable->entries())
        static_cast<B*>(entry.second)->setColor(colour);
}

// --- what is shown now ---

template <class B> void StateButton<B>::setTitleLabel(Node* label) {
    // Swaps the reference and nothing more. Making the label a child of the button and taking it
    // out again is the work of setTitleLabelForState.
    m_titleLabel.reset(label);
}

template <class B> void StateButton<B>::setBackgroundSprite(B* sprite) {
    m_backgroundSprite.reset(sprite);
}

// --- sizing ---

template <class B> void StateButton<B>::setPreferredSize(const Size& size) {
    // A size of 0 x 0 returns to fitting the background to the title. One zero side still counts
    // as a fixed size, and needsLayout fills that side from the title.
    if (size.width == 0 && size.height == 0) {
        m_doesAdjustBackgroundImage = true;
    } else {
        m_doesAdjustBackgroundImage = false;
        if (m_backgroundSpriteDispatchTable)
            for (const auto& entry : m_backgroundSpriteDispatchTable->entries())
                ButtonBackground<B>::resize(static_cast<B*>(entry.second), size);
    }
    // Kept for backgrounds that are added later: setBackgroundSpriteForState gives them this size.
    m_preferredSize = size;
    needsLayout();
}

template <class B> void StateButton<B>::setAdjustBackgroundImage(bool adjust) {
    m_doesAdjustBackgroundImage = adjust;
    needsLayout();
}

template <class B> void StateButton<B>::setLabelAnchorPoint(const Point& anchor) {
    m_labelAnchorPoint = anchor;
    if (m_titleLabel)
        m_titleLabel->setAnchorPoint(anchor);
}

template <class B> void StateButton<B>::setMargins(int marginH, int marginV) {
    // The margins have an effect only while the background is fitted to the title; with a
    // preferred size the layout does not read them.
    m_marginH = marginH;
    m_marginV = marginV;
    needsLayout();
}

// --- tables ---

template <class B> void StateButton<B>::setTitleDispatchTable(IntDictionary* table) {
    // Replacing a table neither lays the button out nor changes its children. The per-state
    // lookups cast entries without a check, so a table given here must hold the type its lookup
    // expects.
    m_titleDispatchTable.reset(table);
}

template <class B> void StateButton<B>::setTitleColorDispatchTable(IntDictionary* table) {
    m_titleColorDispatchTable.reset(table);
}

template <class B> void StateButton<B>::setTitleLabelDispatchTable(IntDictionary* table) {
    m_titleLabelDispatchTable.reset(table);
}

template <class B> void StateButton<B>::setBackgroundSpriteDispatchTable(IntDictionary* table) {
    m_backgroundSpriteDispatchTable.reset(table);
}

template <class B> bool StateButton<B>::showsEntryOf(IntDictionary* table, ControlState state) const {
    // The current state shows its own entry, or the normal one when it has none.
    if (state == m_state)
        return true;
    // With the button highlighted, a change to the normal entry matters only if the highlighted
    // state has none of its own. A change to the disabled entry then returns false and saves a
    // layout.
    return state == kControlStateNormal && (!table || !table->objectForKey(static_cast<int>(m_state)));
}

namespace {
// Null means that neither the state nor the normal state has an entry. The per-state getters go
// through here, so their result does not tell whether an entry is the state's own or the normal
// one.
Ref* entryWithFallback(const IntDictionary* table, ControlState state) {
    if (!table)
        return nullptr;
    if (Ref* entry = table->objectForKey(static_cast<int>(state)))
        return entry;
    return table->objectForKey(static_cast<int>(kControlStateNormal));
}
} // namespace

// --- titles ---

template <class B> String* StateButton<B>::getTitleForState(ControlState state) const {
    return static_cast<String*>(entryWithFallback(m_titleDispatchTable.get(), state));
}

template <class B> void StateButton<B>::setTitleForState(String* title, ControlState state) {
    if (!m_titleDispatchTable)
        return;
    // A null title removes the state's entry, and the state then shows the normal title again.
    m_titleDispatchTable->removeObjectForKey(static_cast<int>(state));
    if (title)
        m_titleDispatchTable->setObject(title, static_cast<int>(state));
    if (showsEntryOf(m_titleDispatchTable.get(), state))
        needsLayout();
}

template <class B> void StateButton<B>::setTitleForState(const std::string& title, ControlState state) {
    setTitleForState(String::create(title), state);
}

template <class B> Colour3B StateButton<B>::getTitleColorForState(ControlState state) const {
    if (auto* colour = static_cast<Colour3Object*>(entryWithFallback(m_titleColorDispatchTable.get(), state)))
        return colour->getValue();
    // White is also what a label without an entry in either place is coloured with, as needsLayout
    // takes its colour from here.
    return Colour3B::WHITE;
}

template <class B> void StateButton<B>::setTitleColorForState(const Colour3B& colour, ControlState state) {
    if (!m_titleColorDispatchTable)
        return;
    // The colour is wrapped in an object because the dictionary stores references. This setter can
    // replace a state's colour but has no way to remove it.
    m_titleColorDispatchTable->setObject(Colour3Object::create(colour), static_cast<int>(state));
    if (showsEntryOf(m_titleColorDispatchTable.get(), state))
        needsLayout();
}

template <class B> Node* StateButton<B>::getTitleLabelForState(ControlState state) const {
    return static_cast<Node*>(entryWithFallback(m_titleLabelDispatchTable.get(), state));
}

template <class B> void StateButton<B>::setTitleLabelForState(Node* label, ControlState state) {
    if (!m_titleLabelDispatchTable)
        return;
    const int key = static_cast<int>(state);
    RefPtr<Node> keep(label); // it may be the label about to be dropped
    // The old label leaves both the children and the table. With a null label nothing takes its
    // place, and the state falls back to the normal label.
    if (auto* old = static_cast<Node*>(m_titleLabelDispatchTable->objectForKey(key))) {
        removeChild(old, true);
        m_titleLabelDispatchTable->removeObjectForKey(key);
    }
    if (label) {
        m_titleLabelDispatchTable->setObject(label, key);
        // The label stays hidden until a layout picks it, so one stored for another state does not
        // show over the current one.
        label->setVisible(false);
        label->setAnchorPoint(Point(0.5f, 0.5f));
        // Order 1 draws the label above a background whose order is 0.
        addChild(label, 1);
    }
    if (showsEntryOf(m_titleLabelDispatchTable.get(), state))
        needsLayout();
}

template <class B> void StateButton<B>::setTitleTTFForState(const std::string& fontName, ControlState state) {
    String* title = getTitleForState(state);
    // Makes a new label at size 12, so setTitleTTFSizeForState has to be called after this for a
    // size to last.
    setTitleLabelForState(LabelTTF::create(title ? title->getString() : std::string(), fontName, 12), state);
}

template <class B> std::string StateButton<B>::getTitleTTFForState(ControlState state) const {
    if (auto* label = dynamic_cast<LabelTTF*>(getTitleLabelForState(state)))
        return label->getFontName();
    return std::string();
}

template <class B> void StateButton<B>::setTitleTTFSizeForState(float size, ControlState state) {
    // The lookup falls back, so for a state without its own label this changes the normal label,
    // and with it the look of the other states that share it. A label of another kind is left
    // alone.
    if (auto* label = dynamic_cast<LabelTTF*>(getTitleLabelForState(state)))
        label->setFontSize(size);
}

template <class B> float StateButton<B>::getTitleTTFSizeForState(ControlState state) const {
    if (auto* label = dynamic_cast<LabelTTF*>(getTitleLabelForState(state)))
        return label->getFontSize();
    // Zero stands for no label or one that is not a LabelTTF, for instance after
    // setTitleBMFontForState has replaced it.
    return 0;
}

template <class B>
void StateButton<B>::setTitleBMFontForState(const std::string& fntFile, ControlState state) {
    String* title = getTitleForState(state);
    // Replaces the state's label with a bitmap font one that starts with the state's title, or the
    // normal title if it has none.
    setTitleLabelForState(LabelBMFont::create(title ? title->getString() : std::string(), fntFile), state);
}

template <class B> std::string StateButton<B>::getTitleBMFontForState(ControlState state) const {
    if (auto* label = dynamic_cast<LabelBMFont*>(getTitleLabelForState(state)))
        return label->getFntFile();
    return std::string();
}

// --- backgrounds ---

template <class B> B* StateButton<B>::getBackgroundSpriteForState(ControlState state) const {
    return static_cast<B*>(entryWithFallback(m_backgroundSpriteDispatchTable.get(), state));
}

template <class B> void StateButton<B>::setBackgroundSpriteForState(B* sprite, ControlState state) {
    // A null sprite is ignored rather than removing the entry, so a state's background can be
    // replaced here but not cleared as a label can.
    if (!sprite || !m_backgroundSpriteDispatchTable)
        return;
    const int key = static_cast<int>(state);
    RefPtr<B> keep(sprite); // it may be the sprite about to be dropped
    if (auto* old = static_cast<B*>(m_backgroundSpriteDispatchTable->objectForKey(key))) {
        removeChild(old, true);
        m_backgroundSpriteDispatchTable->removeObjectForKey(key);
    }
    m_backgroundSpriteDispatchTable->setObject(sprite, key);
    // Hidden for the same reason as a new label: needsLayout makes it visible when its state is
    // shown.
    sprite->setVisible(false);
    sprite->setAnchorPoint(Point(0.5f, 0.5f));
    addChild(sprite);
    // setPreferredSize resized only the sprites in the table at that time, so a later one gets the
    // size here, before the layout reads it back.
    if (m_preferredSize.width != 0 || m_preferredSize.height != 0)
        ButtonBackground<B>::resize(sprite, m_preferredSize);
    if (showsEntryOf(m_backgroundSpriteDispatchTable.get(), state))
        needsLayout();
}

template <class B>
void StateButton<B>::setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state) {
    // A null frame leaves the present background in place.
    if (frame)
        setBackgroundSpriteForState(ButtonBackground<B>::createWithFrame(frame), state);
}

// The member definitions live in this source file, so other files can link only against the kinds
// instantiated here. A further background type needs its own ButtonBackground specialisation and a
// line like these.
template class StateButton<Scale9Sprite>;
template class StateButton<Sprite>;

} // namespace engine
