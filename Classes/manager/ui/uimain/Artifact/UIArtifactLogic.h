#pragma once
// The artifact window's logic. The HUD makes it once with the window (hidden
// over the HUD) and hands it the three artifact answers; the window opens
// when one arrives. It raises the shown treasure's grade one step at a time,
// once or automatically until the grade rises, buying missing material on
// the way when asked to, and shows the treasure's three skills with the
// attribute and feed sub-pages.
#include <string>

#include "common/Event/EventDefine.h"
#include "data/cimelia/CimeliaData.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

namespace engine {
class Node;
} // namespace engine
namespace Packets {
class GCCimeliaArtifactResp;
class GCCimeliaUpgradeInfoResp;
class GCCimeliaUpgradeResp;
} // namespace Packets
class UIArtifact;
class UIArtifactCK;
class UIArtifactLH;

class UIArtifactLogic : public UIBaseLogic {
public:
    static constexpr int kTopGrade = 15;
    static constexpr int kAnimationTag = 0xCCCBA001;
    static constexpr int kFirstAnimation = 170007;
    static constexpr int kFeedItem = 8104;
    // The shop entry bought when the material has none of its own.
    static constexpr int kDefaultShopEntry = 21;
    static constexpr float kStepDelay = 0.2f;
    static constexpr int kStartAutoText = 100117;
    static constexpr int kStopAutoText = 100118;
    static constexpr int kGradeText = 3160;
    static constexpr int kSkillTipEvent = 200;

    // Auto-released and initialised with the window (an artifact window);
    // null when that fails.
    static UIArtifactLogic* createWithUIArtifact(engine::Node* window);
    // False for a missing window. Keeps the window, turns the tab titles
    // upright and builds both sub-pages hidden over the HUD.
    bool init(UIArtifact* window);
    ~UIArtifactLogic() override;

    // The three answers.
    void updateGradeData(Packets::GCCimeliaUpgradeInfoResp* message);
    void freedUpgrade(Packets::GCCimeliaUpgradeResp* message);
    void updateArtifactData(Packets::GCCimeliaArtifactResp* message);
    // Drops both sub-pages and the window, with every listener and pending
    // step of the window; the countdown stops.
    void releaseUI();

    // Material icon and owned count, then the button state.
    void updateMatCount();
    void onUpdateChackBtn();
    // The upgrade buttons shown (true) or the stop button (false).
    void setUpgradeBtn(bool idle);
    void showUpgrade();
    void showArtifact();
    // The preview grade's name on the upgrade page (grades 1 to 15 only).
    void setGrade(int grade);
    // The number word of the grade and text 3160; empty outside 1 to 15.
    static std::string getGradeName(int grade);
    // Fills the feed page for skill slot 0 to 2.
    void updatePropArtData(int slot);
    // The feed count typed into the feed page's box.
    void editBoxReturn(const std::string& text);

    void beginDownTime(int seconds);
    void endDownTime();
    void downTime(float dt);

    // The confirmations of the start and stop boxes.
    void onPressFreedHandler(engine::Ref* object);
    void onPressBackHandler(engine::Ref* object);

    void onClickButtonCallBack_UIArtifactCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIArtifactBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIArtifactBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAL01InfoDirectBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAL01InfoDirectBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAL01InfoBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAL01InfoBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAL01InfoStopBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAL01BuyBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAL01CheckBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAL02UseBtn04(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAL02Itmeicon01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAL02Itmeicon02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAL02Itmeicon03(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAL02UseBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAL02UseBtn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAL02UseBtn03(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIArtifactCKclose(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIArtifactCKUseBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIArtifactLHUseBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIArtifactLHclose(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIArtifactLHItmeicon01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIArtifactLHLeftBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIArtifactLHRightBtn(engine::Ref* sender, engine::ControlEvent event);

    engine::Node* getWindow() const;
    UIArtifact* getUIArtifact() const { return m_pUIArtifact.get(); }
    UIArtifactCK* getAttributePage() const { return m_pUIArtifactCK.get(); }
    UIArtifactLH* getFeedPage() const { return m_pUIArtifactLH.get(); }
    int getCimeliaID() const { return m_nCimeliaID; }
    int getArtifactID() const { return m_nArtifactID; }
    int getFeedCount() const { return m_nFeedCount; }
    int getFeedSlot() const { return m_nFeedSlot; }
    bool getAutoBuy() const { return m_bAutoBuy; }
    bool getAutoUpgrade() const { return m_bAutoUpgrade; }
    int getPreviewGrade() const { return m_nPreviewGrade; }
    int getDownTime() const { return m_nDownTime; }
    const SkillItem& getSkill(int slot) const { return m_skills[slot < 0 || slot > 2 ? 0 : slot]; }

private:
    // The shown treasure when the player owns it.
    CimeliaItem* shownCimelia() const;
    // The player owns the shown treasure and its grade is 1 to 14.
    bool IsUpgradeLevel() const;
    static int getHaveItemNum(int itemId);
    // Too little material while automatic purchase is on.
    bool mustBuyFirst() const;
    void sendUpgrade();
    // The next step of a chain: a request, held back while the countdown
    // runs when automatic upgrading asks for it.
    void requestStep();
    // After an answer without a rise: buy or request, 0.2 s later.
    void scheduleStep(void (UIArtifactLogic::*step)());
    void autoStep();
    void sendBuyMaterial();
    void onTraceItemChange(bool trace);
    void traceBuyReply(bool trace);
    // Automatic upgrading ends: its listeners and pending steps go and the
    // upgrade buttons return.
    void stopAutoUpgrade();
    // The window's listeners and pending steps go (closing, releasing).
    void dropPending();
    void askStop();
    void showSkillTip(int slot);
    void openFeedPage(int slot);
    void setFeedCount(int count);
    void showLuck(int luck, int most);
    void showCountdown(int seconds);
    int onItemChange(Events::EventInfo& info);
    int onBuyReply(Events::EventInfo& info);

    engine::RefPtr<UIArtifact> m_pUIArtifact;
    int m_nCimeliaID = 0;
    int m_nArtifactID = 0;
    int m_nFeedCount = 0;
    int m_nFeedSlot = 0;
    bool m_bBuyAwaited = false;
    bool m_bAutoBuy = false;
    bool m_bAutoUpgrade = false;
    int m_nMatItemID = 0;
    int m_nMatCount = 0;
    engine::RefPtr<UIArtifactCK> m_pUIArtifactCK;
    engine::RefPtr<UIArtifactLH> m_pUIArtifactLH;
    SkillItem m_skills[3];
    int m_nPreviewGrade = 0;
    int m_nDownTime = 0;

    // Whether the item-change and purchase-answer listeners are registered.
    bool m_bTracing = false;
    bool m_bBuyTracing = false;
    // Automatic upgrading waits for the countdown before its next request.
    bool m_bStepAfterCountdown = false;
};
