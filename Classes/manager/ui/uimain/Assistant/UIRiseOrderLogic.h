#pragma once
// The rise-order guide: eleven chapters of up to five steps and a chapter
// reward. A rise-order reply opens the window on the first claimable step; the
// arrows move between chapters, asking the server for a chapter the client
// does not hold while the HUD's busy spinner shows; the receive button and
// the reward popup claim step and chapter rewards. The HUD controller holds
// the logic; the windows are loaded by init and dropped by releaseUI.
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine
class CCSpriteButton;
class RiseOrder_DB;
class UIRiseOrderMain;
class UIRiseOrderTips;

class UIRiseOrderLogic : public UIBaseLogic {
public:
    static constexpr const char* kSheet = "20130603/ResourcesNew/UI_n_SXL_01.plist";
    static constexpr int kFirstChapter = 1;
    static constexpr int kLastChapter = 11;
    // The bone animations of a claimable and of a claimed step.
    static constexpr int kClaimableAnimation = 170013;
    static constexpr int kClaimedAnimation = kClaimableAnimation + 1;
    // The node tag of a step's state animation.
    static constexpr int kStateAnimationTag = static_cast<int>(0xCCCBA001u);
    // Texts after a step's required level.
    static constexpr int kRequirementText = 2965;
    static constexpr int kRequirementUnitText = 100276;
    static constexpr int kShowWaitEvent = 173;
    static constexpr int kHideWaitEvent = 174;
    static constexpr float kScrollSeconds = 0.5f;
    static constexpr float kRequestDelay = 1.0f;
    static constexpr float kLongestWait = 20.0f;

    // A new logic; the HUD controller keeps it.
    static UIRiseOrderLogic* createUIRiseOrderLogic();
    ~UIRiseOrderLogic() override;

    // Loads the sheet, the main page and the popup when they are not loaded;
    // always true.
    bool init();
    // Chooses the chapter and the step to show after a reply.
    void InitUIRiseOrder2(bool first);
    // Fills the current chapter's page and shows the window.
    void InitUIRiseOrder(int entry, bool byEntry);
    // Selects the step of a chapter page's button and shows its details.
    void onCallback_UIRisiOrder(engine::Ref* button);
    void setSelectChapter(int chapter);
    void InitTitle();
    void setChapterBun();
    void setRiseOrderIcon(engine::Sprite* icon, int entryNumber, bool notReached);
    void runBoneAnimation(engine::Node* node, int which);
    void stopBoneAnimation(engine::Node* node);
    void clearBoneAni();
    void rollFrontChapter();
    void rollBackChapter();
    void onSendRiseOrderReq();
    void stopWait();
    void onClickBack_ChangePage(float page);
    void InitUIRiseOrderTips();
    void clearData();
    void releaseUI();

    void onClickButtonCallBack_UIRiseOrderMainCloseBtn(engine::Ref* sender = nullptr,
                                                       engine::ControlEvent event = 0);
    void onClickButtonCallBack_UIRiseOrderMainArrowBtn1(engine::Ref* sender = nullptr,
                                                        engine::ControlEvent event = 0);
    void onClickButtonCallBack_UIRiseOrderMainArrowBtn2(engine::Ref* sender = nullptr,
                                                        engine::ControlEvent event = 0);
    void onClickButtonCallBack_UIRiseOrderMainReceiveBtn(engine::Ref* sender = nullptr,
                                                         engine::ControlEvent event = 0);
    void onClickButtonCallBack_UIRiseOrderMainRewardBtn(engine::Ref* sender = nullptr,
                                                        engine::ControlEvent event = 0);
    void onClickButtonCallBack_UIRiseOrderTipsCloseBtn(engine::Ref* sender = nullptr,
                                                       engine::ControlEvent event = 0);
    void onClickButtonCallBack_UIRiseOrderTipsBtn1(engine::Ref* sender = nullptr,
                                                   engine::ControlEvent event = 0);

    // The windows tell the logic when they go.
    void forgetMainPage(UIRiseOrderMain* page);
    void forgetTipsPopup(UIRiseOrderTips* popup);

    UIRiseOrderMain* getMainPage() const { return m_pMainPage.get(); }
    UIRiseOrderTips* getTipsPopup() const { return m_pTipsPopup.get(); }
    int getChapter() const { return m_nChapter; }
    int getSelectedRowId() const { return m_nSelectedRowId; }
    CCSpriteButton* getSelectedButton() const { return m_pSelectedButton; }
    bool isChapterReady() const { return m_bChapterReady; }

private:
    UIRiseOrderLogic() = default;
    void rollToChapter(int chapter);
    // The chapter's steps in stored order, its reward row left out.
    static std::vector<RiseOrder_DB*> chapterSteps(int chapter);
    static RiseOrder_DB* chapterReward(int chapter);

    engine::RefPtr<UIRiseOrderMain> m_pMainPage;
    engine::RefPtr<UIRiseOrderTips> m_pTipsPopup;
    int m_nChapter = kFirstChapter;
    int m_nSelectedRowId = 0;
    CCSpriteButton* m_pSelectedButton = nullptr;
    bool m_bChapterReady = true;
};
