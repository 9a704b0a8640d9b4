#pragma once
// The rise-order window's main page: the chapter title, the two chapter
// arrows, the paged view of the eleven chapter pages, the selected step's two
// texts and six numbers, and the receive and reward buttons. Presses go to
// the logic when one is attached.
#include <array>
#include <vector>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomScrollView3.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Assistant/UIRiseOrder.h"

class UIRiseOrderLogic;

class UIRiseOrderMain : public UILayoutWindow<UIRiseOrderMain, UIRiseOrderLogic>,
                        public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Assistant/UIRiseOrderMain.ccbi";
    static constexpr int kChapters = 11;
    static constexpr int kNumbers = 6;
    static constexpr int kTexts = 2;

    UI_LAYOUT_CREATOR(UIRiseOrderMain)
    ~UIRiseOrderMain() override;
    static const UILayoutMembers<UIRiseOrderMain>& layoutMembers();
    static const UILayoutButtons<UIRiseOrderMain>& layoutButtons();

    // The paged view scrolls horizontally by whole views and not by finger.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // A null logic is ignored.
    void setUIRiseOrderLogic(UIRiseOrderLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }
    void detachLogic() { m_pLogic = nullptr; }
    // Loads the eleven chapter pages into the paged view, side by side.
    void createScrollChilds();

    UI_BUTTON_HANDLER(UIRiseOrderMainCloseBtn)
    UI_BUTTON_HANDLER(UIRiseOrderMainArrowBtn1)
    UI_BUTTON_HANDLER(UIRiseOrderMainArrowBtn2)
    UI_BUTTON_HANDLER(UIRiseOrderMainReceiveBtn)
    UI_BUTTON_HANDLER(UIRiseOrderMainRewardBtn)

    // Chapter 1 to 11; null outside or before the pages are built.
    UIRiseOrder* getChapterPage(int chapter) const;
    // Only the chapter's page takes taps: the pages beside it, clipped from view, lie under the window's
    // arrows and would take their taps.
    void answerOnChapterPage(int chapter);
    CCSpriteButton* getArrow(int which) const { return which == 1 ? m_pArrow1.get() : m_pArrow2.get(); }
    CCSpriteButton* getReceiveButton() const { return m_pReceive.get(); }
    CustomControlButton* getRewardButton() const { return m_pReward.get(); }
    engine::Sprite* getTitle() const { return m_pTitle.get(); }
    engine::LabelTTF* getNumber(int index) const { return m_arrNum.at(index).get(); }
    engine::LabelTTF* getText(int index) const { return m_arrText.at(index).get(); }
    CustomScrollView3* getPagedView() const { return m_pPages.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pClose;
    engine::RefPtr<CCSpriteButton> m_pArrow1;
    engine::RefPtr<CCSpriteButton> m_pArrow2;
    engine::RefPtr<engine::Sprite> m_pTitle;
    std::array<engine::RefPtr<engine::LabelTTF>, kNumbers> m_arrNum;
    engine::RefPtr<CCSpriteButton> m_pReceive;
    engine::RefPtr<CustomControlButton> m_pReward;
    engine::RefPtr<CustomScrollView3> m_pPages;
    std::array<engine::RefPtr<engine::LabelTTF>, kTexts> m_arrText;
    std::vector<engine::RefPtr<UIRiseOrder>> m_vecChapters;
};
UI_LAYOUT_LOADER(UIRiseOrderMain, engine::LayerLoader)
