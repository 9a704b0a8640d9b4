#pragma once
// The controller of the two-tab gem synthesis shell: the tab switch, the
// close that discards the shell, and the answers it passes to its pages (the
// item unite figures and results, the gem synthesis figures and results).
#include "Packets/equipstrengthen/GCEquipStrengthQuery.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIGemSynthesisBoth;
class UIGemSynthesisLogic;
class UIItemUniteLogic;

class UIGemSynthesisBothLogic : public UIBaseLogic {
public:
    // Its slot in the HUD's feature-logic registry.
    static constexpr int kSlot = 56;
    // The shell's pages.
    enum UIGemSynType { kGemSynthesis = 0, kItemUnite = 1 };

    static engine::Ref* createLogic();
    bool init() { return true; }

    void setUI(UIGemSynthesisBoth* shell);
    void showUI(int type);
    void refresh();
    // The answer to an item-unite query.
    void showUIItemUnite(Packets::Message* record);
    void heChengResult(int result, int value);
    void showGemSynthesis(const Packets::Message::GemSynthesis& figures);
    void gemSynthesis(int result, int goods1, int count1, int goods2, int count2, int goods3, int count3,
                      int cell);
    void closeUI();

    void onClickButtonCallBack_UIGemSynthesisBothBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGemSynthesisBothBtn2(engine::Ref* sender, engine::ControlEvent event);

    UIGemSynthesisBoth* getUI() const { return m_pShell; }
    const Packets::Message::Unite& getUniteFigures() const { return m_unite; }
    int getUniteAnswers() const { return m_nUniteAnswers; }

private:
    UIGemSynthesisLogic* gemLogic() const;
    UIItemUniteLogic* uniteLogic() const;

    UIGemSynthesisBoth* m_pShell = nullptr; // the HUD holds the shell
    Packets::Message::Unite m_unite;
    int m_nUniteAnswers = 0;
};
