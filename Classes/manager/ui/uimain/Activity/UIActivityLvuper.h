#pragma once
// The level race's views: the window with the reward tiers, the two time
// texts and the ranking button; one reward tier row; the tier container of
// the reward list; the ranking popup and its rows. The window makes its
// controller once and holds it; the popup closes itself.
#include <array>
#include <string>

#include "Packets/Activity/LevelRaceMessages.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UIMainLogic;
class UIActivityLvuperLogic;

// One reward tier: its title, the amount reward and four gift cells.
class UIActivityLvuper_01 : public UILayoutWindow<UIActivityLvuper_01> {
public:
    static constexpr int kCells = 4;
    static constexpr int kTitleText = 1444;
    static constexpr int kFrameZ = 100;

    UI_LAYOUT_CREATOR(UIActivityLvuper_01)
    static const UILayoutMembers<UIActivityLvuper_01>& layoutMembers();
    static const UILayoutButtons<UIActivityLvuper_01>& layoutButtons();

    void initView(const Packets::CActivityRankLvDataList::CActivityRankLvData& tier);

    // The title's argument: "a,b,c" becomes "a~c"; a text without a comma stays whole.
    static std::string titleRange(const std::string& text);
    // The amount text: the first amount of 1 or more, in the order 3, 1, 2,
    // 4, with its own text; empty when none is.
    static std::string amountText(const Packets::CActivityRankLvDataList::CActivityRankLvData& tier);

    engine::LabelTTF* getTitle() const { return m_pUIActivityLvuperTXT01.get(); }
    engine::LabelTTF* getAmount() const { return m_pUIActivityLvuperTXT02.get(); }
    // Cell k, 0 to 3.
    UIItemAction* getCell(int k) const { return m_arrCells[k].get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pUIActivityLvuperTXT01;
    engine::RefPtr<engine::LabelTTF> m_pUIActivityLvuperTXT02;
    std::array<engine::RefPtr<UIItemAction>, kCells> m_arrCells;
    bool m_bCellsCollected = false;
};

// The reward list's container: one template tier row for place and height.
class UIALvuperScrollViewNode01 : public UILayoutWindow<UIALvuperScrollViewNode01> {
public:
    UI_LAYOUT_CREATOR(UIALvuperScrollViewNode01)
    static const UILayoutMembers<UIALvuperScrollViewNode01>& layoutMembers();
    static const UILayoutButtons<UIALvuperScrollViewNode01>& layoutButtons();

    UIActivityLvuper_01* getTemplate() const { return m_pitem1.get(); }

private:
    engine::RefPtr<UIActivityLvuper_01> m_pitem1;
};

// One ranking row: the level, the name and the value.
class UIActivityLvuperListItem : public UILayoutWindow<UIActivityLvuperListItem> {
public:
    UI_LAYOUT_CREATOR(UIActivityLvuperListItem)
    static const UILayoutMembers<UIActivityLvuperListItem>& layoutMembers();
    static const UILayoutButtons<UIActivityLvuperListItem>& layoutButtons();

    void initView(const Packets::CActivityRankLvPlayerList::ActivityRankLvPlayer& player);

    engine::LabelTTF* getText(int n) const { return m_arrTexts[n - 1].get(); }

private:
    std::array<engine::RefPtr<engine::LabelTTF>, 3> m_arrTexts;
};

// The ranking popup: the own rank and ten rows.
class UIActivityLvuperList : public UILayoutWindow<UIActivityLvuperList> {
public:
    static constexpr int kRows = 10;
    static constexpr int kNotRankedText = 100074;

    UI_LAYOUT_CREATOR(UIActivityLvuperList)
    static const UILayoutMembers<UIActivityLvuperList>& layoutMembers();
    static const UILayoutButtons<UIActivityLvuperList>& layoutButtons();

    void initView(int ownRank, const Packets::CActivityRankLvPlayerList& players);
    void onClickButtonCallBack_UIActivityLvuperListCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getOwnRank() const { return m_pUIActivityLvuperListMeNum.get(); }
    // Row n, 1 to 10.
    UIActivityLvuperListItem* getRow(int n) const { return m_arrRows[n - 1].get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIActivityLvuperListCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pUIActivityLvuperListMeNum;
    std::array<engine::RefPtr<UIActivityLvuperListItem>, kRows> m_arrRows;
    bool m_bRowsCollected = false;
};

class UIActivityLvuper : public UILayoutWindow<UIActivityLvuper, UIActivityLvuperLogic>,
                         public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivityLvuper.ccbi";
    static constexpr const char* kListLayout = "20130603/Files/Activity/UIActivityLvuperList.ccbi";

    UI_LAYOUT_CREATOR(UIActivityLvuper)
    static const UILayoutMembers<UIActivityLvuper>& layoutMembers();
    static const UILayoutButtons<UIActivityLvuper>& layoutButtons();
    static void bindHosted(UIMainLogic& hud, UIBaseLayer& window);

    // Loads the ranking popup into the window, centred and hidden.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void setUIActivityLvuperLogic(UIActivityLvuperLogic* logic);
    // Makes the controller once.
    void initLogic();
    // Asks for the tiers.
    void initView();
    void initActivityTime(const std::string& first, const std::string& second);

    UI_BUTTON_HANDLER(UIActivityLvuperCloseBtn)
    UI_BUTTON_HANDLER(UIActivityLvuperBtn01)

    engine::LabelTTF* getTime(int n) const { return n == 1 ? m_pTime1.get() : m_pTime2.get(); }
    CCSpriteButton* getRankingBtn() const { return m_pUIActivityLvuperBtn01.get(); }
    CCSpriteButton* getCloseBtn() const { return m_pUIActivityLvuperCloseBtn.get(); }
    CustomScrollView* getScrollView() const { return m_pUIALvuperScrollViewNode01.get(); }
    UIActivityLvuperList* getRanking() const { return m_pRanking.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIActivityLvuperCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pTime1;
    engine::RefPtr<engine::LabelTTF> m_pTime2;
    engine::RefPtr<CCSpriteButton> m_pUIActivityLvuperBtn01;
    engine::RefPtr<CustomScrollView> m_pUIALvuperScrollViewNode01;
    engine::RefPtr<UIActivityLvuperList> m_pRanking;
};

UI_LAYOUT_LOADER(UIActivityLvuper_01, engine::LayerLoader)
UI_LAYOUT_LOADER(UIALvuperScrollViewNode01, engine::LayerLoader)
UI_LAYOUT_LOADER(UIActivityLvuperListItem, engine::LayerLoader)
UI_LAYOUT_LOADER(UIActivityLvuperList, engine::LayerLoader)
UI_LAYOUT_LOADER(UIActivityLvuper, engine::LayerLoader)
