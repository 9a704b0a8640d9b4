#pragma once
// The social entrance popup's controller: event 181 (the HUD's social
// button) opens the popup; its buttons open the contact lists (175), the
// team window (182) or ask for the couple window, then close it. The HUD
// makes it once, in logic slot 61.
#include "common/Event/EventDefine.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UISocialEntrance;

class EntranceLogic : public UIBaseLogic {
public:
    static constexpr int UILOGIC_SLOT = 61;

    // A new logic (not auto-released; the HUD registry owns it) listening to 181.
    static EntranceLogic* createEntranceLogic();
    EntranceLogic();
    ~EntranceLogic() override;

    void changeVisible(bool visible);
    // The marriage button enabled.
    void functionUnlock();
    // The marriage button enabled exactly while the own player is married.
    void funMarryUnLock();
    // 181 answers 1; any other id 3.
    int onEvent(Events::EventInfo& info);

    void onClickButtonCallBack_SocialEntranceCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SocialEntranceBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SocialEntranceBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SocialEntranceBtn4(engine::Ref* sender, engine::ControlEvent event);

    UISocialEntrance* getUISocialEntrance() const { return m_pUISocialEntrance.get(); }

private:
    engine::RefPtr<UISocialEntrance> m_pUISocialEntrance;
};
