#pragma once
// The content of a mail's detail window: the title and body (the body placed
// above the attachment area, the content growing with it), the four money
// amounts and up to five attachments with their counts. Pressing an
// attachment shows its name and count in a popup that hides 2 s after the
// last press.
#include <array>
#include <cstddef>
#include <string>
#include <type_traits>

#include "common/custom/ui/CustomSpriteButton.h"
#include "data/EmailListData.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIScrollInformationMail : public UILayoutWindow<UIScrollInformationMail>,
                                public engine::NodeLoaderListener {
public:
    static constexpr int kSlots = 5;
    static constexpr int kCoins = 4;
    // The popup's text is cut to this many bytes, at a character boundary.
    static constexpr std::size_t kPopupTextMax = 255;
    static constexpr float kPopupSeconds = 2.0f;

    UI_LAYOUT_CREATOR(UIScrollInformationMail)
    static const UILayoutMembers<UIScrollInformationMail>& layoutMembers();
    static const UILayoutButtons<UIScrollInformationMail>& layoutButtons();
    // Empty slots and the popup start hidden.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void initView(CEamilList::CEamil mail);
    // Slots 0 to 4 show the item's big icon and the count; others change nothing.
    void setGoods(int slot, int itemId, int itemCount);
    // Only for a slot that holds an attachment of the mail.
    void onPressGoodsHandler(int slot);
    void hideInfoLayer4Popup();
    // Kept only: nothing reads it.
    void setUIInformationLogic(UIBaseLogic* logic) { m_pInformationLogic = logic; }

    UI_BUTTON_HANDLER(InfoLayer4Btn1)
    UI_BUTTON_HANDLER(InfoLayer4Btn2)
    UI_BUTTON_HANDLER(InfoLayer4Btn3)
    UI_BUTTON_HANDLER(InfoLayer4Btn4)
    UI_BUTTON_HANDLER(InfoLayer4Btn5)

    const CEamilList::CEamil& getMail() const { return m_mail; }
    engine::LabelTTF* getName() const { return m_pMailName.get(); }
    engine::LabelTTF* getContent() const { return m_pMailContent.get(); }
    engine::LabelTTF* getCoinLabel(int coin) const { return m_arrCoinNum[coin].get(); }
    engine::Sprite* getSlotIcon(int slot) const { return m_arrGoodsIcon[slot].get(); }
    engine::LabelTTF* getSlotCount(int slot) const { return m_arrGoodsNum[slot].get(); }
    CustomSpriteButton* getSlotButton(int slot) const { return m_arrGoodsBtn[slot].get(); }
    engine::Scale9Sprite* getPopup() const { return m_pInfoLayer4Popup.get(); }
    engine::LabelTTF* getPopupLabel() const { return m_pInfoLayer4PopupLabel.get(); }
    engine::Node* getAttachmentArea() const { return m_pUIScrollInformationMailNode.get(); }

    // Binds element I of an array of slots.
    template <auto Array, int I> static bool assignAt(UIScrollInformationMail& window, engine::Node* node) {
        using Slot = std::remove_pointer_t<decltype((window.*Array)[0].get())>;
        auto* typed = dynamic_cast<Slot*>(node);
        (window.*Array)[I].reset(typed);
        return typed || !node;
    }
    template <auto Array, int I> static bool boundAt(const UIScrollInformationMail& window) {
        return static_cast<bool>((window.*Array)[I]);
    }

private:
    engine::RefPtr<engine::LabelTTF> m_pMailName;
    engine::RefPtr<engine::LabelTTF> m_pMailContent;
    std::array<engine::RefPtr<engine::LabelTTF>, kCoins> m_arrCoinFlag;
    std::array<engine::RefPtr<engine::Scale9Sprite>, kCoins> m_arrCoinSprite;
    std::array<engine::RefPtr<engine::LabelTTF>, kCoins> m_arrCoinNum;
    std::array<engine::RefPtr<engine::Sprite>, kCoins> m_arrCoinIcon;
    std::array<engine::RefPtr<CustomSpriteButton>, kSlots> m_arrGoodsBtn;
    std::array<engine::RefPtr<engine::Sprite>, kSlots> m_arrGoodsIcon;
    engine::RefPtr<engine::Scale9Sprite> m_pInfoLayer4Popup;
    engine::RefPtr<engine::LabelTTF> m_pInfoLayer4PopupLabel;
    engine::RefPtr<engine::Node> m_pUIScrollInformationMailNode;
    std::array<engine::RefPtr<engine::LabelTTF>, kSlots> m_arrGoodsNum;
    CEamilList::CEamil m_mail;
    UIBaseLogic* m_pInformationLogic = nullptr;
};
UI_LAYOUT_LOADER(UIScrollInformationMail, engine::LayerLoader)
