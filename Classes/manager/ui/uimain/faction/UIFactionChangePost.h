#pragma once
// The dialog that changes one member's guild post: the member's head
// picture, name, level and job, six post buttons with the member's current
// post highlighted, and confirm. The server decides whether the player may
// give that post.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "data/faction/FactionDB.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"

class UIFactionChangePostLogic;

class UIFactionChangePost : public FactionRegistryWindow<UIFactionChangePost, UIFactionChangePostLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionChangePost.ccbi";
    // The post buttons, by post: 0 ordinary, 1 master, 2 deputy master,
    // 3 elder, 4 law executor, 5 steward.
    static constexpr int kPosts = 6;
    static constexpr int kNoPost = -1;

    UI_LAYOUT_CREATOR(UIFactionChangePost)
    ~UIFactionChangePost() override;
    static const UILayoutMembers<UIFactionChangePost>& layoutMembers();
    static const UILayoutButtons<UIFactionChangePost>& layoutButtons();

    void setMember(const FactionPlayer& member);
    // Highlights exactly the post's button and remembers the post.
    void setSelectPost(int post);
    int getSelectPost() const { return m_nSelectPost; }

    CCSpriteButton* getPostBtn(int post) const { return m_arrPost.at(post).get(); }
    engine::Sprite* getHeadIcon() const { return m_pFactionChangePostPlayerHeadIcon.get(); }
    engine::LabelTTF* getNameLabel() const { return m_pFactionChangePostPlayerName.get(); }
    engine::LabelTTF* getLevelLabel() const { return m_pFactionChangePostPlayerLevel.get(); }
    engine::LabelTTF* getJobLabel() const { return m_pFactionChangePostPlayerJob.get(); }

    UI_BUTTON_HANDLER(FactionChangePostCloseBtn)
    UI_BUTTON_HANDLER(FactionChangePostMasterBtn)
    UI_BUTTON_HANDLER(FactionChangePostDeputyMasterBtn)
    UI_BUTTON_HANDLER(FactionChangePostElderBtn)
    UI_BUTTON_HANDLER(FactionChangePostLawExecutorBtn)
    UI_BUTTON_HANDLER(FactionChangePostStewardBtn)
    UI_BUTTON_HANDLER(FactionChangePostOrdinaryBtn)
    UI_BUTTON_HANDLER(FactionChangePostLookPlayerInfoBtn)
    UI_BUTTON_HANDLER(FactionChangePostConfirmBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionChangePostCloseBtn;
    engine::RefPtr<engine::Sprite> m_pFactionChangePostPlayerHeadIcon;
    engine::RefPtr<engine::LabelTTF> m_pFactionChangePostPlayerName;
    engine::RefPtr<engine::LabelTTF> m_pFactionChangePostPlayerLevel;
    engine::RefPtr<engine::LabelTTF> m_pFactionChangePostPlayerJob;
    std::array<engine::RefPtr<CCSpriteButton>, kPosts> m_arrPost;
    engine::RefPtr<CCSpriteButton> m_pFactionChangePostLookPlayerInfoBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionChangePostConfirmBtn;
    int m_nSelectPost = kNoPost;
};
UI_LAYOUT_LOADER(UIFactionChangePost, engine::LayerLoader)

class UIFactionChangePostLogic : public FactionPopupLogic<UIFactionChangePost, UIFactionChangePostLogic> {
public:
    static constexpr const char* kLogicSource = "Classes/manager/ui/uimain/faction/UIFactionChangePostLogic";
    static constexpr int UILOGIC_SLOT = 18;
    static constexpr int kWindowID = 19;
    static constexpr int kOpenEvent = Events::CE_UI_FACTIONCHANGEPOST_OPEN;
    static constexpr int kCloseEvent = Events::CE_UI_FACTIONCHANGEPOST_CLOSE;

    // A new logic (the caller's reference) listening to its two events.
    static UIFactionChangePostLogic* create();

    // Event 102's member record, in pointer slot 0.
    void takeOpenPayload(const Events::EVENTPARAM& param) {
        setContent(static_cast<const FactionPlayer*>(param.pParam[0]));
    }
    // The member forgotten, as on every close.
    void resetAttr() { m_bHasMember = false; }
    // Shows the member and preselects its post.
    void setContent(const FactionPlayer* member);

    bool hasMember() const { return m_bHasMember; }
    int getPlayerID() const { return m_nPlayerID; }

    void onClickButtonCallBack_FactionChangePostCloseBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionChangePostMasterBtn(engine::Ref*, engine::ControlEvent) { select(1); }
    void onClickButtonCallBack_FactionChangePostDeputyMasterBtn(engine::Ref*, engine::ControlEvent) {
        select(2);
    }
    void onClickButtonCallBack_FactionChangePostElderBtn(engine::Ref*, engine::ControlEvent) { select(3); }
    void onClickButtonCallBack_FactionChangePostLawExecutorBtn(engine::Ref*, engine::ControlEvent) {
        select(4);
    }
    void onClickButtonCallBack_FactionChangePostStewardBtn(engine::Ref*, engine::ControlEvent) { select(5); }
    void onClickButtonCallBack_FactionChangePostOrdinaryBtn(engine::Ref*, engine::ControlEvent) { select(0); }
    void onClickButtonCallBack_FactionChangePostLookPlayerInfoBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionChangePostConfirmBtn(engine::Ref*, engine::ControlEvent);

private:
    void select(int post);

    bool m_bHasMember = false;
    // Only the id outlives the opening: a member list refresh while the
    // dialog is open changes nothing that is sent.
    int m_nPlayerID = 0;
};
