#pragma once
// The seven-day login reward the HUD hosts: a ring of seven picture tabs, a
// bar with one point per day, the selected day's rewards and its claim
// button. The window makes its logic once and holds it, and turns the bar's
// picture into a progress bar when its layout has loaded.
#include <array>

#include "common/custom/CustomProgressBar.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UIMainLogic;
class UIActivity7DayLogic;

class UIActivity7Day : public UILayoutWindow<UIActivity7Day, UIActivity7DayLogic>,
                       public engine::NodeLoaderListener {
public:
    static constexpr int kRewards = 5;
    static constexpr int kDays = 7;

    UI_LAYOUT_CREATOR(UIActivity7Day)
    static const UILayoutMembers<UIActivity7Day>& layoutMembers();
    static const UILayoutButtons<UIActivity7Day>& layoutButtons();
    static void bindHosted(UIMainLogic& hud, UIBaseLayer& window);

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Makes the window's logic when it has none.
    void initLogic();
    // Asks for the list again (the logic's initView).
    void refreshView();

    UI_BUTTON_HANDLER(UIActivity7DayCloseBtn)
    UI_BUTTON_HANDLER(Activity7DayBtn)

    CCSpriteButton* getCloseBtn() const { return m_pUIActivity7DayCloseBtn.get(); }
    engine::LabelTTF* getTime() const { return m_pActivity7DayTime.get(); }
    // Slot b, 0 to 4.
    UIItemActionClick* getItem(int b) const { return m_arrItems[b].get(); }
    CCSpriteButton* getClaimBtn() const { return m_pActivity7DayBtn.get(); }
    engine::Sprite* getClaimedMark() const { return m_pActivity7DayBtnOver.get(); }
    // Point i, 0 to 6.
    engine::Sprite* getPoint(int i) const { return m_arrPoints[i].get(); }
    engine::Sprite* getArrow() const { return m_pActivity7DayArrow.get(); }
    engine::Node* getRingPlace() const { return m_pActivity7DayNode.get(); }
    engine::Node* getBarNode() const { return m_pActivity7DayNode01.get(); }
    CustomProgressBar* getProgressBar() const { return m_pProgressBar.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIActivity7DayCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pActivity7DayTime;
    engine::RefPtr<engine::LabelTTF> m_pActivity7DayDescribe;
    std::array<engine::RefPtr<UIItemActionClick>, kRewards> m_arrItems;
    engine::RefPtr<CCSpriteButton> m_pActivity7DayBtn;
    engine::RefPtr<engine::Node> m_pActivity7DayNode01;
    engine::RefPtr<engine::Sprite> m_pActivity7DayBtnOver;
    engine::RefPtr<engine::Sprite> m_pActivity7DayBar;
    std::array<engine::RefPtr<engine::Sprite>, kDays> m_arrPoints;
    engine::RefPtr<engine::Sprite> m_pActivity7DayArrow;
    engine::RefPtr<engine::Node> m_pActivity7DayNode;
    engine::RefPtr<CustomProgressBar> m_pProgressBar;
};

UI_LAYOUT_LOADER(UIActivity7Day, engine::LayerLoader)
