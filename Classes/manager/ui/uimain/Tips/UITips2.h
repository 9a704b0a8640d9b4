#pragma once
// The two-button confirm box: a text, two buttons with a callback each, and
// a close button that runs one of the two or neither, by its close mode. The
// shared instance lives in the HUD layer; the quit dialog loads its own.
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Tips/TipsCallback.h"

class UITips2 : public UILayoutWindow<UITips2> {
public:
    // What the close button runs.
    enum CloseMode { kCloseNothing = 0, kCloseFirst = 1, kCloseSecond = 2 };

    UI_LAYOUT_CREATOR(UITips2)
    ~UITips2() override;
    static const UILayoutMembers<UITips2>& layoutMembers();
    static const UILayoutButtons<UITips2>& layoutButtons();

    // Loads the shared box into the HUD layer, hidden, on the first call;
    // later calls change nothing.
    static void createAndShowInGameScene();
    static void createAndShowInGameScene(const std::string& text, engine::Ref* target, SelTipsHandler first,
                                         engine::Ref* firstObject, int closeMode = kCloseNothing);
    static void createAndShowInGameScene(const std::string& text, engine::Ref* target, SelTipsHandler first,
                                         engine::Ref* firstObject, SelTipsHandler second,
                                         engine::Ref* secondObject, int closeMode = kCloseNothing);
    static void hide();
    static UITips2* getShared() { return s_pShared; }

    // One callback: the second is cleared.
    void initDate(const std::string& text, engine::Ref* target, SelTipsHandler first,
                  engine::Ref* firstObject, int closeMode);
    void initDate(const std::string& text, engine::Ref* target, SelTipsHandler first,
                  engine::Ref* firstObject, SelTipsHandler second, engine::Ref* secondObject, int closeMode);
    void setIsUImain(bool flag) { m_bIsUImain = flag; }
    bool getIsUImain() const { return m_bIsUImain; }
    void clearData();

    // Each runs its callback, then hides the box; the callbacks stay stored.
    void onClickButtonCallBack_Tips2Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Tips2Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Tips2CloseBtn(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getLabel() const { return m_pLabel.get(); }
    int getCloseMode() const { return m_nCloseMode; }

private:
    static UITips2* sharedBox(bool* loaded);
    void hideBox();
    // Runs the call, then hides the box unless the call filled it anew.
    void press(const TipsCall& call);

    engine::RefPtr<CCSpriteButton> m_pCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pBtn1;
    engine::RefPtr<CCSpriteButton> m_pBtn2;
    engine::RefPtr<engine::LabelTTF> m_pLabel;
    TipsTwoCallbacks m_calls;
    bool m_bIsUImain = true;
    int m_nCloseMode = kCloseNothing;
    unsigned m_nMessage = 0;

    static UITips2* s_pShared;
};
UI_LAYOUT_LOADER(UITips2, engine::LayerLoader)
