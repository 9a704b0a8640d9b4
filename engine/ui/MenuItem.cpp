/*
 * Implements the items a menu drives through selected, unselected and activate. The base item
 * keeps the flags and calls the handler; the subclasses override the same methods to change their
 * look and then rely on the base for the rest. Labels and images are held as plain pointers to
 * child nodes, so they are swapped through one setter that keeps child list and pointer in step.
 * The toggle instead owns its sub-items in an array and has just the current one as a child.
 */
#include "engine/ui/MenuItem.h"

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelProtocol.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"

namespace engine {

namespace {

// Allocates, runs the initialiser, autoreleases; null when it fails.
template <class T, class Init> T* makeItem(Init init) {
    return createRefWith<T>(init);
}

// Returns a reference to one shared string, so the setter below writes through it; the string is
// built on first use, whatever the order of static initialisation.
std::string& defaultFontName() {
    static std::string name = "Helvetica";
    return name;
}

float& defaultFontSize() {
    static float size = 32;
    return size;
}

} // namespace

// --- plain item ---

MenuItem::MenuItem() = default;

MenuItem* MenuItem::create() {
    return create(nullptr, nullptr);
}

MenuItem* MenuItem::create(Ref* target, SelMenuHandler selector) {
    return makeItem<MenuItem>([&](MenuItem* item) { return item->initWithTarget(target, selector); });
}

bool MenuItem::init() {
    return initWithTarget(nullptr, nullptr);
}

bool MenuItem::initWithTarget(Ref* target, SelMenuHandler selector) {
    setAnchorPoint(Point(0.5f, 0.5f));
    m_listener = target;
    m_selector = selector;
    // Written directly, not through setEnabled, so no subclass override runs while the item is
    // still being set up.
    m_enabled = true;
    m_selected = false;
    return true;
}

Rect MenuItem::rect() const {
    // The position marks the anchor, so the corner lies back from it by size times anchor: at
    // (100, 50) with size 40 x 20 and anchor (0.5, 0.5) the box starts at (80, 40).
    return Rect(m_position.x - m_contentSize.width * m_anchorPoint.x,
                m_position.y - m_contentSize.height * m_anchorPoint.y, m_contentSize.width,
                m_contentSize.height);
}

void MenuItem::activate() {
    if (m_enabled && m_listener && m_selector) {
        RefPtr<MenuItem> keep(this); // the handler may remove the menu
        (m_listener->*m_selector)(this);
    }
}

// Sets the flag alone; overrides call this first and then change what is shown.
void MenuItem::selected() {
    m_selected = true;
}

void MenuItem::unselected() {
    m_selected = false;
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
}

void MenuItem::setTarget(Ref* target, SelMenuHandler selector) {
    m_listener = target;
    m_selector = selector;
}

// --- label items ---

MenuItemLabel* MenuItemLabel::create(Node* label, Ref* target, SelMenuHandler selector) {
    return makeItem<MenuItemLabel>(
        [&](MenuItemLabel* item) { return item->initWithLabel(label, target, selector); });
}

bool MenuItemLabel::init() {
    return initWithLabel(nullptr, nullptr, nullptr);
}

bool MenuItemLabel::initWithLabel(Node* label, Ref* target, SelMenuHandler selector) {
    initWithTarget(target, selector);
    m_disabledColour = Colour3B(126, 126, 126);
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    // Setting the same label again must stop here, or the code below would add it a second time
    // and then remove it as the old one.
    if (label == m_label)
        return;
    // A null label just drops the old one, and the content size stays as it was.
    if (label) {
        addChild(label);
        label->setAnchorPoint(Point(0, 0));
        setContentSize(label->getContentSize());
    }
    if (m_label)
        removeChild(m_label, true);
    m_label = label;
}

void MenuItemLabel::setString(const std::string& text) {
    // The cast also gives null for a missing label, so the call then does nothing.
    if (auto* shown = dynamic_cast<LabelProtocol*>(m_label)) {
        shown->setString(text);
        // New text may change the label's size, and the item's touch box has to follow it.
        setContentSize(m_label->getContentSize());
    }
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Only a real change may touch the colours. Disabling a white label saves white and shows 126
    // grey; a second disable without this test would save the grey, and enabling would bring back
    // grey instead of white.
    if (m_enabled != enabled) {
        if (auto* colour = dynamic_cast<RGBAProtocol*>(m_label)) {
            if (!enabled) {
                m_colourBeforeDisabled = colour->getColor();
                colour->setColor(m_disabledColour);
            } else {
                colour->setColor(m_colourBeforeDisabled);
            }
        }
    }
    MenuItem::setEnabled(enabled);
}

MenuItemFont* MenuItemFont::create(const std::string& text, Ref* target, SelMenuHandler selector) {
    return makeItem<MenuItemFont>(
        [&](MenuItemFont* item) { return item->initWithString(text, target, selector); });
}

bool MenuItemFont::init() {
    return initWithString(std::string(), nullptr, nullptr);
}

bool MenuItemFont::initWithString(const std::string& text, Ref* target, SelMenuHandler selector) {
    LabelTTF* label = LabelTTF::create(text, defaultFontName(), defaultFontSize());
    // Without a label the initialiser fails, and create returns null.
    return label && initWithLabel(label, target, selector);
}

void MenuItemFont::setFontName(const std::string& name) {
    defaultFontName() = name;
}

const std::string& MenuItemFont::fontName() {
    return defaultFontName();
}

void MenuItemFont::setFontSize(float size) {
    defaultFontSize() = size;
}

float MenuItemFont::fontSize() {
    return defaultFontSize();
}

MenuItemAtlasFont* MenuItemAtlasFont::create(Node* label, Ref* target, SelMenuHandler selector) {
    return makeItem<MenuItemAtlasFont>(
        [&](MenuItemAtlasFont* item) { return item->initWithLabel(label, target, selector); });
}

// --- sprite and image items ---

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SelMenuHandler selector) {
    return makeItem<MenuItemSprite>([&](MenuItemSprite* item) {
        return item->initWithNormalSprite(normal, selected, disabled, target, selector);
    });
}

bool MenuItemSprite::init() {
    return initWithNormalSprite(nullptr, nullptr, nullptr, nullptr, nullptr);
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                          SelMenuHandler selector) {
    initWithTarget(target, selector);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    if (m_normalImage)
        setContentSize(m_normalImage->getContentSize());
    return true;
}

// Taking the slot by reference lets one method serve all three image fields. The new image is
// added before the old one goes, so for a moment two children carry the same tag; the old one is
// therefore removed by pointer, not by tag.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    if (image == slot)
        return;
    if (image) {
        addChild(image, 0, tag);
        image->setAnchorPoint(Point(0, 0));
    }
    if (slot)
        removeChild(slot, true);
    slot = image;
}

// A null image removes the current one but keeps the content size, and with it the touch area.
void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normalImage, image, kNormalTag);
    if (image)
        setContentSize(image->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(m_selectedImage, image, kSelectedTag);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(m_disabledImage, image, kDisabledTag);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    // With no normal image the flag still changes, but no visibility does.
    if (!m_normalImage)
        return;
    if (m_disabledImage)
        m_disabledImage->setVisible(false);
    if (m_selectedImage) {
        m_normalImage->setVisible(false);
        m_selectedImage->setVisible(true);
    } else {
        // With no selected image, the normal one stands in for it.
        m_normalImage->setVisible(true);
    }
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// Sets the resting look and does not read m_selected: selected() shows the pressed look itself,
// and unselected() comes here to undo it.
void MenuItemSprite::updateImagesVisibility() {
    // A disabled item without a disabled image keeps showing the normal one, so it does not
    // vanish.
    const bool showDisabled = !m_enabled && m_disabledImage;
    if (m_normalImage)
        m_normalImage->setVisible(!showDisabled);
    if (m_selectedImage)
        m_selectedImage->setVisible(false);
    if (m_disabledImage)
        m_disabledImage->setVisible(showDisabled);
}

MenuItemImage* MenuItemImage::create() {
    return makeItem<MenuItemImage>([](MenuItemImage* item) { return item->init(); });
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Ref* target, SelMenuHandler selector) {
    return makeItem<MenuItemImage>([&](MenuItemImage* item) {
        return item->initWithNormalImage(normalFile, selectedFile, disabledFile, target, selector);
    });
}

bool MenuItemImage::init() {
    return initWithNormalImage(std::string(), std::string(), std::string(), nullptr, nullptr);
}

bool MenuItemImage::initWithNormalImage(const std::string& normalFile, const std::string& selectedFile,
                                        const std::string& disabledFile, Ref* target,
                                        SelMenuHandler selector) {
    // An empty name becomes a null image without asking Sprite to load anything.
    auto image = [](const std::string& file) -> Node* {
        return file.empty() ? nullptr : Sprite::create(file);
    };
    return initWithNormalSprite(image(normalFile), image(selectedFile), image(disabledFile), target,
                                selector);
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    // The test matters because setNormalImage takes null as an order to remove the current image.
    if (frame)
        setNormalImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    if (frame)
        setSelectedImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    if (frame)
        setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

// --- toggle ---

MenuItemToggle::MenuItemToggle() = default;

MenuItemToggle::~MenuItemToggle() {}

MenuItemToggle* MenuItemToggle::create() {
    return createWithTarget(nullptr, nullptr, nullptr);
}

MenuItemToggle* MenuItemToggle::create(Ref* target, SelMenuHandler selector,
                                       std::initializer_list<MenuItem*> items) {
    Array* list = Array::create();
    for (MenuItem* item : items)
        if (item)
            list->addObject(item);
    return createWithTarget(target, selector, list);
}

MenuItemToggle* MenuItemToggle::createWithTarget(Ref* target, SelMenuHandler selector, Array* items) {
    return makeItem<MenuItemToggle>(
        [&](MenuItemToggle* item) { return item->initWithTarget(target, selector, items); });
}

bool MenuItemToggle::init() {
    return initWithTarget(nullptr, nullptr, nullptr);
}

bool MenuItemToggle::initWithTarget(Ref* target, SelMenuHandler selector, Array* items) {
    MenuItem::initWithTarget(target, selector);
    m_subItems.reset(Array::create());
    if (items)
        for (Ref* object : items->data())
            if (auto* item = dynamic_cast<MenuItem*>(object))
                m_subItems->addObject(item);
    // The largest unsigned value means nothing is shown yet. It differs from 0, so the next call
    // is not dismissed as no change; with an empty list that call returns early and the value
    // stays.
    m_selectedIndex = static_cast<unsigned int>(-1);
    setSelectedIndex(0);
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item)
        return;
    m_subItems->addObject(item);
    // The first sub-item added to an empty toggle is shown at once, since initWithTarget had none
    // to show.
    if (m_subItems->count() == 1)
        setSelectedIndex(0);
}

MenuItem* MenuItemToggle::selectedItem() const {
    return m_subItems ? static_cast<MenuItem*>(m_subItems->objectAtIndex(m_selectedIndex)) : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
    // An index out of range is ignored, and so is the current one, which is already in place.
    if (!m_subItems || index >= m_subItems->count() || index == m_selectedIndex)
        return;
    // Must be set before selectedItem() is called below, which looks the item up by this index.
    m_selectedIndex = index;
    if (Node* current = getChildByTag(kCurrentItemTag))
        current->removeFromParentAndCleanup(false);
    MenuItem* item = selectedItem();
    addChild(item, 0, kCurrentItemTag);
    const Size& size = item->getContentSize();
    setContentSize(size);
    // Sub-items have a centred anchor from initWithTarget, so half the size makes the item fill
    // the toggle exactly: 80 x 40 goes to (40, 20).
    item->setPosition(Point(size.width / 2, size.height / 2));
}

void MenuItemToggle::activate() {
    // With three sub-items, index 2 steps to 3 % 3 = 0; with one, 1 % 1 = 0 is the current index
    // and nothing changes. The count test also keeps the remainder from dividing by zero.
    if (m_enabled && m_subItems && m_subItems->count() > 0)
        setSelectedIndex((m_selectedIndex + 1) % static_cast<unsigned int>(m_subItems->count()));
    // The handler that runs is the toggle's own, and it already sees the new index; the sub-item's
    // activate is not called. The base tests m_enabled again, so a disabled toggle neither steps
    // nor calls.
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    // Only the shown sub-item is told, so unselected() must run before the index changes to reach
    // the same one.
    if (MenuItem* item = selectedItem())
        item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = selectedItem())
        item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    MenuItem::setEnabled(enabled);
    // Hidden sub-items are updated too, so whichever is shown later already has the matching look.
    for (Ref* object : m_subItems->data())
        static_cast<MenuItem*>(object)->setEnabled(enabled);
}

} // namespace engine
