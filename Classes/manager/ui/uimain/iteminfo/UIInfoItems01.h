#pragma once
// The older information window of a non-equipment item: a scrolled page of
// the item's name, icon, job, level, description, task mark, use text,
// binding and end date, and the grey full-screen backdrop the covering
// windows show behind them.
#include <map>
#include <vector>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchHandler.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class GoodsItem;

class UIScrollInfoItems01 : public UILayoutWindow<UIScrollInfoItems01> {
public:
    static constexpr int kTaskGoods = 13;
    static constexpr int kBindingText = 55;
    UI_LAYOUT_CREATOR(UIScrollInfoItems01)
    static const UILayoutMembers<UIScrollInfoItems01>& layoutMembers();
    static const UILayoutButtons<UIScrollInfoItems01>& layoutButtons();

    // The page starts at the top of its scroll view.
    void resetPosition();
    void setItem(GoodsItem* item);

    engine::LabelTTF* getName() const { return m_pUIInfoItemName.get(); }
    engine::LabelTTF* getJob() const { return m_pUIInfoItemMenpai.get(); }
    engine::LabelTTF* getLevel() const { return m_pUIInfoItemLevel.get(); }
    engine::LabelTTF* getDescription() const { return m_pUIInfoItemDescribe.get(); }
    engine::Node* getTaskMark() const { return m_pUIInfoItemTaskflag.get(); }
    engine::LabelTTF* getUseText() const { return m_pUIInfoItemEffect1.get(); }
    engine::LabelTTF* getBinding() const { return m_pUIInfoItemBinding.get(); }
    engine::Node* getTimeCaption() const { return m_pUIInfoItemTimeflag.get(); }
    engine::LabelTTF* getTime() const { return m_pUIInfoItemTime.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pUIInfoItemName;
    engine::RefPtr<engine::Sprite> m_pUIInfoItemIcon;
    engine::RefPtr<engine::Node> m_pUIInfoItemMenpaiflag;
    engine::RefPtr<engine::LabelTTF> m_pUIInfoItemMenpai;
    engine::RefPtr<engine::LabelTTF> m_pUIInfoItemLevel;
    engine::RefPtr<engine::LabelTTF> m_pUIInfoItemDescribe;
    engine::RefPtr<engine::Node> m_pUIInfoItemTaskflag;
    engine::RefPtr<engine::LabelTTF> m_pUIInfoItemEffect1;
    engine::RefPtr<engine::LabelTTF> m_pUIInfoItemBinding;
    engine::RefPtr<engine::Node> m_pUIInfoItemTimeflag;
    engine::RefPtr<engine::LabelTTF> m_pUIInfoItemTime;
};
UI_LAYOUT_LOADER(UIScrollInfoItems01, engine::LayerLoader)

class UIInfoItems01 : public UILayoutWindow<UIInfoItems01> {
public:
    UI_LAYOUT_CREATOR(UIInfoItems01)
    static const UILayoutMembers<UIInfoItems01>& layoutMembers();
    static const UILayoutButtons<UIInfoItems01>& layoutButtons();

    // Shows the window with the item's page.
    void showItem(GoodsItem* item);
    UIScrollInfoItems01* getContent() const;

    UI_BUTTON_HANDLER(ItemsInfoCloseBtn)

private:
    engine::RefPtr<engine::ScrollView> m_pScrollInfoItems;
    engine::RefPtr<engine::Sprite> m_pItemsInfoSlideFlag;
    engine::RefPtr<CCSpriteButton> m_pItemsInfoCloseBtn;
};
UI_LAYOUT_LOADER(UIInfoItems01, engine::LayerLoader)

// No bound nodes and no handlers: its look is its layout. While shown it
// keeps every touch on its box from what lies beneath it (the HUD, the map,
// windows stacked before it): it claims and swallows at its place in the UI
// stack. Controls of the windows stacked after it that registered later than
// their stacking (rows filled by a late answer) are asked after it by the
// dispatcher, so it hands such a touch on to them, in dispatch order. Beneath
// a window that a walk closes, a tap that nothing above takes goes on to the
// game scene as a walk.
class UILayerGray : public UILayoutWindow<UILayerGray> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Layer/UILayerGray.ccbi";
    UI_LAYOUT_CREATOR(UILayerGray)
    static const UILayoutMembers<UILayerGray>& layoutMembers();
    static const UILayoutButtons<UILayerGray>& layoutButtons();

    UILayerGray();
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    // Shown on screen: it and every parent visible, none scaled to nothing.
    bool isShown() const;
    // Whether the window it lies beneath is one that a walk of the own player closes.
    bool coversAWindowClosedByWalk() const;
    // A later phase of a claimed touch, to the handlers it was handed on to.
    void handOn(engine::Touch* touch, engine::Event* event, engine::TouchPhase phase);
    // The handlers each claimed touch was handed on to, by touch id.
    std::map<int, std::vector<engine::RefPtr<engine::TargetedTouchHandler>>> m_handedOn;
};
UI_LAYOUT_LOADER(UILayerGray, engine::LayerLoader)
