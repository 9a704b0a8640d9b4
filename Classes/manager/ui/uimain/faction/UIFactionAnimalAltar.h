#pragma once
// The guild's guardian beast altar: the beast with its pictures and
// animations, the worship progress, the free worships left, what a worship
// costs and its four rewards; members worship, the owner sends the beast
// home or summons a new one (the summon popup, UIFactionCallAnimal).
#include <array>
#include <vector>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/scene/Layer.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"
#include "manager/ui/uimain/faction/FactionRewardTips.h"

class UIFactionAnimalAltarLogic;

class UIFactionAnimalAltar : public FactionRegistryWindow<UIFactionAnimalAltar, UIFactionAnimalAltarLogic>,
                             public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionAnimalAltar.ccbi";
    UI_LAYOUT_CREATOR(UIFactionAnimalAltar)
    ~UIFactionAnimalAltar() override;
    static const UILayoutMembers<UIFactionAnimalAltar>& layoutMembers();
    static const UILayoutButtons<UIFactionAnimalAltar>& layoutButtons();
    // Keeps the reward slots in their order.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // The buttons and notes of the worships done below the target, the beast
    // gone home and the own player its owner.
    void setWorshipState(bool belowTarget, bool home, bool owner);
    // The beast's pictures; hiding them stops its animations.
    void setGuardianAnimalVisible(bool visible);
    // The standing animation and pictures; kinds 1 and 2 play a worship
    // animation too, kind 2 shaking the map first.
    void setGuardianAnimalID(int beastId, int animationKind);
    void clearGuardianAnimal();
    void setProgress(int done, int target);
    void setWorshipItem(int itemId, int count);
    void setWorshipItemCost(int beastId);
    void setWorshipFreeNumber(int number);
    void setRemainingQuantity(int number);
    // The end of a worship animation.
    void onAnimalCallBack_Completed(engine::Node* node);

    const std::vector<UIItemActionClick*>& getRewardSlots() const { return m_vecRewardItem; }
    engine::Sprite* getIcon() const { return m_pFactionAnimalAltarIcon.get(); }
    engine::Sprite* getTitleIcon() const { return m_pFactionAnimalAltarTitleIcon.get(); }
    engine::Sprite* getNameIcon() const { return m_pFactionAnimalAltarNameIcon.get(); }
    engine::Sprite* getJibai() const { return m_pFactionAnimalAltarJibai.get(); }
    engine::LabelTTF* getTxt01() const { return m_pFactionAnimalAltarTxt01.get(); }
    engine::LabelTTF* getTxt02() const { return m_pFactionAnimalAltarTxt02.get(); }
    engine::Layer* getLayer01() const { return m_pFactionAnimalAltarLayer01.get(); }
    engine::Scale9Sprite* getProgressBar() const { return m_pFactionAnimalAltarProgressBar.get(); }
    CCSpriteButton* getWorshipBtn() const { return m_pFactionAnimalAltarWorshipBtn.get(); }
    CCSpriteButton* getHomingBtn() const { return m_pFactionAnimalAltarHomingBtn.get(); }
    CCSpriteButton* getNewBtn() const { return m_pFactionAnimalAltarNewBtn.get(); }
    CCSpriteButton* getBuyingBtn() const { return m_pFactionAnimalAltarBuyingBtn.get(); }
    UIItemAction* getUseItem() const { return m_pFactionAnimalAltarUseItem.get(); }
    engine::LabelTTF* getCostItemNumber() const { return m_pFactionAnimalAltarCostItemNumber.get(); }
    engine::LabelTTF* getFreeNumber() const { return m_pFactionAnimalAltarFreeNumber.get(); }
    engine::LabelTTF* getRemainingQuantity() const { return m_pFactionAnimalAltarRemainingQuantity.get(); }

    UI_BUTTON_HANDLER(FactionAnimalAltarCloseBtn)
    UI_BUTTON_HANDLER(FactionAnimalAltarWorshipBtn)
    UI_BUTTON_HANDLER(FactionAnimalAltarHomingBtn)
    UI_BUTTON_HANDLER(FactionAnimalAltarNewBtn)
    UI_BUTTON_HANDLER(FactionAnimalAltarBuyingBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionAnimalAltarCloseBtn;
    engine::RefPtr<engine::Sprite> m_pFactionAnimalAltarIcon;
    engine::RefPtr<engine::Sprite> m_pFactionAnimalAltarTitleIcon;
    engine::RefPtr<engine::Sprite> m_pFactionAnimalAltarNameIcon;
    engine::RefPtr<engine::LabelTTF> m_pFactionAnimalAltarTxt01;
    std::array<engine::RefPtr<UIItemActionClick>, 4> m_arrRewardItem;
    engine::RefPtr<engine::Layer> m_pFactionAnimalAltarLayer01;
    engine::RefPtr<engine::Scale9Sprite> m_pFactionAnimalAltarProgressBar;
    engine::RefPtr<CCSpriteButton> m_pFactionAnimalAltarWorshipBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionAnimalAltarHomingBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionAnimalAltarNewBtn;
    engine::RefPtr<UIItemAction> m_pFactionAnimalAltarUseItem;
    engine::RefPtr<engine::LabelTTF> m_pFactionAnimalAltarTxt02;
    engine::RefPtr<engine::LabelTTF> m_pFactionAnimalAltarCostItemNumber;
    engine::RefPtr<CCSpriteButton> m_pFactionAnimalAltarBuyingBtn;
    engine::RefPtr<engine::LabelTTF> m_pFactionAnimalAltarFreeNumber;
    engine::RefPtr<engine::LabelTTF> m_pFactionAnimalAltarRemainingQuantity;
    engine::RefPtr<engine::Sprite> m_pFactionAnimalAltarJibai;
    std::vector<UIItemActionClick*> m_vecRewardItem;
};
UI_LAYOUT_LOADER(UIFactionAnimalAltar, engine::LayerLoader)

class UIFactionAnimalAltarLogic : public FactionRewardTips<FactionWindowLogic<UIFactionAnimalAltar>> {
public:
    static constexpr int UILOGIC_SLOT = 30;
    static constexpr int kWindowID = 31;
    static constexpr int kOpenEvent = 137;
    static constexpr int kCloseEvent = 138;
    static constexpr int kBagCountEvent = 13;
    static UIFactionAnimalAltarLogic* create();
    UIFactionAnimalAltarLogic();
    // Listens to 137 and 138; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Opens the altar, or refreshes the open one, with the beast's state.
    void showUI(int beastId, int level, int freeOpen, int freeNumber, int done, int target, int ownerId,
                int home, int animationKind);
    // Closes the altar and forgets the beast.
    void hideUI();
    void updateUI() {}
    // The worship item of the beast and its bag count.
    void updateWorshipItem(int beastId);
    // The four reward slots: the free list while a free worship is left.
    void setGuardianAnimalReward(int beastId, bool free);

    int getGuardianAnimalID() const { return m_nGuardianAnimalID; }
    int getAnimalLevel() const { return m_nAnimalLevel; }

    void onClickButtonCallBack_FactionAnimalAltarCloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }
    void onClickButtonCallBack_FactionAnimalAltarWorshipBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionAnimalAltarHomingBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionAnimalAltarNewBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionAnimalAltarBuyingBtn(engine::Ref*, engine::ControlEvent);

private:
    int onBagCount(Events::EventInfo& info);

    int m_nGuardianAnimalID = -1;
    int m_nAnimalLevel = 0;
    int m_nFreeWorshipOpen = 0;
    int m_nFreeWorshipNumber = 0;
};
