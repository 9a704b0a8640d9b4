#pragma once
// The detail window of one mail: its content in a scroll view, the take
// button (disabled once the attachments are taken) and the close button. It
// keeps the copy it was opened with; a later list does not change it.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "data/EmailListData.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Infomation/UIMailLogic.h"

class UIScrollInformationMail;

class UIInformationMail : public UILayoutWindow<UIInformationMail, UIMailLogic> {
public:
    UI_LAYOUT_CREATOR(UIInformationMail)
    static const UILayoutMembers<UIInformationMail>& layoutMembers();
    static const UILayoutButtons<UIInformationMail>& layoutButtons();

    // Kept when not null; not held.
    void setUIMailLogic(UIMailLogic* logic);
    void initView(CEamilList::CEamil mail);
    // Hides the window and takes it out of its parent.
    UI_BUTTON_HANDLER(SettingCloseBtn)
    // CGEmailGet with the mail's id, then closes; the answer's list refresh
    // shows the result in the rows.
    UI_BUTTON_HANDLER(GetBtn)

    const CEamilList::CEamil& getMail() const { return m_mail; }
    CCSpriteButton* getTakeButton() const { return m_pgetBtn.get(); }
    CCSpriteButton* getCloseButton() const { return m_pSettingCloseBtn.get(); }
    CustomScrollView* getScroll() const { return m_pscrollview.get(); }
    // The content, the container of the scroll view; null when it is of another class.
    UIScrollInformationMail* getContent() const;

private:
    void close();

    engine::RefPtr<CCSpriteButton> m_pSettingCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pgetBtn;
    engine::RefPtr<CustomScrollView> m_pscrollview;
    CEamilList::CEamil m_mail;
};
UI_LAYOUT_LOADER(UIInformationMail, engine::LayerLoader)
