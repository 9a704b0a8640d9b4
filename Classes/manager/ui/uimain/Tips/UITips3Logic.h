#pragma once
// Decides when the out-of-drug prompt shows: when the last item of a drug
// kind leaves the bag and neither the bag nor the storage holds another of
// that kind. Its route button walks to the drug seller.
#include <string>

#include "common/Event/EventDefine.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UITips3;

class UITips3Logic : public UIBaseLogic {
public:
    // The NPC that sells drugs.
    static constexpr int kDrugSellerNPC = 1061;

    bool init();
    // Not retained: the panel owns the logic.
    void setUITips3(UITips3* window) { m_pUITips3 = window; }
    UITips3* getUITips3() const { return m_pUITips3; }

    // Listens for bag count changes (callback event 13).
    void registerEvent();
    // Always 1: the listener stays.
    int onEvent(Events::EventInfo& info);

    // The kind differs from the one shown.
    bool isNeedUpdate(int kind) const { return kind != m_nPromptKind; }
    // Whether the bag or the storage holds any drug of that kind.
    bool isHaveDrug(int kind) const;
    // Keeps the NPC and its scene point when the configuration knows it;
    // answers what the look-up answered.
    int setTargetNPC(int npcId);
    // The prompt text of a drug kind; empty, with a check line, for another kind.
    std::string getPromptContent(int kind) const;
    void updateUI(int kind);
    void showUI();
    void hideUI();
    void resetAttr();

    void onClickButtonCallBack_Tips3CloseBtn(engine::Ref* sender, engine::ControlEvent event);
    // Walks to the stored target, when one is stored; then hides.
    void onClickButtonCallBack_Tips3Btn1(engine::Ref* sender, engine::ControlEvent event);

    int getPromptKind() const { return m_nPromptKind; }
    int getTargetScene() const { return m_nTargetScene; }
    int getTargetX() const { return m_nTargetX; }
    int getTargetY() const { return m_nTargetY; }
    int getTargetNPC() const { return m_nTargetNPC; }

private:
    UITips3* m_pUITips3 = nullptr;
    int m_nPromptKind = 0;
    int m_nTargetScene = 0;
    int m_nTargetX = 0;
    int m_nTargetY = 0;
    int m_nTargetNPC = 0;
};
