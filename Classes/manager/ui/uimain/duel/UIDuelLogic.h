/*
 * Declares one long-lived controller that outlasts the windows it drives: the windows are raw
 * pointers that come and go, while the opponents, page number, prices and shop rows stay in the
 * controller's own fields. Button handlers and onEvent are the two ways in. Presses arrive with
 * their sender, server replies and interface events arrive as an EventInfo, and the private reply
 * handlers take the same EventInfo by reference. The arena and the prestige shop share this one
 * object, so a change to common state such as m_nShengWang has to be checked against both.
 */
#pragma once
// The arena's controller: it opens and closes the arena window, asks for the
// arena state, shows the player's own figure and rank and up to 15 opponents
// three to a page, challenges one, sells extra challenges, claims the pending
// reward and shows the top ten. It also runs the prestige shop. The HUD makes
// it once (feature-logic slot 55) and hands it every arena window it makes.
#include <string>
#include <vector>

#include "common/Event/EventDefine.h"
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UIBaseLogic.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine
class MyPlayer;
class OtherPlayerData;
class UIDuel;
class UIDuelAdd;
class UIDuelBar;
class UIDuelExchange;
class UIDuelProfile;
class UIDuelRankingLIst;
class UIDuelReward;
class UIScrollDuelExchange;

// The second base makes the controller itself a scroll delegate, so scroll callbacks reach the
// page state directly, without a helper object in between.
class UIDuelLogic : public UIBaseLogic, public engine::ScrollViewDelegate {
public:
    static constexpr int UILOGIC_SLOT = 55;
    static constexpr int kRows = 15;
    // Together with kRows this bounds the paging: 15 rows at 3 to a page fill at most 15 / 3 = 5
    // pages. Keep kRows a multiple of this number if the last full page is to have no gaps.
    static constexpr int kRowsPerPage = 3;
    static constexpr int kCloseEvent = 261;
    static constexpr int kOpenEvent = 262;
    static constexpr int kShopEvent = 280;
    static constexpr int kBusyEvent = 173;
    static constexpr int kIdleEvent = 174;
    static constexpr int kLookEquipEvent = 256;
    // The packet numbers and the interface event numbers above do not overlap (events are 280 or
    // lower, packets 53252 or higher), so a single onEvent can tell them apart by value alone. A
    // new number has to stay distinct from both groups.
    static constexpr int kStatePacket = 85702;
    static constexpr int kAddPacket = 85704;
    static constexpr int kRankingPacket = 85708;
    static constexpr int kRewardPacket = 85720;
    static constexpr int kShopListPacket = 53252;
    static constexpr int kShopBuyPacket = 53254;
    static constexpr float kWaitSeconds = 20.0f;
    static constexpr int kShopKindExchange = 3;
    static constexpr int kShopKindGems = 1;
    static constexpr int kShopKindProps = 2;
    static constexpr int kSkillText = 66;
    static constexpr const char* kTickedFrame = "ui_CommonSelecticon02.png";
    static constexpr const char* kPlainFrame = "ui_CommonSelecticon01.png";
    // A printf pattern with one integer: formatted with 7 it names effect_jy_7.png. It needs an
    // int argument, and a number of several digits needs one frame per digit if the pictures hold
    // single digits.
    static constexpr const char* kDigitFrame = "effect_jy_%d.png";

    // One opponent: its figure record and what only its row shows.
    struct Opponent {
        // Counted reference, so the figure record stays alive as long as an Opponent holds it.
        // Copying an Opponent shares the record instead of cloning it.
        engine::RefPtr<OtherPlayerData> figure;
        int playerID = 0;
        int shenTong = 0;
        int rank = 0;
    };

    // A new controller that has run its init (the HUD's registry holds it).
    static engine::Ref* createLogic();
    UIDuelLogic();
    ~UIDuelLogic() override;
    // Separate from the constructor because it can report failure through its result. Code that
    // constructs a controller without createLogic has to call it before using the object.
    bool init();
    void registerEvent();

    void setUIDuel(UIDuel* window);
    void initUI();
    void openUI();
    void colseUI();
    void sendJJCInfo();
    void stopWait();
    // Common entry for packets and interface events, which is why the reply handlers below are
    // private: they are reached from inside the class and not called by windows.
    int onEvent(Events::EventInfo& info);

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    // The index picks the opponent; guide marks a challenge started by the guide instead of by a
    // press on a row.
    void challenge(int index, bool guide);
    void setPage(int page);
    void refreshPlayerUI();
    void initMyUI();
    // Static because it works on the sprite and rank passed in and has no access to a controller's
    // fields, so other windows can use it without an instance.
    static void setRanking(engine::Sprite* sprite, int rank);
    void openUIDuelRankingLIst();
    // Equal lengths only: names (strings) and values (integers), row 1 first.
    void showDuelRanking(engine::Array* names, engine::Array* values);
    void showAddCheckHint();
    void sendAddCheck();
    void changeCheckButton();

    // The arena window's buttons.
    void onClickButtonCallBack_DuelCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DuelLeftBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DuelRightBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DuelBottomBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DuelBottomBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DuelBottomBtn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DuelAddBtn(engine::Ref* sender, engine::ControlEvent event);
    // An opponent row's button; without a sender the guide's challenge.
    void onClickButtonCallBack_DuelPlayerBtn1(engine::Ref* sender, engine::ControlEvent event);
    // A press on this button or the next one has no effect; row presses are handled by the Btn1
    // handler above.
    void onClickButtonCallBack_DuelPlayerBtn2(engine::Ref*, engine::ControlEvent) {}
    void onClickButtonCallBack_DuelPlayerBtn3(engine::Ref*, engine::ControlEvent) {}
    void onClickButtonCallBack_UIDuelProfile(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DuelRankingListCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DuelRankingListDesBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DuelRankingListReceiveBtn(engine::Ref*, engine::ControlEvent) {}
    void onClickButtonCallBack_DuelRewardCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DuelAddCheckBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DuelAddSureBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DuelAddCancelBtn(engine::Ref* sender, engine::ControlEvent event);

    // ---- The prestige shop ----
    void openUIDuelExchange();
    void showBaoshi();
    void sendBaoshiList();
    void showProp();
    void showDuelExchange();
    void showUIBaoshi();
    UIDuelBar* createExchangeBar();
    void showEquip(int index);
    void buyEquip(int index);
    void refreshShengwang();
    void refreshRongYu();
    void onClickButtonCallBack_DuelExchangeCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DuelExchangeClass1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DuelExchangeClass2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DuelExchangeClass3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DuelBarIcon(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DuelBarBtn(engine::Ref* sender, engine::ControlEvent event);

    // What the windows show.
    UIDuel* getUIDuel() const { return m_pUIDuel; }
    // These getters hand out the stored pointers without passing ownership. Each field starts
    // null, so callers must test the result before using it.
    UIDuelProfile* getProfile() const { return m_pProfile; }
    UIDuelRankingLIst* getRankingList() const { return m_pRankingList; }
    UIDuelAdd* getAddPopup() const { return m_pAdd; }
    UIDuelExchange* getExchange() const { return m_pExchange; }
    UIDuelReward* getReward() const { return m_pReward; }
    // The array stays owned by the controller. A caller that needs it after the controller may
    // have replaced it has to hold its own reference.
    engine::Array* getPlayerRows() const { return m_pPlayerRows.get(); }
    engine::Array* getBars() const { return m_pBars.get(); }
    engine::Array* getChestSprites() const { return m_pChestSprites.get(); }
    // Returned by reference to avoid copying the list. References to its elements become invalid
    // when the vector is refilled, so do not keep one across an arena reply.
    const std::vector<Opponent>& getOpponents() const { return m_opponents; }
    int getCurrentPage() const { return m_nCurrentPage; }
    int getPageCount() const;
    bool getNoAsk() const { return m_bNoAsk; }
    int getShengWang() const { return m_nShengWang; }
    int getAddPrice() const { return m_nAddPrice; }

private:
    // A template defined outside this header, so it can be instantiated only where its definition
    // is visible. Being private, it is meant for the controller's own source.
    template <class Window> Window* loadSubWindow(const char* path, engine::Node* parent);
    void onArenaState(Events::EventInfo& info);
    void onAddReply(Events::EventInfo& info);
    void onRankingReply(Events::EventInfo& info);
    void onRewardReply(Events::EventInfo& info);
    void onShopList(Events::EventInfo& info);
    void onShopBuy(Events::EventInfo& info);
    void setRewardButton(int first, int second);
    void listenOnce(int packet);
    void fillBars(bool exchangeStyle);
    void setShopHeader(bool firstHeader, int selectedTab);
    // A button handler receives the pressed control but no index, so the row has to be worked out
    // from the sender.
    int rowIndexOf(engine::Ref* sender) const;

    // Windows belong to the scene graph.
    UIDuel* m_pUIDuel = nullptr;
    // Raw pointers keep no reference: when a window leaves the scene its field must go back to
    // null, or the getters would return a destroyed object.
    UIDuelProfile* m_pProfile = nullptr;
    UIDuelRankingLIst* m_pRankingList = nullptr;
    UIDuelAdd* m_pAdd = nullptr;
    UIDuelExchange* m_pExchange = nullptr;
    UIScrollDuelExchange* m_pExchangePage = nullptr;
    UIDuelReward* m_pReward = nullptr;
    std::vector<Opponent> m_opponents;
    // Pages count from one while vector indices count from zero, so any arithmetic between the two
    // has to subtract one from the page first.
    int m_nCurrentPage = 1;
    MyPlayer* m_pMyPlayer = nullptr;
    // Kept apart from m_nShengWang, the field that getShengWang returns; writing one does not
    // update the other.
    int m_nShengWangCopy = 0;
    bool m_bNoAsk = false;
    int m_nAddPrice = 0;
    int m_nValue9 = 0;
    int m_nShengWang = 0;
    std::vector<int> m_chestItems;
    std::vector<int> m_chestPlayers;
    // Counted references, so these arrays survive between calls and are released by the members'
    // own destructors.
    engine::RefPtr<engine::Array> m_pBars;
    engine::RefPtr<engine::Array> m_pPlayerRows;
    engine::RefPtr<engine::Array> m_pFigures;
    engine::RefPtr<engine::Array> m_pChestSprites;
};
