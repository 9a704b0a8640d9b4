// What the guild handlers raise and change, the messages coming from a
// loopback game server through the receive path: the events and their
// payloads in order, the players' guild fields, the client state, and the
// city war's banners on the map.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "GuildWorld.h"
#include "common/custom/CustomProgressBar.h"
#include "data/DataManager.h"
#include "data/faction/FactionDB.h"
#include "data/tip/BaseTipItem.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "manager/effect/EffectLayer.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "support/GuildBytes.h"
#include "support/ScreenMessages.h"

using guildmsg::bannerBody;
using guildmsg::serverText;
using guildmsg::warGroup;
using testsupport::WireBytes;

namespace {

// An event whose id is missing here goes unheard, so an empty order only says that none of these
// ids was raised. A new guild event has to be added before a test can expect it.
const std::initializer_list<int> kGuildEvents = {0,   52,  53,  65,  69,  70,  71,  72,  78,  84,
                                                 85,  89,  108, 109, 113, 116, 118, 120, 122, 123,
                                                 124, 132, 133, 135, 137, 139, 141, 424, 110};

// Hears the guild events in order; `inspect` looks at each payload while the
// event runs, when the message and what it points to still live.
class Heard : public engine::Ref {
public:
    using Inspect = std::function<void(int event, Events::EVENTPARAM& param)>;
    // The look is stored before the first registration, so it is in place whenever an event
    // arrives. One object registers once for each id and keeps a single list, which is how the
    // order across different events is known.
    explicit Heard(Inspect look = {}) : inspect(std::move(look)) {
        for (int id : kGuildEvents)
            Events::EventInterface::PushCallbackEvent(id, this,
                                                      static_cast<Events::EVENT_EXE>(&Heard::onEvent));
    }
    // These objects live on the stack of a test or of one loop pass, so they have to unregister
    // before their memory goes.
    ~Heard() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        // The id is noted before the look runs, so the order stays complete even when a look
        // ignores the event.
        order.push_back(info.eventID);
        if (inspect) {
            Events::EVENTPARAM none;
            // An event may come without a payload; the look then gets an empty one and needs no
            // null check on the parameter block itself.
            inspect(info.eventID, info.executeParam ? *info.executeParam : none);
        }
        return 1;
    }
    Inspect inspect;
    std::vector<int> order;
};

std::string profileListBody() {
    FactionProfile oaks;
    oaks.m_strFactionName = "Oaks";
    WireBytes b;
    // The 2 and the 5 are the values the test finds in slots 1 and 2 of the payload.
    b.u8(0).i16(0).i16(2).i16(5);
    for (int i = 0; i < 5; ++i)
        b.i32(i);
    // Unlike the core members of the profile, the guilds here are counted with four bytes.
    return b.raw(guildbytes::list<int32_t>(std::vector<FactionProfile>{oaks}, guildbytes::profile));
}

std::string memberPageBody() {
    FactionPlayer ann;
    ann.m_strPlayerName = "Ann";
    WireBytes b;
    b.u8(0).i16(0).i16(3).i16(4);
    for (int i = 0; i < 6; ++i)
        b.i32(i);
    // One byte still follows the list, so the members must be read at their exact length for the
    // body to come out even.
    return b.raw(guildbytes::list<int32_t>(std::vector<FactionPlayer>{ann}, guildbytes::member)).u8(0);
}

std::string contributionPageBody() {
    FactionPlayerContribution bo;
    bo.m_strPlayerName = "Bo";
    WireBytes b;
    b.i16(0).i16(6).i16(7).i32(0).i32(0);
    return b
        .raw(guildbytes::list<int32_t>(std::vector<FactionPlayerContribution>{bo}, guildbytes::contribution))
        .i32(0);
}

// The text searched for, "Cy", differs from the name found, "Cyan", so a payload that mixed the
// two up would fail. The list is counted with one byte.
std::string searchBody() {
    FactionSearchPlayer cy;
    cy.m_strPlayerName = "Cyan";
    return WireBytes().text("Cy").i16(2).raw(
        guildbytes::list<uint8_t>(std::vector<FactionSearchPlayer>{cy}, guildbytes::searchPlayer));
}

// The first byte says closed, while the event's payload says open: 0 on the wire arrives as 1, and
// 1 arrives as 0.
std::string recruitBody(int closed) {
    return WireBytes().u8(closed).i32(30).text("Welcome").u8(1);
}

// Only the id and the owner vary, since they decide the event: a beast with id 0 is reported only
// for the own player, and one with id 3 is reported for another player too.
std::string beastBody(int id, int owner) {
    return WireBytes().i32(id).i32(2).i32(1).i32(3).i32(10).i32(4).i32(owner).i32(0).u8(1);
}

// A leaver's notice carries guild id -1 and an empty name; a joiner's carries 88 and "Elms".
// Neither matches the 77 that the other player starts with, so a change is visible both ways.
std::string joinNotice(int player, int joined) {
    return WireBytes().i32(player).u8(joined).i32(joined ? 88 : -1).text(joined ? "Elms" : "");
}

// Expects the list in slot 0. A null or empty list gives "none", which matches no name used here,
// so the comparison fails cleanly instead of reading past the list.
template <class List> std::string firstName(Events::EVENTPARAM& p) {
    auto* list = static_cast<List*>(p.pParam[0]);
    return list && !list->m_vecList.empty() ? list->m_vecList[0].m_strPlayerName : std::string("none");
}

} // namespace

class GuildHandlersTest : public guildmsg::GuildWorldTest {};

// The payload slots are untyped pointers, so each cast below must name exactly the type the
// handler stored. The types differ from message to message: a C string for the search text, a
// std::string for the welcome, an engine::String for the war's guild.
TEST_F(GuildHandlersTest, MessagesRaiseTheirEventsWithPointersIntoTheMessage) {
    struct Case {
        const char* what;
        PacketID id;
        std::string body;
        std::vector<int> events;
        // Checks the payload of the first event.
        std::function<void(Events::EVENTPARAM&)> payload;
    };
    const std::vector<Case> cases = {
        {"guild list page",
         51032,
         profileListBody(),
         {53},
         [](Events::EVENTPARAM& p) {
             auto* list = static_cast<FactionProfileList*>(p.pParam[0]);
             // An ASSERT inside this lambda leaves only the lambda. The case loop goes on, and the
             // failure is still recorded.
             ASSERT_NE(list, nullptr);
             ASSERT_EQ(list->m_vecList.size(), 1u);
             EXPECT_EQ(list->m_vecList[0].m_strFactionName, "Oaks");
             EXPECT_EQ(p.nParam1[1], 2);
             EXPECT_EQ(p.nParam1[2], 5);
         }},
        {"member page",
         51036,
         memberPageBody(),
         {85},
         [](Events::EVENTPARAM& p) {
             EXPECT_EQ(firstName<FactionPlayerList>(p), "Ann");
             EXPECT_EQ(p.nParam1[1], 3);
             EXPECT_EQ(p.nParam1[2], 4);
         }},
        {"contribution page",
         51082,
         contributionPageBody(),
         {89},
         [](Events::EVENTPARAM& p) {
             EXPECT_EQ(firstName<FactionPlayerContributionList>(p), "Bo");
             EXPECT_EQ(p.nParam1[1], 6);
             EXPECT_EQ(p.nParam1[2], 7);
         }},
        {"players found",
         51048,
         searchBody(),
         {108},
         [](Events::EVENTPARAM& p) {
             EXPECT_EQ(firstName<FactionSearchPlayerList>(p), "Cyan");
             EXPECT_STREQ(static_cast<const char*>(p.pParam[1]), "Cy");
             EXPECT_EQ(p.nParam1[2], 2);
         }},
        {"recruitment open",
         51212,
         recruitBody(0),
         {65},
         [](Events::EVENTPARAM& p) {
             EXPECT_EQ(p.nParam1[0], 1);
             EXPECT_EQ(p.nParam1[1], 30);
             EXPECT_EQ(p.nParam1[2], 1);
             EXPECT_EQ(*static_cast<std::string*>(p.pParam[3]), "Welcome");
         }},
        {"recruitment closed",
         51212,
         recruitBody(1),
         {65},
         [](Events::EVENTPARAM& p) { EXPECT_EQ(p.nParam1[0], 0); }},
        {"war group of type 8", 51130, WireBytes().f64(1).u8(8), {}, nullptr},
        {"war group of type 1",
         51130,
         WireBytes().f64(3000).u8(1).u8(1).raw(warGroup({"Oaks"})).u8(0),
         {120},
         [](Events::EVENTPARAM& p) {
             // The time is sent as 3000 and arrives as 3.0, divided by a thousand.
             EXPECT_EQ(*static_cast<double*>(p.pParam[0]), 3.0);
             EXPECT_EQ(p.nParam1[1], 1);
             EXPECT_EQ(static_cast<FactionWarGroupList*>(p.pParam[2])->m_vecList.size(), 1u);
             // Type 1 sends two lists, and the second one is empty here. Its pointer is still set,
             // whereas type 16 sends one list and leaves this slot null.
             EXPECT_NE(p.pParam[3], nullptr);
         }},
        {"war group of type 16",
         51130,
         WireBytes().f64(3000).u8(16).u8(0),
         {118},
         [](Events::EVENTPARAM& p) {
             EXPECT_EQ(p.nParam1[1], 16);
             EXPECT_EQ(p.pParam[3], nullptr);
         }},
        {"another player's beast went away", 51274, beastBody(0, kOther), {}, nullptr},
        {"the own beast went away",
         51274,
         beastBody(0, kOwn),
         {139},
         [](Events::EVENTPARAM& p) { EXPECT_EQ(p.nParam1[0], 0); }},
        {"a beast",
         51274,
         beastBody(3, kOther),
         {137},
         [](Events::EVENTPARAM& p) {
             // The nine values arrive in the order they were written, the owner in slot 6 and the
             // closing byte in slot 8.
             EXPECT_EQ(std::vector<int>(p.nParam1, p.nParam1 + 9),
                       (std::vector<int>{3, 2, 1, 3, 10, 4, kOther, 0, 1}));
         }},
        {"war started", 51190, WireBytes().u8(1), {122}, nullptr},
        {"war stopped", 51190, WireBytes().u8(0), {123}, nullptr},
        {"war end",
         51192,
         WireBytes().text("Oaks").i32(1).i32(2).u8(9),
         {0},
         [](Events::EVENTPARAM& p) {
             EXPECT_EQ(p.nParam1[2], 9);
             // Wrapping the expected name in a std::string makes this compare the characters; two
             // C strings would compare addresses.
             EXPECT_EQ(static_cast<engine::String*>(p.pParam[3])->getCString(), std::string("Oaks"));
         }},
        {"kicked", 51050, WireBytes().u8(1).i32(9).text("Bo"), {84}, nullptr},
        {"kick refused", 51050, WireBytes().u8(0).raw(serverText(3004)), {}, nullptr},
        {"quit", 51058, WireBytes().u8(1).i32(0), {71}, nullptr},
        {"join validated",
         51042,
         WireBytes().u8(1).i32(42).text("Oaks").u8(0).text("").u8(0).text(""),
         {52, 70},
         nullptr},
        {"upgraded", 51156, WireBytes().u8(1), {110}, nullptr},
        {"secret realm damage",
         85396,
         WireBytes().u8(2).i32(300).i32(500),
         {133},
         [](Events::EVENTPARAM& p) {
             // Slot 0 holds 0 and the three values of the body follow from slot 1.
             EXPECT_EQ(std::vector<int>(p.nParam1, p.nParam1 + 4), (std::vector<int>{0, 2, 300, 500}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool checked = false;
        // A new listener for each case starts with an empty order and is gone before the next
        // message. The flag lets only the first matching event reach the check.
        Heard heard([&](int event, Events::EVENTPARAM& p) {
            if (!checked && c.payload && !c.events.empty() && event == c.events.front()) {
                checked = true;
                c.payload(p);
            }
        });
        // A message that does not run ends the whole test, so the later cases are not tried.
        ASSERT_TRUE(deliver(c.id, c.body));
        EXPECT_EQ(heard.order, c.events);
        // Without this line a payload check that was not reached would pass unnoticed. For the
        // cases without a check the flag has to stay false.
        EXPECT_EQ(checked, c.payload != nullptr);
    }
}

TEST_F(GuildHandlersTest, TheProfileBecomesAFactionDataEqualToTheMessage) {
    FactionCorePlayer master;
    master.m_nPlayerID = 3;
    master.m_strPlayerName = "Ann";
    master.m_nPost = 1;
    // The title is filled so that the last checks on the core member have a string beyond the name
    // to compare.
    master.m_strTitle = "Elder";
    WireBytes b;
    b.i32(42).u8(3).text("t1").u8(4).text("t2").i32(17);
    for (int i = 1; i <= 9; ++i)
        b.i16(i * 10);
    b.i16(5).text("Oaks").f64(1.5).text("Master").i16(12).i32(6).i32(7).text("Notice").text("t3").text("t4");
    b.raw(guildbytes::list<uint8_t>(std::vector<FactionCorePlayer>{master}, guildbytes::coreOther)).u8(8);
    b.f64(1000).f64(2.5).f64(300).i32(11).i32(22).i32(33).u8(4).i32(9).i16(77);

    FactionData seen;
    Heard heard([&](int event, Events::EVENTPARAM& p) {
        if (event == Events::CE_UI_FACTION_SETCONTENT && p.pParam[0])
            seen = *static_cast<FactionData*>(p.pParam[0]);
    });
    ASSERT_TRUE(deliver(51034, b));
    EXPECT_EQ(heard.order, std::vector<int>{72});
    const FactionDB& db = seen.m_factionDB;
    EXPECT_EQ(db.m_nFactionID, 42);
    EXPECT_EQ(db.m_strText1, "t1");
    // The guild record takes the second flag, 4; the first one, 3, is checked in the flag record
    // below.
    EXPECT_EQ(db.m_nFlag1, 4);
    EXPECT_EQ(db.m_strText2, "t2");
    EXPECT_EQ(db.m_strFactionName, "Oaks");
    EXPECT_EQ(db.m_dValue1, 1.5);
    EXPECT_EQ(db.m_nFactionLv, 4);
    EXPECT_EQ(db.m_strNotice, "Notice");
    EXPECT_EQ(db.m_strText3, "t3");
    EXPECT_EQ(db.m_strText4, "t4");
    EXPECT_EQ(db.m_dGameMoney, 1000);
    EXPECT_EQ(db.m_dValue2, 2.5);
    EXPECT_EQ(db.m_dProsperous, 300);
    EXPECT_EQ(db.m_nAttack, 11);
    EXPECT_EQ(db.m_nDefence, 22);
    EXPECT_EQ(db.m_nHP, 33);
    EXPECT_EQ(seen.m_factionFlagDB.m_nFlag1, 3);
    EXPECT_EQ(seen.m_factionFlagDB.m_nValue1, 17);
    EXPECT_EQ(seen.m_factionFlagDB.m_nFlagValue1, 10);
    EXPECT_EQ(seen.m_factionFlagDB.m_nFlagValue9, 90);
    // The size is asserted first because the next lines index the list.
    ASSERT_EQ(seen.m_corePlayerList.m_vecList.size(), 1u);
    EXPECT_EQ(seen.m_corePlayerList.m_vecList[0].m_strPlayerName, "Ann");
    EXPECT_EQ(seen.m_corePlayerList.m_vecList[0].m_strTitle, "Elder");
    EXPECT_EQ(seen.m_nValue1, 5);
    EXPECT_EQ(seen.m_strMasterName, "Master");
    EXPECT_EQ(seen.m_nPlayerCount, 12);
    EXPECT_EQ(seen.m_nValue2, 6);
    EXPECT_EQ(seen.m_nValue3, 7);
    // The first byte behind the core list: a member read at the wrong length would shift it and
    // all that follows.
    EXPECT_EQ(seen.m_nFlag1, 8);
    EXPECT_EQ(seen.m_nValue4, 9);
    EXPECT_EQ(seen.m_nJuyuanLingNum, 77);
}

TEST_F(GuildHandlersTest, CreationMakesTheOwnPlayerMasterBeforeItsThreeEvents) {
    int idAtClose = 0;
    int openedWith = 0;
    Heard heard([&](int event, Events::EVENTPARAM& p) {
        // The id is sampled while the closing event runs. Finding 42 there, and not just
        // afterwards, proves that the player was changed before the event was raised.
        if (event == Events::CE_UI_FACTIONCREATE_CLOSE)
            idAtClose = own->getFactionID();
        if (event == Events::CE_UI_FACTION_OPEN)
            openedWith = p.nParam1[0];
    });
    ASSERT_TRUE(deliver(51038, WireBytes().u8(1).i32(42).text("Oaks").u8(1).text("a").u8(2).text("b")));
    // The creation window's event comes first. The last two, 52 and 70, are the same pair that a
    // validated join raises.
    EXPECT_EQ(heard.order, (std::vector<int>{69, 52, 70}));
    EXPECT_EQ(idAtClose, 42);
    EXPECT_EQ(openedWith, 42);
    EXPECT_EQ(own->getFactionID(), 42);
    // The guild name is kept in the player's record as well as the id on the player, and the
    // handler has to update both.
    EXPECT_EQ(record->m_strFactionName, "Oaks");
    EXPECT_EQ(own->getFactionPost(), 1);

    // A refusal changes nothing and raises nothing.
    Heard refused;
    ASSERT_TRUE(deliver(51038, WireBytes().u8(0).raw(serverText(3004))));
    EXPECT_TRUE(refused.order.empty());
    EXPECT_EQ(own->getFactionID(), 42);
}

TEST_F(GuildHandlersTest, JoinNoticesChangeOnlyPlayersInView) {
    Heard heard;
    // Player 99 is not on the map. The notice must leave both known players as they were: 77 for
    // the other one and -1, no guild, for the own one.
    ASSERT_TRUE(deliver(51068, joinNotice(99, 1)));
    EXPECT_TRUE(heard.order.empty());
    EXPECT_EQ(other->getFactionID(), 77);
    EXPECT_EQ(own->getFactionID(), -1);

    ASSERT_TRUE(deliver(51068, joinNotice(kOther, 1)));
    EXPECT_EQ(other->getFactionID(), 88);
    // The plate's tag is the guild name in brackets behind two spaces.
    EXPECT_EQ(other->getFactionLabel()->getString(), "  [Elms]");
    ASSERT_TRUE(deliver(51068, joinNotice(kOther, 0)));
    EXPECT_EQ(other->getFactionID(), -1);
    EXPECT_EQ(other->getFactionLabel()->getString(), "") << "the leaver's plate loses its tag";
    EXPECT_EQ(other->getOtherPlayerData()->m_strFactionName, "");
    EXPECT_TRUE(heard.order.empty()) << "another player leaving closes no window";

    // The own player begins without a guild, so it is given one by hand; otherwise leaving would
    // change nothing that could be checked.
    own->setFactionID(42);
    own->setFactionPost(3);
    own->setFactionName("Elms");
    // A row that carries no guild name leaves the name.
    own->setFactionName("");
    EXPECT_EQ(own->getFactionLabel()->getString(), "  [Elms]");
    ASSERT_TRUE(deliver(51068, joinNotice(kOwn, 0)));
    EXPECT_EQ(heard.order, std::vector<int>{71});
    EXPECT_EQ(own->getFactionID(), -1);
    // Leaving resets the post along with the id. The 3 set above makes the 0 meaningful.
    EXPECT_EQ(own->getFactionPost(), 0);
    EXPECT_EQ(own->getFactionLabel()->getString(), "");
    EXPECT_EQ(record->m_strFactionName, "") << "the character page reads the record";

    // A post change reaches the own player only.
    ASSERT_TRUE(deliver(51062, WireBytes().i32(kOwn).text("").u8(2)));
    EXPECT_EQ(own->getFactionPost(), 2);
    ASSERT_TRUE(deliver(51062, WireBytes().i32(kOther).text("").u8(5)));
    EXPECT_EQ(own->getFactionPost(), 2);
    // Both post notices raise 84, although the second concerns another player and leaves the own
    // post at 2.
    EXPECT_EQ(heard.order, (std::vector<int>{71, 84, 84}));
}

TEST_F(GuildHandlersTest, TaxAmountsAreHeldWithinTheUnsignedRangeAndTheRateIsAFraction) {
    struct Case {
        double yesterday;
        double surplus;
        uint32_t asYesterday;
        uint32_t asSurplus;
    };
    // Amounts arrive as doubles and end as whole numbers from 0 to 4294967295. So -5 and -0.5
    // become 0, 5e9 becomes the maximum, 1234.9 loses its fraction, and the maximum itself passes
    // unchanged.
    const Case cases[] = {
        {-5.0, 5e9, 0u, 4294967295u},
        {1234.9, 0, 1234u, 0u},
        {4294967295.0, -0.5, 4294967295u, 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yesterday);
        // The start value 1 is none of the expected results, so an event that failed to arrive
        // could not pass for a 0.
        uint32_t yesterday = 1;
        uint32_t surplus = 1;
        int rate = 0;
        Heard heard([&](int event, Events::EVENTPARAM& p) {
            if (event != Events::CE_UI_FACTIONTAX_SETCONTENT)
                return;
            rate = p.nParam1[0];
            // The conversion works modulo 2^32, so an amount above the signed range reads back
            // whole even if the slot holds it as a negative number.
            yesterday = static_cast<uint32_t>(p.nParam2[1]);
            surplus = static_cast<uint32_t>(p.nParam2[2]);
        });
        ASSERT_TRUE(deliver(51110, WireBytes().i32(550).f64(c.yesterday).f64(c.surplus).u8(1).u8(2).u8(3)));
        EXPECT_EQ(heard.order, std::vector<int>{78});
        EXPECT_EQ(rate, 550);
        EXPECT_EQ(yesterday, c.asYesterday);
        EXPECT_EQ(surplus, c.asSurplus);
    }

    ASSERT_TRUE(deliver(51142, WireBytes().i32(1500)));
    // 1500 becomes 0.15, so the rate is divided by ten thousand. The city tax event above passes
    // its 550 on unscaled.
    EXPECT_FLOAT_EQ(DataManager::getInstance()->taxRate, 0.15f);
}

// The fixture sets up a map but no game scene, and this test does not build one. The monster must
// then be kept for later and not be put on the map.
TEST_F(GuildHandlersTest, ABannerWithoutAGameSceneWaitsInTheCache) {
    ASSERT_TRUE(deliver(10036, bannerBody(60, 1, "Oaks", 1, 5, 30)));
    EXPECT_EQ(DataManager::getInstance()->getMonsterDataCache()->count(), 1u);
    EXPECT_EQ(map->getMonster(60), nullptr);
}

TEST_F(GuildHandlersTest, BannersCarryTheirGuildAndCountdownAndTheCarrierHisMark) {
    // The game scene has to exist before the banner arrives, or the monster would only go to the
    // cache.
    buildGame();
    ASSERT_TRUE(deliver(10036, bannerBody(60, 1, "Oaks", 0, 5, 30)));
    GeneralMonster* banner = map->getMonster(60);
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->getNameLabel(), nullptr);
    // Searches for the guild name and does not compare the whole label, so other text around it
    // does no harm.
    EXPECT_NE(banner->getNameLabel()->getString().find("Oaks"), std::string::npos);
    EXPECT_EQ(banner->getDownTime(), 30);

    // No carrier known: nobody's mark changes and there is still none.
    other->setFactionWarFlagImageVisible(false);
    ASSERT_TRUE(deliver(61310, WireBytes().i32(0).raw(serverText(3004))));
    // A carrier of 0 on the wire is held as -1, not as 0.
    EXPECT_EQ(StaticVariable::s_nFactionWarTakePlayerID, -1);
    EXPECT_FALSE(other->getFactionWarFlag()->isVisible());

    // Counts the messages already on screen, since the earlier delivery may have added some.
    const std::size_t shown = testsupport::screenMessages().size();
    ASSERT_TRUE(deliver(61310, WireBytes().i32(kOther).raw(serverText(3004))));
    EXPECT_EQ(StaticVariable::s_nFactionWarTakePlayerID, kOther);
    EXPECT_TRUE(other->getFactionWarFlag()->isVisible());
    EXPECT_GT(testsupport::screenMessages().size(), shown) << "the server's text is shown";

    // The carrier lost it.
    ASSERT_TRUE(deliver(61310, WireBytes().i32(0).raw(serverText(3004))));
    EXPECT_EQ(StaticVariable::s_nFactionWarTakePlayerID, -1);
    EXPECT_FALSE(other->getFactionWarFlag()->isVisible());
}

TEST_F(GuildHandlersTest, TheBarsTheApplicationTipAndTheCheeringFlag) {
    // The effect layer is a shared object, so it is put into the scene here and taken out again
    // once the bar checks are done.
    scene->addChild(EffectLayer::getInstance());
    EffectLayer* effects = EffectLayer::getInstance();
    ASSERT_TRUE(deliver(61312, WireBytes().i32(5)));
    ASSERT_NE(effects->getRightBar(), nullptr);
    EXPECT_TRUE(effects->getRightBar()->isVisible()) << "the taking bar";
    ASSERT_TRUE(deliver(61314, WireBytes().u8(1).raw(serverText(3004))));
    EXPECT_FALSE(effects->getRightBar()->isVisible());

    ASSERT_TRUE(deliver(51170, WireBytes().i32(5)));
    EXPECT_TRUE(effects->getRightBar()->isVisible()) << "the planting bar";
    // Success and failure differ: a result of 1 leaves the planting bar visible, and only a 0
    // hides it. For the taking bar above, a result of 1 does hide it.
    ASSERT_TRUE(deliver(51096, WireBytes().u8(1)));
    EXPECT_TRUE(effects->getRightBar()->isVisible()) << "planted: the bar runs out by itself";
    ASSERT_TRUE(deliver(51096, WireBytes().u8(0)));
    EXPECT_FALSE(effects->getRightBar()->isVisible());
    effects->removeFromParent();

    // The six values all differ, so a getter that returns its neighbour's field is caught.
    ASSERT_TRUE(deliver(51040, WireBytes().i32(31).text("Dee").i16(40).u8(2).u8(6).i32(900)));
    DataManager* state = DataManager::getInstance();
    ASSERT_EQ(state->getItemCountByTipType(20120), 1);
    FactionApplyJoinTipItem* tip = nullptr;
    // The tip list holds engine objects of any kind, so the one wanted is found by its type. The
    // count of 1 checked before makes the match unambiguous.
    for (engine::Ref* object : state->getTipIconItemList()->data())
        if (auto* found = dynamic_cast<FactionApplyJoinTipItem*>(object))
            tip = found;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getPlayerID(), 31);
    EXPECT_EQ(tip->getPlayerName(), "Dee");
    EXPECT_EQ(tip->getPlayerLv(), 40);
    EXPECT_EQ(tip->getPlayerJob(), 2);
    EXPECT_EQ(tip->getPlayerHeadID(), 6);
    EXPECT_EQ(tip->getShentong(), 900);

    ASSERT_TRUE(deliver(61318, WireBytes().u8(1)));
    EXPECT_EQ(state->getFactionZhuWeiIsOpen(), 1);
    ASSERT_TRUE(deliver(61318, WireBytes().u8(0)));
    EXPECT_EQ(state->getFactionZhuWeiIsOpen(), 0);
}
