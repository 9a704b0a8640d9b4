// The couple's side of the marriage controller over the stand-in windows:
// the couple window with its figures and cells, the tips of its cells, the
// jade exchange with the jade list, and the two divorces.
#include <string>
#include <vector>

#include "MarriageFixture.h"
#include "Packets/Handler/Item/GCEquipLookUpHandler_50102.h"
#include "Packets/Item/GCEquipLookUp.h"
#include "Packets/scene/TOS/CGPlayerAttributeInfo.h"
#include "common/utils/LanguageEx.h"
#include "data/equip/EquipDynamicInfo.h"
#include "game_map/WorldFixture.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/marriage/UICouples.h"
#include "manager/ui/uimain/marriage/UICouplesChangeJade.h"
#include "manager/ui/uimain/marriage/UICouplesChangeJadeTips.h"
#include "manager/ui/uimain/marriage/UICouplesDivorce.h"

using namespace marriage_test;

namespace {

// The event press and pressCell hand to a control, so a simulated click looks like a finger lifted
// inside the button.
constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;
constexpr int kCouple = 52312;
constexpr int kLine = 52364;
constexpr int kJadeData = 52238;
constexpr int kPickedJade = 52240;
constexpr int kExchanged = 52242;
constexpr int kDivorceResult = 52306;
constexpr int kDivorceAsked = 52308;
constexpr int kEquipLook = 50101;
constexpr int kShopItem = 50131;
// The own id is the one ownSprite gives the figure, and it is the owner expected in the bodies of
// kEquipLook. It differs from kPartnerId so that a mix-up of the two shows.
constexpr int kOwnId = 70;
constexpr int kPartnerId = 71;

// A fatal assertion returns only from this helper, not from the test that called it. A null button
// is thus recorded as a failure without being dereferenced here, and the test goes on with its
// next step.
void press(engine::Control* button) {
    ASSERT_NE(button, nullptr);
    button->sendActionsForControlEvents(kUp);
}

// Cells are clicked by calling their callback directly with a null sender, not through their
// control events as press does.
void pressCell(UIItemActionClick* cell) {
    ASSERT_NE(cell, nullptr);
    cell->onClickButtonCallBack_UIClickBtn01(nullptr, kUp);
}

// Reads the number a cell carries. A missing cell, or one whose object is no Integer, gives -100,
// which no test expects. It cannot be mistaken for the 0 that an empty exchange cell really
// carries.
int userObject(const UIItemActionClick* cell) {
    auto* value = cell ? dynamic_cast<engine::Integer*>(cell->m_pUserObject.get()) : nullptr;
    return value ? value->getValue() : -100;
}

// The values of one couple message, so that a test changes only the field it is about. The jade
// and the two props exist in the fixture's t_goodmodel rows. State 2 brings the partner's figure
// and state 1 leaves it out.
struct CoupleCard {
    int jade = 4002;
    int skill1 = 11;
    int skill2 = 12;
    int prop1 = 5001;
    int prop2 = 4004;
    int partnerState = 2;
    std::vector<int> coupleSkills{0, 5, -1};
};

// Builds the message body in the order it is read, so the order of these terms matters. The 3
// right after the state byte comes out as the partner's m_nHeadID.
std::string couple(const CoupleCard& c) {
    std::string body = int32(0) + text("Me") + int32(kPartnerId) + text("Lu") + int32(c.jade) +
                       int32(c.skill1) + int32(c.skill2) + int32(c.prop1) + int32(c.prop2) +
                       int8(c.partnerState) + int32(3) + int32(2) + int32(0);
    // The skills are appended without a count before them, so a card should keep three of them,
    // using 0 or -1 for a place with no skill.
    for (int id : c.coupleSkills)
        body += int32(id);
    return body;
}

// Builds the message that the partner came or went. Only the byte after the id changes: 1 for
// online, 0 for offline.
std::string line(bool online) {
    return int32(kPartnerId) + int8(online ? 1 : 0) + int32(0) + int8(0) + int8(0) + text("Lu") + int32(3) +
           int32(2) + int32(0);
}

// Attributes travel as one text of type,value pairs parted by semicolons: "1,5;2,6" is type 1 with
// 5 and type 2 with 6. An empty text means no attributes.
std::string jadeData(int goods, const std::string& attributes) {
    return int32(goods) + int32(0) + int32(0) + int32(0) + int32(0) + text(attributes);
}

// Builds the expected label from the same name lookup the program offers, so the tests don't
// depend on its wording. Type 2 with "30" gives that type's name followed by " +30".
std::string attribute(int type, const std::string& value) {
    return LanguageEx::GetItemAttributeName(type) + " +" + value;
}

// Every raise of the tip events, whole.
class TipHeard : public engine::Ref {
public:
    // Registers this object for the three events 198, 199 and 200. The tests see 200 for skills,
    // 198 for a prop and 199 for a jade.
    TipHeard() {
        for (int id : {198, 199, 200})
            Events::EventInterface::PushCallbackEvent(id, this,
                                                      static_cast<Events::EVENT_EXE>(&TipHeard::onEvent));
    }
    // The listeners are locals of a test, so they must be taken out here. The event interface
    // would otherwise keep calling an object that is gone.
    ~TipHeard() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        ids.push_back(info.eventID);
        // Copies the parameters, as the raiser's own may not outlive the call. The pointers in
        // pParam are copied as pointers, so what they point to still belongs to the raiser. ids
        // and raises grow together, so one index fits both.
        raises.push_back(*info.executeParam);
        return 1;
    }
    std::vector<int> ids;
    std::vector<Events::EVENTPARAM> raises;
};

} // namespace

class CoupleWindowTest : public MarriageTest {
protected:
    void TearDown() override {
        // The fight manager is a singleton and would carry a figure set by ownSprite into the next
        // test. It is cleared before the base class takes its own things down, and clearing it
        // does no harm where no figure was set.
        FightManager::getInstance()->setPlayer(nullptr);
        MarriageTest::TearDown();
    }
    // Sends the couple message and fetches the window afresh. It serves for the first opening, for
    // an update of an open window and for reopening one that a button has released. The result can
    // be null, so tests check it before use.
    UICouples* openCouple(const CoupleCard& card = CoupleCard{}) {
        receive(kCouple, couple(card));
        return marriage() ? marriage()->getUICouples() : nullptr;
    }
    // The own figure in the scene, as the game scene would have made it.
    static void ownSprite() {
        Player* player = Player::createPlayer();
        // The look-up of worn equipment names its owner by this id, so tests that expect such a
        // request need the figure first.
        player->setID(kOwnId);
        FightManager::getInstance()->setPlayer(player);
    }
    // Counts how often the controller's onEvent is registered for one event. The tests use it to
    // see whether a look-up is still pending: 30 goes with the shop item's answer and 31 with the
    // own equipment's.
    static int listeners(int event) {
        return Events::EventInterface::GetCallbackEventCountByMemberFunc(
            event, hudMarriage(), static_cast<Events::EVENT_EXE>(&UIMarriageLogic::onEvent));
    }
    // Reaches the controller through the HUD singleton, because the static helpers have no access
    // to the fixture's hud member. It gives null when the layer or its logic is not there.
    static UIMarriageLogic* hudMarriage() {
        UIMain_0316* layer = UIMain_0316::getInstance();
        return layer && layer->getUIMainLogic() ? layer->getUIMainLogic()->getExistingUIMarriageLogic()
                                                : nullptr;
    }
    // A look-up answer as its message's handler takes it.
    static void lookUpAnswer(int owner, int position, int item) {
        // Fills the reply by hand and passes it straight to the handler, so no bytes are parsed.
        // Owner 0 with position 0 answers a shop item look-up, and the own id with position 16
        // answers the one for the worn jade.
        Packets::GCEquipLookUp reply;
        reply.m_info.ownerId = owner;
        reply.m_info.position = static_cast<int16_t>(position);
        reply.m_info.itemId = item;
        Packets::GCEquipLookUpHandler_50102::ExecuteHandler(&reply);
    }
    // Gives an empty string while the two-button box is missing or hidden, so an expected text
    // also proves that the box is showing.
    static std::string tips2Text() {
        UITips2* box = UITips2::getShared();
        return box && box->isVisible() && box->getLabel() ? box->getLabel()->getString() : std::string();
    }
    // Takes the same road as a player: the exchange window opens for the current jade, then a
    // press on its second cell brings up the list. A currentJade of 0 stands for having none. Null
    // comes back if the exchange window did not open.
    UICouplesChangeJadeTips* openJadeList(int currentJade) {
        receive(kJadeData, jadeData(currentJade, ""));
        UICouplesChangeJade* exchange = marriage() ? marriage()->getUICouplesChangeJade() : nullptr;
        if (!exchange)
            return nullptr;
        exchange->getUICCJadeItemicon02()->onClickButtonCallBack_UIClickBtn01(nullptr, kUp);
        return marriage()->getUICouplesChangeJadeTips();
    }
    static std::vector<int> listed(UICouplesChangeJadeTips* list) {
        std::vector<int> out;
        for (std::size_t i = 0; i < UICouplesChangeJadeTips::kCells; ++i) {
            UICouplesChangeJadeItem* cell = list->getCell(i);
            UIItemActionClick* jade = cell ? cell->getUICouplesChangeJadeItemicon01() : nullptr;
            // A cell counts only if its item is in use and its name is visible. Cells left over
            // from a longer list or never filled are therefore not reported, and the result keeps
            // the order of the cells.
            if (jade && jade->m_bIsUse && cell->getUICouplesChangeJadeItemName01()->isVisible())
                out.push_back(userObject(jade));
        }
        return out;
    }
};

TEST_F(CoupleWindowTest, TheCoupleWindowSeatsBothPartnersAndFillsItsRows) {
    // Without the own record the window stays hidden.
    DataManager::getInstance()->m_pNetPlayerData.reset();
    // The window object exists even without the own record, so the test must look at its
    // visibility and not only at the pointer.
    UICouples* window = openCouple();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(marriage()->getMyFigure(), nullptr);

    // Creates the missing record, after which the same message shows the window.
    own("Me", 1);
    window = openCouple();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getUICouplesPlayerID01()->getString(), "Me");
    EXPECT_EQ(window->getUICouplesPlayerID02()->getString(), "Lu");
    EXPECT_EQ(marriage()->getTargetID(), kPartnerId);
    EXPECT_EQ(marriage()->getJadeID(), 4002);
    MyPlayer* mine = marriage()->getMyFigure();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getParent(), window->getUICouplesPlayericon01());
    // The figure is set a fifth of its own height below the origin of its holder: with a height of
    // 100, y would be -20.
    EXPECT_FLOAT_EQ(mine->getPosition().y, -0.2f * mine->getContentSize().height);
    OtherPlayer* partner = marriage()->getPartnerFigure();
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->getParent(), window->getUICouplesPlayericon02());
    EXPECT_EQ(partner->getID(), kPartnerId);
    ASSERT_NE(partner->getOtherPlayerData(), nullptr);
    EXPECT_EQ(partner->getOtherPlayerData()->m_strName, "Lu");
    EXPECT_EQ(partner->getOtherPlayerData()->m_nHeadID, 3);

    // The first row follows the message: the jade, the two skills, then the two props. Each cell
    // carries its id as its user object.
    const std::vector<int> firstRow{4002, 11, 12, 5001, 4004};
    for (std::size_t i = 0; i < UICouples::kFirstRow; ++i) {
        EXPECT_TRUE(window->getFirstRow(i)->m_bIsUse) << i;
        EXPECT_EQ(userObject(window->getFirstRow(i)), firstRow[i]) << i;
        EXPECT_FALSE(window->getFirstRow(i)->getNumLabel()->isVisible()) << i;
    }
    // Couple skills 0, 5, -1: only the middle one shows; the last three never do.
    const std::vector<bool> secondShown{false, true, false, false, false, false};
    for (std::size_t i = 0; i < UICouples::kSecondRow; ++i)
        EXPECT_EQ(window->getSecondRow(i)->isVisible(), secondShown[i]) << i;
    // The skill stays in the cell of its place in the message. Cell 0 is hidden for the 0, and 5
    // is not moved up to fill it.
    EXPECT_EQ(userObject(window->getSecondRow(1)), 5);

    // State 1 takes the partner away; the own figure is made only once.
    CoupleCard away;
    away.partnerState = 1;
    // A second message while the window is open updates that same window and builds no other.
    EXPECT_EQ(openCouple(away), window);
    EXPECT_EQ(marriage()->getPartnerFigure(), nullptr);
    EXPECT_EQ(partner->getParent(), nullptr);
    EXPECT_EQ(marriage()->getMyFigure(), mine);
    // A figure made again on each message would leave two children in the holder.
    EXPECT_EQ(window->getUICouplesPlayericon01()->getChildrenCount(), 1u);
}

TEST_F(CoupleWindowTest, ThePartnersComingAndGoingOnlyChangesAnOpenCoupleWindow) {
    own("Me", 1);
    // The line message loads the couple window hidden; a hidden window gets no figure.
    receive(kLine, line(true));
    ASSERT_NE(marriage(), nullptr);
    ASSERT_NE(marriage()->getUICouples(), nullptr);
    EXPECT_FALSE(marriage()->getUICouples()->isVisible());
    EXPECT_EQ(marriage()->getPartnerFigure(), nullptr);

    // The window is opened without a partner figure, so a figure found later can only come from
    // the line message.
    CoupleCard away;
    away.partnerState = 1;
    UICouples* window = openCouple(away);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(marriage()->getPartnerFigure(), nullptr);
    receive(kLine, line(true));
    OtherPlayer* partner = marriage()->getPartnerFigure();
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->getParent(), window->getUICouplesPlayericon02());
    EXPECT_EQ(partner->getID(), kPartnerId);
    // Online again keeps the one figure.
    receive(kLine, line(true));
    // The same pointer shows that the second online message neither replaced the figure nor added
    // another.
    EXPECT_EQ(marriage()->getPartnerFigure(), partner);
    receive(kLine, line(false));
    EXPECT_EQ(marriage()->getPartnerFigure(), nullptr);
    EXPECT_EQ(partner->getParent(), nullptr);
}

TEST_F(CoupleWindowTest, TheCoupleWindowsButtonsSendTheirRequests) {
    WalkServer server;
    own("Me", 1);
    UICouples* window = openCouple();
    ASSERT_NE(window, nullptr);

    press(window->getUICouplesBtn03());
    // One empty string in the list means one message with an empty body. An empty list would mean
    // that nothing was sent.
    EXPECT_EQ(server.bodies(52371), (std::vector<std::string>{""}));
    EXPECT_EQ(marriage()->getUICouples(), window);
    EXPECT_TRUE(window->isVisible());

    // The divorce window's close keeps the couple window.
    press(window->getUICouplesBtn04());
    UICouplesDivorce* divorce = marriage()->getUICouplesDivorce();
    ASSERT_NE(divorce, nullptr);
    EXPECT_TRUE(divorce->isVisible());
    press(divorce->getUICouplesDivorceCloseBtn());
    EXPECT_FALSE(divorce->isVisible());
    EXPECT_TRUE(window->isVisible());

    // This button asks for the partner's attributes by id and releases the couple window, unlike
    // the two buttons pressed before it. From here on, the test has to open the window again
    // before each press.
    press(window->getUICouplesBtn02());
    EXPECT_EQ(server.bodies(Packets::CGPlayerAttributeInfo::PACKET_ID),
              (std::vector<std::string>{int32(kPartnerId)}));
    EXPECT_EQ(marriage()->getUICouples(), nullptr);

    press(openCouple()->getUICouplesBtn01());
    EXPECT_EQ(server.bodies(52237), (std::vector<std::string>{""}));
    EXPECT_EQ(marriage()->getUICouples(), nullptr);

    // A divorce of kind 0 goes at once; kind 1 only after the box's confirm.
    press(openCouple()->getUICouplesBtn04());
    press(marriage()->getUICouplesDivorce()->getUICouplesDivorceBtn01());
    // Once the divorce is sent, the couple window is released too.
    EXPECT_EQ(marriage()->getUICouples(), nullptr);
    press(openCouple()->getUICouplesBtn04());
    press(marriage()->getUICouplesDivorce()->getUICouplesDivorceBtn02());
    EXPECT_EQ(tips2Text(), "Part alone?");
    // The only entry is the 0 from the first divorce, so opening the box has sent nothing yet.
    EXPECT_EQ(server.bodies(52305), (std::vector<std::string>{int8(0)}));
    // The second button cancels. Both the couple window and the divorce window stay, which is why
    // the divorce button can be pressed again without reopening anything.
    UITips2::getShared()->onClickButtonCallBack_Tips2Btn2(nullptr, kUp);
    EXPECT_NE(marriage()->getUICouples(), nullptr);
    press(marriage()->getUICouplesDivorce()->getUICouplesDivorceBtn02());
    UITips2::getShared()->onClickButtonCallBack_Tips2Btn1(nullptr, kUp);
    // The server keeps the bodies of the whole test: the 0 from the first divorce, then the 1 that
    // the confirm has just sent.
    EXPECT_EQ(server.bodies(52305), (std::vector<std::string>{int8(0), int8(1)}));
    EXPECT_EQ(marriage()->getUICouples(), nullptr);
}

TEST_F(CoupleWindowTest, DivorceResultsAndThePartnersRequestAreAnswered) {
    WalkServer server;
    // Only 0 counts as a divorce. The 7 shows that a result other than 0 and 1 gets the same text
    // as 1.
    for (const auto& [result, shown] : std::vector<std::pair<int, std::string>>{
             {0, "Divorced"}, {1, "Not divorced"}, {7, "Not divorced"}}) {
        receive(kDivorceResult, int32(0) + int8(result));
        EXPECT_EQ(boxText(), shown) << result;
        // Hides the box so that the next round can't pass on the old text. Results 1 and 7 share
        // theirs, so a box left open would hide a missing answer.
        UITips1::setShow(false);
    }
    testsupport::writeLayoutSource(temp, "package/20130603/Files/SpecialTips/DivorceTips.ccbi",
                                   "node CCLayer\n  size contentSize 100 50\n");
    // Agree (first button) sends 1, refuse (second) 0.
    for (bool agree : {true, false}) {
        // Each round needs its own request, which puts up the tip icon that the next lines look
        // for and press.
        receive(kDivorceAsked, "");
        engine::Node* icon = hud->getTipIcon(20020);
        ASSERT_NE(icon, nullptr);
        hud->onClickTipIcon(icon->getChildByTag(0), engine::kControlEventTouchDown);
        EXPECT_EQ(tips2Text(), "Partner asks to part");
        if (agree)
            UITips2::getShared()->onClickButtonCallBack_Tips2Btn1(nullptr, kUp);
        else
            UITips2::getShared()->onClickButtonCallBack_Tips2Btn2(nullptr, kUp);
    }
    // An answer whose object does not hold it sends nothing.
    marriage()->agreeDis(engine::Integer::create(0));
    // Agreeing needs an object holding 1 and refusing one holding 0. These three calls pass the
    // wrong number or none, so the list below still has just the two answers from the loop.
    marriage()->refuseDis(engine::Integer::create(1));
    marriage()->agreeDis(nullptr);
    EXPECT_EQ(server.bodies(52309), (std::vector<std::string>{int8(1), int8(0)}));
}

TEST_F(CoupleWindowTest, ASkillCellRaisesTheSkillTipAndAPropTheItemTip) {
    WalkServer server;
    TipHeard tips;
    own("Me", 1);
    UICouples* window = openCouple();
    ASSERT_NE(window, nullptr);
    // Cell 2 of the first row holds skill 12 and cell 1 of the second row holds couple skill 5, so
    // both rows are shown to raise the same event.
    pressCell(window->getFirstRow(2));
    pressCell(window->getSecondRow(1));
    // This has to stop the test on a mismatch, because the loop below reads raises by index.
    ASSERT_EQ(tips.ids, (std::vector<int>{200, 200}));
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(tips.raises[i].nParam1[0], 1) << i;
        // The skill's id is in the second parameter: 12 for the first press, 5 for the second. The
        // values around it are the same for both rows.
        EXPECT_EQ(tips.raises[i].nParam1[1], i == 0 ? 12 : 5) << i;
        EXPECT_EQ(tips.raises[i].nParam1[2], -1) << i;
    }

    // Two quick presses on a prop: one pending pair, one tip.
    pressCell(window->getFirstRow(3));
    pressCell(window->getFirstRow(3));
    // Each press sends its own request, but the listener is registered once. Event 31 has no
    // listener, as nothing worn is to be compared with this prop.
    EXPECT_EQ(listeners(30), 1);
    EXPECT_EQ(listeners(31), 0);
    EXPECT_EQ(server.bodies(kShopItem), (std::vector<std::string>(2, int32(5001) + int16(0))));
    EXPECT_TRUE(server.bodies(kEquipLook).empty());
    lookUpAnswer(0, 0, 5001);
    // The first answer has ended the pending look-up, so the second finds no listener and raises
    // no further tip. The count stays at three: two skills and one prop.
    lookUpAnswer(0, 0, 5001);
    ASSERT_EQ(tips.ids.size(), 3u);
    EXPECT_EQ(tips.ids[2], 198);
    const Events::EVENTPARAM& tip = tips.raises[2];
    EXPECT_EQ(tip.nParam1[0], 1);
    EXPECT_EQ(tip.nParam1[1], 5001);
    EXPECT_EQ(tip.nParam1[5], -1);
    // The item tip gets the looked-up details in pParam[3], whereas the jade tip has them in
    // pParam[1].
    auto* shown = static_cast<EquipDynamicInfo*>(tip.pParam[3]);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->itemId, 5001);
    EXPECT_EQ(listeners(30), 0);

    // A refused look-up shows nothing and ends the pair.
    pressCell(window->getFirstRow(3));
    Events::EVENTPARAM refused;
    // Parameters left at their defaults play the refused answer. The listener must go as well, or
    // it would still be waiting when a later look-up is answered.
    Events::EventInterface::ExecuteCallbackEvent(30, &refused);
    EXPECT_EQ(tips.ids.size(), 3u);
    EXPECT_EQ(listeners(30), 0);
}

TEST_F(CoupleWindowTest, AJadeTipWaitsForTheWornJadesDetailsAndCompares) {
    WalkServer server;
    TipHeard tips;
    own("Me", 1);
    ownSprite();
    // The worn jade is put in body place 15 but asked for as position 16, one higher. Its details
    // are not there yet, which is what makes the controller ask for them.
    BaseGoods* worn = put(GOODS_TYPE_BODY, 15, 4001);
    UICouples* window = openCouple();
    ASSERT_NE(window, nullptr);
    pressCell(window->getFirstRow(0));
    // One press sends two requests: one for the own worn jade and one for the couple jade 4002.
    // Both listeners wait from then on.
    EXPECT_EQ(server.bodies(kEquipLook), (std::vector<std::string>{int32(kOwnId) + int16(16) + int32(0)}));
    EXPECT_EQ(server.bodies(kShopItem), (std::vector<std::string>{int32(4002) + int16(0)}));
    EXPECT_EQ(listeners(31), 1);
    EXPECT_EQ(listeners(30), 1);

    // The own jade's details come back as 16 and end the own listener.
    lookUpAnswer(kOwnId, 16, 4001);
    // With only the worn jade's details in, no tip may show, since the offered jade's are still
    // missing.
    EXPECT_TRUE(tips.ids.empty());
    EXPECT_EQ(listeners(31), 0);
    // The answer has stored the details on the worn item itself. The tip below is given that very
    // object to compare with.
    ASSERT_NE(worn->getEquipDynamicInfo(), nullptr);
    lookUpAnswer(0, 0, 4002);
    ASSERT_EQ(tips.ids, (std::vector<int>{199}));
    const Events::EVENTPARAM& tip = tips.raises[0];
    EXPECT_EQ(tip.nParam1[0], 6);
    EXPECT_EQ(tip.nParam1[3], 1);
    EXPECT_EQ(tip.nParam1[4], 1);
    EXPECT_EQ(tip.nParam1[7], 0);
    ASSERT_NE(tip.pParam[1], nullptr);
    // The looked-up jade is in pParam[1] and the worn one in pParam[2], so swapping them would
    // turn the comparison round.
    EXPECT_EQ(static_cast<EquipDynamicInfo*>(tip.pParam[1])->itemId, 4002);
    EXPECT_EQ(tip.pParam[2], worn->getEquipDynamicInfo());
    EXPECT_EQ(listeners(30), 0);
}

TEST_F(CoupleWindowTest, TheJadeListOffersOnlyBetterJadesOfTheJadePoint) {
    // Bag order: two jades below model 3, one at it, fourteen above, a ring and a charm of model 5.
    int cell = 0;
    for (int goods : {4001, 4002})
        put(GOODS_TYPE_PACKAGE, cell++, goods);
    // Ring 4005 has another position and charm 4006 another kind, though both have model 5.
    // Listing either would mean that the list looks at the model alone.
    put(GOODS_TYPE_PACKAGE, cell++, 4005);
    put(GOODS_TYPE_PACKAGE, cell++, 4006);
    // Even steps put in 4003 with model 4 and odd ones 4004 with model 5, which gives seven of
    // each.
    for (int i = 0; i < 14; ++i)
        put(GOODS_TYPE_PACKAGE, cell++, i % 2 ? 4004 : 4003, i + 1);
    struct Case {
        int current;
        std::vector<int> ids;
    };
    // Jade 4002 has model 3, so 4001 and 4002 drop out. Fourteen jades qualify but twelve are
    // expected, as the list ends there.
    const std::vector<int> better{4003, 4004, 4003, 4004, 4003, 4004, 4003, 4004, 4003, 4004, 4003, 4004};
    // With no current jade there is nothing to beat, so 4001 and 4002 lead the list and ten of the
    // fourteen fill the rest.
    const std::vector<int> all{4001, 4002, 4003, 4004, 4003, 4004, 4003, 4004, 4003, 4004, 4003, 4004};
    for (const Case& c : {Case{4002, better}, Case{0, all}}) {
        UICouplesChangeJadeTips* list = openJadeList(c.current);
        ASSERT_NE(list, nullptr) << c.current;
        EXPECT_TRUE(list->isVisible()) << c.current;
        EXPECT_EQ(listed(list), c.ids) << c.current;
        EXPECT_EQ(list->getCell(0)->getUICouplesChangeJadeItemName01()->getString(),
                  c.current ? "Jade four" : "Jade one");
        // The window's close releases everything, the current jade's model with it.
        press(marriage()->getUICouplesChangeJade()->getUICouplesChangeJadeCloseBtn());
        EXPECT_EQ(marriage()->getJadeModel(), 0);
    }
}

TEST_F(CoupleWindowTest, AJadePickedForTheExchangeShowsItsAttributesAndIsExchanged) {
    WalkServer server;
    put(GOODS_TYPE_PACKAGE, 3, 4004);
    // Four attributes come in, but only types 1, 2 and 4 are expected in the labels. Type 3 with
    // its 7 is passed over, so the third label shows type 4.
    receive(kJadeData, jadeData(4002, "1,5;2,6;3,7;4,8"));
    UICouplesChangeJade* window = marriage()->getUICouplesChangeJade();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(marriage()->getJadeModel(), 3);
    EXPECT_EQ(userObject(window->getUICCJadeItemicon01()), 4002);
    // The second cell carries 0 both before and after a jade is picked. The picked jade shows
    // there by its icon, and its id is kept by the controller.
    EXPECT_EQ(userObject(window->getUICCJadeItemicon02()), 0);
    EXPECT_FALSE(window->getUICCJadeItemicon02()->getIcon()->isVisible());
    EXPECT_EQ(window->getUICCJadeTxt01()->getString(), attribute(1, "5"));
    EXPECT_EQ(window->getUICCJadeTxt02()->getString(), attribute(2, "6"));
    EXPECT_EQ(window->getUICCJadeTxt03()->getString(), attribute(4, "8"));
    EXPECT_TRUE(window->getUICCJadeTxt04()->isVisible());
    EXPECT_FALSE(window->getUICCJadeChangeTxt01()->isVisible());

    // The picked jade is asked for; the list stays open.
    window->getUICCJadeItemicon02()->onClickButtonCallBack_UIClickBtn01(nullptr, kUp);
    UICouplesChangeJadeTips* list = marriage()->getUICouplesChangeJadeTips();
    ASSERT_NE(list, nullptr);
    // Jade 4004 is the only one in the bag and its model 5 beats the current 3, so it must be in
    // the first cell.
    pressCell(list->getCell(0)->getUICouplesChangeJadeItemicon01());
    EXPECT_EQ(server.bodies(52239), (std::vector<std::string>{int32(4004)}));
    EXPECT_TRUE(list->isVisible());
    receive(kPickedJade, jadeData(4004, "2,30"));
    EXPECT_EQ(marriage()->getJadeID(), 4004);
    EXPECT_TRUE(window->getUICCJadeItemicon02()->getIcon()->isVisible());
    EXPECT_EQ(userObject(window->getUICCJadeItemicon02()), 0);
    EXPECT_EQ(window->getUICCJadeChangeTxt01()->getString(), attribute(2, "30"));
    // The picked jade has a single attribute, so the second label is emptied while the change
    // labels as a group are shown.
    EXPECT_EQ(window->getUICCJadeChangeTxt02()->getString(), "");
    EXPECT_FALSE(window->getUICCJadeTxt04()->isVisible());
    EXPECT_TRUE(window->getUICCJadeChangeTxt01()->isVisible());
    EXPECT_TRUE(window->getUICCJadeChangeTxt03()->isVisible());
    // Closing the list centres the exchange window again.
    press(list->getUICouplesChangeJadeTipsCloseBtn());
    EXPECT_FALSE(list->isVisible());

    press(window->getUICCJadeBtn02());
    // The exchange sends the picked jade's id, not that of the current jade 4002.
    EXPECT_EQ(server.bodies(52241), (std::vector<std::string>{int32(4004)}));
    EXPECT_EQ(marriage()->getUICouplesChangeJade(), nullptr);
    // A picked jade's details for a closed window change nothing.
    receive(kPickedJade, jadeData(4003, "2,40"));
    // Closing has reset the jade id to 0, and a late answer must not set it again to 4003.
    EXPECT_EQ(marriage()->getJadeID(), 0);
}

TEST_F(CoupleWindowTest, AnExchangeResultPutsTheCoupleJadeOnAMarriedRecordOnly) {
    WalkServer server;
    ownSprite();
    own("Me", 1);
    struct Case {
        int spouse;
        int worn;
    };
    // With a spouse, the record's jade 4003 takes the place of the worn 4001. With spouse id 0 the
    // place ends up empty, which reads as 0 below.
    for (const Case& c : {Case{8, 4003}, Case{0, 0}}) {
        // The jade is put on again each round, because the round before has replaced it.
        put(GOODS_TYPE_BODY, 15, 4001);
        DataManager::getInstance()->m_pNetPlayerData->m_nSpouseID = c.spouse;
        DataManager::getInstance()->m_pNetPlayerData->m_nJadeID = 4003;
        receive(kExchanged, int32(0) + text(""));
        BaseGoods* jade = at(GOODS_TYPE_BODY, 15);
        EXPECT_EQ(jade ? jade->getId() : 0, c.worn) << c.spouse;
    }
    // Two look-ups for the worn jade's place are sent over both rounds, so the unmarried round
    // does not cut them down to one.
    EXPECT_EQ(server.bodies(kEquipLook), (std::vector<std::string>(2, int32(kOwnId) + int16(16) + int32(0))));
}
