#pragma once
// The player-to-player trade window: the own offer (five slots, copper and
// yuanbao boxes, the lock mark) and the partner's (five slots, two money
// labels, the lock mark), with the close, lock and trade buttons. Presses and
// slot taps go to the trade controller, which draws the window from the
// server's reports.
#include <array>
#include <cstddef>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/Trade/UIBuyingbusinessLogic.h"

class UIBuyingbusiness : public UILayoutWindow<UIBuyingbusiness, UIBuyingbusinessLogic>,
                         public engine::NodeLoaderListener,
                         public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Buying/UIBuyingbusiness.ccbi";
    static constexpr std::size_t kSlots = 5;
    // Slot tags: own slots 1 to 5, the partner's 6 to 10.
    static constexpr int kPartnerTagFirst = 6;
    // The money boxes take at most this many digits.
    static constexpr int kMoneyDigits = 9;

    UI_LAYOUT_CREATOR(UIBuyingbusiness)
    ~UIBuyingbusiness() override;
    static const UILayoutMembers<UIBuyingbusiness>& layoutMembers();
    static const UILayoutButtons<UIBuyingbusiness>& layoutButtons();

    // The money boxes take numbers; both lock marks start hidden.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // The return key of the money boxes does nothing.
    void editBoxReturn(engine::EditBox* editBox) override;

    // Creates the controller once and links window and controller both ways.
    void initLogic();
    // The view of a trade that starts: money "0", marks hidden, every slot
    // hidden and tagged, trade disabled, lock enabled.
    void initView();
    // A slot widget's tap: tags 1 to 5 take an own item out, 6 to 10 look
    // at a partner item.
    void onclickItem(engine::Ref* tag);

    UI_BUTTON_HANDLER(UIclosebtn)
    UI_BUTTON_HANDLER(mygoods1)
    UI_BUTTON_HANDLER(mygoods2)
    UI_BUTTON_HANDLER(mygoods3)
    UI_BUTTON_HANDLER(mygoods4)
    UI_BUTTON_HANDLER(mygoods5)
    UI_BUTTON_HANDLER(Playergoods1)
    UI_BUTTON_HANDLER(Playergoods2)
    UI_BUTTON_HANDLER(Playergoods3)
    UI_BUTTON_HANDLER(Playergoods4)
    UI_BUTTON_HANDLER(Playergoods5)
    UI_BUTTON_HANDLER(UItextbox3)
    UI_BUTTON_HANDLER(UItextbox4)
    UI_BUTTON_HANDLER(suodingbtn)
    UI_BUTTON_HANDLER(jiaoyibtn)
    UI_BUTTON_HANDLER(UIBuyingbusinessMask1)

    // Slot n of 1 to 5; null outside.
    UIItemActionClick* getOwnSlot(int n) const { return slotOf(m_arrMygoods, n); }
    UIItemActionClick* getPartnerSlot(int n) const { return slotOf(m_arrPlayergoods, n); }
    engine::LabelTTF* getPartnerName() const { return m_pPlayergoods.get(); }
    CustomEditBox* getCopperBox() const { return m_pUItextbox1.get(); }
    CustomEditBox* getYuanbaoBox() const { return m_pUItextbox2.get(); }
    engine::LabelTTF* getPartnerCopper() const { return m_pUItextbox3.get(); }
    engine::LabelTTF* getPartnerYuanbao() const { return m_pUItextbox4.get(); }
    CCSpriteButton* getCloseButton() const { return m_pUIclosebtn.get(); }
    CCSpriteButton* getLockButton() const { return m_psuodingbtn.get(); }
    CCSpriteButton* getTradeButton() const { return m_pjiaoyibtn.get(); }
    engine::ControlButton* getOwnMark() const { return m_pUIBuyingbusinessMask1.get(); }
    engine::ControlButton* getPartnerMark() const { return m_pUIBuyingbusinessMask2.get(); }

private:
    using Slots = std::array<engine::RefPtr<UIItemActionClick>, kSlots>;
    static UIItemActionClick* slotOf(const Slots& slots, int n) {
        return n >= 1 && n <= static_cast<int>(kSlots) ? slots[n - 1].get() : nullptr;
    }
    void initSlots(const Slots& slots, int firstTag);

    engine::RefPtr<CCSpriteButton> m_pUIclosebtn;
    engine::RefPtr<engine::LabelTTF> m_pPlayergoods;
    Slots m_arrMygoods;
    engine::RefPtr<CustomEditBox> m_pUItextbox1;
    engine::RefPtr<CustomEditBox> m_pUItextbox2;
    engine::RefPtr<engine::LabelTTF> m_pMygoodsmessage;
    Slots m_arrPlayergoods;
    engine::RefPtr<engine::LabelTTF> m_pUItextbox3;
    engine::RefPtr<engine::LabelTTF> m_pUItextbox4;
    engine::RefPtr<engine::LabelTTF> m_pPlayergoodsmessage;
    engine::RefPtr<CCSpriteButton> m_psuodingbtn;
    engine::RefPtr<CCSpriteButton> m_pjiaoyibtn;
    engine::RefPtr<engine::ControlButton> m_pUIBuyingbusinessMask1;
    engine::RefPtr<engine::ControlButton> m_pUIBuyingbusinessMask2;
};

UI_LAYOUT_LOADER(UIBuyingbusiness, engine::LayerLoader)
