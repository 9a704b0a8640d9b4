#pragma once
// The damage ranking of a boss instance (the guild secret realm or the demon
// tower): the ten best with their damage, the own rank and damage, and the
// button that leaves the instance.
#include <array>
#include <string>
#include <vector>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"

class UIFactionMijingDamageRankingLogic;

// One entry of either ranking list.
struct FactionDamageRankEntry {
    int rank = 0;
    std::string name;
    double damage = 0;
};

class UIFactionMijingDamageRanking
    : public FactionRegistryWindow<UIFactionMijingDamageRanking, UIFactionMijingDamageRankingLogic>,
      public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionMijingDamageRanking.ccbi";
    static constexpr int kRows = 10;
    UI_LAYOUT_CREATOR(UIFactionMijingDamageRanking)
    ~UIFactionMijingDamageRanking() override;
    static const UILayoutMembers<UIFactionMijingDamageRanking>& layoutMembers();
    static const UILayoutButtons<UIFactionMijingDamageRanking>& layoutButtons();
    // Keeps the name and damage labels in rank order.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Empties every label, then places each entry by its rank (1 to 10).
    void setContent(int myRank, double myDamage, const std::vector<FactionDamageRankEntry>& entries);
    void clearAttr();

    engine::LabelTTF* getName(int rank) const { return m_arrName.at(rank - 1).get(); }
    engine::LabelTTF* getDamage(int rank) const { return m_arrDamage.at(rank - 1).get(); }
    engine::LabelTTF* getMyRank() const { return m_pFMDRMyRank.get(); }
    engine::LabelTTF* getMyDamage() const { return m_pFMDRMyDamage.get(); }

    UI_BUTTON_HANDLER(FMDRCloseBtn)
    UI_BUTTON_HANDLER(FMDRLeaveBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFMDRCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pFMDRLeaveBtn;
    std::array<engine::RefPtr<engine::LabelTTF>, kRows> m_arrName;
    std::array<engine::RefPtr<engine::LabelTTF>, kRows> m_arrDamage;
    engine::RefPtr<engine::LabelTTF> m_pFMDRMyRank;
    engine::RefPtr<engine::LabelTTF> m_pFMDRMyDamage;
    std::vector<engine::LabelTTF*> m_vecName;
    std::vector<engine::LabelTTF*> m_vecDamage;
};
UI_LAYOUT_LOADER(UIFactionMijingDamageRanking, engine::LayerLoader)

class UIFactionMijingDamageRankingLogic : public FactionWindowLogic<UIFactionMijingDamageRanking> {
public:
    static constexpr int UILOGIC_SLOT = 29;
    static constexpr int kWindowID = 30;
    static constexpr int kOpenEvent = 135;
    static constexpr int kCloseEvent = 136;
    static UIFactionMijingDamageRankingLogic* create();
    // Listens to 135 and 136; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Toggles the ranking; once shown, fills it (a missing list fills nothing).
    void showUI(int myRank, const double* myDamage, const std::vector<FactionDamageRankEntry>* entries);
    void updateUI() {}

    void onClickButtonCallBack_FMDRCloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }
    void onClickButtonCallBack_FMDRLeaveBtn(engine::Ref*, engine::ControlEvent);
};
