#pragma once
// The one-button message box: a text, a confirm button and a close button,
// each with an optional callback. The shared instance lives in the HUD layer;
// the HUD controller, the login screen and the downloader load their own.
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Tips/TipsCallback.h"

class UITips1 : public UILayoutWindow<UITips1> {
public:
    UI_LAYOUT_CREATOR(UITips1)
    ~UITips1() override;
    static const UILayoutMembers<UITips1>& layoutMembers();
    static const UILayoutButtons<UITips1>& layoutButtons();

    // Fills the shared box (loading it into the HUD layer on first use),
    // stacks it over the HUD and shows it.
    static void createAndShowInGameScene(const std::string& text, engine::Ref* target, SelTipsHandler confirm,
                                         engine::Ref* confirmObject, SelTipsHandler close,
                                         engine::Ref* closeObject);
    static void setShow(bool visible);
    // The shared box; null until it is first loaded.
    static UITips1* getShared() { return s_pShared; }

    // Stores the target, both callbacks and objects and the text; the item
    // callback stays as it was.
    void initDate(const std::string& text, engine::Ref* target, SelTipsHandler confirm,
                  engine::Ref* confirmObject, SelTipsHandler close, engine::Ref* closeObject);
    // The item callback runs on this target only, with the box.
    void setOnClickItemCallback(engine::Ref* target, SelTipsNodeHandler item, SelTipsHandler close,
                                engine::Ref* closeObject);
    void setIsUImain(bool flag) { m_bIsUImain = flag; }
    bool getIsUImain() const { return m_bIsUImain; }
    void clearData();

    // Confirm: hides, then the confirm callback, then the item callback, then
    // forgets them. Close: its callback, then hides and forgets.
    void onClickButtonCallBack_Tips1Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Tips1CloseBtn(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getLabel() const { return m_pLabel.get(); }
    CCSpriteButton* getConfirmButton() const { return m_pBtn1.get(); }

private:
    void hideBox();
    static UITips1* sharedBox();

    engine::RefPtr<CCSpriteButton> m_pCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pBtn1;
    engine::RefPtr<engine::LabelTTF> m_pLabel;
    engine::RefPtr<engine::Ref> m_pTarget;
    SelTipsHandler m_pConfirm = nullptr;
    engine::RefPtr<engine::Ref> m_pConfirmObject;
    engine::RefPtr<engine::Ref> m_pItemTarget;
    SelTipsNodeHandler m_pItem = nullptr;
    SelTipsHandler m_pClose = nullptr;
    engine::RefPtr<engine::Ref> m_pCloseObject;
    bool m_bIsUImain = true;
    // Changes with every fill and clear, so a press knows whether a callback
    // filled the box with a new message.
    unsigned m_nMessage = 0;

    static UITips1* s_pShared;
};
UI_LAYOUT_LOADER(UITips1, engine::LayerLoader)
