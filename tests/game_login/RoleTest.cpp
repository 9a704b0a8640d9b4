/*
 * Drives the create-role and choose-role pages of the login logic, checking both what the widgets
 * show and which requests reach a loopback game server. Tests that need the network call
 * connect(), press the page's buttons through their callbacks, and compare the peer's frames with
 * byte strings built by hand. Such a string is a 32-bit number naming the request, followed by its
 * fields. Tests of the role list alone skip the connection and hand the page a filled packet
 * through fillRoles().
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "LoginFixture.h"
#include "Packets/Login/TOC/GCResRoles.h"
#include "common/custom/ui/CustomEditBox.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "manager/scene/login/LoginGameScene.h"
#include "net/NetManager.h"
#include "net/socket/SocketClient.h"

using logintest::LoginTest;
using logintest::serverFrame;
using nettest::byte;
using nettest::int32;
using nettest::text;
using testsupport::GameServerPeer;
using Frames = std::vector<std::string>;

namespace {

// Level and job are narrowed to the packet's own 16-bit and 8-bit fields, so values here must fit
// them. Fields not set here stay as the constructor leaves them.
Packets::CCharacterInfo role(int id, const std::string& name, int level, int job) {
    Packets::CCharacterInfo info;
    info.m_nRoleID = id;
    info.m_strName = name;
    info.m_nLevel = static_cast<int16_t>(level);
    info.m_nJob = static_cast<uint8_t>(job);
    return info;
}

// The request for a random name as the peer should receive it: 10009, the job in one byte, then a
// byte that is 1 for each job tested here.
std::string randomName(int job) {
    return int32(10009) + byte(static_cast<uint8_t>(job)) + byte(1);
}

class RoleTest : public LoginTest {
protected:
    // Connected to the peer, past the account login the connection sends.
    void connect(GameServerPeer& peer) {
        // The peer has to be the selected server before the connection thread starts, because that
        // selection decides where it connects. Waiting for the first frame lets sent() skip it by
        // position later.
        selectPeerServer(peer);
        net().startConnServerThread();
        ASSERT_TRUE(pollUntil([&] { return peer.frames().size() >= 1; }));
    }
    // The frames after the account login.
    Frames sent(GameServerPeer& peer, std::size_t count) {
        // Asks for one frame more than the caller wants, as the account login comes first. The
        // result is cumulative: after sent(peer, 1), a call of sent(peer, 2) returns the earlier
        // frame again together with the new one.
        Frames all = framesAfter(peer, count + 1);
        return Frames(all.begin() + 1, all.end());
    }
    CustomEditBox* nameBox() { return node<CustomEditBox>("LoginCreateRoleInputbox"); }
    // Takes the page's update path without a network round trip. The packet is a local, gone on
    // return, while tests read the roles afterwards, so the logic must not hold on to its address.
    void fillRoles(std::vector<Packets::CCharacterInfo> roles) {
        Packets::GCResRoles list;
        list.m_roles = std::move(roles);
        logic->updataUI_SelectPlayer(&list);
    }
};

} // namespace

TEST_F(RoleTest, TheCreatePagesRandomJobComesInTheGivenProportions) {
    srand48(43);
    std::map<int, int> counts;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        logic->init_CreatePlayer();
        ++counts[logic->getCreateRoleJob()];
    }
    // Has to come before the loop below, since counts[job] inserts a zero entry for a job that was
    // not drawn and would bring the size to 4 anyway.
    EXPECT_EQ(counts.size(), 4u);
    // Entry 0 is a filler so that the job number can be the index. With 4000 draws, a share of 0.3
    // within 0.03 accepts 1080 to 1320 hits, and a share of 0.2 accepts 680 to 920.
    const double expected[] = {0, 0.3, 0.3, 0.2, 0.2};
    for (int job = 1; job <= 4; ++job)
        EXPECT_NEAR(counts[job] / double(draws), expected[job], 0.03) << "job " << job;
}

TEST_F(RoleTest, JobButtonsFollowTheLettersAndOnlyAChangeAsksForAName) {
    GameServerPeer peer;
    connect(peer);
    // Opening the page for job 1 already asks for a name, which is the first of the six frames
    // expected below.
    logic->convert_CreateRoleModeShow(1);
    // Button numbers are not job numbers: button 2 picks job 3, button 3 job 2, while buttons 1
    // and 4 pick jobs 1 and 4.
    logic->onClickButtonCallBack_LoginCreateRoleBtn2(nullptr, 0);
    EXPECT_EQ(logic->getCreateRoleJob(), 3);
    EXPECT_FALSE(node<engine::Sprite>("LoginCreateRoleIconM")->isVisible());
    EXPECT_TRUE(node<engine::Sprite>("LoginCreateRoleIconM2")->isVisible());
    EXPECT_TRUE(node<engine::Sprite>("LoginCreateRoleWordM")->isVisible());
    // One figure node shows every job, animated with the job's figure.
    EXPECT_TRUE(node<engine::Sprite>("LoginCreateRoleAvatarY")->isVisible());
    EXPECT_FALSE(node<engine::Sprite>("LoginCreateRoleAvatarM")->isVisible());
    EXPECT_GT(node<engine::Sprite>("LoginCreateRoleAvatarY")->numberOfRunningActions(), 0u);

    logic->onClickButtonCallBack_LoginCreateRoleBtn2(nullptr, 0);
    logic->onClickButtonCallBack_LoginCreateRoleBtn3(nullptr, 0);
    EXPECT_EQ(logic->getCreateRoleJob(), 2);
    logic->onClickButtonCallBack_LoginCreateRoleBtn4(nullptr, 0);
    logic->onClickButtonCallBack_LoginCreateRoleBtn1(nullptr, 0);
    // Button 7 asks for another name and keeps the job. The frames add up as job 1 from opening,
    // then 3, 2, 4 and 1 from the changes, and 1 once more from this press.
    logic->onClickButtonCallBack_LoginCreateRoleBtn7(nullptr, 0);
    // No request for the second press of the job shown.
    EXPECT_EQ(sent(peer, 6), (Frames{randomName(1), randomName(3), randomName(2), randomName(4),
                                     randomName(1), randomName(1)}));

    // With a message box up the buttons do nothing.
    logic->onShow_Tip(LoginLogic::kTipServerMessage, "busy");
    logic->onClickButtonCallBack_LoginCreateRoleBtn4(nullptr, 0);
    EXPECT_EQ(logic->getCreateRoleJob(), 1);
}

TEST_F(RoleTest, RandomNamesFillTheBoxAndCreationNeedsANameAndAJob) {
    GameServerPeer peer;
    connect(peer);
    CustomEditBox* box = nameBox();
    // Opening with job 2 sends the name request that heads the two frames checked further down.
    logic->convert_CreateRoleModeShow(2);
    logic->STC_RandomName("Wind");
    EXPECT_EQ(box->getText(), "Wind");
    // A null name leaves the text already in the box.
    logic->STC_RandomName(nullptr);
    EXPECT_EQ(box->getText(), "Wind");

    auto* tip = node<engine::LabelTTF>("CreateRoleErrorTip");
    box->setText("");
    // With an empty box this press sends nothing, so only the second press, with "Rain", adds a
    // creation frame.
    logic->onClickButtonCallBack_LoginCreateRoleBtn6(nullptr, 0);
    box->setText("Rain");
    logic->onClickButtonCallBack_LoginCreateRoleBtn6(nullptr, 0);
    // The modal dialog stays up from the request until the server answers.
    EXPECT_TRUE(logic->getModalDialog()->isActive());
    EXPECT_EQ(sent(peer, 2),
              (Frames{randomName(2), int32(10015) + text("Rain") + byte(2) + byte(20) + byte(1)}));

    // A refusal shows the server's text and ends the wait.
    ASSERT_TRUE(peer.send(serverFrame(10016, byte(0) + int32(91) + byte(0))));
    // The answer holds only numbers, so the text must be found on the client's side from the 91 it
    // carries.
    ASSERT_TRUE(pollUntil([&] { return tip->getString() == "name taken"; }));
    EXPECT_FALSE(logic->getModalDialog()->isActive());
}

TEST_F(RoleTest, BackWithoutRolesClosesTheSocketAndEndsOnTheServerList) {
    GameServerPeer peer;
    connect(peer);
    // Starts out logged in, so that the hidden enter button below shows that going back logged
    // out.
    logic->setLoginPlatformLayerState(true);
    logic->replaceSubLayer(LoginLogic::KSubLayer_CreateRole);
    logic->onClickButtonCallBack_LoginCreateRoleBtn5(nullptr, 0);
    EXPECT_EQ(logic->getSubLayer(), LoginLogic::KSubLayer_ServerList);
    EXPECT_FALSE(node<engine::ControlButton>("LoginEnterGameBtn")->isVisible()) << "logged out";
    EXPECT_FALSE(socket().isConnected());

    // With roles it goes by the choose-role page, and keeps the connection.
    net().startConnServerThread();
    // The first half closed the socket, so a second connection is made. The wait looks at the
    // socket because the peer already holds a frame from the first connection.
    ASSERT_TRUE(pollUntil([&] { return socket().isConnected(); }));
    fillRoles({role(4, "a", 1, 1)});
    logic->setLoginPlatformLayerState(true);
    logic->replaceSubLayer(LoginLogic::KSubLayer_CreateRole);
    logic->onClickButtonCallBack_LoginCreateRoleBtn5(nullptr, 0);
    EXPECT_EQ(logic->getSubLayer(), LoginLogic::KSubLayer_ServerList);
    EXPECT_TRUE(node<engine::ControlButton>("LoginEnterGameBtn")->isVisible());
    EXPECT_TRUE(socket().isConnected());
}

TEST_F(RoleTest, ChoosingSlotsKeepsEveryRolePlacesTheEffectAndShowsOnlyListedFigures) {
    // Jobs alternate between 1 and 2, so that neighbouring slots need different figures.
    fillRoles({role(1, "r1", 10, 1), role(2, "r2", 20, 2), role(3, "r3", 30, 1), role(4, "r4", 40, 2),
               role(5, "r5", 50, 1)});
    EXPECT_EQ(logic->getRoleList().size(), 5u);
    EXPECT_EQ(node<engine::LabelTTF>("LoginChooseRoleNode4Name")->getString(), "r4");

    logic->onClickButtonCallBack_LoginChooseRoleNode2Btn2(nullptr, 0);
    // Slots count from 1 and the index from 0, so slot 2 gives index 1, role "r2" with job 2 and
    // its figure.
    EXPECT_EQ(logic->getChooseRoleIndex(), 1);
    EXPECT_EQ(logic->getRoleSelectEffect()->getParent(), node<engine::Sprite>("LoginChooseRoleNode2Effect"));
    EXPECT_EQ(logic->getChooseRoleFigure(), node<engine::Sprite>("LoginChooseRoleAvatarT"));
    EXPECT_TRUE(logic->getChooseRoleFigure()->isVisible());

    logic->onClickButtonCallBack_LoginChooseRoleNode1Btn2(nullptr, 0);
    EXPECT_EQ(logic->getRoleSelectEffect()->getParent(), node<engine::Sprite>("LoginChooseRoleNode1Effect"));
    EXPECT_FALSE(node<engine::Sprite>("LoginChooseRoleAvatarT")->isVisible());
    EXPECT_TRUE(node<engine::Sprite>("LoginChooseRoleAvatarJ")->isVisible());

    // A slot beyond the list: the effect moves, the figure does not change.
    fillRoles({role(1, "r1", 10, 1)});
    // Slot 3 means index 2, but the list now has one role, so there is no job to take a figure
    // from.
    logic->onClickButtonCallBack_LoginChooseRoleNode3Btn2(nullptr, 0);
    EXPECT_EQ(logic->getRoleSelectEffect()->getParent(), node<engine::Sprite>("LoginChooseRoleNode3Effect"));
    EXPECT_EQ(logic->getChooseRoleFigure(), node<engine::Sprite>("LoginChooseRoleAvatarJ"));
    EXPECT_EQ(node<engine::Sprite>("LoginChooseRoleNode1Effect")->getChildrenCount(), 0u)
        << "the old effect is removed";
}

TEST_F(RoleTest, DeletingShowsTheDialogNextFrameSendsTheIdAndAsksForTheRolesAgain) {
    GameServerPeer peer;
    connect(peer);
    engine::Layer* dialog = node<engine::Layer>("DeleteRoleDlg");
    // Hidden by hand first, so that its later appearance can only come from the delete button.
    dialog->setVisible(false);
    fillRoles({role(70, "Moon", 12, 1), role(71, "Sun", 3, 2)});

    logic->onClickButtonCallBack_LoginChooseRoleNode2Btn2(nullptr, 0);
    logic->onClickButtonCallBack_LoginChooseRoleBtn2(nullptr, 0);
    EXPECT_EQ(node<engine::LabelTTF>("DeletePlayerIDtxt")->getString(), "Sun");
    EXPECT_EQ(node<engine::LabelTTF>("DeleteMPtxt")->getString(), "Bow");
    EXPECT_EQ(node<engine::LabelTTF>("DeleteLvtxt")->getString(), "3lv");
    EXPECT_FALSE(dialog->isVisible()) << "not in the frame of the touch";
    // One frame is enough for the dialog to appear.
    step(1.0f / 60);
    EXPECT_TRUE(dialog->isVisible());

    logic->onClickButtonCallBack_ChooseRoleDelete(nullptr, 0);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(sent(peer, 1), Frames{int32(10017) + int32(71)});

    // The refusal goes ahead of the success. Two answers lead to a single 10013, and the deletion
    // frame shows up again because sent() is cumulative.
    ASSERT_TRUE(peer.send(serverFrame(10018, byte(0) + int32(4) + byte(0))));
    ASSERT_TRUE(peer.send(serverFrame(10018, byte(1))));
    EXPECT_EQ(sent(peer, 2), (Frames{int32(10017) + int32(71), int32(10013)})) << "only the success asks";
}
