#pragma once
// Menu items: the plain item (enabled, selected, activate), label items
// (label, font, atlas font), sprite and image items with normal, selected and
// disabled looks, and the toggle that steps through its sub-items.
//
// Activating an enabled item calls its (target, selector) with the item as
// sender. The item does not keep its target alive.
#include <initializer_list>
#include <string>
#include <type_traits>

#include "engine/base/Array.h"
#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/NodeRGBA.h"

namespace engine {

class SpriteFrame;

// A member function of a Ref-derived class taking the sender.
using SelMenuHandler = void (Ref::*)(Ref* sender);

template <class T> SelMenuHandler menuSelector(void (T::*fn)(Ref*)) {
    static_assert(std::is_base_of<Ref, T>::value, "menu handler targets are Refs");
    return static_cast<SelMenuHandler>(fn);
}

class MenuItem : public NodeRGBA {
public:
    MenuItem();
    static MenuItem* create();
    static MenuItem* create(Ref* target, SelMenuHandler selector);

    bool init() override;
    // Anchor at the centre, enabled, not selected.
    virtual bool initWithTarget(Ref* target, SelMenuHandler selector);

    // The item's box in its parent's space, ignoring rotation and scale.
    virtual Rect rect() const;
    // Calls the handler when enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return m_enabled; }
    virtual bool isSelected() const { return m_selected; }
    virtual void setTarget(Ref* target, SelMenuHandler selector);
    Ref* getTarget() const { return m_listener; }
    SelMenuHandler getSelector() const { return m_selector; }

protected:
    bool m_selected = false;
    bool m_enabled = true;
    Ref* m_listener = nullptr;
    SelMenuHandler m_selector = nullptr;
};

// An item showing a label (any node that shows text and takes a colour);
// its content size is the label's. Disabled, the label shows the disabled colour.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, Ref* target = nullptr, SelMenuHandler selector = nullptr);
    bool init() override;
    virtual bool initWithLabel(Node* label, Ref* target, SelMenuHandler selector);

    Node* getLabel() const { return m_label; }
    // The label becomes the only label child, anchored at (0, 0).
    virtual void setLabel(Node* label);
    virtual void setString(const std::string& text);
    const Colour3B& getDisabledColor() const { return m_disabledColour; }
    void setDisabledColor(const Colour3B& colour) { m_disabledColour = colour; }
    void setEnabled(bool enabled) override;

protected:
    Node* m_label = nullptr; // a child
    Colour3B m_disabledColour{126, 126, 126};
    Colour3B m_colourBeforeDisabled = Colour3B::WHITE;
};

// A label item shown in a text label of the default font and size.
class MenuItemFont : public MenuItemLabel {
public:
    static MenuItemFont* create(const std::string& text, Ref* target = nullptr,
                                SelMenuHandler selector = nullptr);
    bool init() override;
    virtual bool initWithString(const std::string& text, Ref* target, SelMenuHandler selector);

    // Defaults for items made afterwards: "Helvetica" and 32.
    static void setFontName(const std::string& name);
    static const std::string& fontName();
    static void setFontSize(float size);
    static float fontSize();
};

// A label item for character-map labels; it shows the label it is given.
class MenuItemAtlasFont : public MenuItemLabel {
public:
    static MenuItemAtlasFont* create(Node* label, Ref* target = nullptr, SelMenuHandler selector = nullptr);
};

// An item with a normal, a selected and a disabled image (the last two
// optional). The images are children anchored at (0, 0); the content size
// is the normal image's. Selected shows the selected image when there is
// one; disabled shows the disabled image when there is one.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  Ref* target = nullptr, SelMenuHandler selector = nullptr);
    bool init() override;
    virtual bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                      SelMenuHandler selector);

    Node* getNormalImage() const { return m_normalImage; }
    virtual void setNormalImage(Node* image);
    Node* getSelectedImage() const { return m_selectedImage; }
    virtual void setSelectedImage(Node* image);
    Node* getDisabledImage() const { return m_disabledImage; }
    virtual void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    static constexpr int kNormalTag = 0x1;
    static constexpr int kSelectedTag = 0x2;
    static constexpr int kDisabledTag = 0x3;

protected:
    virtual void updateImagesVisibility();
    // Puts `image` in `slot` as a child with `tag`, dropping the old one.
    void replaceImage(Node*& slot, Node* image, int tag);

    Node* m_normalImage = nullptr; // children
    Node* m_selectedImage = nullptr;
    Node* m_disabledImage = nullptr;
};

// A sprite item whose images come from files or sprite frames.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create();
    // Empty names give no image.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile = std::string(), Ref* target = nullptr,
                                 SelMenuHandler selector = nullptr);
    bool init() override;
    virtual bool initWithNormalImage(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Ref* target, SelMenuHandler selector);

    // A null frame leaves the image as it is.
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);
};

// Shows one of its sub-items; activating it steps to the next (wrapping) before the handler runs.
class MenuItemToggle : public MenuItem {
public:
    MenuItemToggle();
    ~MenuItemToggle() override;
    static MenuItemToggle* create();
    static MenuItemToggle* create(Ref* target, SelMenuHandler selector,
                                  std::initializer_list<MenuItem*> items);
    static MenuItemToggle* createWithTarget(Ref* target, SelMenuHandler selector, Array* items);

    bool init() override;
    using MenuItem::initWithTarget;
    virtual bool initWithTarget(Ref* target, SelMenuHandler selector, Array* items);

    void addSubItem(MenuItem* item);
    Array* getSubItems() const { return m_subItems.get(); }
    unsigned int getSelectedIndex() const { return m_selectedIndex; }
    virtual void setSelectedIndex(unsigned int index);
    MenuItem* selectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    static constexpr int kCurrentItemTag = static_cast<int>(0xC0C05001u);

protected:
    RefPtr<Array> m_subItems;
    unsigned int m_selectedIndex = static_cast<unsigned int>(-1);
};

} // namespace engine
