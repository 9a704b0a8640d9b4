#pragma once
// The weekly loop's equipment hand-in: a small popup showing the bag item a
// ring asks for, which the confirm button hands in by its bag position. The
// HUD's one logic serves each new popup; a closed popup leaves the registry.
#include <cstdint>
#include <vector>

#include "common/Event/EventDefine.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UITaskWeekLoopSubmitEquipLogic;

class UITaskWeekLoopSubmitEquip
    : public UILayoutWindow<UITaskWeekLoopSubmitEquip, UITaskWeekLoopSubmitEquipLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/task/UITaskWeekLoopSubmitEquip.ccbi";
    // Slots of the list; only the first is bound.
    static constexpr int kItemListCapacity = 4;
    UI_LAYOUT_CREATOR(UITaskWeekLoopSubmitEquip)
    ~UITaskWeekLoopSubmitEquip() override;
    static const UILayoutMembers<UITaskWeekLoopSubmitEquip>& layoutMembers();
    static const UILayoutButtons<UITaskWeekLoopSubmitEquip>& layoutButtons();

    // The HUD's logic of the popup, listening to 158, 159 and 160.
    static engine::Ref* createLogic();
    void setUILogic(UIBaseLogic* logic) override;
    void detachLogic() { m_pLogic = nullptr; }

    UI_BUTTON_HANDLER(TaskWeekLoopSubmitEquipConfirmBtn)
    UI_BUTTON_HANDLER(TaskWeekLoopSubmitEquipCloseBtn)

    // Slot 0 shows the item's big icon, its quality frame and the count.
    void setItem(int quality, int itemId, int count);
    int getItemListCapacity() const { return kItemListCapacity; }
    // Hides slot 0's icon and count.
    void resetItemList();
    UIItemAction* getItemSlot() const { return m_pTaskWeekLoopSubmitEquipItem1.get(); }
    CCSpriteButton* getConfirmBtn() const { return m_pTaskWeekLoopSubmitEquipConfirmBtn.get(); }
    CCSpriteButton* getCloseBtn() const { return m_pTaskWeekLoopSubmitEquipCloseBtn.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pTaskWeekLoopSubmitEquipConfirmBtn;
    engine::RefPtr<UIItemAction> m_pTaskWeekLoopSubmitEquipItem1;
    engine::RefPtr<CCSpriteButton> m_pTaskWeekLoopSubmitEquipCloseBtn;
};
UI_LAYOUT_LOADER(UITaskWeekLoopSubmitEquip, engine::LayerLoader)

// One bag item the ring can take.
struct TaskWeekLoopSubmitItem {
    int32_t itemId = 0;
    int32_t count = 0;
    int32_t bagIndex = 0;
    int32_t quality = 0;
};

class UITaskWeekLoopSubmitEquipLogic : public UIBaseLogic {
public:
    static constexpr int UILOGIC_SLOT = 35;
    static constexpr int kWindowID = 36;

    static UITaskWeekLoopSubmitEquipLogic* create();
    ~UITaskWeekLoopSubmitEquipLogic() override;
    // Listens to 158, 159 and 160.
    bool init();
    // Always 1: the registrations stay.
    int onEvent(Events::EventInfo& info);

    void setUI(UITaskWeekLoopSubmitEquip* window) { m_pUI = window; }
    void forgetUI(UITaskWeekLoopSubmitEquip* window);
    void showUI();
    // Hides and resets the popup, then takes it out of the registry.
    void hideUI();
    // Collects the candidates and shows the first.
    void updateUI();
    // Appends every bag item the task has as a target, in the bag's order.
    void updateSubmitItem();

    void onClickButtonCallBack_TaskWeekLoopSubmitEquipConfirmBtn(engine::Ref* sender,
                                                                 engine::ControlEvent event);
    void onClickButtonCallBack_TaskWeekLoopSubmitEquipCloseBtn(engine::Ref* sender,
                                                               engine::ControlEvent event);

    UITaskWeekLoopSubmitEquip* getUI() const { return m_pUI; }
    int getTaskID() const { return m_nTaskID; }
    const std::vector<TaskWeekLoopSubmitItem>& getSubmitItems() const { return m_vecSubmitItem; }

private:
    UITaskWeekLoopSubmitEquipLogic() = default;
    // Whether the bag cell still holds the candidate's item.
    static bool stillInBag(const TaskWeekLoopSubmitItem& item);

    UITaskWeekLoopSubmitEquip* m_pUI = nullptr;
    int32_t m_nTaskID = -1;
    std::vector<TaskWeekLoopSubmitItem> m_vecSubmitItem;
};
