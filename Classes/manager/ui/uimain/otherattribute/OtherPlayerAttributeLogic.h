/*
 * Keeps the state behind one UIOtherPlayerAttribute window, which obtains the object from
 * createLogic and calls forgetWindow from its destructor. Taps arrive from the window, the tab
 * cell and the page, whose handlers forward to the handler of the same name declared here. Slot
 * widgets sit in maps that share the equip point as key, so a tap, a record entry and a widget
 * meet on that number. The two macro lists name the handlers once, and code that includes this
 * header can expand them again.
 */
#pragma once
// The other player view's controller: fills the page from a viewed player's
// record (figures, labels, bars, divine-power digits, worn items), switches
// its two tabs and shows a worn item's tip beside the own item of the same
// point, asking the server for missing item details first.
#include <array>
#include <map>

#include "common/Event/EventDefine.h"
#include "data/other/OtherNetData.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Control.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/uimain/otherattribute/UIOtherPlayerAttribute.h"

class CustomSpriteButton;

// The page's slots: X(slot button node, equip point), in the order they are set up.
#define OTHER_ATTRIBUTE_SLOTS(X)                                                                             \
    X(UIAttributeMiddle_wuqi, 1)                                                                             \
    X(UIAttributeMiddle_qizhan, 2)                                                                           \
    X(UIAttributeMiddle_yifu, 3)                                                                             \
    X(UIAttributeMiddle_hushou, 4)                                                                           \
    X(UIAttributeMiddle_huyao, 5)                                                                            \
    X(UIAttributeMiddle_xuezi, 6)                                                                            \
    X(UIAttributeMiddle_toushi, 7)                                                                           \
    X(UIAttributeMiddle_xianglian, 8)                                                                        \
    X(UIAttributeMiddle_jiezhi, 9)                                                                           \
    X(UIAttributeMiddle_shouzhuo, 10)                                                                        \
    X(UIAttributeMiddle_1, 11)                                                                               \
    X(UIAttributeMiddle_2, 12)                                                                               \
    X(UIAttributeMiddle_3, 15)                                                                               \
    X(UIAttributeMiddle_4, 14)

// Buttons that only write a log line.
#define OTHER_ATTRIBUTE_LOGGED(X)                                                                            \
    X(leftarrow)                                                                                             \
    X(rightarrow)                                                                                            \
    X(UIAttributeMiddle_5)                                                                                   \
    X(UIAttributeMiddle_6)                                                                                   \
    X(UIAttributeMiddle_stz)                                                                                 \
    X(UIAttribute_lianti_1)                                                                                  \
    X(UIAttribute_lianti_2)                                                                                  \
    X(UIAttribute_lianti_3)                                                                                  \
    X(UIAttribute_lianti_4)                                                                                  \
    X(UIAttribute_lianti_5)                                                                                  \
    X(UIAttribute_shenqi_1)                                                                                  \
    X(UIAttribute_shenqi_2)

// References run one way: the window holds this object, and this object holds the page, the tab
// cell and the record. The page and the tab cell point back without a reference, so no cycle keeps
// the group alive.
class OtherPlayerAttributeLogic : public UIBaseLogic {
public:
    static constexpr int kShownEvent = 222;
    static constexpr int kEquipLookUpEvent = 50102;
    static constexpr int kItemTipEvent = 199;
    static constexpr int kItemTipCloseEvent = 194;
    static constexpr int kFigureTag = 6500;
    static constexpr int kWindowTag = 136;

    // Auto-released and set up for the window; null when the set-up fails.
    static OtherPlayerAttributeLogic* createLogic(UIOtherPlayerAttribute* window);
    // Reports failure by its result, which a constructor could not do. createLogic turns a false
    // into null, and UIOtherPlayerAttribute::initLogic passes that result on to holdLogic.
    bool init(UIOtherPlayerAttribute* window);

    // Shows the record (kept until the next one).
    void updataAttribute(OtherNetData* record);
    int onEvent(Events::EventInfo& info);
    // The tap on the slot of an equip point.
    void lookUpEquip(int point);
    // Selects the equipment tab and page.
    void initUI();
    void showAttribute();
    void showEquip();
    void refreshLeftButton(CustomSpriteButton* tab);
    void showShenTong(int value);
    // Closes an open item tip.
    void closeUI();
    // The window is going away.
    void forgetWindow(UIOtherPlayerAttribute* window);

// Adapter for the slot list: its rows carry two arguments while UI_BUTTON_HANDLER takes one, so
// the point is dropped. X(UIAttributeMiddle_wuqi, 1) becomes
// UI_BUTTON_HANDLER(UIAttributeMiddle_wuqi). The logged list has one argument per row and needs no
// adapter.
#define OTHER_ATTRIBUTE_SLOT_HANDLER(Name, Point) UI_BUTTON_HANDLER(Name)
    OTHER_ATTRIBUTE_SLOTS(OTHER_ATTRIBUTE_SLOT_HANDLER)
#undef OTHER_ATTRIBUTE_SLOT_HANDLER
    OTHER_ATTRIBUTE_LOGGED(UI_BUTTON_HANDLER)
    UI_BUTTON_HANDLER(PlayerAttributeRightBtn1)
    UI_BUTTON_HANDLER(PlayerAttributeRightBtn2)
    UI_BUTTON_HANDLER(UIAttribute_close)

    UIOtherPlayerAttribute* getWindow() const {
        return m_pWindow;
    }
    UIOtherPlayerAttribute01* getPage() const {
        return m_pPage.get();
    }
    UIOtherScrollPlayerAttributeLeft* getTabCell() const {
        return m_pTabCell.get();
    }
    // Null before the first record. The pointer is borrowed: a caller that needs it beyond the
    // next updataAttribute has to take its own reference.
    OtherNetData* getShownRecord() const {
        return m_pOtherPlayer.get();
    }
    CustomSpriteButton* getCurrentTab() const {
        return m_pCurrentTab;
    }
    // The argument is the equip point, not the position in the list: UIAttributeMiddle_3 is the
    // thirteenth row but has point 15, and no row has point 13. As const methods these lookups
    // cannot use operator[] of the maps, so asking for an unlisted point adds no empty entry.
    EffectEquipColor* getQualityFrame(int point) const;
    engine::Sprite* getBindMark(int point) const;
    engine::Sprite* getSlotIcon(int point) const;
    engine::Node* getSlotButton(int point) const;

private:
    void askEquipLook(int ownerId, int point);
    // Takes a reference, so a null record has to be turned away before the call.
    void fillLabels(const OtherNetData& record);
    void drawFigures(const OtherNetData& record);

    // Deliberately a plain pointer. A RefPtr would close a cycle with the window that holds this
    // object, and the window's destructor, which calls forgetWindow, would never run.
    UIOtherPlayerAttribute* m_pWindow = nullptr;
    engine::RefPtr<UIOtherPlayerAttribute01> m_pPage;
    engine::RefPtr<UIOtherScrollPlayerAttributeLeft> m_pTabCell;
    // Maps rather than arrays because the points have a gap: 1 to 12, then 14 and 15.
    std::map<int, engine::RefPtr<engine::Node>> m_slotButtons;
    std::map<int, engine::RefPtr<engine::Sprite>> m_slotIcons;
    std::map<int, engine::RefPtr<EffectEquipColor>> m_qualityFrames;
    std::map<int, engine::RefPtr<engine::Sprite>> m_bindMarks;
    std::array<engine::RefPtr<CustomSpriteButton>, 2> m_tabs;
    engine::RefPtr<OtherNetData> m_pOtherPlayer;
    // Zero matches no slot, since the points in OTHER_ATTRIBUTE_SLOTS start at 1.
    int m_nRequestedPoint = 0;
    // Borrowed: it keeps no button alive itself, so it is valid while another owner, such as
    // m_tabs or the tab cell, still holds the button.
    CustomSpriteButton* m_pCurrentTab = nullptr;
};
