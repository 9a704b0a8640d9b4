#pragma once
// The chat insert panel over the chat window: an emote page (a paged grid of
// animated emotes on the UIScrollChatInsert01 template) and a bag page (one
// UIScrollChatInsert02 of twenty item slots per open bag page, the first held
// by a UIScrollChatInsert03), each with its page dots and marker, chosen by
// two tabs. The chat logic builds the emote page, UIChatPackLogic the bag page.
#include <array>
#include <cstddef>
#include <vector>

#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/Control.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UIChatLogic;

class UIChatInsert : public UILayoutWindow<UIChatInsert, UIChatLogic>, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Chat/UIChatInsert.ccbi";
    static constexpr std::size_t kEmoteDots = 2;
    static constexpr std::size_t kBagDotTemplates = 7;

    UI_LAYOUT_CREATOR(UIChatInsert)
    static const UILayoutMembers<UIChatInsert>& layoutMembers();
    static const UILayoutButtons<UIChatInsert>& layoutButtons();
    // The bag dot templates are hidden.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Kept, not held: the chat logic holds the panel.
    void setUIChatLogic(UIChatLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(UIChatInsertclose)
    UI_BUTTON_HANDLER(UIChatInsert_left_01)
    UI_BUTTON_HANDLER(UIChatInsert_left_02)

    engine::Control* getCloseButton() const { return m_pCloseButton.get(); }
    engine::Control* getBagTab() const { return m_pBagTab.get(); }
    engine::Control* getEmoteTab() const { return m_pEmoteTab.get(); }
    CustomScrollView* getEmoteView() const { return m_pEmoteView.get(); }
    // Dots 0 and 1 of the emote pages.
    engine::Sprite* getEmoteDot(std::size_t i) const {
        return i < kEmoteDots ? m_arrEmoteDots[i].get() : nullptr;
    }
    engine::Sprite* getEmoteMarker() const { return m_pEmoteMarker.get(); }
    engine::Node* getEmoteLayer() const { return m_pEmoteLayer.get(); }
    CustomScrollView* getBagView() const { return m_pBagView.get(); }
    // Bag dot templates 1 to 7.
    engine::Sprite* getBagDotTemplate(std::size_t n) const {
        return n >= 1 && n <= kBagDotTemplates ? m_arrBagDots[n - 1].get() : nullptr;
    }
    engine::Sprite* getBagMarker() const { return m_pBagMarker.get(); }
    engine::Node* getBagLayer() const { return m_pBagLayer.get(); }

private:
    engine::RefPtr<engine::Control> m_pCloseButton;
    engine::RefPtr<engine::Control> m_pBagTab;
    engine::RefPtr<engine::Control> m_pEmoteTab;
    engine::RefPtr<engine::Node> m_pTabFrame;
    engine::RefPtr<CustomScrollView> m_pEmoteView;
    std::array<engine::RefPtr<engine::Sprite>, kEmoteDots> m_arrEmoteDots;
    engine::RefPtr<engine::Sprite> m_pEmoteMarker;
    engine::RefPtr<engine::Node> m_pEmoteLayer;
    engine::RefPtr<CustomScrollView> m_pBagView;
    std::array<engine::RefPtr<engine::Sprite>, kBagDotTemplates> m_arrBagDots;
    engine::RefPtr<engine::Sprite> m_pBagMarker;
    engine::RefPtr<engine::Node> m_pBagLayer;
};
UI_LAYOUT_LOADER(UIChatInsert, engine::LayerLoader)

// The emote grid's template: bg1 is the first cell, bg2 the next column, bg6
// the next row; Btn1's size is a cell's.
class UIScrollChatInsert01 : public UILayoutWindow<UIScrollChatInsert01> {
public:
    UI_LAYOUT_CREATOR(UIScrollChatInsert01)
    static const UILayoutMembers<UIScrollChatInsert01>& layoutMembers();
    static const UILayoutButtons<UIScrollChatInsert01>& layoutButtons();
    // The template's buttons do nothing.
    UI_BUTTON_HANDLER(UIScrollChatInsert01Btn1)
    UI_BUTTON_HANDLER(UIScrollChatInsert01Btn6)
    UI_BUTTON_HANDLER(UIScrollChatInsert01Btn2)

    engine::Control* getCellButton() const { return m_pBtn1.get(); }
    engine::Node* getFirstCell() const { return m_pBg1.get(); }
    engine::Node* getNextColumn() const { return m_pBg2.get(); }
    engine::Node* getNextRow() const { return m_pBg6.get(); }

private:
    engine::RefPtr<engine::Control> m_pBtn1;
    engine::RefPtr<engine::Control> m_pBtn6;
    engine::RefPtr<engine::Control> m_pBtn2;
    engine::RefPtr<engine::Node> m_pBg1;
    engine::RefPtr<engine::Node> m_pBg6;
    engine::RefPtr<engine::Node> m_pBg2;
    engine::RefPtr<engine::Node> m_pNode1Custom;
    engine::RefPtr<engine::Node> m_pNode1;
};
UI_LAYOUT_LOADER(UIScrollChatInsert01, engine::LayerLoader)

// One bag page: twenty item slots, in cell order.
class UIScrollChatInsert02 : public UILayoutWindow<UIScrollChatInsert02>, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Chat/UIScrollChatInsert02.ccbi";
    static constexpr std::size_t kSlots = 20;

    UI_LAYOUT_CREATOR(UIScrollChatInsert02)
    static const UILayoutMembers<UIScrollChatInsert02>& layoutMembers();
    static const UILayoutButtons<UIScrollChatInsert02>& layoutButtons();
    // The slots the layout held, in order, make the slot list.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Slot i (0 to 19) of the list; null outside it.
    UIItemActionClick* getSlot(std::size_t i) const;
    std::size_t getSlotCount() const { return m_vecSlots.size(); }

private:
    std::array<engine::RefPtr<UIItemActionClick>, kSlots> m_arrItems;
    std::vector<UIItemActionClick*> m_vecSlots;
};
UI_LAYOUT_LOADER(UIScrollChatInsert02, engine::LayerLoader)

// The bag view's container, holding the first bag page.
class UIScrollChatInsert03 : public UILayoutWindow<UIScrollChatInsert03> {
public:
    UI_LAYOUT_CREATOR(UIScrollChatInsert03)
    static const UILayoutMembers<UIScrollChatInsert03>& layoutMembers();
    static const UILayoutButtons<UIScrollChatInsert03>& layoutButtons();

    UIScrollChatInsert02* getFirstPage() const { return m_pFirstPage.get(); }

private:
    engine::RefPtr<UIScrollChatInsert02> m_pFirstPage;
};
UI_LAYOUT_LOADER(UIScrollChatInsert03, engine::LayerLoader)
