#pragma once
// The guild main window: one guild's name, level, master, members against
// the level's limit, funds, prosperity, gathering tokens, attack, defence,
// HP and notice, and the row of buttons into the other guild windows. Every
// press goes to the HUD's guild logic once the registry has bound it.
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/EditBox.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIFactionLogic;

class UIFaction : public UILayoutWindow<UIFaction, UIFactionLogic>,
                  public engine::NodeLoaderListener,
                  public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFaction.ccbi";
    // The most characters the notice takes.
    static constexpr int kNoticeMaxLength = 20;

    UI_LAYOUT_CREATOR(UIFaction)
    ~UIFaction() override;
    static const UILayoutMembers<UIFaction>& layoutMembers();
    static const UILayoutButtons<UIFaction>& layoutButtons();

    // The HUD's logic of the window: a new UIFactionLogic (the caller's reference).
    static engine::Ref* createLogic();
    // A guild logic becomes the window's, and the window the logic's; another
    // class of logic, or none, is ignored.
    void setUILogic(UIBaseLogic* logic) override;
    void setUIFactionLogic(UIFactionLogic* logic);
    // The logic is going away.
    void detachLogic() { m_pLogic = nullptr; }

    // The notice box: text of at most 20 characters, no placeholder, this
    // window as its delegate.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Hiding also stops whatever runs on the flag.
    void setVisible(bool visible) override;

    // The box's return: its text goes to the logic as the notice.
    void editBoxReturn(engine::EditBox* editBox) override;
    // What a return would commit now: the text being typed, else the box's
    // text; handed to the logic the same way.
    void applyNoticeReturn();

    // Enabled states by whether the guild shown is the player's and by the post.
    void setButtonState(bool ownFaction, int post);
    // One label's text; nothing for a label the layout lacks.
    static void setText(engine::LabelTTF* label, const std::string& text);
    void setNotice(const std::string& text);

    UI_BUTTON_HANDLER(FactionCloseBtn)
    UI_BUTTON_HANDLER(FactionQuitBtn)
    UI_BUTTON_HANDLER(FactionDismissBtn)
    UI_BUTTON_HANDLER(FactionChangeNoticeBtn)
    UI_BUTTON_HANDLER(FactionMemberListLookBtn)
    UI_BUTTON_HANDLER(FactionListLookBtn)
    UI_BUTTON_HANDLER(FactionInfoLookBtn)
    UI_BUTTON_HANDLER(FactionTaskLookBtn)
    UI_BUTTON_HANDLER(FactionUpgradeLookBtn)
    UI_BUTTON_HANDLER(FactionDonateLookBtn)
    UI_BUTTON_HANDLER(FactionAddMemberBtn)
    UI_BUTTON_HANDLER(FactionCityMasterBtn)
    UI_BUTTON_HANDLER(FactionMijingSetBtn)
    UI_BUTTON_HANDLER(FactionFlagLookBtn)
    UI_BUTTON_HANDLER(FactionWorshipBtn)

    engine::Sprite* getFactionFlag() const { return m_pFactionFlag.get(); }
    engine::LabelTTF* getFactionName() const { return m_pFactionName.get(); }
    engine::LabelTTF* getFactionLevel() const { return m_pFactionLevel.get(); }
    engine::LabelTTF* getFactionMasterName() const { return m_pFactionMasterName.get(); }
    engine::LabelTTF* getFactionMemberNum() const { return m_pFactionMemberNum.get(); }
    engine::LabelTTF* getFactionCopper() const { return m_pFactionCopper.get(); }
    engine::LabelTTF* getFactionBoom() const { return m_pFactionBoom.get(); }
    engine::LabelTTF* getFactionItem2Num() const { return m_pFactionItem2Num.get(); }
    engine::LabelTTF* getFactionAttack() const { return m_pFactionAttack.get(); }
    engine::LabelTTF* getFactionDefence() const { return m_pFactionDefence.get(); }
    engine::LabelTTF* getFactionHp() const { return m_pFactionHp.get(); }
    CustomEditBox* getFactionInputNotice() const { return m_pFactionInputNotice.get(); }
    // The bound control of a node name, null for a name the window does not bind.
    engine::Control* getControl(const std::string& name) const;

private:
    engine::RefPtr<CCSpriteButton> m_pFactionCloseBtn;
    engine::RefPtr<engine::Sprite> m_pFactionFlag;
    engine::RefPtr<engine::LabelTTF> m_pFactionName;
    engine::RefPtr<engine::LabelTTF> m_pFactionLevel;
    engine::RefPtr<engine::LabelTTF> m_pFactionMasterName;
    engine::RefPtr<engine::LabelTTF> m_pFactionMemberNum;
    engine::RefPtr<engine::LabelTTF> m_pFactionCopper;
    engine::RefPtr<engine::LabelTTF> m_pFactionBoom;
    engine::RefPtr<engine::LabelTTF> m_pFactionItem2Num;
    engine::RefPtr<engine::LabelTTF> m_pFactionAttack;
    engine::RefPtr<engine::LabelTTF> m_pFactionDefence;
    engine::RefPtr<engine::LabelTTF> m_pFactionHp;
    engine::RefPtr<CCSpriteButton> m_pFactionQuitBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionDismissBtn;
    engine::RefPtr<CustomEditBox> m_pFactionInputNotice;
    engine::RefPtr<CCSpriteButton> m_pFactionChangeNoticeBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionMemberListLookBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionListLookBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionInfoLookBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionTaskLookBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionUpgradeLookBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionDonateLookBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionCityMasterBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionMijingSetBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionFlagLookBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionWorshipBtn;
};

UI_LAYOUT_LOADER(UIFaction, engine::LayerLoader)
