#pragma once
// The guardian beast's summon popup: the beasts of a guild level, paged one
// at a time with their pictures and rewards, and the summon of the one shown.
#include <array>
#include <vector>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"

class UIFactionCallAnimalLogic;

class UIFactionCallAnimal : public FactionRegistryWindow<UIFactionCallAnimal, UIFactionCallAnimalLogic>,
                            public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionCallAnimal.ccbi";
    UI_LAYOUT_CREATOR(UIFactionCallAnimal)
    ~UIFactionCallAnimal() override;
    static const UILayoutMembers<UIFactionCallAnimal>& layoutMembers();
    static const UILayoutButtons<UIFactionCallAnimal>& layoutButtons();
    // Keeps the reward slots in their order.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // The beast's animation, pictures and rewards, and the arrows' states.
    void setGuardianAnimalID(int beastId, bool leftEnabled, bool rightEnabled);
    void setGuardianAnimalReward(int beastId);
    void clearGuardianAnimal();

    engine::Sprite* getIcon() const { return m_pFactionCallAnimalIcon.get(); }
    engine::Sprite* getNameIcon() const { return m_pFactionCallAnimalNameIcon.get(); }
    CCSpriteButton* getLeftArrow() const { return m_pFactionCallAnimalLeftArrowBtn.get(); }
    CCSpriteButton* getRightArrow() const { return m_pFactionCallAnimalRightArrowBtn.get(); }
    const std::vector<UIItemAction*>& getRewardSlots() const { return m_vecRewardItem; }

    UI_BUTTON_HANDLER(FactionCallAnimalCloseBtn)
    UI_BUTTON_HANDLER(FactionCallAnimalLeftArrowBtn)
    UI_BUTTON_HANDLER(FactionCallAnimalRightArrowBtn)
    UI_BUTTON_HANDLER(FactionCallAnimalConfirmBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionCallAnimalCloseBtn;
    engine::RefPtr<engine::Sprite> m_pFactionCallAnimalIcon;
    engine::RefPtr<engine::Sprite> m_pFactionCallAnimalTitleIcon;
    engine::RefPtr<engine::Sprite> m_pFactionCallAnimalNameIcon;
    engine::RefPtr<CCSpriteButton> m_pFactionCallAnimalLeftArrowBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionCallAnimalRightArrowBtn;
    std::array<engine::RefPtr<UIItemAction>, 4> m_arrRewardItem;
    engine::RefPtr<CCSpriteButton> m_pFactionCallAnimalConfirmBtn;
    std::vector<UIItemAction*> m_vecRewardItem;
};
UI_LAYOUT_LOADER(UIFactionCallAnimal, engine::LayerLoader)

class UIFactionCallAnimalLogic : public FactionWindowLogic<UIFactionCallAnimal> {
public:
    static constexpr int UILOGIC_SLOT = 31;
    static constexpr int kWindowID = 32;
    static constexpr int kOpenEvent = 139;
    static constexpr int kCloseEvent = 140;
    static UIFactionCallAnimalLogic* create();
    // Listens to 139 and 140; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Toggles the popup; once shown, pages the beasts of the level (or of the
    // level below when the level has none).
    void showUI(int level);
    void hideUI();
    void updateUI() {}
    // Shows the beast at the index, when the index lies inside the list.
    void updateGuardianAnimalID();
    std::vector<int> getGuardianAnimalIDList() const;
    // The beast at the index; 0 past the list's end.
    int getGuardianAnimalID() const;

    int getAnimalLevel() const { return m_nAnimalLevel; }
    unsigned int getAnimalIndex() const { return m_nAnimalIndex; }

    void onClickButtonCallBack_FactionCallAnimalCloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }
    void onClickButtonCallBack_FactionCallAnimalLeftArrowBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionCallAnimalRightArrowBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionCallAnimalConfirmBtn(engine::Ref*, engine::ControlEvent);

private:
    int m_nAnimalLevel = 1;
    unsigned int m_nAnimalIndex = 0;
};
