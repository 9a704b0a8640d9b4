#pragma once
// The controller of the item information popup. Any feature opens the popup
// with callback event 198 (item), 199 (equipment) or 200 (skill) and closes it
// with 197; the bag, the warehouse and the character window close an open
// item tip with 194. While an item of the bag is shown, the controller follows
// its cell (event 13) and closes when the cell empties. Its buttons act on the
// bag cell the popup was opened from, once that cell still holds the shown
// goods, and hand over to the other windows by callback events.
#include <array>
#include <vector>

#include "common/Event/EventDefine.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/uimain/itemInfo/UIItemInfoNEWNodes.h"

namespace engine {
class Node;
class Ref;
} // namespace engine

class EquipDynamicInfo;
class GoodsItem;
class PackageGoods;
class UIItemInfoNEW;
class UIPack;
class UIScrollInfoSkill2;

class UIItemInfoNEWLogic : public UIBaseLogic {
public:
    // The actions of the popup's menu buttons; 0 and 2 are not actions, 7
    // and 9 only close.
    enum MenuEventNew {
        MENU_NONE = 0,
        MENU_USE = 1,
        MENU_INVALID = 2,
        MENU_DESTROY = 3,
        MENU_SPLIT = 4,
        MENU_RESOLVE = 5,
        MENU_CHAT = 6,
        MENU_CLOSE7 = 7,
        MENU_INLAY = 8,
        MENU_CLOSE9 = 9,
    };
    // The buttons whose positions the reduced button set changes, in the
    // order their positions are remembered.
    static constexpr int kRememberedButtons = 6;

    UIItemInfoNEWLogic() = default;
    ~UIItemInfoNEWLogic() override;

    // Registers for 194 and 197 to 200.
    bool init();
    // Keeps the view (not retained) and remembers its six movable buttons' positions.
    void setUIItemInfoNew(UIItemInfoNEW* view);
    UIItemInfoNEW* getUIItemInfoNew() const { return m_pView; }

    // Always 1: the controller stays registered.
    int onEvent(Events::EventInfo& info);
    // Event 13 while a bag cell is followed: its emptying closes the popup.
    int onTrackedCountChanged(Events::EventInfo& info);

    // Layer 1 to 6 alone shown; with tracking, the bag cell is followed.
    void showUI(int layer, bool noTracking);
    void showItem(int layer, int goodsId, EquipDynamicInfo* info, int bindingOverride);
    void showEquip(bool worn, int firstWorn, int layer, EquipDynamicInfo* info, EquipDynamicInfo* info2);
    void showSkill(int skillId, int rate);
    // Layer 2's take-off (2) or put-on (1) button.
    void setShowButton(int state);
    // Non-zero: the reduced set of the bag's equipment of points 15 and 16.
    void InitFunctionUI(int mode);
    void hideUI();
    void trackPackageItem();
    void trackPackageItemChangeEvent(bool on);
    void onClickItemMenuEvent(int action);

    engine::Ref* getSourceWindow() const { return m_pSourceWindow.get(); }
    int getTrackedGoodsId() const { return m_nTrackedGoodsId; }
    int getTrackedCell() const { return m_nTrackedCell; }
    int getShownEquipGoodsId() const { return m_nEquipGoodsId; }
    int getShownEquipPosition() const { return m_nEquipPosition; }
    const engine::Point& getRememberedPosition(int i) const { return m_arrPositions[i]; }
    UIScrollInfoSkill2* getSkillContent() const { return m_pSkillContent; }

#define ITEMINFO_LOGIC_HANDLER(Name)                                                                         \
    void onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event);
    ITEMINFO_BUTTONS(ITEMINFO_LOGIC_HANDLER)
#undef ITEMINFO_LOGIC_HANDLER

private:
    // What a button of the popup does.
    enum class ButtonAct {
        Close,
        Menu,
        TakeOff,
        PutOn,
        ForgeFromCharacter,
        ForgeFromBag,
        InlayFromCharacter
    };
    struct ButtonRow {
        const char* name;
        ButtonAct act;
        int menu;
    };
    static const std::vector<ButtonRow>& buttonTable();
    void onButton(const char* name);

    // The bag grid the popup was opened from, or null.
    UIPack* sourcePack() const;
    // The record of the grid's pressed cell while the cell still holds the
    // pressed goods; null otherwise.
    PackageGoods* pressedRecord(UIPack* pack, GoodsItem** row) const;
    // Fills one equipment description; the badge shown or hidden.
    void fillEquip(iteminfo::Scroll scroll, GoodsItem* record, EquipDynamicInfo* info, bool badge);

    UIItemInfoNEW* m_pView = nullptr;
    std::array<engine::Point, kRememberedButtons> m_arrPositions{};
    // Held while the popup shows what it opened; let go when it hides.
    engine::RefPtr<engine::Ref> m_pSourceWindow;
    int m_nTrackedGoodsId = 0;
    int m_nTrackedCell = 0;
    int m_nEquipGoodsId = 0;
    int m_nEquipPosition = 0;
    UIScrollInfoSkill2* m_pSkillContent = nullptr;
};
