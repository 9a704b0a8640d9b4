#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
// The packaged library is built with these; the header's types must match it.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <httplib.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Packets/Achieve/AchieveMessages.h"
#include "Packets/Activity/CGShare.h"
#include "Packets/Activity/InviteMessages.h"
#include "Packets/Activity/ShareMessages.h"
#include "Packets/Arena/ArenaAnswers.h"
#include "Packets/Arena/ArenaRequests.h"
#include "Packets/Faction/CGFactionChangePost.h"
#include "Packets/Faction/CGFactionChangeTitle.h"
#include "Packets/Faction/CGFactionContributionList.h"
#include "Packets/Faction/CGFactionKick.h"
#include "Packets/Faction/CGFactionOther.h"
#include "Packets/Faction/CGFactionSelf.h"
#include "Packets/Faction/GCFactionChangePost.h"
#include "Packets/Faction/GCFactionChangeTitle.h"
#include "Packets/Faction/GCFactionContributionList.h"
#include "Packets/Faction/GCFactionKick.h"
#include "Packets/Faction/GCFactionOther.h"
#include "Packets/Faction/GCFactionSelf.h"
#include "Packets/Farm/TOC/FarmMessages.h"
#include "Packets/Farm/TOS/FarmRequests.h"
#include "Packets/GCPlayerBuffPacket.h"
#include "Packets/Goods/GCBodyGoods.h"
#include "Packets/Information/GCEmailList.h"
#include "Packets/Item/CGEquipLook.h"
#include "Packets/Item/CGItemUse.h"
#include "Packets/Item/GCEquipLookUp.h"
#include "Packets/Item/GCPackageActivate.h"
#include "Packets/Item/GCPackageItemList.h"
#include "Packets/Login/TOC/GCCreateRole.h"
#include "Packets/Login/TOC/GCLogin.h"
#include "Packets/Login/TOC/GCResRoles.h"
#include "Packets/Login/TOC/GCRoleLogin.h"
#include "Packets/Login/TOS/CGCreateRole.h"
#include "Packets/Login/TOS/CGLogin.h"
#include "Packets/Login/TOS/CGReqGameScene.h"
#include "Packets/Login/TOS/CGReqRoles.h"
#include "Packets/Login/TOS/CGRoleLogin.h"
#include "Packets/Marriage/CGMarriageUIReq.h"
#include "Packets/Marriage/MarriageReplies.h"
#include "Packets/NewbieGuide/CGServerSaveNames.h"
#include "Packets/NewbieGuide/GCPlayerOnline.h"
#include "Packets/Player/CGPlayerAttack.h"
#include "Packets/Player/CGWalk.h"
#include "Packets/Player/GCRoleAttribute.h"
#include "Packets/Social/CGSocialFriendsList.h"
#include "Packets/Social/GCSocialFriendsList.h"
#include "Packets/Social/TOC/GCSearchPlayers.h"
#include "Packets/Social/TOC/GCSocialBlack.h"
#include "Packets/Social/TOC/GCSocialEnemy.h"
#include "Packets/Social/TOC/GCSocialRecentContacts.h"
#include "Packets/Social/TOS/CGSearchPlayers.h"
#include "Packets/Social/TOS/CGSocialBlack.h"
#include "Packets/Social/TOS/CGSocialEnemy.h"
#include "Packets/Social/TOS/CGSocialRecentContacts.h"
#include "Packets/Task/CGTaskAccept.h"
#include "Packets/Task/CGTaskSubmit.h"
#include "Packets/Task/CGTaskTrack.h"
#include "Packets/Task/GCTaskList.h"
#include "Packets/Task/GCTaskTrack.h"
#include "Packets/Task/TaskAnswer.h"
#include "Packets/Team/TOC/GCOtherPlayer.h"
#include "Packets/Team/TOC/GCOtherTeam.h"
#include "Packets/Team/TOS/CGOtherPlayer.h"
#include "Packets/Team/TOS/CGOtherTeam.h"
#include "Packets/TeamServerDuel/TeamServerDuelMessages.h"
#include "Packets/analogyanimation/CGAnalogyAnimation.h"
#include "Packets/analogyanimation/GCAnalogyAnimation.h"
#include "Packets/battle/TOC/GCMonsterDie.h"
#include "Packets/buy/CGChongZhi.h"
#include "Packets/buy/GCChongZhi.h"
#include "Packets/chat/CGChatHorn.h"
#include "Packets/chat/CGChatPrivate.h"
#include "Packets/chat/GCChatHorn.h"
#include "Packets/chat/GCChatPrivate.h"
#include "Packets/mall/CGBuyMonthCar.h"
#include "Packets/mall/CGMonthCar.h"
#include "Packets/mall/CGMonthCarGet.h"
#include "Packets/mall/CGRecharge.h"
#include "Packets/mall/GCMonthCar.h"
#include "Packets/mall/GCRecharge.h"
#include "Packets/scene/GCEntrySceneStatus.h"
#include "Packets/scene/TOC/GCPlayerAttributeInfo.h"
#include "Packets/scene/TOS/CGPlayerAttributeInfo.h"
#include "Packets/scene/TOS/CGheartBeat.h"
#include "Packets/scene/TOS/CGloadSceneSuccess.h"
#include "StandInWire.h"
#include "common/Packet/SocketIOStream.h"
#include "support/GameServerPeer.h"
#include "tools/standin/StandInWeb.h"
#include "tools/standin/StandInWorld.h"

using namespace standintest;
using testsupport::GameServerPeer;

// Uses two connections in turn. The first makes the account and its role; the second must find the
// same user id and role, so the world has to keep them by account name and not by connection. The
// frames after the role login are read in the order the world sends them, answer, tasks, bag, worn
// goods, pages, guide, record, so a change of that order in the world breaks the reads here.
TEST(StandInWorld, KeepsAnAccountsRoleAcrossConnectionsAndEntersItsScene) {
    Log log;
    // The options come back in the scene entry further down: scene 7, x 12, y 9. The sink collects
    // the world's log lines for the checks at the end.
    standin::StandInWorld world(standin::StandInWorld::Options{7, 12, 9}, log.sink());
    int userId = 0;
    int roleId = 0;
    {
        WireClient client(world.peer().port());
        ASSERT_TRUE(client.connected());
        const Packets::GCLogin login = logIn(client, "walker");
        ASSERT_EQ(login.m_nResult, 1);
        userId = login.m_nUserID;
        EXPECT_TRUE(rolesOf(client).empty());

        Packets::CGCreateRole create;
        create.m_strName = "Ada";
        create.m_nJob = 2;
        client.send(create);
        Packets::GCCreateRole created;
        ASSERT_TRUE(client.receiveAs(created));
        ASSERT_EQ(created.m_nResult, 1);
        roleId = static_cast<int>(created.m_nRoleID);
        // The world's own lookup by account name must agree with the id it sent over the wire.
        EXPECT_EQ(world.roleOf("walker"), roleId);
    }
    WireClient again(world.peer().port());
    ASSERT_TRUE(again.connected());
    EXPECT_EQ(logIn(again, "walker").m_nUserID, userId);
    const auto roles = rolesOf(again);
    // The count is asserted, not just expected, because the lines below index the first role and
    // an empty list would be read past its end.
    ASSERT_EQ(roles.size(), 1u);
    EXPECT_EQ(roles[0].m_nRoleID, roleId);
    EXPECT_EQ(roles[0].m_strName, "Ada");
    EXPECT_EQ(roles[0].m_nJob, 2);

    Packets::CGRoleLogin enter;
    enter.m_nUserID = userId;
    enter.m_nRoleID = roleId;
    // The sign holds the word secret so that the end of the test can search the log for it and
    // show that it was not written there.
    enter.m_strSign = "secret-sign";
    again.send(enter);
    Packets::GCRoleLogin entered;
    ASSERT_TRUE(again.receiveAs(entered));
    EXPECT_EQ(entered.m_nResult, 1);
    // The role's tasks follow: the stand-in task, accepted, no kill yet.
    auto tasks = std::make_unique<Packets::GCTaskList>();
    ASSERT_TRUE(again.receiveAs(*tasks));
    ASSERT_EQ(tasks->m_acceptList.m_nCount, 1);
    EXPECT_EQ(tasks->m_acceptList.m_accept[0].m_nTaskID, standin::StandInWorld::kTaskID);
    // The number after the # counts the kills; the hunter test below moves it from 0 to 3.
    EXPECT_EQ(tasks->m_acceptList.m_accept[0].m_strTarget[0], "72001#0");
    EXPECT_EQ(tasks->m_completeList.m_nCount, 0);
    // The role carries a bag of three goods, a worn robe and three open pages.
    Packets::GCPackageItemList bag;
    ASSERT_TRUE(again.receiveAs(bag));
    ASSERT_EQ(bag.m_list.m_list.size(), 3u);
    EXPECT_EQ(bag.m_list.m_list[0].m_nId, standin::StandInWorld::kPotion);
    // Index 100 is the cell the potion's use names further down, so the two numbers must change
    // together.
    EXPECT_EQ(bag.m_list.m_list[0].m_nIndex, 100);
    EXPECT_EQ(bag.m_list.m_list[0].m_nCount, 5);
    EXPECT_EQ(bag.m_list.m_list[1].m_nId, standin::StandInWorld::kSword);
    Packets::GCBodyGoods worn;
    ASSERT_TRUE(again.receiveAs(worn));
    ASSERT_EQ(worn.m_list.m_list.size(), 1u);
    EXPECT_EQ(worn.m_list.m_list[0].m_nIndex, 2);
    Packets::GCPackageActivate pages;
    ASSERT_TRUE(again.receiveAs(pages));
    EXPECT_EQ(pages.m_nPages, 3);
    // A new role starts at the first-login guide: step 0, ten items, then the guide tasks behind every role
    // of the world: the mount, the guild, the forge, the daily gameplay, the rise order and the demon pot.
    Packets::GCPlayerOnline guide;
    ASSERT_TRUE(again.receiveAs(guide));
    // Ten progress values, then the six ids of the guide tasks. The next test builds the same text
    // from kNewRoleGuide and kFinishedGuideTasks, so a change of either constant must be made here
    // too.
    EXPECT_EQ(guide.m_strProgress, "0,0,0,0,0,0,0,0,0,0,900,904,140,131,950,120");
    // The role's record, before the scene the client builds the own figure in.
    Packets::GCRoleAttribute record;
    ASSERT_TRUE(again.receiveAs(record));
    EXPECT_EQ(record.m_nPlayerID, roleId);
    EXPECT_EQ(record.m_nJob, 2);

    Packets::CGReqGameScene scene;
    again.send(scene);
    Packets::GCEntrySceneStatus status;
    ASSERT_TRUE(again.receiveAs(status));
    EXPECT_EQ(status.m_nStatus, 1);
    EXPECT_EQ(status.m_nSceneID, 7);
    EXPECT_EQ(status.m_nX, 12);
    EXPECT_EQ(status.m_nY, 9);
    // The loading scene's finish shares the request's id and gets no second entry.
    again.send(scene);
    // An empty result means that no frame came within the wait. It proves the silence only because
    // every frame sent so far has been read; one left over would be returned here instead.
    EXPECT_TRUE(again.receive(200).empty());
    // The opening-battle question is answered "not played"; a walk is only recorded.
    Packets::CGAnalogyAnimation question;
    question.m_nKind = 1;
    again.send(question);
    Packets::GCAnalogyAnimation battle;
    // Set to 1 before the read, so that the 0 expected below can only come from the answer and not
    // from the object's starting value.
    battle.m_nPlay = 1;
    ASSERT_TRUE(again.receiveAs(battle));
    EXPECT_EQ(battle.m_nPlay, 0);
    Packets::CGWalk walk;
    walk.m_path.m_nStartX = 12;
    walk.m_path.m_nStartY = 9;
    walk.m_path.m_steps = {2};
    again.send(walk);
    EXPECT_TRUE(again.receive(200).empty());
    // A use is recorded and answered by nothing.
    Packets::CGItemUse use;
    use.m_nGoodsID = standin::StandInWorld::kPotion;
    use.m_nCell = 100;
    again.send(use);
    EXPECT_TRUE(again.receive(200).empty());
    // The world answers on its own while this thread waits, so the silent wait above also gives it
    // the time to record the use before the list is read.
    EXPECT_EQ(world.itemUses(), (std::vector<std::pair<int, int>>{{standin::StandInWorld::kPotion, 100}}));
    // A message the client only sends, with no factory of the registry, is named all the same.
    Packets::CGheartBeat beat;
    again.send(beat);
    // The result is dropped on purpose: the beat has no answer to wait for, and the wait lets the
    // world write its log line before the log is read.
    again.receive(200);

    const std::string lines = log.text();
    // The opening bracket belongs to the search text: it ends the name, so a longer message name
    // that begins with CGLogin does not pass for it.
    EXPECT_NE(lines.find("received CGLogin ("), std::string::npos) << lines;
    EXPECT_NE(lines.find("received CGRoleLogin ("), std::string::npos) << lines;
    EXPECT_NE(lines.find("received CGWalk ("), std::string::npos) << lines;
    EXPECT_NE(lines.find("received CGheartBeat ("), std::string::npos) << lines;
    // Here the search must fail: neither the sign nor the account name, both sent during the
    // logins, may stand in the log.
    EXPECT_EQ(lines.find("secret"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("walker"), std::string::npos) << lines;
}

// The first-login guide shows once: the progress the client saves at its
// start comes back with the role's next login, the role's finished guide
// tasks after it; a progress too short to list tasks comes back as it is.
TEST(StandInWorld, KeepsTheGuideProgressTheClientSaves) {
    Log log;
    standin::StandInWorld world(standin::StandInWorld::Options{7, 12, 9}, log.sink());
    // Logs the account in and enters with its role. A role id of 0 means that none exists yet, so
    // the first call creates the role and later calls reuse its id. Both ids go out through
    // pointers because ASSERT_TRUE needs a function that returns nothing.
    const auto enter = [&](WireClient& client, int* userId, int* roleId) {
        *userId = logIn(client, "newcomer").m_nUserID;
        if (*roleId == 0) {
            Packets::CGCreateRole create;
            create.m_strName = "Bo";
            create.m_nJob = 1;
            client.send(create);
            Packets::GCCreateRole created;
            ASSERT_TRUE(client.receiveAs(created));
            *roleId = static_cast<int>(created.m_nRoleID);
        }
        Packets::CGRoleLogin login;
        login.m_nUserID = *userId;
        login.m_nRoleID = *roleId;
        client.send(login);
    };
    // The leading comma lets the task ids be appended straight to a progress text that ends in a
    // number.
    const std::string tasks = std::string(",") + standin::StandInWorld::kFinishedGuideTasks;
    // Each login: the progress the world sends, then what the client saves.
    struct Login {
        std::string sent;
        const char* saves;
    };
    // The rows build on each other and must stay in this order: what one row saves is what the
    // next one is sent. The first saves ten values, so the second gets them with the tasks
    // appended; the second saves only three, so the third gets these three bare. A null saves
    // nothing and ends the chain.
    const Login logins[] = {
        {standin::StandInWorld::kNewRoleGuide + tasks, "0,0,3,0,0,0,0,0,0,0"},
        {"0,0,3,0,0,0,0,0,0,0" + tasks, "0,0,3"},
        {"0,0,3", nullptr},
    };
    int userId = 0;
    int roleId = 0;
    for (const Login& login : logins) {
        SCOPED_TRACE(login.sent);
        // Each turn uses a fresh connection, so the progress can only have been kept by the world.
        // The ids live outside the loop, which is why the role is made in the first turn alone.
        WireClient client(world.peer().port());
        enter(client, &userId, &roleId);
        Packets::GCPlayerOnline progress;
        // The login answer, the tasks, the bag, the worn goods and the pages come before the guide
        // progress, and this read passes over them.
        ASSERT_TRUE(client.receiveNextAs(progress));
        EXPECT_EQ(progress.m_strProgress, login.sent);
        if (login.saves) {
            Packets::CGServerSaveNames saved;
            saved.m_strProgress = login.saves;
            client.send(saved);
        }
    }
}

// Follows the task from its first progress to a refused early hand-in, three counted kills, the
// hand-in and a refused second acceptance. A kill counts in two steps: the world must first see
// the monster die under the attacks, then the client must report that monster's id. Without the
// report the count does not move, and without the death the report is ignored.
TEST(StandInWorld, KeepsTheStandInTaskFromTheLoadedSceneToItsHandIn) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    enterWithRole(client, "hunter");
    const int task = standin::StandInWorld::kTaskID;

    // Once the map is loaded the progress comes again, which starts the walk.
    client.sendRaw(GameServerPeer::frame(GameServerPeer::payload(10021, std::string())));
    EXPECT_EQ(progressOf(client), "72001#0");

    Packets::CGTaskSubmit early;
    early.m_nTaskID = task;
    client.send(early);
    Packets::GCTaskSubmit refused;
    ASSERT_TRUE(client.receiveAs(refused));
    EXPECT_EQ(refused.m_nResult, 0) << "not before three kills";

    // A report counts a kill of the task's monster that the world saw, once: the slimes 2001 and 2002, and
    // the one that takes 2001's place; not a monster still alive, nor one of another kind.
    Packets::CGTaskTrack kill;
    kill.m_nTaskID = task;
    kill.m_nKind = 1;
    // Only the monster changes between reports; task and kind stay as set above. Nothing is read
    // here, since some callers expect a progress frame and others silence.
    const auto report = [&](int monster) {
        kill.m_nValue = monster;
        client.send(kill);
    };
    // Attacks one monster until the world tells of its death, then reads until 200 pass without a
    // frame. The emptying matters: a leftover drop or experience frame would make the silence
    // checks after it fail.
    const auto slay = [&](int monster) {
        Packets::CGPlayerAttack attack;
        attack.m_nSkillID = 51011;
        attack.m_nTargetKind = 2;
        attack.m_nTargetID = monster;
        // All ten attacks go out before anything is read, so the death must come within ten hits;
        // receiveNextAs skips whatever the world sends ahead of it.
        for (int hit = 0; hit < 10; ++hit)
            client.send(attack);
        Packets::GCMonsterDie died;
        ASSERT_TRUE(client.receiveNextAs(died));
        EXPECT_EQ(died.m_nMonsterID, monster);
        // The kill's other frames: the quest's notice, the drop and the experience.
        while (!client.receive(200).empty()) {
        }
    };
    report(2001);
    EXPECT_TRUE(client.receive(200).empty()) << "not killed yet";
    slay(2001);
    report(2001);
    EXPECT_EQ(progressOf(client), "72001#1");
    report(2001);
    slay(2003);
    report(2003);
    EXPECT_TRUE(client.receive(200).empty()) << "counted once, and a mushroom is no slime";
    slay(2002);
    report(2002);
    // Four reports have gone out since the first kill, counting that kill's own, but the count is
    // 2: the repeated 2001 and the mushroom 2003 have not moved it.
    EXPECT_EQ(progressOf(client), "72001#2");
    // Moves the world's time on by hand, so the respawn needs no real waiting. The new slime has
    // an id of its own and therefore counts, although 2001, whose place it takes, has been counted
    // already.
    world.advance(standin::StandInMeadow::kRespawnTicks);
    slay(standin::StandInMeadow::kFirstRespawnId);
    report(standin::StandInMeadow::kFirstRespawnId);
    EXPECT_EQ(progressOf(client), "72001#3");
    // A copy of the last report that differs only in its task id, so the silence can only be due
    // to the task.
    Packets::CGTaskTrack other = kill;
    other.m_nTaskID = 5;
    client.send(other);
    EXPECT_TRUE(client.receive(200).empty()) << "another task's report is not answered";

    // The same request was refused at no kills; with the count at 3 it is accepted.
    Packets::CGTaskSubmit submit;
    submit.m_nTaskID = task;
    client.send(submit);
    Packets::GCTaskSubmit handedIn;
    ASSERT_TRUE(client.receiveAs(handedIn));
    EXPECT_EQ(handedIn.m_nResult, 1);
    EXPECT_EQ(handedIn.m_nTaskID, task);

    Packets::CGTaskAccept again;
    again.m_nTaskID = task;
    client.send(again);
    Packets::GCTaskAccept accepted;
    ASSERT_TRUE(client.receiveAs(accepted));
    EXPECT_EQ(accepted.m_nResult, 0) << "a task handed in is not given again";
}

// No login comes first in this test: the loaded message alone is enough to bring the mails.
TEST(StandInWorld, SendsAFewMailsOnceTheSceneHasLoaded) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    Packets::CGloadSceneSuccess loaded;
    client.send(loaded);
    Packets::GCEmailList mails;
    ASSERT_TRUE(client.receiveAs(mails));
    ASSERT_EQ(mails.m_list.mails.size(), 3u);
    // One to take, one taken that may be deleted, one with more attachments than show.
    EXPECT_EQ(mails.m_list.mails[0].isTaken, 0);
    EXPECT_FALSE(mails.m_list.mails[0].goods.goods.empty());
    EXPECT_EQ(mails.m_list.mails[1].isTaken, 1);
    EXPECT_GT(mails.m_list.mails[2].goods.goods.size(), 5u);
}

// Buys challenges until the world sells no more. The state starts at 2 challenges and a price of
// 10, and each answer gives the new number of challenges and the price of the purchase after it.
TEST(StandInWorld, AnswersTheTeamDuelStateAndItsPurchasesUntilTheyRunOut) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    Packets::CGTeamServerDuel ask;
    client.send(ask);
    EXPECT_TRUE(client.receive(200).empty()) << "nothing before a role login";
    enterWithRole(client, "duellist");
    client.send(ask);
    Packets::GCTeamServerDuel state;
    ASSERT_TRUE(client.receiveNextAs(state));
    EXPECT_EQ(state.m_opponents.count(), 4) << "two pages";
    EXPECT_EQ(state.m_nChallenges, 2);
    EXPECT_EQ(state.m_nPrice, 10);
    Packets::CGTeamServerDuelAdd buy;
    std::vector<int> prices;
    // The first purchase costs the 10 quoted by the state, and its answer quotes 20 for the
    // second. So it goes on to 80, quoted by the seventh answer for the eighth purchase, whose own
    // answer says 0. The challenges rise by one each time, from 3 to 10.
    for (int i = 0; i < 8; ++i) {
        client.send(buy);
        Packets::GCTeamServerDuelAdd bought;
        ASSERT_TRUE(client.receiveNextAs(bought));
        prices.push_back(bought.m_nPrice);
        EXPECT_EQ(bought.m_nChallenges, 3 + i);
    }
    EXPECT_EQ(prices, (std::vector<int>{20, 30, 40, 50, 60, 70, 80, 0})) << "free of charge means no more";
    client.send(buy);
    EXPECT_TRUE(client.receive(200).empty()) << "none left to buy";
}

// A chat request carries the text and, for a whisper, the target's name, but not who speaks. The
// world must add the sender's id and name from the role that entered on the connection.
TEST(StandInWorld, RelaysEachChatLineBackToItsSender) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    const int role = enterWithRole(client, "talker");
    Packets::CGChatHorn horn;
    horn.m_strText = "hear me";
    client.send(horn);
    Packets::GCChatHorn relayed;
    ASSERT_TRUE(client.receiveNextAs(relayed));
    EXPECT_EQ(relayed.m_line.m_nRoleID, role);
    EXPECT_EQ(relayed.m_line.m_strRoleName, "Bo");
    EXPECT_EQ(relayed.m_line.m_strText, "hear me");

    Packets::CGChatPrivate whisper;
    whisper.m_strRoleName = "Iris";
    whisper.m_strText = "psst";
    client.send(whisper);
    Packets::GCChatPrivate back;
    // The whisper is for Iris, yet the sender gets it back, with his own role id on the line and
    // Iris as its target.
    ASSERT_TRUE(client.receiveNextAs(back));
    EXPECT_EQ(back.m_line.m_nRoleID, role);
    EXPECT_EQ(back.m_line.m_strTargetRoleName, "Iris");
    EXPECT_EQ(back.m_line.m_strText, "psst");

    // Before a role login nothing comes back.
    WireClient stranger(world.peer().port());
    ASSERT_TRUE(stranger.connected());
    // The very message that was relayed above now goes out on a connection without a role, while
    // the first client is still connected. The silence shows that the role belongs to the
    // connection and not to the world as a whole.
    stranger.send(horn);
    EXPECT_TRUE(stranger.receive(200).empty());
}

// Checks that the role's own record, the guild profile, the member page and the contribution list
// agree on one guild with the role as its master. The role's id from enterWithRole is compared in
// each of them.
TEST(StandInWorld, EveryRoleLeadsTheOneGuildWhoseProfileAndMemberPageItAnswers) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    const int role = enterWithRole(client, "guildsman");
    Packets::CGloadSceneSuccess loaded;
    client.send(loaded);
    Packets::GCRoleAttribute own;
    // The role login's record, then the loaded scene's.
    ASSERT_TRUE(client.receiveNextAs(own));
    ASSERT_TRUE(client.receiveNextAs(own));
    // After the own record, which tells the client its role's id: a blessing and the known supplies,
    // nothing restoring.
    for (const int buffId : {91001, 90001, 90002}) {
        Packets::GCPlayerBuffPacket buff;
        ASSERT_TRUE(client.receiveAs(buff));
        EXPECT_EQ(buff.m_nBuffID, buffId);
        EXPECT_EQ(buff.m_nPlayerID, role);
    }
    // Both reads above filled the same object, so these checks look at the record that came with
    // the loaded scene.
    EXPECT_EQ(own.m_nHasFaction, 1);
    EXPECT_EQ(own.m_nFactionID, standin::StandInWorld::kGuildID);
    EXPECT_EQ(own.m_nFactionPost, 1) << "the role is the master";

    Packets::CGFactionOther ask;
    ask.m_nFactionID = standin::StandInWorld::kGuildID;
    client.send(ask);
    // Read as the client's receive path does: the body is exactly the size it states.
    Packets::GCFactionOther profile;
    // The profile is looked for by hand instead of with receiveNextAs, because the size check
    // below needs the raw bytes of the frame.
    std::string payload;
    // Reads on until a payload begins with the profile's four id bytes. An empty payload compares
    // as different, so a wait without a frame just goes round again, and the limit of 64 ends the
    // loop if the profile never comes.
    for (int i = 0;
         i < 64 && payload.compare(0, 4, GameServerPeer::int32(Packets::GCFactionOther::PACKET_ID)); ++i)
        payload = client.receive();
    // Guards the subtraction and the pointer below: with fewer than four bytes the size would wrap
    // round and the stream would start past the end.
    ASSERT_GE(payload.size(), 4u);
    // The stream starts after the four id bytes, so it holds the body alone, and its length is
    // what the packet's stated size is compared with.
    SocketInputStream in(payload.data() + 4, static_cast<int>(payload.size() - 4));
    ASSERT_TRUE(profile.Reads(in));
    EXPECT_EQ(profile.GetPacketSize(), static_cast<int>(payload.size() - 4));
    EXPECT_EQ(profile.m_factionDB.m_nFactionID, standin::StandInWorld::kGuildID);
    EXPECT_EQ(profile.m_factionDB.m_strFactionName, "Meadow Hall");
    EXPECT_EQ(profile.m_strMasterName, "Bo");
    ASSERT_EQ(profile.m_corePlayerList.m_vecList.size(), 2u);
    EXPECT_EQ(profile.m_corePlayerList.m_vecList[0].m_nPlayerID, role);
    EXPECT_EQ(profile.m_corePlayerList.m_vecList[0].m_nPost, 1);

    Packets::CGFactionSelf page1;
    page1.m_nType = 2;
    page1.m_nPageSize = 7;
    page1.m_nPage = 1;
    client.send(page1);
    Packets::GCFactionSelf page;
    ASSERT_TRUE(client.receiveNextAs(page));
    EXPECT_EQ(page.m_nPage, 1);
    // Three members at seven to a page fill one page, which is why page 2 is refused at the end of
    // the test.
    EXPECT_EQ(page.m_nPageCount, 1);
    ASSERT_EQ(page.m_list.m_nCount, 3);
    EXPECT_EQ(page.m_list.m_vecList[0].m_nPlayerID, role);
    EXPECT_EQ(page.m_list.m_vecList[0].m_nOnLine, 1);

    // The contribution list: the same three, with what each gave.
    Packets::CGFactionContributionList givers;
    givers.m_nPageSize = 7;
    givers.m_nPage = 1;
    givers.m_nType = 2;
    client.send(givers);
    Packets::GCFactionContributionList given;
    ASSERT_TRUE(client.receiveNextAs(given));
    EXPECT_EQ(given.m_nPageCount, 1);
    ASSERT_EQ(given.m_list.m_nCount, 3);
    EXPECT_EQ(given.m_list.m_vecList[0].m_nPlayerID, role);
    EXPECT_EQ(given.m_list.m_vecList[1].m_strPlayerName, "Bramble");
    EXPECT_GT(given.m_list.m_vecList[1].m_nMoney, 0);

    // Another guild, or a page past the one, is not answered.
    ask.m_nFactionID = 77;
    client.send(ask);
    page1.m_nPage = 2;
    client.send(page1);
    // One wait serves both requests, since an answer to either would be the frame received here.
    EXPECT_TRUE(client.receive(200).empty());
}

// Gives Wren a title and a post and expels Bramble, then asks for the member page once to see all
// three changes together. The refusals come last, so they can use the expelled Bramble as an
// unknown member.
TEST(StandInWorld, TheMastersExpulsionsPostsAndTitlesShowOnTheNextMemberPage) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    const int role = enterWithRole(client, "officer");
    // The ids of the two members beside the role. The page lists the role first, so with Bramble
    // gone Wren moves up to index 1.
    constexpr int kBramble = 9001;
    constexpr int kWren = 9002;

    Packets::CGFactionChangeTitle title;
    title.m_nPlayerID = kWren;
    title.m_strTitle = "Scout";
    client.send(title);
    Packets::GCFactionChangeTitle titled;
    ASSERT_TRUE(client.receiveNextAs(titled));
    EXPECT_EQ(titled.m_nResult, 1);

    Packets::CGFactionChangePost post;
    post.m_nPlayerID = kWren;
    post.m_nPost = 5;
    client.send(post);
    Packets::GCFactionChangePost posted;
    ASSERT_TRUE(client.receiveNextAs(posted));
    EXPECT_EQ(posted.m_nPlayerID, kWren);
    EXPECT_EQ(posted.m_nPost, 5);

    Packets::CGFactionKick kick;
    kick.m_nPlayerID = kBramble;
    client.send(kick);
    Packets::GCFactionKick kicked;
    ASSERT_TRUE(client.receiveNextAs(kicked));
    EXPECT_EQ(kicked.m_nResult, 1);

    Packets::CGFactionSelf ask;
    ask.m_nType = 2;
    ask.m_nPageSize = 7;
    ask.m_nPage = 1;
    client.send(ask);
    Packets::GCFactionSelf page;
    ASSERT_TRUE(client.receiveNextAs(page));
    ASSERT_EQ(page.m_list.m_nCount, 2) << "Bramble is gone";
    EXPECT_EQ(page.m_list.m_vecList[0].m_nPlayerID, role);
    EXPECT_EQ(page.m_list.m_vecList[1].m_nPlayerID, kWren);
    EXPECT_EQ(page.m_list.m_vecList[1].m_nPost, 5);
    EXPECT_EQ(page.m_list.m_vecList[1].m_strTitle, "Scout");

    // An expelled or unknown member is refused; nobody is made master.
    client.send(kick);
    ASSERT_TRUE(client.receiveNextAs(kicked));
    // The object still held the 1 of the first expulsion, so this 0 must come from the second
    // answer.
    EXPECT_EQ(kicked.m_nResult, 0);
    title.m_nPlayerID = kBramble;
    client.send(title);
    ASSERT_TRUE(client.receiveNextAs(titled));
    EXPECT_EQ(titled.m_nResult, 0);
    EXPECT_FALSE(titled.m_strError.empty());
    post.m_nPost = 1;
    // The request still names Wren, who is a member, so only the post can be the reason here: post
    // 1 is the master's. Unlike a refused expulsion or title, this gets no answer at all.
    client.send(post);
    EXPECT_TRUE(client.receive(200).empty());
}

// Asks for the switches and the price list, then takes the monthly card through showing, claiming
// and buying. The three card requests share one kind of answer, which tells the state of the card
// after the request.
TEST(StandInWorld, AnswersTheRechargeSwitchesPriceListAndTheAccountsMonthlyCard) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    enterWithRole(client, "patron");
    Packets::CGChongZhi askSwitches;
    client.send(askSwitches);
    Packets::GCChongZhi switches;
    ASSERT_TRUE(client.receiveNextAs(switches));
    EXPECT_EQ(switches.m_nChongZhi, 1) << "the recharge window opens";

    Packets::CGRecharge askList;
    client.send(askList);
    Packets::GCRecharge list;
    ASSERT_TRUE(client.receiveNextAs(list));
    EXPECT_EQ(list.m_tiers.m_nCount, 8);
    EXPECT_EQ(list.m_tiers.m_nPrice[1], 30);

    // The card is bought, then claimed; each answer is the account's card state.
    struct Step {
        // The id chooses which of the three requests the loop sends; the other fields are the card
        // state expected after it.
        int request;
        int owned, days, claimed;
    } steps[] = {{Packets::CGMonthCar::PACKET_ID, 0, 0, 0},
                 {Packets::CGMonthCarGet::PACKET_ID, 0, 0, 0},
                 {Packets::CGBuyMonthCar::PACKET_ID, 1, 30, 0},
                 {Packets::CGMonthCarGet::PACKET_ID, 1, 30, 1}};
    // The steps share one account, so their order matters. A claim before the purchase leaves the
    // card at 0, 0, 0; the purchase gives 30 days; the same claim then succeeds and leaves the 30
    // days as they are.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.request);
        Packets::CGMonthCar show;
        Packets::CGBuyMonthCar buy;
        Packets::CGMonthCarGet claim;
        show.m_nType = buy.m_nType = claim.m_nType = 1;
        if (step.request == Packets::CGMonthCar::PACKET_ID)
            client.send(show);
        else if (step.request == Packets::CGBuyMonthCar::PACKET_ID)
            client.send(buy);
        else
            client.send(claim);
        Packets::GCMonthCar card;
        ASSERT_TRUE(client.receiveNextAs(card));
        EXPECT_EQ(card.m_nOwned, step.owned);
        EXPECT_EQ(card.m_nDaysLeft, step.days);
        EXPECT_EQ(card.m_nClaimed, step.claimed);
    }
}

TEST(StandInWorld, AnswersEachContactListRequestWithASmallList) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    enterWithRole(client, "sociable");
    // Serves all four lists, whose answers share the same item fields: the request is sent as it
    // is, and the type of the answer passed in says what to read. A lambda that returns a value
    // cannot use ASSERT_TRUE, so a missing answer is noted and the comparison with the expected
    // names still follows.
    const auto ask = [&](auto request, auto answer) {
        client.send(request);
        EXPECT_TRUE(client.receiveNextAs(answer));
        std::vector<std::pair<std::string, bool>> names;
        for (const auto& item : answer.m_list.m_list)
            names.emplace_back(item.m_strName, item.m_nOnline != 0);
        return names;
    };
    using Names = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(ask(Packets::CGSocialFriendsList{}, Packets::GCSocialFriendsList{}),
              (Names{{"Aster", true}, {"Birch", false}}));
    EXPECT_EQ(ask(Packets::CGSocialEnemy{}, Packets::GCSocialEnemy{}),
              (Names{{"Crag", true}, {"Dusk", false}}));
    EXPECT_EQ(ask(Packets::CGSocialBlack{}, Packets::GCSocialBlack{}), (Names{{"Ember", false}}));
    EXPECT_EQ(ask(Packets::CGSocialRecentContacts{}, Packets::GCSocialRecentContacts{}),
              (Names{{"Fern", true}, {"Gale", false}}));
}

// Looks at the same two walkers through the search, the nearby list, the team list, the view and
// the look at one piece. The loaded message must come before these requests, since it puts the
// walkers in the meadow.
TEST(StandInWorld, TheMeadowsWalkersAreFoundListedAndViewedInTheirGear) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    enterWithRole(client, "seeker");
    // The walkers come with the loaded scene.
    Packets::CGloadSceneSuccess loaded;
    client.send(loaded);
    // Runs one search and gives the names on the asked page in the order the world lists them.
    const auto found = [&](const std::string& name, int16_t page) {
        Packets::CGSearchPlayers search;
        search.m_strName = name;
        search.m_nPage = page;
        client.send(search);
        Packets::GCSearchPlayers answer;
        EXPECT_TRUE(client.receiveNextAs(answer));
        std::vector<std::string> names;
        for (const auto& player : answer.m_list.m_players.m_list)
            names.push_back(player.m_strName);
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(found("", 1), (Names{"Rowan", "Iris"}));
    // The search ignores case: rO finds Rowan. The empty name above matches both walkers, and
    // since both fit on page 1, page 2 below is empty.
    EXPECT_EQ(found("rO", 1), (Names{"Rowan"}));
    EXPECT_EQ(found("", 2), Names{});
    EXPECT_EQ(found("nobody", 1), Names{});

    Packets::CGOtherPlayer nearbyRequest;
    client.send(nearbyRequest);
    Packets::GCOtherPlayer nearby;
    ASSERT_TRUE(client.receiveNextAs(nearby));
    ASSERT_EQ(nearby.m_list.m_players.m_list.size(), 2u);
    EXPECT_EQ(nearby.m_list.m_players.m_list[1].m_strName, "Iris");
    EXPECT_EQ(nearby.m_list.m_players.m_list[1].m_nTeamFlag, 1);
    Packets::CGOtherTeam teamsRequest;
    client.send(teamsRequest);
    Packets::GCOtherTeam teams;
    ASSERT_TRUE(client.receiveNextAs(teams));
    ASSERT_EQ(teams.m_list.m_teams.m_list.size(), 1u);
    EXPECT_EQ(teams.m_list.m_teams.m_list[0].m_strFirstText, "Rowan");
    EXPECT_EQ(teams.m_list.m_teams.m_list[0].m_nCount, 2);

    // The view of a walker wears a piece on each of its fourteen points; a look at one names its goods.
    Packets::CGPlayerAttributeInfo view;
    view.m_nRoleID = 3002;
    client.send(view);
    Packets::GCPlayerAttributeInfo sheet;
    ASSERT_TRUE(client.receiveNextAs(sheet));
    std::vector<int> points;
    // The points are gathered and sorted first, so the test does not depend on the order in which
    // the world lists the gear.
    for (const Packets::CharacterGoods& goods : sheet.m_goods)
        points.push_back(goods.m_nIndex);
    std::sort(points.begin(), points.end());
    // Fourteen points that are not a plain run: 13 is left out and 15 is the last.
    EXPECT_EQ(points, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}));
    Packets::CGEquipLook look;
    look.m_nPlayerId = 3002;
    look.m_nCell = 7;
    client.send(look);
    Packets::GCEquipLookUp details;
    ASSERT_TRUE(client.receiveNextAs(details));
    EXPECT_EQ(details.m_info.ownerId, 3002);
    EXPECT_EQ(details.m_info.itemId, 4303);
    EXPECT_FALSE(details.m_info.attributeText.empty());
}

// The request carries no names, so the world takes the own name from the role that entered. That
// is why the same request is silent before the login.
TEST(StandInWorld, AnswersTheCoupleWindowsRequestWithAnOnlinePartner) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    // Before a login nothing is answered.
    Packets::CGMarriageUIReq ask;
    client.send(ask);
    EXPECT_TRUE(client.receive(200).empty());
    enterWithRole(client, "wed");
    client.send(ask);
    Packets::GCMarriageUIResp couple;
    ASSERT_TRUE(client.receiveNextAs(couple));
    EXPECT_EQ(couple.m_strOwnName, "Bo");
    EXPECT_EQ(couple.m_strPartnerName, "Aster");
    EXPECT_EQ(couple.m_nPartnerState, 2);
}

// Asks for the three windows one after the other on a single connection. The list sizes are
// asserted where an entry is then picked by index.
TEST(StandInWorld, AnswersTheShareInviteAndAchievementWindowsRequests) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    enterWithRole(client, "sharer");

    Packets::CGShare open;
    client.send(open);
    Packets::GCShare shares;
    ASSERT_TRUE(client.receiveNextAs(shares));
    EXPECT_EQ(shares.m_achievements.m_list.size(), 2u);
    EXPECT_EQ(shares.m_daily.m_list.size(), 2u);
    Packets::CGShareSpace share;
    share.m_nKind = 2;
    client.send(share);
    Packets::GCShareSpace shared;
    ASSERT_TRUE(client.receiveNextAs(shared));
    EXPECT_EQ(shared.m_nResult, 1);

    Packets::CGInviteList invites;
    client.send(invites);
    Packets::GCInviteList goals;
    ASSERT_TRUE(client.receiveNextAs(goals));
    ASSERT_EQ(goals.m_entries.m_list.size(), 2u);
    EXPECT_EQ(goals.m_entries.m_list[1].m_nClaimable, 1);

    Packets::CGAchieveList ask;
    ask.m_nType = 9;
    client.send(ask);
    Packets::GCAchieveList achievements;
    ASSERT_TRUE(client.receiveNextAs(achievements));
    ASSERT_EQ(achievements.m_list.m_items.m_list.size(), 2u);
    EXPECT_EQ(achievements.m_list.m_items.m_list[0].m_nProgress, 9);
    EXPECT_EQ(achievements.m_nCanClaim, 1);
}

// Reads the arena state, the ranking and the three shop tabs, then spends the role's prestige
// until the shop refuses, and asks for the state again to see that the spending was kept.
TEST(StandInWorld, AnswersTheArenaStateItsTopTenAndEachShopTab) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    enterWithRole(client, "duellist");
    Packets::CGJJCInfo askState;
    client.send(askState);
    Packets::GCJJCInfo state;
    ASSERT_TRUE(client.receiveNextAs(state));
    ASSERT_EQ(state.m_players.count(), 4);
    // The box names its opponent by player id, which must be that of the second of the four
    // players.
    EXPECT_EQ(state.m_players.m_list[1].m_nPlayerID, state.m_boxes.m_list.at(0).m_nPlayerID)
        << "the second opponent carries the chest";
    Packets::CGJJCElitePaihang askRanking;
    client.send(askRanking);
    Packets::GCJJCElitePaihang ranking;
    ASSERT_TRUE(client.receiveNextAs(ranking));
    EXPECT_EQ(ranking.m_rows.count(), 3);
    for (uint8_t kind : {1, 2, 3}) {
        Packets::CGJJCShengWangList ask;
        ask.m_nKind = kind;
        client.send(ask);
        Packets::GCJJCShengWangList shop;
        ASSERT_TRUE(client.receiveNextAs(shop));
        EXPECT_EQ(shop.m_nKind, kind);
        EXPECT_EQ(shop.m_rows.m_list.size(), 3u);
    }
    // Each purchase the role can pay for spends the row's price; the answer tells the prestige left, and the
    // state keeps it.
    auto buy = [&](int shopId) {
        // Buys one row and gives the prestige left. A refused purchase is answered too, with the
        // balance unchanged, so a caller can tell it only by comparing with the balance before.
        Packets::CGJJCShengWangBuy purchase;
        purchase.m_nShopID = shopId;
        client.send(purchase);
        Packets::GCJJCShengWangBuy left;
        EXPECT_TRUE(client.receiveNextAs(left));
        return left.m_nShengWang;
    };
    // Copied now because the state object is filled anew at the end of the test.
    const int start = state.m_nShengWang;
    EXPECT_EQ(buy(3), start - 250);
    EXPECT_EQ(buy(99), start - 250) << "no such row";
    int last = start - 250;
    // Buys the 250 row until the balance stops changing. From 600 it would go to 350, then 100,
    // and the next answer, 100 again, ends the loop.
    for (int now = buy(3); now != last; now = buy(3))
        last = now;
    // A balance below the price shows that the purchases stopped for want of prestige and not for
    // some other limit.
    EXPECT_LT(last, 250) << "until the prestige runs short";
    client.send(askState);
    ASSERT_TRUE(client.receiveNextAs(state));
    EXPECT_EQ(state.m_nShengWang, last);
}

// One connection goes through the refusals in turn: no login yet, then a login followed by roles
// the account does not have. A refusal does not close the connection, since the later requests are
// still answered.
TEST(StandInWorld, RefusesWhatAnAccountDoesNotOwn) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    // A role request before any login lists nothing; creating is refused.
    EXPECT_TRUE(rolesOf(client).empty());
    Packets::CGCreateRole create;
    create.m_strName = "Nobody";
    create.m_nJob = 1;
    client.send(create);
    Packets::GCCreateRole created;
    ASSERT_TRUE(client.receiveAs(created));
    EXPECT_EQ(created.m_nResult, 0);

    EXPECT_EQ(logIn(client, "").m_nResult, 0);
    const Packets::GCLogin login = logIn(client, "owner");
    ASSERT_EQ(login.m_nResult, 1);
    // A role login for a role the account has not made, or with another user id.
    for (int userId : {login.m_nUserID, login.m_nUserID + 1}) {
        Packets::CGRoleLogin enter;
        enter.m_nUserID = userId;
        // The account has made no role, as the only creation was refused, so 77 cannot be its own.
        // The first turn uses the right user id and the second a wrong one, and both get an answer
        // with result 0.
        enter.m_nRoleID = 77;
        client.send(enter);
        Packets::GCRoleLogin answer;
        ASSERT_TRUE(client.receiveAs(answer));
        EXPECT_EQ(answer.m_nResult, 0) << userId;
    }
}

// The peer answers a frame with the next scripted reply if one is left and otherwise with the
// responder of the frame's id. Two equal requests show both: the first gets the scripted frame,
// the second the responder's.
TEST(GameServerPeer, ScriptedRepliesComeBeforeTheResponderOfTheirId) {
    GameServerPeer peer;
    std::mutex seenMutex;
    std::vector<int> seen;
    // The observer is called while this thread goes on with the test, so the list of ids is shared
    // and both sides take the mutex.
    peer.observe([&](int, int id, std::size_t) {
        std::lock_guard<std::mutex> lock(seenMutex);
        seen.push_back(id);
    });
    // The responder gets the body without its id, and the number of the connection. The first
    // connection is number 1, so the body hi comes back as hi1.
    peer.respond(42, [](int connection, const std::string& body) {
        return std::vector<std::string>{
            GameServerPeer::frame(GameServerPeer::payload(43, body + std::to_string(connection)))};
    });
    peer.addReply({GameServerPeer::frame(GameServerPeer::payload(9, "scripted"))});
    WireClient client(peer.port());
    const std::string ask = GameServerPeer::frame(GameServerPeer::payload(42, "hi"));
    client.sendRaw(ask);
    EXPECT_EQ(client.receive(), GameServerPeer::payload(9, "scripted"));
    client.sendRaw(ask);
    EXPECT_EQ(client.receive(), GameServerPeer::payload(43, "hi1"));
    // An id without a responder, and a payload too short for an id, are only recorded.
    client.sendRaw(GameServerPeer::frame(GameServerPeer::payload(5, "x")) + GameServerPeer::frame("ab"));
    EXPECT_TRUE(client.receive(200).empty());
    // The silence above does not show that the last two frames have been read. The test waits for
    // all four before it looks at the ids.
    ASSERT_TRUE(peer.waitForFrames(4));
    std::lock_guard<std::mutex> lock(seenMutex);
    // The two bytes of the last frame are too few for a four-byte id, and the observer is told -1
    // for it.
    EXPECT_EQ(seen, (std::vector<int>{42, 42, 5, -1}));
}

// With holding switched on, the peer works out its answers at once but keeps them back. They go
// out at a settle, or by themselves after a while if no settle comes.
TEST(GameServerPeer, HeldAnswersGoOutAtTheNextSettleOrWhenTheTicksStop) {
    GameServerPeer peer;
    peer.holdAnswersForSettle(true);
    peer.respond(42, [](int, const std::string& body) {
        return std::vector<std::string>{GameServerPeer::frame(GameServerPeer::payload(43, body))};
    });
    WireClient client(peer.port());
    client.sendRaw(GameServerPeer::frame(GameServerPeer::payload(42, "one")) +
                   GameServerPeer::frame(GameServerPeer::payload(42, "two")));
    // Both requests must have been read before the settle, or the second answer might miss it and
    // come later by itself.
    ASSERT_TRUE(peer.waitForFrames(2));
    // Answered but held: nothing arrives before the settle, then both in their order.
    EXPECT_TRUE(client.receive(100).empty());
    ASSERT_TRUE(peer.settle());
    EXPECT_EQ(client.receive(), GameServerPeer::payload(43, "one"));
    EXPECT_EQ(client.receive(), GameServerPeer::payload(43, "two"));
    // Without a settle the answer still goes out once it has waited long enough.
    client.sendRaw(GameServerPeer::frame(GameServerPeer::payload(42, "late")));
    // The wait is four times the holding time, which leaves room for a slow machine before the
    // missing answer counts as a failure.
    EXPECT_EQ(client.receive(GameServerPeer::kHeldAnswersMs * 4), GameServerPeer::payload(43, "late"));
}

// The address given here is only handed on in the server list; the test does not connect to it.
TEST(StandInWeb, AnswersTheUpdateQueryServerListAndCounts) {
    standin::StandInWeb web("127.0.0.1:4321");
    httplib::Client client("127.0.0.1", web.peer().port());
    auto update = client.Get(std::string(standin::StandInWeb::kUpdatePath) + "?channelid=1001&version=1.2.3");
    // The result is false when the request got no answer, so it must be checked before the body is
    // read through it.
    ASSERT_TRUE(update);
    EXPECT_NE(update->body.find("\"version\":\"1.2.3\""), std::string::npos) << update->body;
    EXPECT_NE(update->body.find("\"address\":\"\""), std::string::npos) << update->body;

    // The parameters stand in the query and the body is empty, although this is a post. The user
    // id in the answer is the param1 of the query.
    auto list = client.Post(std::string(standin::StandInWeb::kServerListPath) + "?channelid=1001&param1=pu",
                            "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(list);
    EXPECT_NE(list->body.find("\"serverIp\":\"127.0.0.1:4321\""), std::string::npos) << list->body;
    EXPECT_NE(list->body.find("\"areaId\":1"), std::string::npos) << list->body;
    EXPECT_NE(list->body.find("\"userid\":\"pu\""), std::string::npos) << list->body;

    // Each call adds one to the count of its type, so start is sent twice to tell a count from a
    // mere mark. The map compares by key, so the order of the calls does not matter.
    for (const char* type : {"start", "login", "start"})
        ASSERT_TRUE(client.Get(std::string(standin::StandInWeb::kClientLogPath) + "?type=" + type));
    EXPECT_EQ(web.counts(), (std::map<std::string, int>{{"login", 1}, {"start", 2}}));
}

// The garden request names no owner, and the world answers with the garden of the role that asks,
// as the owner id below shows.
TEST(StandInWorld, AnswersTheHomeGardenAndTheSeedMarket) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    const int role = enterWithRole(client, "gardener");
    Packets::CGOpenFarm home;
    client.send(home);
    Packets::GCOpenFarm garden;
    ASSERT_TRUE(client.receiveNextAs(garden));
    EXPECT_EQ(garden.m_nOwnerID, role);
    EXPECT_FALSE(garden.m_strOwnerName.empty());
    ASSERT_EQ(garden.m_cells.m_nCount, 4);
    EXPECT_EQ(garden.m_cells.m_vecCells[0].m_nStage, 3);
    EXPECT_EQ(garden.m_cells.m_vecCells[2].m_nLandState, 1);

    Packets::CGSeedlist shop;
    client.send(shop);
    Packets::GCSeedlist market;
    ASSERT_TRUE(client.receiveNextAs(market));
    ASSERT_EQ(market.m_list.m_nCount, 3);
    // The row ids count from 1, so the item at index 2 is row 3.
    EXPECT_EQ(market.m_list.m_vecItems[2].m_nRowID, 3);
    EXPECT_EQ(market.m_list.m_vecItems[2].m_nShown, 300);
}
