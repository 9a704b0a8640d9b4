/*
 * Declares one controller that serves as UI logic, scroll delegate and target of button and item
 * callbacks. Requests leave through the send methods, replies come back through onEvent, and the
 * show methods put the received records on the pages. The popup, its rows, the grade cells, the
 * tabs and the layers are held by counted pointers, while the window and the current selection are
 * plain pointers.
 */
#pragma once
// The membership gift window's controller, kept by the HUD's registry: the
// page switch with its request, the pages filled from the gift records when
// the replies arrive, the claims, the light-up, the character-level grid,
// the all-levels popup and the two scroll markers.
#include <vector>

#include "common/Event/EventDefine.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/uimain/Activity/UIActivityCorvane01.h"
#include "manager/ui/uimain/Activity/UIActivityCorvane01ListItem.h"
#include "manager/ui/uimain/Activity/UIActivityCorvaneItem01.h"

// Only pointers to these two types appear below, so forward declarations are enough here; code
// that calls into them needs their full headers.
class UIActivityCorvane;
class UIItemActionClick;

class UIActivityCorvaneLogic : public UIBaseLogic, public engine::ScrollViewDelegate {
public:
    static constexpr int kGradeCells = 9;
    static constexpr int kPopupRows = 8;
    // The tag of list B's item among the daily cells.
    static constexpr int kExtraDayTag = 24;

    ~UIActivityCorvaneLogic() override;
    bool init();

    void setUIActivityCorvane(UIActivityCorvane* window);
    // Null until setUIActivityCorvane has stored a window, so callers must check it.
    UIActivityCorvane* getUIActivityCorvane() const { return m_pWindow; }

    void showUI();
    void showItem(int page);
    void hideUI();
    void releaseUI();

    void sendNewHand();
    void sendDay();
    void sendGrade();
    void sendAllGrade();
    void sendReceiveNews();
    void sendReceiveDay();
    void sendLight();
    // Unlike the other requests this one takes an argument: the caller names the level whose
    // reward is claimed.
    void sendReceiveGrade(int level);

    void showNewHand();
    void showDay();
    void showUpGrade();
    void showAllGrade();
    void showOther();

    void initUIActivityCorvane01();
    void initUpGradepackage();
    // The popup's marker, and the grade list's.
    void updateLevelSlider();
    void updateGradeSlider();

    // These three share the exact signature that fillItem takes as its callback, so changing the
    // parameter of one means changing fillItem and the other two as well.
    void onClickItemNewHandCallback(engine::Ref* tag);
    void onClickItemDayCallback(engine::Ref* tag);
    void onClickItemUpGradeCallback(engine::Ref* tag);

    int onEvent(Events::EventInfo& info);
    // One delegate can serve more than one scroll view; the view argument tells which one moved,
    // and so which marker has to follow.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    void onClickButtonCallBack_UIACorvaneCloseButton(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAQPartBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAQPartBtn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAQPartBtn03(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAQPartBtn04(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_GetRewardBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAQPart02AllBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAQPart02LvupBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAQPart02BotnBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAQItemUseBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIACorvane01CloseButton(engine::Ref* sender, engine::ControlEvent event);

    UIActivityCorvane01* getPopup() const { return m_pPopup.get(); }
    UIActivityCorvane01ListItem* getPopupRow(int k) const;
    UIActivityCorvaneItem01* getGradeCell(int i) const;

private:
    // Listens for a one-shot reply event unless already listening.
    void listenOnce(int event);
    // The callback is a pointer to a member of this class, and the tag is the number that tells
    // one item's press from another's when several items share a callback.
    void fillItem(UIItemActionClick* cell, int goodsId, int count,
                  void (UIActivityCorvaneLogic::*callback)(engine::Ref*), int tag);

    // Kept uncounted: a counted pointer back to the window that holds this controller would form a
    // cycle, and neither would be freed.
    UIActivityCorvane* m_pWindow = nullptr; // the window holds this controller
    engine::RefPtr<UIActivityCorvane01> m_pPopup;
    std::vector<engine::RefPtr<UIActivityCorvane01ListItem>> m_vecPopupRows;
    std::vector<engine::RefPtr<UIActivityCorvaneItem01>> m_vecGradeCells;
    std::vector<engine::RefPtr<CCSpriteButton>> m_vecTabs;
    std::vector<engine::RefPtr<engine::Node>> m_vecLayers;
    // The current tab and layer are uncounted and keep nothing alive, so they must not outlast the
    // counted entries in the vectors they are picked from.
    CCSpriteButton* m_pCurrentTab = nullptr;
    engine::Node* m_pCurrentLayer = nullptr;
    // Null while no claim is waiting. It is uncounted too, so it is valid only as long as
    // something else holds the button.
    CCSpriteButton* m_pPendingClaim = nullptr;
};
