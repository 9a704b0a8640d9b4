/*
 * Keeps no market state: the layout tables bind the nodes, and the getters hand them out so that
 * texts, bar and rows are changed from outside. A getter gives null while its node is unbound, so
 * callers have to check. The logic must be set before a press can reach it.
 */
#pragma once
// The demon black market window: four row holders with their notices, the
// tier picture and bar, the full-market text, the counters and the close and
// refresh buttons. Presses go to the market logic once it is set.
#include <array>
#include <cstddef>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

// Declaring the class is enough here, and the logic's header does the same for this window, so
// neither header includes the other.
class UIDemonBlackMarketLogic;

class UIGameplayYdhs : public UILayoutWindow<UIGameplayYdhs, UIDemonBlackMarketLogic> {
public:
    // Sizes both arrays and bounds both indexed getters. The binding table names its rows one by
    // one, so a new count needs matching entries there.
    static constexpr std::size_t kRows = 4;
    UI_LAYOUT_CREATOR(UIGameplayYdhs)
    static const UILayoutMembers<UIGameplayYdhs>& layoutMembers();
    static const UILayoutButtons<UIGameplayYdhs>& layoutButtons();

    // A null logic is ignored.
    void setUIDemonBlackMarketLogic(UIDemonBlackMarketLogic* logic) {
        // A logic set earlier stays in place, so passing null cannot be used to detach it.
        if (logic)
            m_pLogic = logic;
    }

    UI_BUTTON_HANDLER(UIGameplayYdhsCloseBtn)
    UI_BUTTON_HANDLER(UIGameplayYdhsRefreshBtn)

    engine::Scale9Sprite* getRowHolder(std::size_t i) const {
        // Indices count from 0: 3 gives the last holder, 4 gives null instead of reading past the
        // array. A negative int converts to a huge std::size_t and gives null too.
        return i < kRows ? m_pRowHolder[i].get() : nullptr;
    }
    engine::LabelTTF* getOverTxt(std::size_t i) const { return i < kRows ? m_pOverTxt[i].get() : nullptr; }
    engine::Sprite* getProgress() const { return m_pUIGameplayYdhsprogress.get(); }
    engine::Sprite* getLvpic() const { return m_pUIGameplayYdhsLvpic.get(); }
    engine::LabelTTF* getFulltxt() const { return m_pUIGameplayYdhsFulltxt01.get(); }
    engine::LabelTTF* getCount() const { return m_pUIGameplayYdhsCount.get(); }
    CCSpriteButton* getCloseBtn() const { return m_pUIGameplayYdhsCloseBtn.get(); }
    CCSpriteButton* getRefreshBtn() const { return m_pUIGameplayYdhsRefreshBtn.get(); }

private:
    // The references keep the nodes alive as long as the window holds them, even if one is taken
    // out of the node tree.
    engine::RefPtr<engine::Sprite> m_pUIGameplayYdhsPicbg;
    engine::RefPtr<engine::Sprite> m_pUIGameplayYdhsLvpic;
    engine::RefPtr<engine::Sprite> m_pUIGameplayYdhsprogress;
    std::array<engine::RefPtr<engine::Scale9Sprite>, kRows> m_pRowHolder;
    engine::RefPtr<engine::LabelTTF> m_pUIGameplayYdhsTalktxt01;
    engine::RefPtr<engine::LabelTTF> m_pUIGameplayYdhsFulltxt01;
    engine::RefPtr<engine::LabelTTF> m_pUIGameplayYdhsLvtxt01;
    // Shares its index with m_pRowHolder: entry i is the notice of row i.
    std::array<engine::RefPtr<engine::LabelTTF>, kRows> m_pOverTxt;
    engine::RefPtr<engine::LabelTTF> m_pUIGameplayYdhsCount;
    engine::RefPtr<CCSpriteButton> m_pUIGameplayYdhsCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pUIGameplayYdhsRefreshBtn;
};

UI_LAYOUT_LOADER(UIGameplayYdhs, engine::LayerLoader)
