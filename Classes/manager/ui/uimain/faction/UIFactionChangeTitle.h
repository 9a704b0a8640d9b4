#pragma once
// The dialog that changes one member's guild title: the member's head
// picture, name, level and job, a box holding the current title, and
// confirm, which sends what the box holds.
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "data/faction/FactionDB.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/EditBox.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"

class UIFactionChangeTitleLogic;

class UIFactionChangeTitle : public FactionRegistryWindow<UIFactionChangeTitle, UIFactionChangeTitleLogic>,
                             public engine::NodeLoaderListener,
                             public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionChangeTitle.ccbi";
    static constexpr int kTitleMaxLength = 64;

    UI_LAYOUT_CREATOR(UIFactionChangeTitle)
    ~UIFactionChangeTitle() override;
    static const UILayoutMembers<UIFactionChangeTitle>& layoutMembers();
    static const UILayoutButtons<UIFactionChangeTitle>& layoutButtons();

    // The box takes any text up to 64 characters, without a placeholder, and tells the window.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void editBoxReturn(engine::EditBox* editBox) override;
    // The box's current text counts as returned.
    void applyTypedTitle();

    void setMember(const FactionPlayer& member);
    void setTitle(const std::string& title);

    CustomEditBox* getTitleBox() const { return m_pFactionChangeTitleInputTitle.get(); }
    engine::Sprite* getHeadIcon() const { return m_pFactionChangeTitlePlayerHeadIcon.get(); }
    engine::LabelTTF* getNameLabel() const { return m_pFactionChangeTitlePlayerName.get(); }
    engine::LabelTTF* getLevelLabel() const { return m_pFactionChangeTitlePlayerLevel.get(); }
    engine::LabelTTF* getJobLabel() const { return m_pFactionChangeTitlePlayerJob.get(); }

    UI_BUTTON_HANDLER(FactionChangeTitleCloseBtn)
    UI_BUTTON_HANDLER(FactionChangeTitleConfirmBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionChangeTitleCloseBtn;
    engine::RefPtr<engine::Sprite> m_pFactionChangeTitlePlayerHeadIcon;
    engine::RefPtr<engine::LabelTTF> m_pFactionChangeTitlePlayerName;
    engine::RefPtr<engine::LabelTTF> m_pFactionChangeTitlePlayerLevel;
    engine::RefPtr<engine::LabelTTF> m_pFactionChangeTitlePlayerJob;
    engine::RefPtr<CustomEditBox> m_pFactionChangeTitleInputTitle;
    engine::RefPtr<CCSpriteButton> m_pFactionChangeTitleConfirmBtn;
};
UI_LAYOUT_LOADER(UIFactionChangeTitle, engine::LayerLoader)

class UIFactionChangeTitleLogic : public FactionPopupLogic<UIFactionChangeTitle, UIFactionChangeTitleLogic> {
public:
    static constexpr const char* kLogicSource = "Classes/manager/ui/uimain/faction/UIFactionChangeTitleLogic";
    static constexpr int UILOGIC_SLOT = 19;
    static constexpr int kWindowID = 20;
    static constexpr int kOpenEvent = Events::CE_UI_FACTIONCHANGETITLE_OPEN;
    static constexpr int kCloseEvent = Events::CE_UI_FACTIONCHANGETITLE_CLOSE;

    // A new logic (the caller's reference) listening to its two events.
    static UIFactionChangeTitleLogic* create();

    // Event 104's member record, in pointer slot 0.
    void takeOpenPayload(const Events::EVENTPARAM& param) {
        setContent(static_cast<const FactionPlayer*>(param.pParam[0]));
    }
    // The member forgotten and the title emptied, as on every close.
    void resetAttr();
    // Shows the member, its title in the box and as the title to send.
    void setContent(const FactionPlayer* member);
    void editBoxReturn(const std::string& text) { m_strTitle = text; }

    bool hasMember() const { return m_bHasMember; }
    int getPlayerID() const { return m_nPlayerID; }
    const std::string& getTitle() const { return m_strTitle; }

    void onClickButtonCallBack_FactionChangeTitleCloseBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionChangeTitleConfirmBtn(engine::Ref*, engine::ControlEvent);

private:
    bool m_bHasMember = false;
    int m_nPlayerID = 0;
    std::string m_strTitle;
};
