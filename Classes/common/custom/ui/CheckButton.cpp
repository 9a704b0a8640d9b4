/*
 * Keeps one sprite per control state in a table and shows the one that fits the current state.
 * Storing a sprite makes it a hidden child; the layout step alone makes a sprite visible, centres
 * it and gives the button its size. Initialisation therefore creates the table first, then stores
 * both sprites, then lays out.
 */
#include "common/custom/ui/CheckButton.h"

#include "common/custom/CreateWith.h"
#include "engine/graphics/Sprite.h"

CheckButton* CheckButton::create(engine::Sprite* normal, engine::Sprite* selected, engine::String* title) {
    return createWith<CheckButton>([&](CheckButton* button) {
        return button->initWithBackgroundSpriteAndDownSprite(normal, selected, title);
    });
}

bool CheckButton::initWithBackgroundSpriteAndDownSprite(engine::Sprite* normal, engine::Sprite* selected,
                                                        engine::String* title) {
    if (!engine::Control::init())
        return false;
    // The setter below does nothing without a table, so the table must exist before the two
    // sprites are stored.
    m_pBackgroundTable = engine::IntDictionary::create();
    m_layoutReady = true;
    setTouchEnabled(true);
    m_isPushed = false;
    m_zoomOnTouchDown = true;
    m_doesAdjustBackgroundImage = true;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    // A null title gives an empty name.
    m_pName = engine::String::create(title ? title->getString() : std::string());

    m_pBackgroundSprite = normal;
    setBackgroundSpriteForState(normal, engine::kControlStateNormal);
    setBackgroundSpriteForState(selected, engine::kControlStateSelected);
    // Storing a sprite hides it, even one just shown for another state, as when normal and
    // selected share one sprite. This last pass makes the current state's sprite visible again.
    needsLayout();
    return true;
}

engine::Sprite* CheckButton::getBackgroundSpriteForState(engine::ControlState state) const {
    if (!m_pBackgroundTable)
        return nullptr;
    auto* sprite = m_pBackgroundTable->objectForKeyAs<engine::Sprite>(static_cast<int>(state));
    return sprite ? sprite : m_pBackgroundTable->objectForKeyAs<engine::Sprite>(engine::kControlStateNormal);
}

void CheckButton::setBackgroundSpriteForState(engine::Sprite* sprite, engine::ControlState state) {
    if (!m_pBackgroundTable)
        return;
    // The same sprite may come back for its own state: hold it across the removal.
    engine::RefPtr<engine::Sprite> keep(sprite);
    const int key = static_cast<int>(state);
    if (auto* previous = m_pBackgroundTable->objectForKeyAs<engine::Sprite>(key)) {
        // One sprite may serve two states; it stays a child while another state shows it.
        bool sharedElsewhere = false;
        // With one sprite for normal and selected, replacing the selected one finds the normal
        // entry here and leaves the sprite among the children.
        for (const auto& entry : m_pBackgroundTable->entries())
            sharedElsewhere = sharedElsewhere || (entry.first != key && entry.second == previous);
        if (!sharedElsewhere && previous->getParent() == this)
            removeChild(previous, true);
        m_pBackgroundTable->removeObjectForKey(key);
    }
    if (sprite) {
        m_pBackgroundTable->setObject(sprite, key);
        // Stored sprites stay hidden until the layout picks them, so two states' pictures are not
        // drawn over each other.
        sprite->setVisible(false);
        sprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // A sprite shared with another state is already a child and must not be added twice.
        if (sprite->getParent() != this)
            addChild(sprite);
    }
    if (state == m_state)
        needsLayout();
}

void CheckButton::needsLayout() {
    if (!m_layoutReady)
        return;
    // The old sprite is hidden before the new one is chosen; if both are the same, it is shown
    // again at the end.
    if (m_pBackgroundSprite)
        m_pBackgroundSprite->setVisible(false);
    m_pBackgroundSprite = getBackgroundSpriteForState(m_state);
    if (!m_pBackgroundSprite)
        return;
    // A picture of 40 x 30 makes the button 40 x 30 and puts the sprite at (20, 15), which is the
    // middle because its anchor was set to the centre.
    const engine::Size size = m_pBackgroundSprite->getTextureRect().size;
    setContentSize(size);
    m_pBackgroundSprite->setPosition(engine::Point(size.width / 2, size.height / 2));
    m_pBackgroundSprite->setVisible(true);
}
