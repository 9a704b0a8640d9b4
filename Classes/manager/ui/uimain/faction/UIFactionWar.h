#pragma once
// The city war window: the city master guild and four of its leading members
// as animated figures, and the ways to the war's rules, daily award, the city
// tax, the war map and the arena's prestige page.
#include <array>
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "data/faction/FactionDB.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"

class UIFactionWarLogic;

// Window 23.
class UIFactionWar : public FactionRegistryWindow<UIFactionWar, UIFactionWarLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionWar.ccbi";
    static constexpr unsigned kPlayerNum = 4;
    // The tag of the animation a figure runs.
    static constexpr int kFigureActionTag = 0x4657;
    UI_LAYOUT_CREATOR(UIFactionWar)
    ~UIFactionWar() override;
    static const UILayoutMembers<UIFactionWar>& layoutMembers();
    static const UILayoutButtons<UIFactionWar>& layoutButtons();

    // Hiding also stops the figures.
    void setVisible(bool visible) override;
    void setFactionName(const std::string& name);
    unsigned getPlayerNum() const { return kPlayerNum; }
    // The guild post figure k stands for: 1, 2, 3, then 103 (an elder other
    // than the one shown before it); -1 past the figures.
    static int getPlayerPost(unsigned index);
    void setPlayerName(unsigned index, const std::string& name);
    // Runs the figure animation of the post and job on figure k, for ever;
    // without one the running animation stays.
    void setPlayerImage(unsigned index, int job);

    engine::LabelTTF* getWinnerName() const { return m_pFactionWarWinnerName.get(); }
    engine::LabelTTF* getPlayerName(unsigned index) const;
    engine::Sprite* getPlayerImage(unsigned index) const;

    UI_BUTTON_HANDLER(FactionWarCloseBtn)
    UI_BUTTON_HANDLER(FactionWarRuleBtn)
    UI_BUTTON_HANDLER(FactionWarGetAwardBtn)
    UI_BUTTON_HANDLER(FactionWarCityTaxBtn)
    UI_BUTTON_HANDLER(FactionWarEnterBtn)
    UI_BUTTON_HANDLER(FactionWarGroupBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionWarCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionWarRuleBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionWarGetAwardBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionWarCityTaxBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionWarEnterBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionWarGroupBtn;
    engine::RefPtr<engine::LabelTTF> m_pFactionWarWinnerName;
    std::array<engine::RefPtr<engine::LabelTTF>, kPlayerNum> m_vecPlayerName;
    std::array<engine::RefPtr<engine::Sprite>, kPlayerNum> m_vecPlayerImage;
};
UI_LAYOUT_LOADER(UIFactionWar, engine::LayerLoader)

class UIFactionWarLogic : public FactionWindowLogic<UIFactionWar> {
public:
    static constexpr int UILOGIC_SLOT = 22;
    static constexpr int kWindowID = 23;
    static constexpr int kOpenEvent = 111;
    static constexpr int kCloseEvent = 112;
    static constexpr int kContentEvent = 113;
    static constexpr int kRuleEvent = 114;
    static constexpr int kCityTaxEvent = 76;
    static constexpr int kPrestigeEvent = 280;
    static constexpr int kWarSceneID = 20244;
    // The text shown for a missing guild or member.
    static constexpr int kNoneText = 100114;
    static UIFactionWarLogic* create();
    // Listens to 111, 112 and 113; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Toggles the window; once shown, asks for the city master.
    void showUI();
    void updateUI() {}
    // The winner's name (stored for the rules window even while closed) and
    // the figures of its master, deputy and two elders.
    void setContent(const std::string& winner, const FactionCorePlayerList& list);

    void onClickButtonCallBack_FactionWarCloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }
    void onClickButtonCallBack_FactionWarRuleBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionWarGetAwardBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionWarCityTaxBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionWarEnterBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionWarGroupBtn(engine::Ref*, engine::ControlEvent);
};
