#pragma once
// The city war's small windows: the rules with the city master guild's name,
// the daily award (the city post of the player's guild post, two items and
// taking them), and the result popup on the war map, which counts down to
// leaving the map.
#include <array>
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "data/faction/FactionDB.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"

class UIFactionWarRuleLogic;
class UIFactionWarDailyAwardLogic;

// Window 24.
class UIFactionWarRule : public FactionRegistryWindow<UIFactionWarRule, UIFactionWarRuleLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionWarRule.ccbi";
    UI_LAYOUT_CREATOR(UIFactionWarRule)
    ~UIFactionWarRule() override;
    static const UILayoutMembers<UIFactionWarRule>& layoutMembers();
    static const UILayoutButtons<UIFactionWarRule>& layoutButtons();

    // The rules back at their top.
    void topContent();
    void setFactionName(const std::string& name);
    engine::LabelTTF* getWinnerName() const { return m_pFactionWarRuleWinnerName.get(); }
    CustomScrollView* getScroll() const { return m_pFactionWarRuleScrollView.get(); }

    UI_BUTTON_HANDLER(FactionWarRuleCloseBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionWarRuleCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pFactionWarRuleWinnerName;
    engine::RefPtr<engine::Sprite> m_pFactionWarRuleScrollBarBack;
    engine::RefPtr<engine::Sprite> m_pFactionWarRuleScrollBar;
    engine::RefPtr<CustomScrollView> m_pFactionWarRuleScrollView;
};
UI_LAYOUT_LOADER(UIFactionWarRule, engine::LayerLoader)

class UIFactionWarRuleLogic : public FactionWindowLogic<UIFactionWarRule> {
public:
    static constexpr int UILOGIC_SLOT = 23;
    static constexpr int kWindowID = 24;
    static constexpr int kOpenEvent = 114;
    static constexpr int kCloseEvent = 115;
    static UIFactionWarRuleLogic* create();
    // Listens to 114 and 115; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Toggles the window; once shown, the rules from the top and the stored city master.
    void showUI();
    void updateUI() {}

    void onClickButtonCallBack_FactionWarRuleCloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }
};

// Window 25.
class UIFactionWarDailyAward
    : public FactionRegistryWindow<UIFactionWarDailyAward, UIFactionWarDailyAwardLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionWarDailyAward.ccbi";
    static constexpr int kItemKindNum = 2;
    UI_LAYOUT_CREATOR(UIFactionWarDailyAward)
    ~UIFactionWarDailyAward() override;
    static const UILayoutMembers<UIFactionWarDailyAward>& layoutMembers();
    static const UILayoutButtons<UIFactionWarDailyAward>& layoutButtons();

    // The city post name of the guild post.
    void setPost(int post);
    int getShowItemKindNum() const { return kItemKindNum; }
    // The slot's icon and count show exactly for an item (id not 0).
    void setItem(int slot, int itemId, int count);

    engine::LabelTTF* getPostName() const { return m_pFactionWarDailyAwardPostName.get(); }
    UIItemAction* getItem(int slot) const;

    UI_BUTTON_HANDLER(FactionWarDailyAwardCloseBtn)
    UI_BUTTON_HANDLER(FactionWarDailyAwardGetBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionWarDailyAwardCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pFactionWarDailyAwardPostName;
    engine::RefPtr<CCSpriteButton> m_pFactionWarDailyAwardGetBtn;
    std::array<engine::RefPtr<UIItemAction>, kItemKindNum> m_vecItem;
};
UI_LAYOUT_LOADER(UIFactionWarDailyAward, engine::LayerLoader)

class UIFactionWarDailyAwardLogic : public FactionWindowLogic<UIFactionWarDailyAward> {
public:
    static constexpr int UILOGIC_SLOT = 24;
    static constexpr int kWindowID = 25;
    static constexpr int kOpenEvent = 116;
    static constexpr int kCloseEvent = 117;
    static UIFactionWarDailyAwardLogic* create();
    // Listens to 116 and 117; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Toggles the window; once shown, fills it (a null award fills nothing).
    void showUI(int post, const FactionWarDailyAward* award);
    void setContent(int post, const FactionWarDailyAward* award);
    void updateUI() {}

    void onClickButtonCallBack_FactionWarDailyAwardCloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }
    // Takes the award, then closes; nothing waits for an answer.
    void onClickButtonCallBack_FactionWarDailyAwardGetBtn(engine::Ref*, engine::ControlEvent);
};

// The result popup the HUD hosts: the winner, two numbers and the seconds
// left on the war map. Closing, by a button or when the count runs out,
// leaves the map once and has the HUD remove the popup.
class UIFactionWarResult : public UILayoutWindow<UIFactionWarResult> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionWarResult.ccbi";
    UI_LAYOUT_CREATOR(UIFactionWarResult)
    static const UILayoutMembers<UIFactionWarResult>& layoutMembers();
    static const UILayoutButtons<UIFactionWarResult>& layoutButtons();

    // Shows the result and counts down from countdown - 1, a step a second;
    // a popup already counting starts again.
    void showUI(const std::string& name, int first, int second, int countdown);
    // One step: below 0 the popup closes.
    void updataCountdownTime(float elapsed);
    void colseUI();
    int getCountdown() const { return m_nCountdown; }

    engine::LabelTTF* getName() const { return m_pFactionWarResultName.get(); }
    engine::LabelTTF* getCount(int index) const {
        return index == 0 ? m_pFactionWarResultCount1.get() : m_pFactionWarResultCount2.get();
    }
    engine::LabelTTF* getTime() const { return m_pFactionWarResultTime.get(); }

    UI_BUTTON_HANDLER(FactionWarResultCloseBtn)
    UI_BUTTON_HANDLER(FactionWarResultBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionWarResultCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pFactionWarResultName;
    engine::RefPtr<engine::LabelTTF> m_pFactionWarResultCount1;
    engine::RefPtr<engine::LabelTTF> m_pFactionWarResultCount2;
    engine::RefPtr<CCSpriteButton> m_pFactionWarResultBtn;
    engine::RefPtr<engine::LabelTTF> m_pFactionWarResultTime;
    int m_nCountdown = -1;
    bool m_bClosed = false;
};
UI_LAYOUT_LOADER(UIFactionWarResult, engine::LayerLoader)
