/*
 * Declares the view half of a view and logic pair: the window holds the nodes bound from its
 * layout and puts values on them, while paging and the choice of guild stay in
 * UIFactionListNewLogic. When a guild is to be shown, the logic's updateSelectFactionProfile
 * pushes its values through the set methods one after another; when a page arrives, the logic
 * calls updateView for the table. Window and logic point at each other, so the one that goes first
 * has to cut the link: the logic does it with detachLogic, and forgetUI on the logic is the
 * counterpart for the window.
 */
#pragma once
// The guild list window: the table of guilds, six a page, and the selected
// guild's details beside it (beast, master, members, funds, prosperity,
// ranking and four attribute boxes). It is the table's data source and
// delegate and hands every question, touch and press to its logic.
#include <array>
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomTableView.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/TableView.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/faction/FactionTableForwarding.h"

class UIFactionListNewLogic;

class UIFactionListNew : public UILayoutWindow<UIFactionListNew, UIFactionListNewLogic>,
                         public engine::NodeLoaderListener,
                         public FactionTableForwarding {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionListNew.ccbi";
    static constexpr int kBoxes = 4;

    UI_LAYOUT_CREATOR(UIFactionListNew)
    ~UIFactionListNew() override;
    static const UILayoutMembers<UIFactionListNew>& layoutMembers();
    static const UILayoutButtons<UIFactionListNew>& layoutButtons();

    // The HUD's logic of the window: a new UIFactionListNewLogic (the caller's reference).
    static engine::Ref* createLogic();
    void setUILogic(UIBaseLogic* logic) override;
    // Called from the logic's destructor. Forwarding has to stop along with the pointer, or the
    // table would go on putting its questions to a logic that no longer exists.
    void detachLogic() {
        m_pLogic = nullptr;
        stopTableForwarding();
    }

    // The table asks this window, top row first.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setLv(int level);
    void setMasterName(const std::string& name);
    void setPlayerCount(int count, int maximum);
    void setGameMoney(double money);
    void setProsperous(double prosperity);
    void setRanking(int ranking);
    // The logic passes the guild's beast id unfiltered, so 0, which it treats as no beast when the
    // second box is pressed, can arrive here.
    void setGuardianAnimalID(int beastId);
    // Part of the logic's reset on closing, so the next opening does not start with the beast of
    // the guild shown last.
    void clearGuardianAnimal();
    void setAttributeByFactionLv(int level);
    void setGuardianAnimalRewardLvByID(int beastId);
    void setWarRanking(int code);
    void setMijingRewardLvByFactionLv(int level);
    // The apply button is enabled exactly for a player without a guild.
    void setButtonState();
    // The logic passes true for the first update of a visible window after a reset and false for
    // the later ones, when further pages fill a table that is already laid out.
    void updateView(bool fullReload);

    UI_BUTTON_HANDLER(FactionListNewCloseBtn)
    UI_BUTTON_HANDLER(FactionListNewAttrBtn01)
    UI_BUTTON_HANDLER(FactionListNewAttrBtn02)
    UI_BUTTON_HANDLER(FactionListNewAttrBtn03)
    UI_BUTTON_HANDLER(FactionListNewAttrBtn04)
    UI_BUTTON_HANDLER(FactionListNewMemberListLookBtn)
    UI_BUTTON_HANDLER(FactionListNewApplyJoinBtn)

    CustomTableView* getTable() const { return m_pFactionListNewScrollView.get(); }
    // The getters lend the pointer; the RefPtr member keeps the reference, so callers must not
    // release it.
    CCSpriteButton* getApplyBtn() const { return m_pFactionListNewApplyJoinBtn.get(); }
    engine::Sprite* getBeastNode() const { return m_pFactionListNewGuardianIcon.get(); }
    // Boxes count from 0 to kBoxes - 1. Because of at(), box 4 throws std::out_of_range instead of
    // reading past the array.
    engine::Sprite* getBoxIcon(int box) const { return m_arrAttrIcon.at(box).get(); }
    engine::LabelTTF* getBoxText(int box) const { return m_arrAttrTxt.at(box).get(); }
    engine::LabelTTF* getLevelLabel() const { return m_pFactionListNewLevelTxt.get(); }
    engine::LabelTTF* getMasterLabel() const { return m_pFactionListNewMasterNameTxt.get(); }
    engine::LabelTTF* getMemberLabel() const { return m_pFactionListNewMemberNumTxt.get(); }
    engine::LabelTTF* getCopperLabel() const { return m_pFactionListNewCopperTxt.get(); }
    engine::LabelTTF* getBoomLabel() const { return m_pFactionListNewBoomTxt.get(); }
    engine::LabelTTF* getRankingLabel() const { return m_pFactionListNewRankingTxt.get(); }

private:
    void setBox(int box, const std::string& text, int picture);

    engine::RefPtr<CCSpriteButton> m_pFactionListNewCloseBtn;
    engine::RefPtr<engine::Sprite> m_pFactionListNewGuardianIcon;
    engine::RefPtr<engine::Sprite> m_pFactionListNewGuardianNameIcon;
    engine::RefPtr<engine::Sprite> m_pFactionListNewGuardianTitleIcon;
    // The three arrays share one index: element 2 of each is the button, icon and text of the
    // third box.
    std::array<engine::RefPtr<CCSpriteButton>, kBoxes> m_arrAttrBtn;
    std::array<engine::RefPtr<engine::Sprite>, kBoxes> m_arrAttrIcon;
    std::array<engine::RefPtr<engine::LabelTTF>, kBoxes> m_arrAttrTxt;
    engine::RefPtr<engine::LabelTTF> m_pFactionListNewRankingTxt;
    engine::RefPtr<engine::LabelTTF> m_pFactionListNewLevelTxt;
    engine::RefPtr<engine::LabelTTF> m_pFactionListNewMasterNameTxt;
    engine::RefPtr<engine::LabelTTF> m_pFactionListNewMemberNumTxt;
    engine::RefPtr<engine::LabelTTF> m_pFactionListNewCopperTxt;
    engine::RefPtr<engine::LabelTTF> m_pFactionListNewBoomTxt;
    engine::RefPtr<CustomTableView> m_pFactionListNewScrollView;
    engine::RefPtr<CCSpriteButton> m_pFactionListNewMemberListLookBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionListNewApplyJoinBtn;
};
UI_LAYOUT_LOADER(UIFactionListNew, engine::LayerLoader)
