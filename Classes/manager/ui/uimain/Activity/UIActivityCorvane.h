/*
 * Declares the window as a set of bound layout nodes with plain getters, leaving decisions to the
 * controller. The layout tables fill the fields, the controller reads them through the getters to
 * set texts, items and button states, and presses travel back through the handlers. Getters return
 * borrowed pointers, null where nothing was bound, and the indexed ones do no range check.
 */
#pragma once
// The membership gift window: four tabs over four pages (newcomer gift, daily
// gift, character-level gifts, description). Its controller is the HUD's
// registry logic; the window keeps a reference to it.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UIActivityCorvaneLogic;

class UIActivityCorvane : public UILayoutWindow<UIActivityCorvane, UIActivityCorvaneLogic> {
public:
    // Sizes tabs and layers alike, since tab p opens layer p.
    static constexpr int kPages = 4;
    // Items and their texts share this size, so getNewHandText(k) belongs to getNewHandItem(k).
    static constexpr int kNewHandItems = 4;
    static constexpr int kDayItems = 3;
    // The controller leaves text 4 alone, as its id table holds 0 there.
    static constexpr int kDayTexts = 5;
    // Nine texts are bound, of which the controller writes the first six.
    static constexpr int kOtherTexts = 9;

    UI_LAYOUT_CREATOR(UIActivityCorvane)
    static const UILayoutMembers<UIActivityCorvane>& layoutMembers();
    static const UILayoutButtons<UIActivityCorvane>& layoutButtons();
    // The registry's controller: kept, and bound to this window.
    static engine::Ref* createLogic();
    void setUILogic(UIBaseLogic* logic) override;
    void setUIActivityCorvaneLogic(UIActivityCorvaneLogic* logic);

    UI_BUTTON_HANDLER(UIACorvaneCloseButton)
    UI_BUTTON_HANDLER(UIAQPartBtn01)
    UI_BUTTON_HANDLER(UIAQPartBtn02)
    UI_BUTTON_HANDLER(UIAQPartBtn03)
    UI_BUTTON_HANDLER(UIAQPartBtn04)
    UI_BUTTON_HANDLER(GetRewardBtn)
    UI_BUTTON_HANDLER(UIAQPart02AllBtn)
    UI_BUTTON_HANDLER(UIAQPart02LvupBtn)
    UI_BUTTON_HANDLER(UIAQPart02BotnBtn)

    CCSpriteButton* getCloseBtn() const { return m_pUIACorvaneCloseButton.get(); }
    // Page p, 0 to 3.
    CCSpriteButton* getTab(int p) const { return m_arrTabs[static_cast<std::size_t>(p)].get(); }
    engine::Node* getLayer(int p) const { return m_arrLayers[static_cast<std::size_t>(p)].get(); }
    // Newcomer item k, 0 to 3, and its text.
    UIItemActionClick* getNewHandItem(int k) const {
        return m_arrNewHandItems[static_cast<std::size_t>(k)].get();
    }
    engine::LabelTTF* getNewHandText(int k) const {
        return m_arrNewHandTexts[static_cast<std::size_t>(k)].get();
    }
    CCSpriteButton* getRewardBtn() const { return m_pGetRewardBtn.get(); }
    // Daily item k, 0 to 2; the extra daily item.
    UIItemActionClick* getDayItem(int k) const { return m_arrDayItems[static_cast<std::size_t>(k)].get(); }
    // Filled from the first entry of the second goods list, unlike the three above, which follow
    // the membership level.
    UIItemActionClick* getExtraDayItem() const { return m_pUIAQPart02Item05.get(); }
    // Enabled while the day record allows a claim; a press disables it again.
    CCSpriteButton* getDayBtn() const { return m_pUIAQPart02AllBtn.get(); }
    // Enabled for a nonzero membership level while none of the three checked buffs is present.
    CCSpriteButton* getLightBtn() const { return m_pUIAQPart02LvupBtn.get(); }
    CCSpriteButton* getAllGradeBtn() const { return m_pUIAQPart02BotnBtn.get(); }
    // Page 1's text n, 1 to 5.
    engine::LabelTTF* getDayText(int n) const { return m_arrDayTexts[static_cast<std::size_t>(n - 1)].get(); }
    // The controller is this list's delegate and puts the grade cells into its container.
    CustomScrollView* getGradeList() const { return m_pUIAQPart02List.get(); }
    engine::Sprite* getGradeLine() const { return m_pUIAQPart03UseLine.get(); }
    // Moves between y 118 and 340 as the grade list scrolls.
    engine::Sprite* getGradeMarker() const { return m_pUIAQPart03Useup.get(); }
    // Page 3's text n, 1 to 9.
    engine::LabelTTF* getOtherText(int n) const {
        return m_arrOtherTexts[static_cast<std::size_t>(n - 1)].get();
    }

private:
    // The RefPtr fields hold references of their own, so a node stays valid while the window
    // lives, even when taken out of the scene.
    engine::RefPtr<CCSpriteButton> m_pUIACorvaneCloseButton;
    std::array<engine::RefPtr<CCSpriteButton>, kPages> m_arrTabs;
    std::array<engine::RefPtr<engine::Node>, kPages> m_arrLayers;
    std::array<engine::RefPtr<UIItemActionClick>, kNewHandItems> m_arrNewHandItems;
    std::array<engine::RefPtr<engine::LabelTTF>, kNewHandItems> m_arrNewHandTexts;
    engine::RefPtr<CCSpriteButton> m_pGetRewardBtn;
    std::array<engine::RefPtr<UIItemActionClick>, kDayItems> m_arrDayItems;
    engine::RefPtr<UIItemActionClick> m_pUIAQPart02Item05;
    engine::RefPtr<CCSpriteButton> m_pUIAQPart02AllBtn;
    engine::RefPtr<CCSpriteButton> m_pUIAQPart02LvupBtn;
    engine::RefPtr<CCSpriteButton> m_pUIAQPart02BotnBtn;
    std::array<engine::RefPtr<engine::LabelTTF>, kDayTexts> m_arrDayTexts;
    engine::RefPtr<CustomScrollView> m_pUIAQPart02List;
    engine::RefPtr<engine::Sprite> m_pUIAQPart03UseLine;
    engine::RefPtr<engine::Sprite> m_pUIAQPart03Useup;
    std::array<engine::RefPtr<engine::LabelTTF>, kOtherTexts> m_arrOtherTexts;
};

UI_LAYOUT_LOADER(UIActivityCorvane, engine::LayerLoader)
