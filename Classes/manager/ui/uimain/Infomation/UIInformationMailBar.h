#pragma once
// One row of the mail box: the mail's two texts, a red icon while its
// attachments wait (grey once taken), the open button and the delete button.
// The row keeps the copy of the mail it was made with.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "data/EmailListData.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Infomation/UIMailLogic.h"

class UIInformationMailBar : public UILayoutWindow<UIInformationMailBar, UIMailLogic> {
public:
    // The one-button notice: the attachments must be taken first.
    static constexpr int kNotTakenText = 100011;
    // The question before a deletion.
    static constexpr int kDeleteText = 100012;

    UI_LAYOUT_CREATOR(UIInformationMailBar)
    static const UILayoutMembers<UIInformationMailBar>& layoutMembers();
    static const UILayoutButtons<UIInformationMailBar>& layoutButtons();

    // Kept when not null; not held.
    void setUIMailLogic(UIMailLogic* logic);
    void initView(CEamilList::CEamil mail);
    // Opens the mail: asks the server to mark it read when it is not, then
    // shows the detail window in the mail box with this row's copy.
    UI_BUTTON_HANDLER(MailBarNodeBtn)
    // A mail whose attachments wait is refused with a notice; a taken one is
    // deleted once the player confirms.
    UI_BUTTON_HANDLER(MailBarNodeDelBtn)
    // The confirmation: CGEmailDelete with this mail's id alone.
    void emailDelete(engine::Ref* object);

    const CEamilList::CEamil& getMail() const { return m_mail; }
    CustomControlButton* getOpenButton() const { return m_pMailBarNodeBtn.get(); }
    CCSpriteButton* getDeleteButton() const { return m_pMailBarNodeDelBtn.get(); }
    engine::LabelTTF* getLabel1() const { return m_pMailBarNodeLabel1.get(); }
    engine::LabelTTF* getLabel2() const { return m_pMailBarNodeLabel2.get(); }
    engine::Sprite* getRedIcon() const { return m_pMailBarNodeIconRed.get(); }
    engine::Sprite* getGrayIcon() const { return m_pMailBarNodeIconGray.get(); }

private:
    engine::RefPtr<CustomControlButton> m_pMailBarNodeBtn;
    engine::RefPtr<engine::LabelTTF> m_pMailBarNodeLabel1;
    engine::RefPtr<engine::LabelTTF> m_pMailBarNodeLabel2;
    engine::RefPtr<engine::Sprite> m_pMailBarNodeIconRed;
    engine::RefPtr<engine::Sprite> m_pMailBarNodeIconGray;
    engine::RefPtr<CCSpriteButton> m_pMailBarNodeDelBtn;
    CEamilList::CEamil m_mail;
};
UI_LAYOUT_LOADER(UIInformationMailBar, engine::LayerLoader)
