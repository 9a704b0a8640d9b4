/*
 * Gives each weekly loop layout a class with its path, counted references to its named parts, and
 * getters through which the logic reads and writes them. A part that was not bound is null, so
 * callers test what the getters return. The main window comes first: createLogic makes the
 * controller and setUILogic attaches it, after which the controller loads the star window and the
 * reward list and gives itself to them with setLogic. When the logic is destroyed it clears the
 * pointers these windows hold to it.
 */
#pragma once
// The weekly loop windows: the main window with the current ring, the star
// window (refreshing the ring's stars), the reward list and one cell of that
// list. The HUD's one UITaskWeekLoopNewLogic drives all of them; every press
// goes there once a window knows it.
#include <array>
#include <vector>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UITaskWeekLoopNewLogic;

// The one window here that tells the logic when it is destroyed, because the logic does not keep
// it alive and would be left with a dangling pointer.
class UITaskWeekLoop01 : public UILayoutWindow<UITaskWeekLoop01, UITaskWeekLoopNewLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/task/UITaskWeekLoop01.ccbi";
    // Has to agree with the star rows in layoutMembers and with the count the logic loops over;
    // getStar throws std::out_of_range for an index past it.
    static constexpr int kStars = 5;
    // setRewardGoods shows at most this many rewards and hides the slots left over.
    static constexpr int kRewardSlots = 3;
    UI_LAYOUT_CREATOR(UITaskWeekLoop01)
    ~UITaskWeekLoop01() override;
    static const UILayoutMembers<UITaskWeekLoop01>& layoutMembers();
    static const UILayoutButtons<UITaskWeekLoop01>& layoutButtons();

    // The HUD's logic of the window: a new UITaskWeekLoopNewLogic (the
    // caller's reference) listening to its events.
    static engine::Ref* createLogic();
    // Attaches the logic, tells it its window and has it build the side
    // windows; another class of logic is ignored.
    void setUILogic(UIBaseLogic* logic) override;
    // Called from the logic's destructor, so that this window's own destructor does not call
    // forgetUI on a dead object.
    void detachLogic() { m_pLogic = nullptr; }

    UI_BUTTON_HANDLER(TaskWeekLoopCloseBtn)
    UI_BUTTON_HANDLER(TaskWeekLookBtn)
    // Here it opens or closes the star window.
    UI_BUTTON_HANDLER(TaskWeekLoopRefreshStarBtn)
    UI_BUTTON_HANDLER(TaskWeekLoopAcceptBtn)
    UI_BUTTON_HANDLER(TaskWeekLoopCompleteBtn)

    engine::Sprite* getStar(int i) const { return m_arrStar.at(i).get(); }
    // Filled by updateUI with the accept track text of the task.
    engine::LabelTTF* getTarget() const { return m_pTaskWeekLoopTarget.get(); }
    // One line for each reward amount above zero, joined by line breaks; empty when there is none.
    engine::LabelTTF* getRewardAttribute() const { return m_pTaskWeekLoopRewardAttribute.get(); }
    // Shows the first number of the update event against the task's loop maximum, as in "3 / 20".
    engine::LabelTTF* getLoopNum() const { return m_pBZyiJQNum.get(); }
    // Shows the second number of the update event by itself.
    engine::LabelTTF* getDoneNum() const { return m_pBZyiWCNum.get(); }
    // Enabled below five stars only.
    CCSpriteButton* getRefreshStarBtn() const { return m_pTaskWeekLoopRefreshStarBtn.get(); }
    CCSpriteButton* getLookBtn() const { return m_pTaskWeekLookBtn.get(); }
    CCSpriteButton* getAcceptBtn() const { return m_pTaskWeekLoopAcceptBtn.get(); }
    CCSpriteButton* getCompleteBtn() const { return m_pTaskWeekLoopCompleteBtn.get(); }
    CCSpriteButton* getCloseBtn() const { return m_pTaskWeekLoopCloseBtn.get(); }
    // An index outside 0 to 2 throws; a slot missing from the layout is null, which setRewardGoods
    // skips.
    UIItemActionClick* getRewardSlot(int i) const { return m_arrRewardSlot.at(i).get(); }

private:
    // The counted references keep the parts alive for the getters as long as the window itself
    // lives.
    engine::RefPtr<CCSpriteButton> m_pTaskWeekLoopCloseBtn;
    std::array<engine::RefPtr<engine::Sprite>, kStars> m_arrStar;
    engine::RefPtr<engine::LabelTTF> m_pTaskWeekLoopTarget;
    engine::RefPtr<engine::LabelTTF> m_pTaskWeekLoopTarget01;
    engine::RefPtr<engine::LabelTTF> m_pTaskWeekLoopRewardAttribute;
    engine::RefPtr<CCSpriteButton> m_pTaskWeekLookBtn;
    engine::RefPtr<engine::LabelTTF> m_pUITWLTxtNum001;
    engine::RefPtr<engine::LabelTTF> m_pBZyiJQNum;
    engine::RefPtr<engine::LabelTTF> m_pBZyiWCNum;
    engine::RefPtr<CCSpriteButton> m_pTaskWeekLoopRefreshStarBtn;
    engine::RefPtr<CCSpriteButton> m_pTaskWeekLoopAcceptBtn;
    engine::RefPtr<CCSpriteButton> m_pTaskWeekLoopCompleteBtn;
    std::array<engine::RefPtr<UIItemActionClick>, kRewardSlots> m_arrRewardSlot;
};
UI_LAYOUT_LOADER(UITaskWeekLoop01, engine::LayerLoader)

class UITaskWeekLoop02 : public UILayoutWindow<UITaskWeekLoop02, UITaskWeekLoopNewLogic> {
public:
    // The logic loads this window by its own constant, kStarLayout, so both have to name the same
    // layout.
    static constexpr const char* kLayoutPath = "20130603/Files/task/UITaskWeekLoop02.ccbi";
    // Sizes both the stars and their texts, which setStarLvExp and setStarLv02 walk with the same
    // count.
    static constexpr int kStars = 5;
    UI_LAYOUT_CREATOR(UITaskWeekLoop02)
    ~UITaskWeekLoop02() override;
    static const UILayoutMembers<UITaskWeekLoop02>& layoutMembers();
    static const UILayoutButtons<UITaskWeekLoop02>& layoutButtons();
    // Null detaches the window; the logic does this before it replaces the window and in its
    // destructor.
    void setLogic(UITaskWeekLoopNewLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(TaskWeekLoop02CloseBtn)
    // Here it refreshes the stars.
    UI_BUTTON_HANDLER(TaskWeekLoopRefreshStarBtn)
    UI_BUTTON_HANDLER(TaskWeekLoopBuyRefreshStarItemBtn)

    engine::Sprite* getStar(int i) const { return m_arrStar.at(i).get(); }
    // Emptied when the update brought fewer text pieces than there are stars.
    engine::LabelTTF* getStarText(int i) const { return m_arrStarText.at(i).get(); }
    CCSpriteButton* getRefreshStarBtn() const { return m_pTaskWeekLoopRefreshStarBtn.get(); }
    CCSpriteButton* getBuyBtn() const { return m_pTaskWeekLoopBuyRefreshStarItemBtn.get(); }
    CCSpriteButton* getCloseBtn() const { return m_pTaskWeekLoop02CloseBtn.get(); }
    engine::Sprite* getItemIcon() const { return m_pTaskWeekLoopRefreshStarItemIcon.get(); }
    // The number of refresh items the player holds, kept current by the bag event while the main
    // window is shown.
    engine::LabelTTF* getHaveNum() const { return m_pTaskWeekLoopRefreshStarItemHaveNum.get(); }
    engine::LabelTTF* getItemName() const { return m_pTaskWeekLoopRefreshStarItemName.get(); }
    // The number of items a refresh takes: "1" below five stars, "0" from five on.
    engine::LabelTTF* getItemNum() const { return m_pTaskWeekLoopRefreshStarItemNum.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pTaskWeekLoop02CloseBtn;
    engine::RefPtr<CCSpriteButton> m_pTaskWeekLoopRefreshStarBtn;
    engine::RefPtr<engine::Sprite> m_pTaskWeekLoopRefreshStarItemIcon;
    engine::RefPtr<engine::LabelTTF> m_pTaskWeekLoopRefreshStarItemHaveNum;
    engine::RefPtr<engine::LabelTTF> m_pTaskWeekLoopRefreshStarItemName;
    engine::RefPtr<engine::LabelTTF> m_pTaskWeekLoopRefreshStarItemNum;
    std::array<engine::RefPtr<engine::Sprite>, kStars> m_arrStar;
    std::array<engine::RefPtr<engine::LabelTTF>, kStars> m_arrStarText;
    engine::RefPtr<CCSpriteButton> m_pTaskWeekLoopBuyRefreshStarItemBtn;
};
UI_LAYOUT_LOADER(UITaskWeekLoop02, engine::LayerLoader)

class UIScrollTaskWeekLoopItem : public UILayoutWindow<UIScrollTaskWeekLoopItem, UITaskWeekLoopNewLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/task/UIScrollTaskWeekLoopItem.ccbi";
    // Rewards after the third of a database row are not shown.
    static constexpr int kSlots = 3;
    UI_LAYOUT_CREATOR(UIScrollTaskWeekLoopItem)
    static const UILayoutMembers<UIScrollTaskWeekLoopItem>& layoutMembers();
    static const UILayoutButtons<UIScrollTaskWeekLoopItem>& layoutButtons();

    UIItemActionClick* getSlot(int i) const { return m_arrSlot.at(i).get(); }
    // Shows the second number that the database query returns for the cell's row.
    engine::LabelTTF* getNum() const { return m_pUIStwlItemNum01.get(); }

private:
    std::array<engine::RefPtr<engine::Sprite>, kSlots> m_arrIcon;
    engine::RefPtr<engine::LabelTTF> m_pUIStwlItemNum01;
    std::array<engine::RefPtr<UIItemActionClick>, kSlots> m_arrSlot;
};
UI_LAYOUT_LOADER(UIScrollTaskWeekLoopItem, engine::LayerLoader)

class UITaskWeekLoopItem : public UILayoutWindow<UITaskWeekLoopItem, UITaskWeekLoopNewLogic> {
public:
    // Repeated in the logic as kRewardListLayout, which is the one used for loading, so a change
    // has to be made in both.
    static constexpr const char* kLayoutPath = "20130603/Files/task/UITaskWeekLoopItem.ccbi";
    // With all cells loaded, cell i shows reward row i + 1, so the list covers rows 1 to 20.
    static constexpr int kCells = 20;
    // Has to stay kCells * kCellHeight; a smaller value would put the last cells below the
    // content, a larger one would leave a gap there.
    static constexpr float kContentHeight = 2200;
    static constexpr float kCellHeight = 110;
    UI_LAYOUT_CREATOR(UITaskWeekLoopItem)
    ~UITaskWeekLoopItem() override;
    static const UILayoutMembers<UITaskWeekLoopItem>& layoutMembers();
    static const UILayoutButtons<UITaskWeekLoopItem>& layoutButtons();
    void setLogic(UITaskWeekLoopNewLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(UITaskWeekLoopItemCloseBtn)

    // Loads the twenty cells into the scroll view, top first, its top shown.
    void createScrollChilds();
    // Top cell first and without null entries; a cell that failed to load is missing, so the size
    // can be below kCells.
    const std::vector<engine::RefPtr<UIScrollTaskWeekLoopItem>>& getCells() const { return m_vecCells; }
    CustomScrollView* getView() const { return m_pUITWLIView.get(); }
    CCSpriteButton* getCloseBtn() const { return m_pUITaskWeekLoopItemCloseBtn.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUITaskWeekLoopItemCloseBtn;
    engine::RefPtr<CustomScrollView> m_pUITWLIView;
    // Empty until createScrollChilds has run, and until then updateTaskItem has nothing to fill.
    std::vector<engine::RefPtr<UIScrollTaskWeekLoopItem>> m_vecCells;
};
UI_LAYOUT_LOADER(UITaskWeekLoopItem, engine::LayerLoader)
