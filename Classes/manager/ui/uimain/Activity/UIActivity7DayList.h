/*
 * Binds one row's layout nodes to typed members and keeps what the row needs to answer presses on
 * them. The per-reward arrays run in parallel: index b names the same reward in the buttons,
 * icons, counts, effects and goods. A day's packet data comes in through setView, and the logic is
 * handed over separately through setUIActivity7DayLogic.
 */
#pragma once
// One day row of the seven-day list: up to five reward icons with their
// counts and quality frames, the day's name, its claim button and claimed
// mark. No window loads this row; its layout loader is registered.
#include <array>

#include "Packets/Activity/SevenDayMessages.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class EffectEquipColor;
class UIActivity7DayLogic;

class UIActivity7DayList : public UILayoutWindow<UIActivity7DayList, UIActivity7DayLogic>,
                           public engine::NodeLoaderListener {
public:
    // Sizes each per-reward array below, so a valid b runs from 0 to 4. getRewardBtn indexes
    // without a range check, and the caller has to keep to that range.
    static constexpr int kRewards = 5;

    UI_LAYOUT_CREATOR(UIActivity7DayList)
    static const UILayoutMembers<UIActivity7DayList>& layoutMembers();
    static const UILayoutButtons<UIActivity7DayList>& layoutButtons();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void setUIActivity7DayLogic(UIActivity7DayLogic* logic) { m_pLogic = logic; }
    void setView(const Packets::CActivitySevenDayList::CActivitySevenDayData& day);

    UI_BUTTON_HANDLER(UISA7DNode01Btn01)
    UI_BUTTON_HANDLER(UISA7DNode01Btn02)
    UI_BUTTON_HANDLER(UISA7DNode01Btn03)
    UI_BUTTON_HANDLER(UISA7DNode01Btn04)
    UI_BUTTON_HANDLER(UISA7DNode01Btn05)
    UI_BUTTON_HANDLER(UISA7DNode01STBtn01)

    CustomSpriteButton* getRewardBtn(int b) const { return m_arrBtns[b].get(); }
    CustomSpriteButton* getClaimBtn() const { return m_pUISA7DNode01STBtn01.get(); }
    engine::Sprite* getClaimedMark() const { return m_pUISA7DNode01Usedicon.get(); }
    engine::LabelTTF* getDayLabel() const { return m_pUIA7Dday01.get(); }

private:
    void lookReward(int b);

    engine::RefPtr<engine::LabelTTF> m_pUIA7Dday01;
    std::array<engine::RefPtr<CustomSpriteButton>, kRewards> m_arrBtns;
    engine::RefPtr<CustomSpriteButton> m_pUISA7DNode01STBtn01;
    std::array<engine::RefPtr<engine::Sprite>, kRewards> m_arrIcons;
    engine::RefPtr<engine::Sprite> m_pUISA7DNode01Usedicon;
    std::array<engine::RefPtr<engine::LabelTTF>, kRewards> m_arrNums;
    // Plain pointers, unlike the RefPtr members around them: they hold no reference and are good
    // only while the effects stay children of the row. The braces start them as null.
    std::array<EffectEquipColor*, kRewards> m_arrEffects{}; // children of the row
    std::array<int, kRewards> m_arrGoods{};
    int m_nDay = 0;
};

UI_LAYOUT_LOADER(UIActivity7DayList, engine::LayerLoader)
