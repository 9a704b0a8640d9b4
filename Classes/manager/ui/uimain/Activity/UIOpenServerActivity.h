/*
 * Declares the views of the open-server activity as layout windows whose slots are filled by name
 * from .ccbi files; fetching data and sending requests is left to the logic class. The outer
 * window holds the list and all three layouts, and shows one of them at a time. Layout 1 keeps a
 * fixed array of rows, while layouts 2 and 3 share a template with parallel slot arrays and a
 * scrolled content view that takes goal rows. A claim goes from a button through a stored target
 * and member callback. The logic is set after loading and must be detached before it goes away.
 */
#pragma once
// The open-server activity: the window with the activity list and three
// content layouts (a two-page player ranking, a top-four ranking with goals,
// a guild ranking with goals), their rows and the goal row. Every button
// forwards to UIOpenServerActivityLogic; a view without it ignores them.
#include <array>
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

// Only pointers to the logic are used here, so this declaration is enough and its header need not
// be included.
class UIOpenServerActivityLogic;

namespace openserver {
// A claim: the target is called with the activity type and the goal index.
using ClaimCallback = void (engine::Ref::*)(engine::Ref* type, engine::Ref* index);
using JoinCallback = void (engine::Ref::*)(engine::Ref* value);
// The claim display rule: 2 shows the claimed mark; otherwise the button,
// enabled only at 1.
void showClaimState(CCSpriteButton* button, engine::Sprite* mark, int state);

// A member row of window W whose slot lies in a base class of W.
template <class W, auto Slot> UILayoutMember<W> inheritedMember(const char* name) {
    // Slot is a template argument, so neither lambda captures anything. The first puts the loaded
    // node into the slot, the second tells whether the slot is filled.
    return {name, [](W& window, engine::Node* node) { return uilayout::assignSlot<Slot>(window, node); },
            [](const W& window) { return uilayout::slotBound<Slot>(window); }};
}
template <class W, auto Slots, std::size_t I> UILayoutMember<W> inheritedElement(const char* name) {
    return {name,
            [](W& window, engine::Node* node) { return uilayout::assignElement<Slots, I>(window, node); },
            [](const W& window) { return uilayout::elementBound<Slots, I>(window); }};
}

// What a claim button carries, released when replaced.
class ClaimTarget {
public:
    // The callback is stored as a member pointer of engine::Ref, so nothing checks it at the call:
    // it must belong to the real class of the target. Type and index are held by reference count,
    // so boxed numbers that the caller creates just for this call are still there when the button
    // is pressed.
    void set(engine::Ref* target, ClaimCallback callback, engine::Ref* type, engine::Ref* index);
    void call() const;

private:
    engine::Ref* m_pTarget = nullptr; // outlives its views
    // Null until set runs, so a freshly loaded button has nobody to call yet.
    ClaimCallback m_pCallback = nullptr;
    engine::RefPtr<engine::Ref> m_pType;
    engine::RefPtr<engine::Ref> m_pIndex;
};
} // namespace openserver

// One row of the player ranking.
class UIScrollOpenServerLayer1 : public UILayoutWindow<UIScrollOpenServerLayer1> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIScrollOpenServerLayer1.ccbi";
    UI_LAYOUT_CREATOR(UIScrollOpenServerLayer1)
    static const UILayoutMembers<UIScrollOpenServerLayer1>& layoutMembers();
    static const UILayoutButtons<UIScrollOpenServerLayer1>& layoutButtons();

    // The getters lend pointers that the row itself keeps alive. A slot that was not filled gives
    // null, so check before use.
    engine::Sprite* getFlag() const { return m_pOSL1ScrollNode1Flag.get(); }
    engine::LabelTTF* getName() const { return m_pOSL1ScrollNode1Name.get(); }
    // Read from the slot ending in Flag1, which is a label, whereas the slot ending in Flag is a
    // sprite.
    engine::LabelTTF* getCaption() const { return m_pOSL1ScrollNode1Flag1.get(); }
    // The logic writes m_nRankValue into this label and m_nRoleID with a suffix text into the
    // second one.
    engine::LabelTTF* getFirst() const { return m_pOSL1ScrollNode1Label1.get(); }
    engine::LabelTTF* getSecond() const { return m_pOSL1ScrollNode1Label2.get(); }

private:
    engine::RefPtr<engine::Sprite> m_pOSL1ScrollNode1Flag;
    engine::RefPtr<engine::LabelTTF> m_pOSL1ScrollNode1Name;
    engine::RefPtr<engine::LabelTTF> m_pOSL1ScrollNode1Flag1;
    engine::RefPtr<engine::LabelTTF> m_pOSL1ScrollNode1Label1;
    engine::RefPtr<engine::LabelTTF> m_pOSL1ScrollNode1Label2;
    engine::RefPtr<engine::Node> m_pOSL1ScrollNode1;
};
UI_LAYOUT_LOADER(UIScrollOpenServerLayer1, engine::LayerLoader)

// One goal row: its text, reward, claim button and claimed mark.
class UIScrollOpenServerBar : public UILayoutWindow<UIScrollOpenServerBar> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIScrollOpenServerBar.ccbi";
    UI_LAYOUT_CREATOR(UIScrollOpenServerBar)
    static const UILayoutMembers<UIScrollOpenServerBar>& layoutMembers();
    static const UILayoutButtons<UIScrollOpenServerBar>& layoutButtons();

    // The logic passes the activity type and the award index of the row as boxed integers. Type 4
    // with index 2, for example, asks for award 2 of activity 4.
    void initView(engine::Ref* target, openserver::ClaimCallback callback, engine::Ref* type,
                  engine::Ref* index);
    // Touches only the button and the mark, so it can run again after a claim without rebuilding
    // the row. State 0 is neither 2 nor 1 and leaves a visible, disabled button.
    void showState(int state) { openserver::showClaimState(getButton(), getFlag(), state); }
    UI_BUTTON_HANDLER(OSBNodeBtn)

    engine::LabelTTF* getLabel() const { return m_pOSBNodeLabel.get(); }
    UIItemActionClick* getItem() const { return m_pOSBNodeItem.get(); }
    CCSpriteButton* getButton() const { return m_pOSBNodeBtn.get(); }
    engine::Sprite* getFlag() const { return m_pOSBNodeFlag.get(); }

private:
    openserver::ClaimTarget m_claim;
    engine::RefPtr<engine::LabelTTF> m_pOSBNodeLabel;
    engine::RefPtr<UIItemActionClick> m_pOSBNodeItem;
    engine::RefPtr<CCSpriteButton> m_pOSBNodeBtn;
    engine::RefPtr<engine::Sprite> m_pOSBNodeFlag;
    engine::RefPtr<engine::Node> m_pOSBNode;
};
UI_LAYOUT_LOADER(UIScrollOpenServerBar, engine::LayerLoader)

// The scrolled content of layouts 2 and 3: the main goal on top, the goal
// rows, the time block at the bottom.
class OpenServerGoalsView {
public:
    virtual ~OpenServerGoalsView() = default;
    // The main goal takes the same claim path as the goal rows. The logic gives it index 0, while
    // the rows carry their own award index.
    void initView(engine::Ref* target, openserver::ClaimCallback callback, engine::Ref* type,
                  engine::Ref* index) {
        m_claim.set(target, callback, type, index);
    }
    void setTime(const std::string& text, double time);
    void showState(int state) { openserver::showClaimState(m_pGoalBtn.get(), m_pGoalFlag.get(), state); }
    void updateSize();
    void updatePosition();
    // The logic calls this last, once the texts, the time and all goal rows are in, so that the
    // arrangement works on the finished content.
    void updatelayout();

    engine::Node* getGoalBlock() const { return m_pGoalBlock.get(); }
    engine::LabelTTF* getGoalLabel() const { return m_pGoalLabel.get(); }
    UIItemActionClick* getGoalItem() const { return m_pGoalItem.get(); }
    CCSpriteButton* getGoalButton() const { return m_pGoalBtn.get(); }
    engine::Sprite* getGoalFlag() const { return m_pGoalFlag.get(); }
    engine::Node* getBars() const { return m_pBars.get(); }
    engine::LabelTTF* getTimeText() const { return m_pTimeText.get(); }
    engine::LabelTTF* getTimeDate() const { return m_pTimeDate.get(); }

protected:
    // This class is not a node, so shared code needs this to reach the layer it is mixed into.
    // Both layers return themselves.
    virtual engine::Node* self() = 0;
    openserver::ClaimTarget m_claim;
    engine::RefPtr<engine::Node> m_pGoalBlock;
    engine::RefPtr<engine::LabelTTF> m_pGoalLabel;
    engine::RefPtr<UIItemActionClick> m_pGoalItem;
    engine::RefPtr<CCSpriteButton> m_pGoalBtn;
    engine::RefPtr<engine::Sprite> m_pGoalFlag;
    engine::RefPtr<engine::Node> m_pBars;
    engine::RefPtr<engine::Node> m_pTimeBlock;
    engine::RefPtr<engine::LabelTTF> m_pTimeText;
    engine::RefPtr<engine::LabelTTF> m_pTimeDate;
};

// Adds no slots of its own: everything it shows is held by the shared goals view, and this class
// supplies the layout path, the binding tables and the press handler.
class UIScrollOpenServerLayer2 : public UILayoutWindow<UIScrollOpenServerLayer2>, public OpenServerGoalsView {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIScrollOpenServerLayer2.ccbi";
    UI_LAYOUT_CREATOR(UIScrollOpenServerLayer2)
    static const UILayoutMembers<UIScrollOpenServerLayer2>& layoutMembers();
    static const UILayoutButtons<UIScrollOpenServerLayer2>& layoutButtons();
    UI_BUTTON_HANDLER(OSL2ScrollNode1Btn)

private:
    engine::Node* self() override { return this; }
};
UI_LAYOUT_LOADER(UIScrollOpenServerLayer2, engine::LayerLoader)

class UIScrollOpenServerLayer3 : public UILayoutWindow<UIScrollOpenServerLayer3>, public OpenServerGoalsView {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIScrollOpenServerLayer3.ccbi";
    UI_LAYOUT_CREATOR(UIScrollOpenServerLayer3)
    static const UILayoutMembers<UIScrollOpenServerLayer3>& layoutMembers();
    static const UILayoutButtons<UIScrollOpenServerLayer3>& layoutButtons();
    using OpenServerGoalsView::initView;
    // This shorter overload serves the join button. Declaring it hides the inherited four-argument
    // initView, which the using line above brings back; without that line the logic's shared goal
    // code would not compile for this layer.
    void initView(engine::Ref* target, openserver::JoinCallback callback, engine::Ref* value);
    UI_BUTTON_HANDLER(OSL3ScrollNode1Btn)
    UI_BUTTON_HANDLER(OSL3ScrollNode3Btn)

    CCSpriteButton* getJoinButton() const { return m_pOSL3ScrollNode3Btn.get(); }

private:
    engine::Node* self() override { return this; }
    // Not owned, so it must outlive this view or be out of reach of further presses. The boxed
    // value below is kept by reference count.
    engine::Ref* m_pJoinTarget = nullptr;
    openserver::JoinCallback m_pJoinCallback = nullptr;
    engine::RefPtr<engine::Ref> m_pJoinValue;
    engine::RefPtr<CCSpriteButton> m_pOSL3ScrollNode3Btn;
};
UI_LAYOUT_LOADER(UIScrollOpenServerLayer3, engine::LayerLoader)

// Layout 1: the two-page player ranking with the own standing of each page.
class UIOpenServerLayer1 : public UILayoutWindow<UIOpenServerLayer1, UIOpenServerActivityLogic>,
                           public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIOpenServerLayer1.ccbi";
    // Length of the row array and the cap on entries shown: of a ranking with 14 entries, the
    // first 10 appear.
    static constexpr int kRows = 10;
    static constexpr float kRowStep = 95;

    UI_LAYOUT_CREATOR(UIOpenServerLayer1)
    static const UILayoutMembers<UIOpenServerLayer1>& layoutMembers();
    static const UILayoutButtons<UIOpenServerLayer1>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setLogic(UIOpenServerActivityLogic* logic) { m_pLogic = logic; }
    // The logic passes secondPage as page == 2, so every other page number counts as the first
    // page.
    void InitServerLayer(int ownRank, int ownValue, double endTime, bool secondPage);
    void setOSL1Node(bool secondPage);
    void topScrollView();
    void createLayerItem();
    UI_BUTTON_HANDLER(OSL1Btn1)
    UI_BUTTON_HANDLER(OSL1Btn2)
    UI_BUTTON_HANDLER(OSL1Btn3)

    UIScrollOpenServerLayer1* getRow(int i) const { return m_arrRows[static_cast<std::size_t>(i)].get(); }
    // Each page has its own pair of labels. Use the same flag here and in getOwnValue, or the rank
    // of one page ends up beside the value of the other.
    engine::LabelTTF* getOwnRank(bool secondPage) const {
        return secondPage ? m_pOSL1Node2Label1.get() : m_pOSL1Node1Label1.get();
    }
    engine::LabelTTF* getOwnValue(bool secondPage) const {
        return secondPage ? m_pOSL1Node2Label2.get() : m_pOSL1Node1Label2.get();
    }
    engine::LabelTTF* getEndDate() const { return m_pOSL1Label1.get(); }
    engine::Node* getPageNode(bool secondPage) const {
        return secondPage ? m_pOSL1Node2.get() : m_pOSL1Node1.get();
    }
    CustomControlButton* getPageButton(bool secondPage) const {
        return secondPage ? m_pOSL1Btn2.get() : m_pOSL1Btn1.get();
    }

private:
    // Rows are written over on each fill, not created by the logic. getRow does not check its
    // index, which must be 0 to 9, and an element may be null.
    std::array<engine::RefPtr<UIScrollOpenServerLayer1>, kRows> m_arrRows;
    engine::RefPtr<CustomControlButton> m_pOSL1Btn1;
    engine::RefPtr<CustomControlButton> m_pOSL1Btn2;
    engine::RefPtr<CCSpriteButton> m_pOSL1Btn3;
    engine::RefPtr<engine::Node> m_pOSL1Node1;
    engine::RefPtr<engine::LabelTTF> m_pOSL1Node1Label1;
    engine::RefPtr<engine::LabelTTF> m_pOSL1Node1Label2;
    engine::RefPtr<engine::Node> m_pOSL1Node2;
    engine::RefPtr<engine::LabelTTF> m_pOSL1Node2Label1;
    engine::RefPtr<engine::LabelTTF> m_pOSL1Node2Label2;
    engine::RefPtr<CustomScrollView> m_pOpenServerLayer1Scroll;
    engine::RefPtr<engine::LabelTTF> m_pOSL1Label1;
};
UI_LAYOUT_LOADER(UIOpenServerLayer1, engine::LayerLoader)

// Layouts 2 and 3 share their slots, their content view and their goal rows.
template <class W, class Content, std::size_t Slots>
class OpenServerRankingLayer : public UILayoutWindow<W, UIOpenServerActivityLogic>,
                               public engine::NodeLoaderListener {
public:
    using Base = OpenServerRankingLayer;
    // Has the type of vector::size() because the logic passes both to std::min, which accepts only
    // arguments of one common type.
    static constexpr std::size_t kSlots = Slots;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // The this-> is required: m_pLogic lives in a base class that depends on W, where a plain name
    // would not be looked up.
    void setLogic(UIOpenServerActivityLogic* logic) { this->m_pLogic = logic; }
    void clearData();
    // Both fills in the logic start with this call, before any name, figure or goal row of the new
    // ranking is written.
    void releaseLayer();
    void InitUIScrollOpenServerLayer();
    void InitScrollView();
    // May give null; the logic then skips that goal and goes on with the next.
    UIScrollOpenServerBar* createUIScrollOpenServerBar();
    // The logic passes the award index here, the same number it sets as the tag of the row, and
    // not the position. Goals numbered 3, 5 and 8 are asked for as 3, 5 and 8.
    UIScrollOpenServerBar* getUIScrollOpenServerBar(int index) const;

    Content* getContent() const { return m_pContent.get(); }
    // The index must be below Slots, as the array access is unchecked. The button's tag tells the
    // press handler whom it stands for: m_nRoleID in layout 2, m_nBPBanner in layout 3.
    CustomControlButton* getButton(std::size_t i) const { return m_arrButtons[i].get(); }
    engine::LabelTTF* getName(std::size_t i) const { return m_arrNames[i].get(); }
    engine::LabelTTF* getValue(std::size_t i) const { return m_arrValues[i].get(); }
    engine::Sprite* getAvatar(std::size_t i) const { return m_arrAvatars[i].get(); }

protected:
    // Virtual so that a layout with more parts per place can clear those too, as layout 3 has with
    // its flags and second values.
    virtual void clearSlot(std::size_t i);
    // These arrays run in parallel: index i is the same ranking place in each, with 0 for the
    // first record.
    std::array<engine::RefPtr<CustomControlButton>, Slots> m_arrButtons;
    std::array<engine::RefPtr<engine::LabelTTF>, Slots> m_arrNames;
    std::array<engine::RefPtr<engine::LabelTTF>, Slots> m_arrValues;
    std::array<engine::RefPtr<engine::Sprite>, Slots> m_arrAvatars;
    std::array<engine::RefPtr<engine::Node>, Slots> m_arrBlocks;
    engine::RefPtr<CustomScrollView> m_pScroll;
    // Can be null, in which case the logic still shows the ranking but no goals.
    engine::RefPtr<Content> m_pContent;
};

// Serves activity types 2 to 6. The layout knows nothing of the type; the logic picks the value
// text and puts the type into the claim targets.
class UIOpenServerLayer2 : public OpenServerRankingLayer<UIOpenServerLayer2, UIScrollOpenServerLayer2, 4> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIOpenServerLayer2.ccbi";
    UI_LAYOUT_CREATOR(UIOpenServerLayer2)
    static const UILayoutMembers<UIOpenServerLayer2>& layoutMembers();
    static const UILayoutButtons<UIOpenServerLayer2>& layoutButtons();
    UI_BUTTON_HANDLER(OSL2Node1Btn)
    UI_BUTTON_HANDLER(OSL2Node2Btn)
    UI_BUTTON_HANDLER(OSL2Node3Btn)
    UI_BUTTON_HANDLER(OSL2Node4Btn)

protected:
    void clearSlot(std::size_t i) override;
};
UI_LAYOUT_LOADER(UIOpenServerLayer2, engine::LayerLoader)

class UIOpenServerLayer3 : public OpenServerRankingLayer<UIOpenServerLayer3, UIScrollOpenServerLayer3, 3> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIOpenServerLayer3.ccbi";
    UI_LAYOUT_CREATOR(UIOpenServerLayer3)
    static const UILayoutMembers<UIOpenServerLayer3>& layoutMembers();
    static const UILayoutButtons<UIOpenServerLayer3>& layoutButtons();
    UI_BUTTON_HANDLER(OSL1Node1Btn)
    UI_BUTTON_HANDLER(OSL3Node2Btn)
    UI_BUTTON_HANDLER(OSL3Node3Btn)

    engine::Sprite* getFlag(std::size_t i) const { return m_arrFlags[i].get(); }
    // A guild place has two figures: the logic writes the level into the first value and
    // m_nBPValue into this one.
    engine::LabelTTF* getSecondValue(std::size_t i) const { return m_arrSecondValues[i].get(); }

protected:
    void clearSlot(std::size_t i) override;

private:
    // Sized by the base's kSlots so that index i stays valid for these arrays and the shared ones
    // alike.
    std::array<engine::RefPtr<engine::Sprite>, kSlots> m_arrFlags;
    std::array<engine::RefPtr<engine::LabelTTF>, kSlots> m_arrSecondValues;
};
UI_LAYOUT_LOADER(UIOpenServerLayer3, engine::LayerLoader)

class UIOpenServerActivity : public UILayoutWindow<UIOpenServerActivity, UIOpenServerActivityLogic>,
                             public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIOpenServerActivity.ccbi";
    UI_LAYOUT_CREATOR(UIOpenServerActivity)
    ~UIOpenServerActivity() override;
    static const UILayoutMembers<UIOpenServerActivity>& layoutMembers();
    static const UILayoutButtons<UIOpenServerActivity>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Passed on to the three layouts; a null logic is ignored.
    void setUIOpenServerActivityLogic(UIOpenServerActivityLogic* logic);
    // Needed beside the setter because the setter ignores null and so cannot cut the link. The
    // logic calls it on closing, when the window may live on for a moment and must no longer reach
    // the logic.
    void detachLogic();
    // 0, 1 or 2: the one content layout shown.
    void setUIOpenServerLayer(int which);
    UI_BUTTON_HANDLER(UIOpenServerActivityBtn)

    CustomScrollView* getList() const { return m_pUIScrollOpenServerActivity01.get(); }
    // All three layouts exist at the same time, so the logic can fill one while another is shown
    // and switch afterwards. Check for null before writing.
    UIOpenServerLayer1* getLayer1() const { return m_pUILayer1.get(); }
    UIOpenServerLayer2* getLayer2() const { return m_pUILayer2.get(); }
    UIOpenServerLayer3* getLayer3() const { return m_pUILayer3.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIOpenServerActivityBtn;
    engine::RefPtr<CustomScrollView> m_pUIScrollOpenServerActivity01;
    engine::RefPtr<UIOpenServerLayer1> m_pUILayer1;
    engine::RefPtr<UIOpenServerLayer2> m_pUILayer2;
    engine::RefPtr<UIOpenServerLayer3> m_pUILayer3;
};
UI_LAYOUT_LOADER(UIOpenServerActivity, engine::LayerLoader)
