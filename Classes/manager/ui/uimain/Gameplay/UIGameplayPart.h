#pragma once
// The rows of the daily gameplay window: the must-do row, the dungeon row
// and the boss row. Each has one button that starts its activity and closes
// the window; whether it can be pressed comes from the record.
#include "common/custom/ui/CustomControlButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Gameplay/UIGameplayLogic.h"

// What every row shares: the window's controller, set once it is placed.
template <class W> class UIGameplayRow : public UILayoutWindow<W, UIGameplayLogic> {
public:
    // A null controller is ignored.
    void setUIGameplayLogic(UIGameplayLogic* logic) {
        if (logic)
            this->m_pLogic = logic;
    }
};

class UIGameplayPart01 : public UIGameplayRow<UIGameplayPart01> {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Gameplay/UIGameplayPart01.ccbi";

    UI_LAYOUT_CREATOR(UIGameplayPart01)
    static const UILayoutMembers<UIGameplayPart01>& layoutMembers();
    static const UILayoutButtons<UIGameplayPart01>& layoutButtons();
    UI_BUTTON_HANDLER(UIGP01Btn01)

    // Fills the row from a must-do record.
    void initData(const Packets::GamePlayBiZuoRecord& record);

    engine::Sprite* getIcon() const { return m_pUIGP01img01.get(); }
    CustomControlButton* getButton() const { return m_pUIGP01Btn01.get(); }
    // Labels 1 to 5.
    engine::LabelTTF* getText(int number) const { return m_pTexts[number - 1].get(); }

private:
    engine::RefPtr<engine::Sprite> m_pUIGP01img01;
    engine::RefPtr<CustomControlButton> m_pUIGP01Btn01;
    std::array<engine::RefPtr<engine::LabelTTF>, 5> m_pTexts;
};
UI_LAYOUT_LOADER(UIGameplayPart01, engine::LayerLoader)

class UIGameplayPart02 : public UIGameplayRow<UIGameplayPart02> {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Gameplay/UIGameplayPart02.ccbi";
    // The dungeon NPC whose list the button asks for, through event 277.
    static constexpr int kDungeonNpc = 1065;

    UI_LAYOUT_CREATOR(UIGameplayPart02)
    static const UILayoutMembers<UIGameplayPart02>& layoutMembers();
    static const UILayoutButtons<UIGameplayPart02>& layoutButtons();
    UI_BUTTON_HANDLER(UIGP02Btn01)

    // Fills the row from a daily record of a dungeon.
    void initData(const Packets::GamePlayFBRecord& record);

    engine::Sprite* getIcon() const { return m_pUIGP02img01.get(); }
    CustomControlButton* getButton() const { return m_pUIGP02Btn01.get(); }
    // Labels 1 to 4.
    engine::LabelTTF* getText(int number) const { return m_pTexts[number - 1].get(); }

private:
    engine::RefPtr<engine::Sprite> m_pUIGP02img01;
    engine::RefPtr<CustomControlButton> m_pUIGP02Btn01;
    std::array<engine::RefPtr<engine::LabelTTF>, 4> m_pTexts;
};
UI_LAYOUT_LOADER(UIGameplayPart02, engine::LayerLoader)

class UIGameplayPart03 : public UIGameplayRow<UIGameplayPart03> {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Gameplay/UIGameplayPart03.ccbi";

    UI_LAYOUT_CREATOR(UIGameplayPart03)
    static const UILayoutMembers<UIGameplayPart03>& layoutMembers();
    static const UILayoutButtons<UIGameplayPart03>& layoutButtons();
    UI_BUTTON_HANDLER(UIGameplayPart03BossBtn)
    UI_BUTTON_HANDLER(UIGP03Btn01)

    // Fills the row from a boss record.
    void initData(const Packets::GamePlayBossRecord& record);
    // What the go button walks to.
    void initData(int monsterId, int mapId, int x, int y);

    engine::Sprite* getIcon() const { return m_pUIGP03img01.get(); }
    engine::Sprite* getFlag() const { return m_pUIGP03img01Flag.get(); }
    CustomControlButton* getButton() const { return m_pUIGP03Btn01.get(); }
    CustomControlButton* getBossButton() const { return m_pUIGameplayPart03BossBtn.get(); }
    // Labels 1 to 5.
    engine::LabelTTF* getText(int number) const { return m_pTexts[number - 1].get(); }

private:
    engine::RefPtr<engine::Sprite> m_pUIGP03img01;
    engine::RefPtr<CustomControlButton> m_pUIGameplayPart03BossBtn;
    engine::RefPtr<CustomControlButton> m_pUIGP03Btn01;
    std::array<engine::RefPtr<engine::LabelTTF>, 5> m_pTexts;
    engine::RefPtr<engine::Sprite> m_pUIGP03img01Flag;
    int m_nMonsterID = 0;
    int m_nMapID = 0;
    int m_nX = 0;
    int m_nY = 0;
};
UI_LAYOUT_LOADER(UIGameplayPart03, engine::LayerLoader)
