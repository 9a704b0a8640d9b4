#pragma once
// The arena's result box: the ranking text, the three gained amounts (each
// shown twice), two labels and the reward item's node with its icon. The HUD
// fills it from the arena result and hosts it; its button goes to the HUD.
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/UIMainLogic.h"

class UIDuelTips : public UILayoutWindow<UIDuelTips, UIMainLogic> {
public:
    UI_LAYOUT_CREATOR(UIDuelTips)
    ~UIDuelTips() override;
    static const UILayoutMembers<UIDuelTips>& layoutMembers();
    static const UILayoutButtons<UIDuelTips>& layoutButtons();
    UI_BUTTON_HANDLER(DuelTipsBtn)

    // Fills the box: a, b and c are the three gained amounts; the item's big
    // icon shows in the item node, or the other node without an item.
    void setResult(bool win, int a, int b, int c, int itemId, int rank);

    engine::LabelTTF* getRankText() const { return m_pUIDuelPMTxt.get(); }
    engine::LabelTTF* getRankText1() const { return m_pUIDuelPMTxt1.get(); }
    // UIDuelHDTxt1, 2, 4, 5, 7 or 8 by its number; null for another number.
    engine::LabelTTF* getAmount(int number) const;
    // The HUD the box's button goes to (not retained: the HUD hosts the box).
    void setUIMainLogic(UIMainLogic* logic) { m_pLogic = logic; }
    engine::Node* getLabel6() const { return m_pUIDuelPMLabel6.get(); }
    engine::Node* getLabel8() const { return m_pUIDuelPMLabel8.get(); }
    engine::Node* getItemNode() const { return m_pUIDuelTipsNode01.get(); }
    engine::Node* getNoItemNode() const { return m_pUIDuelTipsNode02.get(); }
    engine::Sprite* getItemIcon() const { return m_pUIDuelBXic.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pUIDuelPMTxt;
    engine::RefPtr<engine::LabelTTF> m_pUIDuelPMTxt1;
    engine::RefPtr<engine::LabelTTF> m_pUIDuelHDTxt1;
    engine::RefPtr<engine::LabelTTF> m_pUIDuelHDTxt2;
    engine::RefPtr<engine::LabelTTF> m_pUIDuelHDTxt4;
    engine::RefPtr<engine::LabelTTF> m_pUIDuelHDTxt5;
    engine::RefPtr<engine::LabelTTF> m_pUIDuelHDTxt7;
    engine::RefPtr<engine::LabelTTF> m_pUIDuelHDTxt8;
    engine::RefPtr<engine::Node> m_pUIDuelPMLabel6;
    engine::RefPtr<engine::Node> m_pUIDuelPMLabel8;
    engine::RefPtr<engine::Node> m_pUIDuelTipsNode01;
    engine::RefPtr<engine::Node> m_pUIDuelTipsNode02;
    engine::RefPtr<engine::Sprite> m_pUIDuelBXic;
};

UI_LAYOUT_LOADER(UIDuelTips, engine::LayerLoader)
