/*
 * Declares a window that holds two pages side by side in memory and the row types that fill their
 * scroll views. Each class names its layout file and offers getters to the bound nodes; apart from
 * the click handlers there is hardly any behaviour here. UIOSNLogic loads the layouts, reaches the
 * nodes through the getters and decides what is shown. Getters return plain pointers that stay
 * owned by the RefPtr fields, and the logic tests most of them for null before use. Indexed
 * getters do no range check, so callers have to stay within the constants declared beside them.
 */
#pragma once
// The open-server notice window: the entry list on the left and the picked
// entry's page (reward strips or reward rows, or the boss list). UIOSNLogic
// fills it.
#include <array>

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

class UIOSNLogic;

// The four texts both pages show: name, time text, description, duration.
#define UIOSN_PAGE_TEXTS                                                                                     \
public:                                                                                                      \
    engine::LabelTTF* getText(int k) const {                                                                 \
        return m_arrTexts[static_cast<std::size_t>(k)].get();                                                \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    std::array<engine::RefPtr<engine::LabelTTF>, 4> m_arrTexts;

// Page 1 shows one of three groups at a time: three rewards under node 1, two rewards under node
// 2, or the scrolled reward rows that go with node 3. The logic picks the group from the entry's
// kind.
class UIOSNLayer01 : public UILayoutWindow<UIOSNLayer01, UIOSNLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIOSNLayer01.ccbi";
    // These size the icon and label arrays and also bound the slot loop in selectOSNItem. A change
    // needs matching elements in layoutMembers, or the new slots stay unbound.
    static constexpr int kThree = 3;
    static constexpr int kTwo = 2;
    UI_LAYOUT_CREATOR(UIOSNLayer01)
    static const UILayoutMembers<UIOSNLayer01>& layoutMembers();
    static const UILayoutButtons<UIOSNLayer01>& layoutButtons();

    // Takes 1, 2 or 3, not a zero-based index. Whatever is neither 1 nor 2 gives node 3.
    engine::Node* getNode(int which) const {
        return which == 1 ? m_pNode01.get() : which == 2 ? m_pNode02.get() : m_pNode03.get();
    }
    // k runs from 0 to 2, the same for the label below; the cast would turn a negative k into a
    // huge index.
    UIItemActionClick* getThreeIcon(int k) const {
        return m_arrThreeIcons[static_cast<std::size_t>(k)].get();
    }
    engine::LabelTTF* getThreeLabel(int k) const {
        return m_arrThreeLabels[static_cast<std::size_t>(k)].get();
    }
    // k is 0 or 1 here, since this group has only two slots.
    UIItemActionClick* getTwoIcon(int k) const { return m_arrTwoIcons[static_cast<std::size_t>(k)].get(); }
    engine::LabelTTF* getTwoLabel(int k) const { return m_arrTwoLabels[static_cast<std::size_t>(k)].get(); }
    CustomScrollView* getScroll() const { return m_pUIOSNLayer01Scroll.get(); }

    // The macro begins with public and ends in private, so the fields after it are private without
    // a label of their own. Public members have to stand above it.
    UIOSN_PAGE_TEXTS
    engine::RefPtr<engine::Node> m_pNode01;
    engine::RefPtr<engine::Node> m_pNode02;
    engine::RefPtr<engine::Node> m_pNode03;
    std::array<engine::RefPtr<UIItemActionClick>, kThree> m_arrThreeIcons;
    // Parallel to the icons: slot k here names the reward that icon k shows, and the logic shows
    // or hides the two together.
    std::array<engine::RefPtr<engine::LabelTTF>, kThree> m_arrThreeLabels;
    std::array<engine::RefPtr<UIItemActionClick>, kTwo> m_arrTwoIcons;
    std::array<engine::RefPtr<engine::LabelTTF>, kTwo> m_arrTwoLabels;
    engine::RefPtr<CustomScrollView> m_pUIOSNLayer01Scroll;
};
UI_LAYOUT_LOADER(UIOSNLayer01, engine::LayerLoader)

class UIOSNLayer02 : public UILayoutWindow<UIOSNLayer02, UIOSNLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIOSNLayer02.ccbi";
    UI_LAYOUT_CREATOR(UIOSNLayer02)
    static const UILayoutMembers<UIOSNLayer02>& layoutMembers();
    static const UILayoutButtons<UIOSNLayer02>& layoutButtons();
    // Both arrows do nothing.
    void onClickButtonCallBack_UIOSNLayer02Btn01(engine::Ref*, engine::ControlEvent) {}
    // The body is empty but the handler has to exist, because layoutButtons lists this button.
    void onClickButtonCallBack_UIOSNLayer02Btn02(engine::Ref*, engine::ControlEvent) {}

    // Holds the boss rows, which are laid out from right to left and scroll sideways, unlike the
    // vertical list and reward rows.
    CustomScrollView* getScroll() const { return m_pUIOSNLayer02Scroll.get(); }
    UIOSN_PAGE_TEXTS
    engine::RefPtr<CustomScrollView> m_pUIOSNLayer02Scroll;
    engine::RefPtr<CCSpriteButton> m_pUIOSNLayer02Btn01;
    engine::RefPtr<CCSpriteButton> m_pUIOSNLayer02Btn02;
};
UI_LAYOUT_LOADER(UIOSNLayer02, engine::LayerLoader)

// One entry button of the list.
class UIScrollOSN : public UILayoutWindow<UIScrollOSN, UIOSNLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIScrollOSN.ccbi";
    UI_LAYOUT_CREATOR(UIScrollOSN)
    static const UILayoutMembers<UIScrollOSN>& layoutMembers();
    static const UILayoutButtons<UIScrollOSN>& layoutButtons();
    // Stores a plain pointer for the click handler. Rows are created by the logic, which calls
    // this on each one before adding it.
    void setLogic(UIOSNLogic* logic) { m_pLogic = logic; }
    UI_BUTTON_HANDLER(UIScrollOSNBtn)

    CustomControlButton* getButton() const { return m_pUIScrollOSNBtn.get(); }

private:
    // Its tag carries the entry's id. selectOSNItem looks the entry up by that tag, so the tag
    // must not be used for anything else.
    engine::RefPtr<CustomControlButton> m_pUIScrollOSNBtn;
};
UI_LAYOUT_LOADER(UIScrollOSN, engine::LayerLoader)

// One row of page 1's reward rows: a line text and up to four rewards.
class UIScrollOSNLayer01 : public UILayoutWindow<UIScrollOSNLayer01> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIScrollOSNLayer01.ccbi";
    // The number of rewards one row can show. Further rewards in the line's text are ignored: of
    // six, the last two do not appear.
    static constexpr int kIcons = 4;
    UI_LAYOUT_CREATOR(UIScrollOSNLayer01)
    static const UILayoutMembers<UIScrollOSNLayer01>& layoutMembers();
    static const UILayoutButtons<UIScrollOSNLayer01>& layoutButtons();

    engine::LabelTTF* getLabel() const { return m_pUIScrollOSNLayer01Label.get(); }
    // k runs from 0 to 3. An icon without a matching reward is hidden by the logic rather than
    // removed.
    UIItemActionClick* getIcon(int k) const { return m_arrIcons[static_cast<std::size_t>(k)].get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pUIScrollOSNLayer01Label;
    std::array<engine::RefPtr<UIItemActionClick>, kIcons> m_arrIcons;
};
UI_LAYOUT_LOADER(UIScrollOSNLayer01, engine::LayerLoader)

// One boss of page 2: its name, reward, picture and the server's flag.
class UIScrollOSNLayer02 : public UILayoutWindow<UIScrollOSNLayer02> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIScrollOSNLayer02.ccbi";
    UI_LAYOUT_CREATOR(UIScrollOSNLayer02)
    static const UILayoutMembers<UIScrollOSNLayer02>& layoutMembers();
    static const UILayoutButtons<UIScrollOSNLayer02>& layoutButtons();

    engine::LabelTTF* getName() const { return m_pUIScrollOSNLayer02Name.get(); }
    engine::LabelTTF* getReward() const { return m_pUIScrollOSNLayer02Reward.get(); }
    // Gets its picture from a numbered image file; if that file gives no texture, the sprite keeps
    // what the layout put there.
    engine::Sprite* getAvatar() const { return m_pUIScrollOSNLayer02Avatar.get(); }
    // Hidden when the row is built, then shown or hidden by refrshBoss according to the state that
    // belongs to this boss.
    engine::Sprite* getFlag() const { return m_pUIScrollOSNLayer02Flag.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pUIScrollOSNLayer02Name;
    engine::RefPtr<engine::LabelTTF> m_pUIScrollOSNLayer02Reward;
    engine::RefPtr<engine::Sprite> m_pUIScrollOSNLayer02Avatar;
    engine::RefPtr<engine::Sprite> m_pUIScrollOSNLayer02Flag;
};
UI_LAYOUT_LOADER(UIScrollOSNLayer02, engine::LayerLoader)

class UIOSN : public UILayoutWindow<UIOSN, UIOSNLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIOSN.ccbi";
    UI_LAYOUT_CREATOR(UIOSN)
    ~UIOSN() override;
    static const UILayoutMembers<UIOSN>& layoutMembers();
    static const UILayoutButtons<UIOSN>& layoutButtons();

    // Call it after the layout has loaded, because it also sets the list's scroll direction.
    void setUIOSNLogic(UIOSNLogic* logic);
    // For the logic's destructor: with the pointer cleared, the window's own destructor no longer
    // calls back into the logic.
    void detachLogic() { m_pLogic = nullptr; }
    UI_BUTTON_HANDLER(UIOSNCloseBtn)

    CustomScrollView* getList() const { return m_pUIScrollOSN.get(); }
    // Both pages exist at once whichever is visible, so a caller has to check visibility itself,
    // as refrshBoss does for page 2.
    UIOSNLayer01* getPage1() const { return m_pUIOSNLayer01n.get(); }
    UIOSNLayer02* getPage2() const { return m_pUIOSNLayer02n.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIOSNCloseBtn;
    engine::RefPtr<CustomScrollView> m_pUIScrollOSN;
    // Nested layouts with their own member tables. The logic shows one and hides the other on each
    // pick of a known entry.
    engine::RefPtr<UIOSNLayer01> m_pUIOSNLayer01n;
    engine::RefPtr<UIOSNLayer02> m_pUIOSNLayer02n;
};
UI_LAYOUT_LOADER(UIOSN, engine::LayerLoader)
