#pragma once
// One join application, opened from the HUD's application tip: who asks,
// with allow and refuse (each answers and closes) and a look at the
// applicant's details (the window stays).
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"

class UIFactionApplyValidateLogic;

// Window 17.
class UIFactionApplyValidate
    : public FactionRegistryWindow<UIFactionApplyValidate, UIFactionApplyValidateLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionApplyValidate.ccbi";

    UI_LAYOUT_CREATOR(UIFactionApplyValidate)
    ~UIFactionApplyValidate() override;
    static const UILayoutMembers<UIFactionApplyValidate>& layoutMembers();
    static const UILayoutButtons<UIFactionApplyValidate>& layoutButtons();

    // The applicant's name, level, job name, head picture and divine power.
    void showApplicant(const std::string& name, int level, int job, int headId, int shentong);

    engine::LabelTTF* getNameLabel() const { return m_pFactionApplyValidateName.get(); }
    engine::LabelTTF* getLevelLabel() const { return m_pFactionApplyValidateLevel.get(); }
    engine::LabelTTF* getJobLabel() const { return m_pFactionApplyValidateJob.get(); }
    engine::LabelTTF* getShentongLabel() const { return m_pFactionApplyValidateShentong.get(); }

    UI_BUTTON_HANDLER(FactionApplyValidateCloseBtn)
    UI_BUTTON_HANDLER(FactionApplyValidateLookInfoBtn)
    UI_BUTTON_HANDLER(FactionApplyValidateAllowBtn)
    UI_BUTTON_HANDLER(FactionApplyValidateRefuseBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionApplyValidateCloseBtn;
    engine::RefPtr<engine::Sprite> m_pFactionApplyValidateHeadIcon;
    engine::RefPtr<engine::LabelTTF> m_pFactionApplyValidateName;
    engine::RefPtr<engine::LabelTTF> m_pFactionApplyValidateLevel;
    engine::RefPtr<engine::LabelTTF> m_pFactionApplyValidateJob;
    engine::RefPtr<engine::LabelTTF> m_pFactionApplyValidateShentong;
    engine::RefPtr<CCSpriteButton> m_pFactionApplyValidateLookInfoBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionApplyValidateAllowBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionApplyValidateRefuseBtn;
};
UI_LAYOUT_LOADER(UIFactionApplyValidate, engine::LayerLoader)

class UIFactionApplyValidateLogic : public FactionWindowLogic<UIFactionApplyValidate> {
public:
    static constexpr int UILOGIC_SLOT = 16;
    static constexpr int kWindowID = 17;
    static constexpr int kOpenEvent = Events::CE_UI_FACTIONAPPLYVALIDATE_OPEN;
    static constexpr int kCloseEvent = Events::CE_UI_FACTIONAPPLYVALIDATE_CLOSE;

    static UIFactionApplyValidateLogic* create();
    // Listens to 98 and 99; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Shows a hidden window; a shown one stays.
    void showUI();
    // Forgets the applicant, then closes.
    void hideUI();
    void updateUI() {}
    // Keeps the applicant's id and shows the rest.
    void setContent(int playerId, const std::string& name, int level, int job, int headId, int shentong);
    int getPlayerID() const { return m_nPlayerID; }

    void onClickButtonCallBack_FactionApplyValidateCloseBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionApplyValidateLookInfoBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionApplyValidateAllowBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionApplyValidateRefuseBtn(engine::Ref*, engine::ControlEvent);

private:
    // Answers the applicant (when there is one) and closes.
    void answer(const char* node, bool accept);

    int m_nPlayerID = -1;
};
