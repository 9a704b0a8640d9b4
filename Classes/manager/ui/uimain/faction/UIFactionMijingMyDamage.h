#pragma once
// The corner panel of a boss instance: the own damage so far and the reward
// it earned, the damage of the next reward level and that reward. It serves
// the guild secret realm and the demon tower, each with its title; its body
// collapses behind the zoom button.
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"

namespace Packets {
struct ZhenmotaItemReward;
}

class UIFactionMijingMyDamageLogic;

class UIFactionMijingMyDamage
    : public FactionRegistryWindow<UIFactionMijingMyDamage, UIFactionMijingMyDamageLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionMijingMyDamage.ccbi";
    UI_LAYOUT_CREATOR(UIFactionMijingMyDamage)
    ~UIFactionMijingMyDamage() override;
    static const UILayoutMembers<UIFactionMijingMyDamage>& layoutMembers();
    static const UILayoutButtons<UIFactionMijingMyDamage>& layoutButtons();

    // The guild realm's values: the rewards of the level and the next one.
    void setContent(int rewardLevel, double damage, double nextDamage);
    // The tower's values with its reward records (missing ones give none).
    void setContent(double damage, const Packets::ZhenmotaItemReward* reward, double nextDamage,
                    const Packets::ZhenmotaItemReward* nextReward);
    // "name*count"; empty unless both are at least 1.
    static std::string getRewardContent(int itemId, int count);
    // True shows the guild realm's title, false the tower's.
    void setTitle(bool guild);
    void clearData();
    bool getShowFunc() const;
    // Shows or collapses the body; the zoom button is highlighted while collapsed.
    void setShowFunc(bool shown);

    engine::Node* getShowNode() const { return m_pFactionMijingMyDamageShowNode.get(); }
    engine::Sprite* getTitle(int i) const {
        return i == 1 ? m_pFactionMijingMyDamageTitle1.get() : m_pFactionMijingMyDamageTitle2.get();
    }
    engine::LabelTTF* getCurrentDamage() const { return m_pFactionMijingMyDamageCurrentDamage.get(); }
    engine::LabelTTF* getCurrentReward() const { return m_pFactionMijingMyDamageCurrentReward.get(); }
    engine::LabelTTF* getNextLvDamage() const { return m_pFactionMijingMyDamageNextLvDamage.get(); }
    engine::LabelTTF* getNextLvReward() const { return m_pFactionMijingMyDamageNextLvReward.get(); }
    engine::ControlButton* getZoomBtn() const { return m_pFactionMijingMyDamageZoomBtn.get(); }

    UI_BUTTON_HANDLER(FactionMijingMyDamageZoomBtn)

private:
    void fill(double damage, std::pair<int, int> reward, double nextDamage, std::pair<int, int> nextReward);

    engine::RefPtr<engine::Node> m_pFactionMijingMyDamageShowNode;
    engine::RefPtr<engine::Sprite> m_pFactionMijingMyDamageTitle1;
    engine::RefPtr<engine::Sprite> m_pFactionMijingMyDamageTitle2;
    engine::RefPtr<engine::LabelTTF> m_pFactionMijingMyDamageCurrentDamage;
    engine::RefPtr<engine::LabelTTF> m_pFactionMijingMyDamageCurrentReward;
    engine::RefPtr<engine::LabelTTF> m_pFactionMijingMyDamageNextLvDamage;
    engine::RefPtr<engine::LabelTTF> m_pFactionMijingMyDamageNextLvReward;
    engine::RefPtr<engine::ControlButton> m_pFactionMijingMyDamageZoomBtn;
};
UI_LAYOUT_LOADER(UIFactionMijingMyDamage, engine::LayerLoader)

class UIFactionMijingMyDamageLogic : public FactionWindowLogic<UIFactionMijingMyDamage> {
public:
    static constexpr int UILOGIC_SLOT = 28;
    static constexpr int kWindowID = 29;
    static constexpr int kOpenEvent = 133;
    static constexpr int kCloseEvent = 134;
    static UIFactionMijingMyDamageLogic* create();
    // Listens to 133 and 134; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Opens the panel expanded, empty and in the top right corner; an open
    // one keeps its state.
    void showUI();
    void showUI(int rewardLevel, int damage, int nextDamage);
    void showUI(const double* damage, const Packets::ZhenmotaItemReward* reward, const double* nextDamage,
                const Packets::ZhenmotaItemReward* nextReward);
    void updateUI() {}

    void onClickButtonCallBack_FactionMijingMyDamageZoomBtn(engine::Ref*, engine::ControlEvent);
};
