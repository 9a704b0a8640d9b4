#pragma once
// The marriage controller: it owns the couples windows, fills them from the
// marriage messages, sends the player's choices and shows the feature's
// texts. The server decides everything about the marriage itself; the
// controller keeps only what the open windows are about. The HUD makes one
// on first request and keeps it.
#include <string>

#include "common/Event/EventDefine.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

namespace Packets {
class GCTargetInfoResp;
class GCSFlowerResp;
class GCMarriageAskResp;
class GCMarriageUIResp;
class GCMarriageLineResp;
class GCMarriageParUIResp;
class GCMarriageJadeResp;
class GCMarriageDisResp;
} // namespace Packets
namespace engine {
class Node;
} // namespace engine
class FlowerTipItem;
class MarriageTipItem;
class MyPlayer;
class OtherPlayer;
class UICouples;
class UICouplesChangeJade;
class UICouplesChangeJadeTips;
class UICouplesDivorce;
class UICouplesFlower;
class UICouplesMarry;
class UICouplesPropose;
class UIItemActionClick;

// The window selector of init.
enum UICouplesType {
    UICouplesType_Flower = 0,
    UICouplesType_Couples = 1,
    UICouplesType_ChangeJade = 2,
    UICouplesType_Propose = 3,
    UICouplesType_Marry = 4,
    UICouplesType_JadeTips = 5,
};

class UIMarriageLogic : public UIBaseLogic {
public:
    static constexpr const char* kSheet = "20130603/Resources/Ui_Fuqi_01.plist";
    static constexpr int kFlowerKind = 9;
    static constexpr int kFirstFlower = 1201;
    static constexpr int kLastFlower = 1206;

    // Auto-released; the HUD keeps it.
    static UIMarriageLogic* createUIMarriageLogic();
    ~UIMarriageLogic() override;

    // False for a selector above 5; else makes sure the selected window exists
    // (hidden; the couple window brings the divorce window with it).
    bool init(int type);
    // The controller listens to nothing of its own; the bag is listened to
    // only while the flower window is open.
    void registerEvent() {}
    // Resets the data, then hides, detaches and drops every window in a fixed
    // order, then the sheet's frames.
    void releaseUI();
    // The counts and ids back to 0 and both figures removed.
    void clearData();

    // True: bag presses come here and the bag opens; false: both stop.
    void onTraceItemChange(bool on);
    // A bag press while the flower window shows: a flower stack not placed
    // yet goes into the first free cell. Always keeps listening.
    int onClickPackageItem(Events::EventInfo& info);
    static bool IsFlower(int goodsId, int kind);
    bool IsSelectedItem(int bagPosition) const;
    void changeFlowerCount(int delta);
    // A press on a filled flower cell: the stack goes back and the cells
    // after it close up.
    void putAwayFlower(engine::Ref* userObject);

    void openFlower_UI(const Packets::GCTargetInfoResp* message);
    void sendFlowerResp(const Packets::GCSFlowerResp* message);
    void receiveFlowerResp(const FlowerTipItem* item);
    // The first layer: a proposal to the target.
    void openPropose_UI(const Packets::GCTargetInfoResp* message);
    // The second layer: a received proposal.
    void openPropose_UI(const MarriageTipItem* item);
    void openMarry_UI(const Packets::GCMarriageAskResp* message);

    // The couple window: both names, both figures seated (the partner's only
    // while the partner is there), the couple's jade, skills and props.
    // Stays hidden without the own player record.
    void openCouples_UI(const Packets::GCMarriageUIResp* message);
    // The partner came or went; only while the couple window shows.
    void updateCouplesState(const Packets::GCMarriageLineResp* message);
    // The current jade and its attributes, no new jade picked yet.
    void openChangeJade_UI(const Packets::GCMarriageParUIResp* message);
    // The details of the jade picked from the list, while the exchange window shows.
    void selectJade_UI(const Packets::GCMarriageJadeResp* message);
    // After an exchange: the worn jade follows the own record and its details are asked again.
    void changeJadePosition();
    // True: the new jade's attributes show; false: the hint that none is picked.
    void showJadeInfo(bool shown);
    void openDis_UI(const Packets::GCMarriageDisResp* message);
    // Asks whether to agree to the partner's divorce request.
    void openDisMiss_UI();
    // The confirmation box's answers: agreeDis sends yes only with an object of
    // 1, refuseDis sends no only with an object of 0.
    void agreeDis(engine::Ref* object);
    void refuseDis(engine::Ref* object);
    // The confirmation before a divorce of kind 1.
    void agreeDissMiss(engine::Ref* object);
    void refuseDissMiss(engine::Ref* object);
    // Refills the jade list with the bag's jades better than the current one.
    void openChJadeTips_UI();
    // A jade picked in the jade list: asked for while the exchange window
    // shows, put on the propose window's first layer while that shows.
    void setSelectedJade(int goodsId);
    // Hides the jade list and centres the exchange window again.
    void closeSelectJade();
    // The look-up answers behind a jade or prop cell's tip: 30 the item, 31
    // the own worn counterpart's details.
    int onEvent(Events::EventInfo& info);

    // Item cells.
    void onClickCallBack_UIItemAction_Jade(engine::Ref* userObject);
    void onClickCallBack_UIItemAction_LR(engine::Ref* userObject);
    void onClickCallBack_UIItemAction_Skill(engine::Ref* userObject);
    void onClickCallBack_UIItemAction_CH_Jade(engine::Ref* userObject);
    void onClickCallBack_UIItemAction_CH_JadeTips(engine::Ref* userObject);

#define MARRIAGE_BUTTON(Name)                                                                                \
    void onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event);
    MARRIAGE_BUTTON(UICouplesFlowerCloseBtn)
    MARRIAGE_BUTTON(UICouplesFlowerBtn01)
    MARRIAGE_BUTTON(UICouplesCloseButton)
    MARRIAGE_BUTTON(UICouplesBtn01)
    MARRIAGE_BUTTON(UICouplesBtn02)
    MARRIAGE_BUTTON(UICouplesBtn03)
    MARRIAGE_BUTTON(UICouplesBtn04)
    MARRIAGE_BUTTON(UICouplesDivorceCloseBtn)
    MARRIAGE_BUTTON(UICouplesDivorceBtn01)
    MARRIAGE_BUTTON(UICouplesDivorceBtn02)
    MARRIAGE_BUTTON(UICouplesChangeJadeCloseBtn)
    MARRIAGE_BUTTON(UICCJadeBtn01)
    MARRIAGE_BUTTON(UICCJadeBtn02)
    MARRIAGE_BUTTON(UICouplesChangeJadeTipsCloseBtn)
    MARRIAGE_BUTTON(UICouplesProposeCloseBtn)
    MARRIAGE_BUTTON(UICouplesProposeL1Btn01)
    MARRIAGE_BUTTON(UICouplesProposeL1Btn02)
    MARRIAGE_BUTTON(UICouplesProposeL1Btn03)
    MARRIAGE_BUTTON(UICouplesProposeL2Btn01)
    MARRIAGE_BUTTON(UICouplesProposeL2Btn02)
    MARRIAGE_BUTTON(UICouplesMarryCloseBtn)
    MARRIAGE_BUTTON(UICouplesMarryBtn01)
#undef MARRIAGE_BUTTON

    UICouplesFlower* getUICouplesFlower() const {
        return m_pUICouplesFlower.get();
    }
    UICouples* getUICouples() const {
        return m_pUICouples.get();
    }
    UICouplesChangeJade* getUICouplesChangeJade() const {
        return m_pUICouplesChangeJade.get();
    }
    UICouplesChangeJadeTips* getUICouplesChangeJadeTips() const {
        return m_pUICouplesChangeJadeTips.get();
    }
    UICouplesDivorce* getUICouplesDivorce() const {
        return m_pUICouplesDivorce.get();
    }
    UICouplesMarry* getUICouplesMarry() const {
        return m_pUICouplesMarry.get();
    }
    UICouplesPropose* getUICouplesPropose() const {
        return m_pUICouplesPropose.get();
    }
    int getFlowerCount() const {
        return m_nFlowerCount;
    }
    int getTargetID() const {
        return m_nTargetID;
    }
    int getJadeID() const {
        return m_nJadeID;
    }
    int getJadeModel() const {
        return m_nJadeModel;
    }
    int getClickedItemID() const {
        return m_nClickedItemID;
    }
    MyPlayer* getMyFigure() const {
        return m_pMyPlayer.get();
    }
    OtherPlayer* getPartnerFigure() const {
        return m_pOtherPlayer.get();
    }

private:
    // Loads a window of the controller (null, logged, when the layout does not
    // give one of its class).
    template <class W> W* loadWindow(const char* layout);
    void sendProposalAnswer(int answer);
    void stopBagListening();
    UIItemActionClick* flowerCell(int i) const;
    // Fills a flower cell from the bag record at that position.
    bool fillFlowerCell(UIItemActionClick* cell, int bagPosition);
    // The partner's figure, made when absent, from the partner's card.
    void showPartner(int playerId, const std::string& name, int look, int job);
    // A jade or prop cell: the tip's look-ups for the pressed goods.
    void askItemTip(engine::Ref* userObject);
    void listenLookUp(int event, int equipPoint);
    // Ends the pending tip's listeners, so that one press gives one tip.
    void dropLookUp();
    void showItemTip(void* answer);
    // Sends the divorce of that kind and closes the windows.
    void sendDivorce(int kind);
    // Sends the answer to the partner's request when the box's object holds it.
    void answerDivorceRequest(engine::Ref* object, int answer);

    engine::RefPtr<UICouplesFlower> m_pUICouplesFlower;
    engine::RefPtr<UICouples> m_pUICouples;
    engine::RefPtr<UICouplesChangeJade> m_pUICouplesChangeJade;
    engine::RefPtr<UICouplesChangeJadeTips> m_pUICouplesChangeJadeTips;
    engine::RefPtr<UICouplesDivorce> m_pUICouplesDivorce;
    engine::RefPtr<UICouplesMarry> m_pUICouplesMarry;
    engine::RefPtr<UICouplesPropose> m_pUICouplesPropose;
    int m_nFlowerCount = 0;
    int m_nTargetID = 0;
    int m_nJadeID = 0;
    int m_nJadeModel = 0;
    int m_nClickedItemID = 0;
    // The couple window's figures of the own player and the partner.
    engine::RefPtr<MyPlayer> m_pMyPlayer;
    engine::RefPtr<OtherPlayer> m_pOtherPlayer;
};
