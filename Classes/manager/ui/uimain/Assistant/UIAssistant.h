#pragma once
// The assistant window: the title, the close button, seven left buttons (six
// pages and the rise-order guide) with count badges on buttons 02 to 07, and
// a paged view holding the six pages side by side. Pages change only through
// the left buttons. Presses go to the logic when one is attached.
#include <array>
#include <vector>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/CustomScrollView3.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIAssistantLogic;

// One page: a vertical list.
class UIAssistantScrollView : public UILayoutWindow<UIAssistantScrollView> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Assistant/UIAssistantScrollView.ccbi";
    UI_LAYOUT_CREATOR(UIAssistantScrollView)
    static const UILayoutMembers<UIAssistantScrollView>& layoutMembers();
    static const UILayoutButtons<UIAssistantScrollView>& layoutButtons();

    CustomScrollView* getList() const { return m_pList.get(); }

private:
    engine::RefPtr<CustomScrollView> m_pList;
};
UI_LAYOUT_LOADER(UIAssistantScrollView, engine::LayerLoader)

class UIAssistant : public UILayoutWindow<UIAssistant, UIAssistantLogic>, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Assistant/UIAssistant.ccbi";
    static constexpr int kPages = 6;
    static constexpr int kBadges = 6;
    static constexpr float kPageSeconds = 0.5f;
    // The title of page n is this text plus n.
    static constexpr int kTitleText = 100218;

    UI_LAYOUT_CREATOR(UIAssistant)
    ~UIAssistant() override;
    static const UILayoutMembers<UIAssistant>& layoutMembers();
    static const UILayoutButtons<UIAssistant>& layoutButtons();

    // Sets up the paged view and builds the pages.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // A null logic is ignored.
    void setUIAssistantLogic(UIAssistantLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }
    void detachLogic() { m_pLogic = nullptr; }

    void createScrollViewList();
    // Lays out every page's list from its top and shows page 1.
    void updateScrollViewPos();
    // Index 1 to 5: the star animation of every row of page index + 1.
    void updateScrollView(int index);
    // Scrolls to the page and titles the window for it.
    void setViewPage(int page);
    // The shown page (1-based), 0 without a paged view.
    int getViewPage() const;
    void setTitleText(int textId);

    UI_BUTTON_HANDLER(UIAssistantCloseBtn)
    UI_BUTTON_HANDLER(UIAssistantLeftBtn01)
    UI_BUTTON_HANDLER(UIAssistantLeftBtn02)
    UI_BUTTON_HANDLER(UIAssistantLeftBtn03)
    UI_BUTTON_HANDLER(UIAssistantLeftBtn04)
    UI_BUTTON_HANDLER(UIAssistantLeftBtn05)
    UI_BUTTON_HANDLER(UIAssistantLeftBtn06)
    UI_BUTTON_HANDLER(UIAssistantLeftBtn07)

    // Page 1 to 6; null outside or when it did not load.
    UIAssistantScrollView* getPage(int page) const;
    // Button 1 to 7.
    CCSpriteButton* getLeftButton(int button) const { return m_arrLeft.at(button - 1).get(); }
    // Badge of button 2 to 7.
    engine::Sprite* getBadge(int button) const { return m_arrFlag.at(button - 2).get(); }
    engine::LabelTTF* getBadgeText(int button) const { return m_arrFlagText.at(button - 2).get(); }
    engine::LabelTTF* getTitle() const { return m_pTitle.get(); }
    CCSpriteButton* getCloseButton() const { return m_pClose.get(); }
    CustomScrollView3* getPagedView() const { return m_pPages.get(); }

private:
    void leftPressed(int page);

    engine::RefPtr<engine::LabelTTF> m_pTitle;
    engine::RefPtr<CCSpriteButton> m_pClose;
    std::array<engine::RefPtr<CCSpriteButton>, kPages + 1> m_arrLeft;
    std::array<engine::RefPtr<engine::Sprite>, kBadges> m_arrFlag;
    std::array<engine::RefPtr<engine::LabelTTF>, kBadges> m_arrFlagText;
    engine::RefPtr<CustomScrollView3> m_pPages;
    std::vector<engine::RefPtr<UIAssistantScrollView>> m_vecPages;
};
UI_LAYOUT_LOADER(UIAssistant, engine::LayerLoader)
