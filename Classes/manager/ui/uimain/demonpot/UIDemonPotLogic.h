#pragma once
// The demon pot codex's controller: the nine maps as an accordion with the
// four demons of the chosen map below it, the chosen demon's detail with its
// three materials (in the bag, handed in, required) and the submit and
// refine requests. The HUD makes it once; the window exists only while open.
#include <string>
#include <vector>

#include "common/Event/EventDefine.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Node;
} // namespace engine
class CustomControlButton;
class CustomSpriteButton;
class UIDemonPot;
class UIScrollDemonPot;

class UIDemonPotLogic : public UIBaseLogic {
public:
    static constexpr int UILOGIC_SLOT = 53;
    static constexpr int kDemonCount = 36;
    static constexpr int kMapCount = 9;
    static constexpr int kDemonsPerMap = 4;
    static constexpr int kMaterialsPerDemon = 3;
    static constexpr const char* kLayoutPath = "20130603/Files/demonpot/UIDemonPot.ccbi";

    // A new logic (the caller's reference) listening to events 349, 425, 427 and 426.
    static UIDemonPotLogic* createUIDemonPotLogic();
    ~UIDemonPotLogic() override;
    // Loads the window when none is loaded.
    void init();
    void showUI();
    void closeUI();
    virtual void OnReset();
    int onEvent(Events::EventInfo& info);
    void addTolist();
    // Fills the demon tables once; a copy of the 108 material goods ids.
    std::vector<int> getAllYaodanDiaoluoID();
    void updateGoodsChange();
    void doclickMap(int map);
    void doclickYao(int slot);
    void showDemonPotYaoBtn(int map);
    void showDemonLayer2(int slot);
    void refreshDemonLayer2(int slot);
    void setHeighLight(engine::ControlButton* button);
    void doRegisterAndRemoveEvent();

    void onClickButtonCallBack_DemonPotCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DemonPotLayer2SubmitBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DemonPotLayer2RefineBtn(engine::Ref* sender, engine::ControlEvent event);
#define DEMONPOT_MAP_HANDLER(N)                                                                              \
    void onClickButtonCallBack_ScrollDemonPotBtn##N(engine::Ref*, engine::ControlEvent) {                    \
        doclickMap(N);                                                                                       \
    }
#define DEMONPOT_DEMON_HANDLER(N)                                                                            \
    void onClickButtonCallBack_ScrollDemonPotMonsBtn##N(engine::Ref*, engine::ControlEvent) {                \
        doclickYao(N);                                                                                       \
    }
    DEMONPOT_MAP_HANDLER(1)
    DEMONPOT_MAP_HANDLER(2)
    DEMONPOT_MAP_HANDLER(3)
    DEMONPOT_MAP_HANDLER(4)
    DEMONPOT_MAP_HANDLER(5)
    DEMONPOT_MAP_HANDLER(6)
    DEMONPOT_MAP_HANDLER(7)
    DEMONPOT_MAP_HANDLER(8)
    DEMONPOT_MAP_HANDLER(9)
    DEMONPOT_DEMON_HANDLER(1)
    DEMONPOT_DEMON_HANDLER(2)
    DEMONPOT_DEMON_HANDLER(3)
    DEMONPOT_DEMON_HANDLER(4)
#undef DEMONPOT_MAP_HANDLER
#undef DEMONPOT_DEMON_HANDLER

    UIDemonPot* getUIDemonPot() const {
        return m_pUIDemonPot.get();
    }
    int getCurrentMap() const {
        return m_nCurrentMap;
    }
    int getCurrentSlot() const {
        return m_nCurrentSlot;
    }
    int getLaidOutMap() const {
        return m_nLaidOutMap;
    }
    const std::vector<int>& getMonsterIDs() const {
        return m_vecMonsterID;
    }
    const std::vector<int>& getRequiredCounts() const {
        return m_vecRequired;
    }

private:
    UIDemonPotLogic();
    UIScrollDemonPot* list() const;
    // The chosen demon of the current map: (map - 1) * 4 + slot.
    int demonID(int slot) const {
        return (m_nCurrentMap - 1) * kDemonsPerMap + slot;
    }
    bool isMaterial(int goodsId) const;

    int m_nCurrentMap = 0;
    int m_nLaidOutMap = -1;
    int m_nCurrentSlot = 0;
    int m_nShownSlot = -1;
    std::vector<int> m_vecMonsterID;
    std::vector<int> m_vecMaterialID;
    std::vector<int> m_vecRequired;
    std::vector<CustomSpriteButton*> m_vecMapButtons;
    std::vector<engine::LabelTTF*> m_vecDemonLabels;
    std::vector<CustomControlButton*> m_vecDemonButtons;
    engine::RefPtr<UIDemonPot> m_pUIDemonPot;
    bool m_bFirstLayout = true;
    engine::ControlButton* m_pHighlighted = nullptr;
    bool m_bBagListening = false;
};
