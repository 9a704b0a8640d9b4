/*
 * Declares the window, entry row, share prompt and list content, which are joined by one logic
 * object. UIShareActivity creates that logic, which then loads the rows and the prompt and hands
 * itself to them through their setters. The views only expose their bound nodes and pass presses
 * on; what is shown or hidden is decided in the logic. A row is known by the tag on its buttons,
 * the prompt's entry by the tag on its share button.
 */
#pragma once
// The share-reward window: a daily tab of four rows and an achievement tab
// of a scrolling list, with the share prompt. The window makes its logic
// once and holds it.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

// A forward declaration is enough here, since this header only passes the pointer; the calls into
// the logic are in the .cpp, which includes its header.
class UIShareActivityLogic;

class UIShareActivity : public UILayoutWindow<UIShareActivity, UIShareActivityLogic> {
public:
    UI_LAYOUT_CREATOR(UIShareActivity)
    static const UILayoutMembers<UIShareActivity>& layoutMembers();
    static const UILayoutButtons<UIShareActivity>& layoutButtons();

    // Makes the window's logic when it has none.
    void initLogic();

    // Handlers with these names exist on the logic too, and the window's versions forward to them.
    UI_BUTTON_HANDLER(UIShareActivityLeftBtn1)
    UI_BUTTON_HANDLER(UIShareActivityLeftBtn2)
    UI_BUTTON_HANDLER(UIShareActivityCloseBtn)

    CCSpriteButton* getDailyTab() const { return m_pUIShareActivityLeftBtn1.get(); }
    CCSpriteButton* getAchievementTab() const { return m_pUIShareActivityLeftBtn2.get(); }
    CCSpriteButton* getCloseBtn() const { return m_pUIShareActivityCloseBtn.get(); }
    // The logic empties this node and then puts its own daily rows in it, so children placed by
    // the layout don't survive.
    engine::Node* getDailyNode() const { return m_pUIShareActivityNode01.get(); }
    // Achievement rows go into this view's container and not into the view itself.
    CustomScrollView* getScrollView() const { return m_pUIShareActivityScrollView01.get(); }

private:
    // The tab of the page on show is disabled and the other enabled, so the enabled state also
    // tells which page is open.
    engine::RefPtr<CCSpriteButton> m_pUIShareActivityLeftBtn1;
    engine::RefPtr<CCSpriteButton> m_pUIShareActivityLeftBtn2;
    engine::RefPtr<CCSpriteButton> m_pUIShareActivityCloseBtn;
    engine::RefPtr<engine::Node> m_pUIShareActivityNode01;
    engine::RefPtr<CustomScrollView> m_pUIShareActivityScrollView01;
};

// One share entry: three backgrounds, its icon, texts, the claim, share and
// achievement buttons (one tag names the row) and the finished mark.
class UIShareActivityList : public UILayoutWindow<UIShareActivityList, UIShareActivityLogic> {
public:
    UI_LAYOUT_CREATOR(UIShareActivityList)
    static const UILayoutMembers<UIShareActivityList>& layoutMembers();
    static const UILayoutButtons<UIShareActivityList>& layoutButtons();

    // Must be called after the row is loaded, as its buttons have no logic to forward to before
    // that. loadRow does it for each row it returns.
    void setUIShareActivityLogic(UIShareActivityLogic* logic) { m_pLogic = logic; }
    // The tag of all three buttons.
    void setButtonsTag(int tag);

    UI_BUTTON_HANDLER(UIShareActivityListBtn1)
    UI_BUTTON_HANDLER(UIShareActivityListBtn2)
    UI_BUTTON_HANDLER(UIShareActivityListBtn3)

    // Background n, 1 to 3.
    engine::Scale9Sprite* getBar(int n) const { return m_arrBars[n - 1].get(); }
    // Its texture is set from the icon id that the share table gives for the entry.
    engine::Sprite* getIcon() const { return m_pUIShareActivityListItem01.get(); }
    // Button n: 1 claim, 2 share, 3 achievement.
    CCSpriteButton* getBtn(int n) const { return m_arrBtns[n - 1].get(); }
    engine::LabelTTF* getTitle() const { return m_pUIShareActivityListTxt01.get(); }
    // Holds the reward text after reward_texts::lastRewardText has worked on it, not the raw table
    // string.
    engine::LabelTTF* getReward() const { return m_pUIShareActivityListTxt02.get(); }
    engine::LabelTTF* getDescription() const { return m_pUIShareActivityListTxt03.get(); }
    engine::Sprite* getFinishedMark() const { return m_pUIShareActivityListoverPic.get(); }

private:
    // One background shows at a time once a known state is set: the first for claimable and
    // claimed, the second for shareable, the third for not achieved.
    std::array<engine::RefPtr<engine::Scale9Sprite>, 3> m_arrBars;
    engine::RefPtr<engine::Sprite> m_pUIShareActivityListItem01;
    // At most one of these shows for a known state, and none once the reward is claimed.
    std::array<engine::RefPtr<CCSpriteButton>, 3> m_arrBtns;
    engine::RefPtr<engine::LabelTTF> m_pUIShareActivityListTxt01;
    engine::RefPtr<engine::LabelTTF> m_pUIShareActivityListTxt02;
    engine::RefPtr<engine::LabelTTF> m_pUIShareActivityListTxt03;
    // Hidden when the row is loaded and shown for a claimed entry.
    engine::RefPtr<engine::Sprite> m_pUIShareActivityListoverPic;
};

// The share prompt: the entry's description and its share button.
class UIActivityShareTips : public UILayoutWindow<UIActivityShareTips, UIShareActivityLogic> {
public:
    UI_LAYOUT_CREATOR(UIActivityShareTips)
    static const UILayoutMembers<UIActivityShareTips>& layoutMembers();
    static const UILayoutButtons<UIActivityShareTips>& layoutButtons();

    // The prompt is loaded once by the logic and reused for every entry, so this is set once as
    // well.
    void setUIShareActivityLogic(UIShareActivityLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(uisharetipsBtn01)

    engine::LabelTTF* getDescription() const { return m_pui_sharetips_txt01.get(); }
    engine::ControlButton* getShareBtn() const { return m_puisharetipsBtn01.get(); }

private:
    engine::RefPtr<engine::Sprite> m_pui_sharetips_icon01;
    engine::RefPtr<engine::LabelTTF> m_pui_sharetips_txt02;
    engine::RefPtr<engine::LabelTTF> m_pui_sharetips_txt01;
    // Its tag holds the share kind that showTips put there; the press handler sends that number.
    engine::RefPtr<engine::ControlButton> m_puisharetipsBtn01;
};

// The achievement list's content layout; it binds nothing.
class UIShareActivityScrollView01 : public UILayoutWindow<UIShareActivityScrollView01> {
public:
    UI_LAYOUT_CREATOR(UIShareActivityScrollView01)
    static const UILayoutMembers<UIShareActivityScrollView01>& layoutMembers();
    static const UILayoutButtons<UIShareActivityScrollView01>& layoutButtons();
};

// Each layout class in this header has its loader line here; a new one needs its own.
UI_LAYOUT_LOADER(UIShareActivity, engine::LayerLoader)
UI_LAYOUT_LOADER(UIShareActivityList, engine::LayerLoader)
UI_LAYOUT_LOADER(UIActivityShareTips, engine::LayerLoader)
UI_LAYOUT_LOADER(UIShareActivityScrollView01, engine::LayerLoader)
