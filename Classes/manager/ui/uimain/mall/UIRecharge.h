/*
 * Declares the window that owns the recharge layout's nodes and exposes them to UIRechargeLogic.
 * The logic decides what is written, shown or hidden, and reaches the nodes by raw pointers that
 * the window's RefPtr members keep alive. Price buttons can also be reached through the
 * RechargePriceButtons interface, which numbers them from 1, while slot and the content getters
 * count from 0.
 */
#pragma once
// The recharge window: eight price-tier slots (two buy buttons each), the
// balances, the VIP line with its bar and the VIP gift with its contents.
// Its logic fills it and hands a chosen tier to the platform.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/Control.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/mall/RechargePriceButtons.h"
#include "manager/ui/uimain/mall/UIRechargeLogic.h"

class UIRecharge : public UILayoutWindow<UIRecharge, UIRechargeLogic>, public RechargePriceButtons {
public:
    // The node names in layoutMembers have to match this layout file.
    static constexpr const char* kLayoutPath = "20130603/Files/Mall/UIRecharge.ccbi";
    // Also the page size: the second page starts at tier 8. A change needs matching rows in
    // layoutMembers and a matching RECHARGE_SLOT_BUTTONS list.
    static constexpr int kSlots = 8;
    // The logic loops over its own count of 6, so the two values must be changed together.
    static constexpr int kContents = 6;
    UI_LAYOUT_CREATOR(UIRecharge)
    static const UILayoutMembers<UIRecharge>& layoutMembers();
    static const UILayoutButtons<UIRecharge>& layoutButtons();
    // Static, so it can be called for a window known only as UIBaseLayer; the concrete type is
    // checked inside.
    static void bindHosted(UIMainLogic& hud, UIBaseLayer& window);
    // Makes the logic once; it lives as long as the window.
    void initLogic();

    // Returns null when n is outside 1 to kSlots, so callers must check the result.
    engine::Node* getPriceButton(int n) const override;
    engine::Node* getPriceButtonPartner(int n) const override;

    UI_BUTTON_HANDLER(UIRechargeCloseBtn)
    UI_BUTTON_HANDLER(UIRechargeVIPBtn01)
    UI_BUTTON_HANDLER(UIRechargeItemGetBtn)
    UI_BUTTON_HANDLER(UIRechargeItemGetBtn2)
    UI_BUTTON_HANDLER(UIRechargeLeftarrow)
    UI_BUTTON_HANDLER(UIRechargeRightarrow)
#define RECHARGE_SLOT_HANDLERS(n) UI_BUTTON_HANDLER(UIRechargeBtn##n) UI_BUTTON_HANDLER(UIRechargeBtn##n##b)
    RECHARGE_SLOT_BUTTONS(RECHARGE_SLOT_HANDLERS)
#undef RECHARGE_SLOT_HANDLERS

    // One tier slot's nodes, slot index 0 to 7.
    struct Slot {
        // Pressing this one orders the tier with kind 1.
        CustomSpriteButton* first;
        // Pressing this one orders the same tier with kind 0.
        CustomSpriteButton* second;
        engine::LabelTTF* price;
        engine::LabelTTF* yuanbao;
        // Written and shown only for a bonus above 0; otherwise it is hidden together with
        // bonusIcon.
        engine::LabelTTF* bonus;
        // Hiding this takes the whole offer off the page. The logic does so only for indices 6 and
        // 7.
        engine::Node* group;
        engine::Sprite* bonusIcon;
        // Updated when an arrow turns the page, but left alone by the first fill in showUI.
        engine::Sprite* bonusPicture;
    };
    // Returns the pointers by value; they are borrowed and must not outlive the window.
    Slot slot(int index) const;

    engine::LabelTTF* getTipLabel() const {
        return m_pUIRechargeTipLabel.get();
    }
    // Shows the player's m_nYuanBao.
    engine::LabelTTF* getNumLabel() const {
        return m_pUIRechargeNumLabel.get();
    }
    // Shows the player's m_nYuanYu.
    engine::LabelTTF* getNumLabel2() const {
        return m_pUIRechargeNumLabel2.get();
    }
    engine::LabelTTF* getLv01() const {
        return m_pUIRechargeLv01.get();
    }
    // Filled by its X scale, where 0 is empty and 1 is full.
    engine::Sprite* getBar01() const {
        return m_pUIRechargeBar01.get();
    }
    // Holds the progress as "progress/target", for example "250/1000".
    engine::LabelTTF* getNumTxt01() const {
        return m_pUIRechargeNumTxt01.get();
    }
    // Tells how much is missing to the next VIP level, or shows the top-level line once that is
    // reached.
    engine::LabelTTF* getNextLevelLabel() const {
        return m_pUIRechargext01.get();
    }
    // Its visibility doubles as the page state: the logic reads it to decide which tier a slot
    // stands for.
    CCSpriteButton* getLeftArrow() const {
        return m_pUIRechargeLeftarrow.get();
    }
    CCSpriteButton* getRightArrow() const {
        return m_pUIRechargeRightarrow.get();
    }
    UIItemActionClick* getGiftIcon() const {
        return m_pUIRechargeItemIcon.get();
    }
    engine::LabelTTF* getGiftName() const {
        return m_pUIRechargeItemNameLabel.get();
    }
    // Visible only in gift state 0; the claim button takes state 1 and the done mark state 2.
    engine::LabelTTF* getGiftTip() const {
        return m_pUIRechargeItemTipLabel.get();
    }
    CustomSpriteButton* getGiftGetBtn() const {
        return m_pUIRechargeItemGetBtn.get();
    }
    // A sprite, although its member name says label.
    engine::Sprite* getGiftDone() const {
        return m_pUIRechargeItemGetDoneLabel.get();
    }
    // Shown only while StaticVariable::s_bGonghui is set.
    CustomSpriteButton* getGiftPackBtn() const {
        return m_pUIRechargeItemGetBtn2.get();
    }
    // index must be 0 to kContents - 1; it is not checked here. The same holds for the matching
    // label.
    UIItemActionClick* getContent(int index) const {
        return m_arrContent[index].get();
    }
    engine::LabelTTF* getContentLabel(int index) const {
        return m_arrContentLabel[index].get();
    }

private:
    engine::RefPtr<CCSpriteButton> m_pUIRechargeCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pUIRechargeTipLabel;
    engine::RefPtr<engine::LabelTTF> m_pUIRechargeNumLabel;
    engine::RefPtr<engine::LabelTTF> m_pUIRechargeNumLabel2;
    engine::RefPtr<engine::LabelTTF> m_pUIRechargeLv01;
    engine::RefPtr<engine::Sprite> m_pUIRechargeBar01;
    engine::RefPtr<engine::LabelTTF> m_pUIRechargeNumTxt01;
    engine::RefPtr<engine::LabelTTF> m_pUIRechargext01;
    engine::RefPtr<CCSpriteButton> m_pUIRechargeVIPBtn01;
    engine::RefPtr<CCSpriteButton> m_pUIRechargeLeftarrow;
    engine::RefPtr<CCSpriteButton> m_pUIRechargeRightarrow;
    engine::RefPtr<UIItemActionClick> m_pUIRechargeItemIcon;
    engine::RefPtr<engine::LabelTTF> m_pUIRechargeItemNameLabel;
    engine::RefPtr<engine::LabelTTF> m_pUIRechargeItemTipLabel;
    engine::RefPtr<CustomSpriteButton> m_pUIRechargeItemGetBtn;
    engine::RefPtr<engine::Sprite> m_pUIRechargeItemGetDoneLabel;
    engine::RefPtr<CustomSpriteButton> m_pUIRechargeItemGetBtn2;
    // The slot arrays run in parallel: one index means the same slot in all of them, and slot
    // relies on this.
    std::array<engine::RefPtr<CustomSpriteButton>, kSlots> m_arrFirstBtn;
    std::array<engine::RefPtr<CustomSpriteButton>, kSlots> m_arrSecondBtn;
    std::array<engine::RefPtr<engine::LabelTTF>, kSlots> m_arrPrice;
    std::array<engine::RefPtr<engine::LabelTTF>, kSlots> m_arrYuanbao;
    std::array<engine::RefPtr<engine::LabelTTF>, kSlots> m_arrBonus;
    std::array<engine::RefPtr<engine::Node>, kSlots> m_arrGroup;
    std::array<engine::RefPtr<engine::Sprite>, kSlots> m_arrBonusIcon;
    std::array<engine::RefPtr<engine::Sprite>, kSlots> m_arrBonusPicture;
    // Paired by index with m_arrContentLabel, which names the item shown in the icon.
    std::array<engine::RefPtr<UIItemActionClick>, kContents> m_arrContent;
    std::array<engine::RefPtr<engine::LabelTTF>, kContents> m_arrContentLabel;
};
UI_LAYOUT_LOADER(UIRecharge, engine::LayerLoader)
