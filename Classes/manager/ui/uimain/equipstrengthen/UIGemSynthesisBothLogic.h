#pragma once
// The logic of the two-tab gem synthesis window. So far it keeps the last
// item-unite figures the server answered; its window and the unite page
// redraw from them.
#include "Packets/equipstrengthen/GCEquipStrengthQuery.h"
#include "manager/ui/UIBaseLogic.h"

class UIGemSynthesisBothLogic : public UIBaseLogic {
public:
    // Its slot in the HUD's feature-logic registry.
    static constexpr int kSlot = 56;

    static engine::Ref* createLogic();
    bool init() { return true; }

    // The answer to an item-unite query.
    void showUIItemUnite(Packets::Message* record);

    const Packets::Message::Unite& getUniteFigures() const { return m_unite; }
    int getUniteAnswers() const { return m_nUniteAnswers; }

private:
    Packets::Message::Unite m_unite;
    int m_nUniteAnswers = 0;
};
