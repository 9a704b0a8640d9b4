#pragma once
// The guild banner window: the guild's banner with its level and six bonuses
// and the banners planted on maps, each counting its time down; touching one
// walks the player there. A rules popup explains the banner. The HUD makes the
// logic on first request and keeps it; the logic loads and removes both views.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomTableView.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/faction/FactionTableForwarding.h"

namespace Packets {
class GCFactionFlagUI;
} // namespace Packets
class UIFactionBannerLogic;

// One planted banner: map, name, number, percentage and the remaining time,
// which it counts down itself once a second.
class UIScrollBannerList : public UILayoutWindow<UIScrollBannerList> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIScrollBannerList.ccbi";
    enum Label { Map = 0, Name, Value, Percent, Time, LabelCount };

    UI_LAYOUT_CREATOR(UIScrollBannerList)
    ~UIScrollBannerList() override;
    static const UILayoutMembers<UIScrollBannerList>& layoutMembers();
    static const UILayoutButtons<UIScrollBannerList>& layoutButtons();
    // The button has no action: touching the cell is what counts.
    void onClickButtonCallBack_UIScrollBannerListBtn01(engine::Ref*, engine::ControlEvent) {}

    // Shows the remaining seconds at once and, while some are left, steps
    // them down every second.
    void beginDownTime(int seconds);
    void downTime(float dt);
    // No seconds left and no step scheduled.
    void endDownTime();

    int getSceneID() const { return m_nSceneID; }
    void setSceneID(int sceneID) { m_nSceneID = sceneID; }
    int getSeconds() const { return m_nSeconds; }
    engine::LabelTTF* getLabel(int label) const;
    engine::ControlButton* getButton() const { return m_pUIScrollBannerListBtn01.get(); }

private:
    void showTime();

    engine::RefPtr<engine::ControlButton> m_pUIScrollBannerListBtn01;
    std::array<engine::RefPtr<engine::LabelTTF>, LabelCount> m_labels;
    int32_t m_nSceneID = 0;
    int32_t m_nSeconds = 0;
};
UI_LAYOUT_LOADER(UIScrollBannerList, engine::LayerLoader)

using UIScrollBannerListTableViewCell = CustomTableViewCell_T<UIScrollBannerList*>;

class UIFactionBanner : public UILayoutWindow<UIFactionBanner, UIFactionBannerLogic>,
                        public engine::NodeLoaderListener,
                        public FactionTableForwarding {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionBanner.ccbi";
    enum Label { Name = 0, Level, Attack, Defence, Hp, Attack01, Defence01, Hp01, LabelCount };

    UI_LAYOUT_CREATOR(UIFactionBanner)
    ~UIFactionBanner() override;
    static const UILayoutMembers<UIFactionBanner>& layoutMembers();
    static const UILayoutButtons<UIFactionBanner>& layoutButtons();
    // The table asks this window, top row first.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // A null logic is ignored.
    void setUIFactionBannerLogic(UIFactionBannerLogic* logic);

    UI_BUTTON_HANDLER(UIFBDescriptionBtn)
    UI_BUTTON_HANDLER(UIFactionBannerCloseBtn)

    engine::LabelTTF* getLabel(int label) const;
    CustomTableView* getTable() const { return m_pUIFBScrollView.get(); }

private:
    engine::RefPtr<engine::Sprite> m_pUIFactionBannerFlag;
    std::array<engine::RefPtr<engine::LabelTTF>, LabelCount> m_labels;
    engine::RefPtr<CCSpriteButton> m_pUIFBDescriptionBtn;
    engine::RefPtr<CustomTableView> m_pUIFBScrollView;
    engine::RefPtr<CCSpriteButton> m_pUIFactionBannerCloseBtn;
};
UI_LAYOUT_LOADER(UIFactionBanner, engine::LayerLoader)

class UIFactionBannerRule : public UILayoutWindow<UIFactionBannerRule, UIFactionBannerLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionBannerRule.ccbi";
    UI_LAYOUT_CREATOR(UIFactionBannerRule)
    static const UILayoutMembers<UIFactionBannerRule>& layoutMembers();
    static const UILayoutButtons<UIFactionBannerRule>& layoutButtons();
    // A null logic is ignored.
    void setUIFactionBannerLogic(UIFactionBannerLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }

    UI_BUTTON_HANDLER(UIFactionBannerRuleCloseBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pUIFactionBannerRuleCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pUIFactionBannerRuleTxt;
};
UI_LAYOUT_LOADER(UIFactionBannerRule, engine::LayerLoader)

class UIFactionBannerLogic : public UIBaseLogic,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    static constexpr float kCellWidth = 530;
    static constexpr float kCellHeight = 65;
    // No target at the banner: the walk ends at its place.
    static constexpr int kNoTarget = 2147483647;

    // Auto-released; the HUD keeps it.
    static UIFactionBannerLogic* createUIFactionBannerLogic();
    ~UIFactionBannerLogic() override;

    // Loads the guild pictures, and the two views once, hidden over the HUD.
    bool init();
    // Fills the header from the page, reloads the list and shows the window;
    // a null page only loads the views.
    void InitUIFactionBanner(const Packets::GCFactionFlagUI* message);
    // Empties the banner array and unloads the guild pictures.
    void clearData();
    // Clears the data and removes both views.
    void releaseUI();
    // Walks to the banner of the row the node belongs to, then closes.
    void onClickFactionFlagCallback(engine::Node* node, int unused);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView*, engine::TableViewCell*) override {}
    void tableCellUnhighlight(engine::TableView*, engine::TableViewCell*) override {}

    void onClickButtonCallBack_UIFBDescriptionBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBannerRuleCloseBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_UIFactionBannerCloseBtn(engine::Ref*, engine::ControlEvent) { releaseUI(); }

    UIFactionBanner* getBanner() const { return m_pBanner.get(); }
    UIFactionBannerRule* getRule() const { return m_pRule.get(); }

private:
    engine::RefPtr<UIFactionBanner> m_pBanner;
    engine::RefPtr<UIFactionBannerRule> m_pRule;
};
