/*
 * Runs the client's web-service calls against a local HTTP peer: the server list, the payment
 * order and the client log. A test sets the channel and the account globals, prepares the peer's
 * answer, makes the call and waits; it then checks the request the peer recorded, the state the
 * answer left in NetManager and DataManager, and the event raised. Event 347 reports a server-list
 * outcome and 473 a payment-order outcome, both gathered by the fixture's EventLog. Requests and
 * events add up within a test, so loops compare with a count taken beforehand.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "Packets/deal/GCDeal.h"
#include "common/Event/EventInterface.h"
#include "common/utils/SDK_Tlatform.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "db/DBManager.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/scene/login/PlatformLogin.h"
#include "net/NetManager.h"
#include "net/ServerItem.h"
#include "support/FixtureDb.h"
#include "tools/standin/StandInWeb.h"

using nettest::EventLog;
using nettest::NetTest;
using nettest::Raise;

namespace {

constexpr const char* kServerListPath = "/portalgate/cgi-bin/coming.qz";
constexpr const char* kClientLogPath = "/portalgate/saveClientLog.do";
constexpr const char* kPaymentPath = "/fahuo/YeePayOrderRequest.yp";

// Three servers with different gaps: 7 has each field, 9 just its id and area, 11 lacks an
// address. Areas 3 and 5 hold two servers and one, which the test of the area names depends on.
const char kFullAnswer[] = R"({"ret":0,"nickname":"Hero","last_server_id":9,"isnotice":1,
    "logintitle":"Notice","logincontent":"Servers open at ten","accesstoken":"tok-secret-123",
    "userid":"uid-4242","list":[
      {"roleCount":2,"serverId":7,"serverIp":"10.0.0.1:8000","serverName":"S7","serverStatus":1,
       "serverType":3,"areaId":3,"headImg":5,"name":"n7"},
      {"serverId":9,"areaId":3},
      {"serverId":11,"areaId":5,"serverName":"S11"}]})";

void setChannel(int channel) {
    SDK_Tlatform::getTlatform()->m_nChannelId = channel;
}

// The cast is unchecked, so it relies on the list holding nothing but ServerItem objects. Ids come
// in list order.
std::vector<int> idsOfArea(int area) {
    std::vector<int> ids;
    for (engine::Ref* object : getServerListBySelect(area, false)->data())
        ids.push_back(static_cast<ServerItem*>(object)->serverId);
    return ids;
}

// Null if the entry is of another type. The item belongs to the server list, and a later answer
// replaces that list's content, so fetch it again after each request.
ServerItem* serverAt(std::size_t index) {
    return dynamic_cast<ServerItem*>(NetTest::net().getServerList()->objectAtIndex(index));
}

class WebServiceTest : public NetTest {
protected:
    // The peer is started before the event log is made, so both are in place before a test makes
    // its first request.
    void SetUp() override {
        NetTest::SetUp();
        useHttpPeer();
        events = std::make_unique<EventLog>(std::vector<Events::CallbackEventID>{347, 473});
    }
    void TearDown() override {
        // Members are destroyed after TearDown has returned, so the log is dropped by hand while
        // the base fixture still stands.
        events.reset();
        NetTest::TearDown();
    }

    // Stays in force for later requests until a test sets another answer for the path.
    void answerServerList(int status, const std::string& body) {
        http->answer("POST", kServerListPath, status, body, "application/json");
    }
    // One server-list request answered.
    void askServerList() {
        net().getZelqNameAndServerList();
        waitForAnswers();
    }

    // Held by pointer so that its life can begin after the base SetUp and end before the base
    // TearDown.
    std::unique_ptr<EventLog> events;
};

} // namespace

TEST_F(WebServiceTest, ServerListRequestCarriesTheChannelsParameters) {
    // These values hold characters that have a meaning in a query string or an escape: space, &,
    // =, +, / and %. Sent raw, they would split or change the parameters.
    pf_wexo_user = "user one&two=3";
    pf_wexo_session_id = "sess+ion/%";
    pf_wexo_pf = "pf-text";
    pf_wexo_MID = "mid-7";
    // Has no account fields, so the user and session set above are still there for the next case.
    answerServerList(200, R"({"ret":1})");
    // param3 depends on the channel and, as the two 1043 rows show, on the zelq flag: "ol" without
    // it, "zelq" with it. Channel 1021 sends the pf text and 1005 an empty one although the flag
    // is set. The MID goes out for 1043; the other channels here send param4 empty.
    struct Case {
        int channel;
        bool zelq;
        const char* param3;
        const char* param4;
    } cases[] = {
        {1043, false, "ol", "mid-7"}, {1043, true, "zelq", "mid-7"}, {1011, false, "ol", ""},
        {1034, true, "zelq", ""},     {1021, true, "pf-text", ""},   {1005, true, "", ""},
    };
    for (const Case& c : cases) {
        setChannel(c.channel);
        DataManager::getInstance()->zelqAccount = c.zelq;
        askServerList();
        const auto requests = requestsOn(kServerListPath);
        ASSERT_FALSE(requests.empty());
        // Refers into the local copy `requests`, so it holds to the end of this round.
        const testsupport::HttpPeerRequest& r = requests.back();
        EXPECT_EQ(r.method, "POST") << c.channel;
        EXPECT_EQ(r.body, "") << c.channel;
        EXPECT_EQ(r.params.at("channelid"), std::to_string(c.channel));
        EXPECT_EQ(r.params.at("param1"), "user one&two=3") << "each value arrives whole";
        EXPECT_EQ(r.params.at("param2"), "sess+ion/%");
        EXPECT_EQ(r.params.at("param3"), c.param3) << c.channel << " zelq " << c.zelq;
        EXPECT_EQ(r.params.at("param4"), c.param4) << c.channel;
        EXPECT_EQ(r.params.at("version"), "3.1.0");
        // channelid, version and param1 to param4. An unescaped user would have been cut at the &
        // and added a seventh parameter named "two".
        EXPECT_EQ(r.params.size(), 6u) << "no value adds a parameter of its own";
    }
    // The checks above see decoded values; this one looks at the raw target. A space travels as
    // %20 and a plus sign as %2B, so neither can be taken for the other.
    EXPECT_NE(
        requestsOn(kServerListPath)[0].target.find("param1=user%20one%26two%3D3&param2=sess%2Bion%2F%25"),
        std::string::npos)
        << requestsOn(kServerListPath)[0].target;
    EXPECT_EQ(events->of(347).size(), std::size(cases));
}

// The stand-in web service's answer, read by the client: its one server is
// listed on the server page's first list, the recommended one.
TEST_F(WebServiceTest, StandInServerIsListedOnTheServerPagesFirstList) {
    standin::StandInWeb web("127.0.0.1:4321");
    net().setWebServiceHost(web.address());
    askServerList();
    engine::Array* shown = getServerListBySelect(-1, true);
    ASSERT_EQ(shown->count(), 1u);
    auto* server = dynamic_cast<ServerItem*>(shown->objectAtIndex(0));
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->serverIp, "127.0.0.1:4321");
    EXPECT_EQ(idsOfArea(1), std::vector<int>{server->serverId}) << "and in its area's list";
}

TEST_F(WebServiceTest, ServerListAnswerFillsTheListAndTheLoginState) {
    setChannel(1022);
    pf_wexo_session_id = "platform-session";
    // 0 lets the answer's notice set the state to 1; the second half of the test starts from 2
    // instead.
    DataManager::getInstance()->loginNoticeState = 0;
    answerServerList(200, kFullAnswer);
    askServerList();

    ASSERT_EQ(events->of(347).size(), 1u);
    const Raise& raise = events->of(347)[0];
    // The first number says that the request got through, the second is the HTTP status; the text
    // is for a failed transfer and is empty here.
    EXPECT_EQ(raise.ints[0], 1);
    EXPECT_EQ(raise.ints[1], 200);
    EXPECT_EQ(raise.text, "");

    EXPECT_EQ(net().getNickName(), "Hero");
    EXPECT_EQ(net().getLastServerID(), 9);
    DataManager* state = DataManager::getInstance();
    EXPECT_EQ(state->loginNoticeState, 1);
    EXPECT_EQ(state->loginNoticeTitle, "Notice");
    EXPECT_EQ(state->loginNoticeContent, "Servers open at ten");
    // The service's token and user id take the place of the platform's session and user, so later
    // requests carry the service's values.
    EXPECT_EQ(pf_wexo_session_id, "tok-secret-123");
    EXPECT_EQ(pf_wexo_user, "uid-4242");

    ASSERT_EQ(net().getServerList()->count(), 3u);
    const ServerItem* full = serverAt(0);
    EXPECT_EQ(full->roleCount, 2);
    EXPECT_EQ(full->serverId, 7);
    EXPECT_EQ(full->serverIp, "10.0.0.1:8000");
    EXPECT_EQ(full->serverName, "S7");
    EXPECT_EQ(full->serverStatus, 1);
    EXPECT_EQ(full->serverType, 3);
    EXPECT_EQ(full->areaId, 3);
    EXPECT_EQ(full->headImg, 5);
    EXPECT_EQ(full->name, "n7");
    const ServerItem* sparse = serverAt(1);
    // The entry gives an id and an area and nothing else; numbers it lacks read as 0 and texts as
    // empty.
    EXPECT_EQ(sparse->serverId, 9);
    EXPECT_EQ(sparse->roleCount, 0) << "a missing key reads as 0";
    EXPECT_EQ(sparse->serverIp, "");
    EXPECT_EQ(sparse->headImg, 0);

    // The answer carries the account's secrets: only its shape is logged.
    EXPECT_TRUE(log->contains("onHttpRequestCompleted_nickname:Hero_lastServerId:9"));
    EXPECT_TRUE(log->contains("status:200 size:"));
    EXPECT_TRUE(log->contains("servers:3"));
    EXPECT_FALSE(log->contains("tok-secret-123"));
    EXPECT_FALSE(log->contains("uid-4242"));

    // The next answer replaces the list; a one-character token is no token, and
    // a notice the player already dismissed (2) stays dismissed.
    state->loginNoticeState = 2;
    answerServerList(200, R"({"ret":0,"accesstoken":"x","isnotice":1,"logintitle":"New",
        "list":[{"serverId":3}]})");
    askServerList();
    EXPECT_EQ(pf_wexo_session_id, "tok-secret-123");
    EXPECT_EQ(state->loginNoticeState, 2);
    // The title is updated even though the notice stays dismissed.
    EXPECT_EQ(state->loginNoticeTitle, "New");
    // One and not four: the new list replaces the old one and is not added to it.
    ASSERT_EQ(net().getServerList()->count(), 1u);
    EXPECT_EQ(serverAt(0)->serverId, 3);
}

TEST_F(WebServiceTest, EveryServerListOutcomeRaises347Once) {
    // A port that nothing listens on.
    int closedPort = 0;
    {
        // The peer gets a port and gives it up at the end of the block, which leaves a number
        // where a connection is refused.
        testsupport::HttpPeer gone;
        closedPort = gone.port();
    }
    // `succeeded` is about the transfer, not the service's verdict: a 200 with broken JSON or with
    // ret 5 still raises 1. Those answers empty the list, while a 500 or a refused connection
    // leaves it as it was.
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool refused;
        int succeeded;
        int code;
        bool listEmptied;
    } cases[] = {
        {"server error", 500, R"({"ret":0,"list":[]})", false, 0, 500, false},
        {"no answer", 0, "", true, 0, 0, false},
        {"malformed JSON", 200, R"({"ret":0,"list":[)", false, 1, 200, true},
        {"not an object", 200, "[1,2,3]", false, 1, 200, true},
        {"refused by the service", 200, R"({"ret":5,"msg":"bad session","nickname":"X"})", false, 1, 200,
         true},
        {"values of the wrong kind", 200,
         R"({"ret":0,"nickname":5,"list":[{"serverId":"7"}, 3, {"serverId":8,"serverIp":8}]})", false, 1, 200,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        net().getServerList()->removeAllObjects();
        // A known entry put in before each request, so that a kept list (count 1) can be told from
        // an emptied one (count 0).
        ServerItem* kept = ServerItem::create();
        kept->serverId = 99;
        net().getServerList()->addObject(kept);
        // Set in each round, because the "no answer" case points the client at the closed port and
        // the next one needs the live peer back.
        net().setWebServiceHost(c.refused ? "127.0.0.1:" + std::to_string(closedPort)
                                          : "127.0.0.1:" + std::to_string(http->port()));
        // In the "no answer" case this has no effect: the client asks the closed port, not this
        // peer.
        answerServerList(c.status, c.body);
        const std::size_t before = events->of(347).size();
        askServerList();
        ASSERT_EQ(events->of(347).size(), before + 1);
        const Raise& raise = events->of(347).back();
        EXPECT_EQ(raise.ints[0], c.succeeded);
        EXPECT_EQ(raise.ints[1], c.code);
        if (c.refused) {
            // The wording comes from the transfer layer, so the test asks just for some text.
            EXPECT_FALSE(raise.text.empty()) << "the transfer's error text";
        }
        if (c.listEmptied) {
            EXPECT_EQ(net().getServerList()->count(), 0u);
        } else if (!c.succeeded) {
            EXPECT_EQ(net().getServerList()->count(), 1u) << "a failed request keeps the list";
        }
        // "X" is the nickname in the answer with ret 5; a refused answer must not change the login
        // state.
        EXPECT_NE(net().getNickName(), "X");
    }
    // Values of the wrong kind read as missing ones; entries that are no server are left out, and a list
    // of only those is no list.
    EXPECT_EQ(net().getServerList()->count(), 0u);
    EXPECT_FALSE(net().isServerListRead());
    EXPECT_EQ(net().getNickName(), "");

    // Without a web-service host the request fails at once.
    net().setWebServiceHost("");
    // The failure is raised inside the call itself, so the checks follow without a wait.
    const std::size_t before = http->requests().size();
    net().getZelqNameAndServerList();
    EXPECT_EQ(http->requests().size(), before);
    ASSERT_FALSE(events->of(347).empty());
    EXPECT_EQ(events->of(347).back().ints[0], 0);
    EXPECT_EQ(events->of(347).back().ints[1], 0);
    EXPECT_EQ(events->of(347).back().text, "no web-service host");
}

TEST_F(WebServiceTest, SelectedServerAndAreaNamesComeFromTheList) {
    // The area names are built from these two texts, where $1 and $2 stand for server ids. The
    // database is written before this test's first DBManager call.
    testsupport::FixtureDb::build(temp.file("package/high/tz9_gamedata"),
                                  "INSERT INTO t_language_flash (id, keyid, f_text) VALUES "
                                  "(100272, 'one', 'Server $1'), (100273, 'range', 'Servers $1 to $2');");
    ASSERT_NE(DBManager::getInstance(), nullptr);
    answerServerList(200, kFullAnswer);
    askServerList();

    // Area 3 holds servers 7 and 9 and gets the range text, though 8 is not in the list. Area 5
    // has just 11 and gets the single form; area 4 has no server and so no name.
    EXPECT_EQ(net().getServerAreaNameWithID(3), "Servers 7 to 9");
    EXPECT_EQ(net().getServerAreaNameWithID(5), "Server 11");
    EXPECT_EQ(net().getServerAreaNameWithID(4), "");

    EXPECT_EQ(net().getSelectServerInfo(), nullptr) << "nothing selected yet";
    EXPECT_EQ(net().getSelectServerIP(), "");
    // Selects by server id, not by position. Choosing a server also ends a duel address, so the
    // duel address below has to be set after this.
    net().setSelectServerID(7);
    EXPECT_EQ(net().getSelectServerInfo(), serverAt(0));
    EXPECT_EQ(net().getSelectServerName(), "S7");
    EXPECT_EQ(net().getSelectServerIP(), "10.0.0.1:8000");
    // After a cross-server transfer every connection goes to the duel server.
    net().setTeamServerDuelIP("192.168.1.5:7001");
    EXPECT_EQ(net().getSelectServerIP(), "192.168.1.5:7001");
    // The duel address overrides where the client connects; the selected server and its name stay.
    EXPECT_EQ(net().getSelectServerName(), "S7");
}

TEST_F(WebServiceTest, PaymentOrderPerChannel) {
    platform_serverid = "12";
    Utils::setLognName("acc one&x");
    http->answer("GET", kPaymentPath, 200, R"({"ret":1})", "application/json");
    // On channel 20001 the payment type picks the pay channel: 0 and 2 give different names under
    // platform 10000. On 10000 and 1005 the platform is 1001 and the channel's own number is the
    // pay channel. A null platform id marks channels on which the client sends no order.
    struct Case {
        int channel;
        int type;
        const char* platformId; // null: the host's payment screen, no order request
        const char* payChannel;
    } cases[] = {
        {20001, 0, "10000", "YeePay"}, {20001, 2, "10000", "IappPay"}, {10000, 1, "1001", "10000"},
        {1005, 0, "1001", "1005"},     {1002, 0, nullptr, nullptr},    {1020, 0, nullptr, nullptr},
        {1011, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        setChannel(c.channel);
        const std::size_t before = requestsOn(kPaymentPath).size();
        // The amount is 30 plus the type, for example 32 for type 2, so amount and type cannot be
        // mixed up unnoticed.
        net().YeepayOrderId(30 + c.type, c.type);
        waitForAnswers();
        // The choice is kept for the host's screen, and forgotten once an
        // order's answer has been handled.
        EXPECT_EQ(net().getRechageNum(), c.platformId ? 0 : 30 + c.type);
        EXPECT_EQ(net().getRechageType(), c.platformId ? 0 : c.type);
        const auto requests = requestsOn(kPaymentPath);
        if (!c.platformId) {
            EXPECT_EQ(requests.size(), before);
            continue;
        }
        ASSERT_EQ(requests.size(), before + 1);
        const testsupport::HttpPeerRequest& r = requests.back();
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.params.at("platformid"), c.platformId);
        EXPECT_EQ(r.params.at("paychannelid"), c.payChannel);
        EXPECT_EQ(r.params.at("merchantid"), std::to_string(c.channel));
        EXPECT_EQ(r.params.at("serverid"), "12");
        // The & in the account name has to be escaped, or it would end the value and raise the
        // parameter count checked below.
        EXPECT_EQ(r.params.at("accountid"), "acc one&x");
        EXPECT_EQ(r.params.at("money"), std::to_string(30 + c.type));
        EXPECT_EQ(r.params.size(), 6u);
    }
}

TEST_F(WebServiceTest, PaymentOrderAnswerRaises473) {
    setChannel(1005);
    // The four expected numbers are: accepted or not, the answer's timestamp (0 if it has none),
    // 0, and the amount. The amount is the 45 the client asked for, which is why an answer with
    // money 9999 still gives 45. A refusal gives four zeros and no text. An order id may have up
    // to 64 bytes: 64 passes and 65 is refused, as is one with a line break.
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool raised;
        Raise expected;
        const char* warning = nullptr; // the one line a refusal writes
    } cases[] = {
        {"accepted",
         200,
         R"({"ret":0,"timestamp":1700000000,"orderID":"ORD-9"})",
         true,
         {{1, 1700000000, 0, 45}, "ORD-9"}},
        {"refused",
         200,
         R"({"ret":3,"orderID":"ORD-10"})",
         true,
         {{0, 0, 0, 0}, ""},
         "payment order: the payment service refused the order (ret 3)"},
        // Anything short of an outright order is a refusal, with nothing for the host.
        {"server error",
         500,
         R"({"ret":0,"orderID":"ORD-12"})",
         true,
         {{0, 0, 0, 0}, ""},
         "payment order: the payment service refused the order (status 500)"},
        {"malformed",
         200,
         "order:ORD-11",
         true,
         {{0, 0, 0, 0}, ""},
         "payment order: the payment service's answer is not a reply the client reads (status 200"},
        {"no ret", 200, R"({"orderID":"ORD-13"})", true, {{0, 0, 0, 0}, ""}},
        {"ret as text", 200, R"({"ret":"0","orderID":"ORD-14"})", true, {{0, 0, 0, 0}, ""}},
        {"empty order id",
         200,
         R"({"ret":0,"orderID":""})",
         true,
         {{0, 0, 0, 0}, ""},
         "payment order: the payment service refused the order (no usable order id)"},
        {"order id of 65 bytes",
         200,
         R"({"ret":0,"orderID":")" + std::string(65, 'A') + R"("})",
         true,
         {{0, 0, 0, 0}, ""}},
        {"order id with a line break", 200, R"({"ret":0,"orderID":"A\nB"})", true, {{0, 0, 0, 0}, ""}},
        {"order id of 64 bytes",
         200,
         R"({"ret":0,"orderID":")" + std::string(64, 'B') + R"("})",
         true,
         {{1, 0, 0, 45}, std::string(64, 'B')}},
        {"the answer's money is not the amount",
         200,
         R"({"ret":0,"orderID":"A1","money":9999})",
         true,
         {{1, 0, 0, 45}, "A1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        http->answer("GET", kPaymentPath, c.status, c.body, "application/json");
        const std::size_t before = events->of(473).size();
        // A capture for this case alone, hiding the fixture's log of the same name, so the line
        // count below starts at zero each time.
        engine::LogCapture log;
        net().YeepayOrderId(45, 0);
        waitForAnswers();
        ASSERT_EQ(events->of(473).size(), before + (c.raised ? 1 : 0));
        // Also covers the cases without a `warning` text: they too must write exactly one line,
        // whatever its wording.
        EXPECT_EQ(log.count("payment order:"), c.expected.ints[0] == 1 ? 0u : 1u) << "one line for a refusal";
        if (c.warning) {
            EXPECT_TRUE(log.contains(c.warning)) << "no line: " << c.warning;
        }
        // The malformed body contains ORD-11, so this also shows that an unreadable answer is not
        // quoted in the log.
        EXPECT_FALSE(log.contains("ORD-")) << "the order id stays out of the log";
        // Refused or accepted, an answer ends the order and forgets the amount, so the next case
        // starts with nothing pending.
        EXPECT_FALSE(net().hasPendingOrder());
        EXPECT_EQ(net().getRechageNum(), 0);
        if (!c.raised)
            continue;
        const Raise& raise = events->of(473).back();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(raise.ints[i], c.expected.ints[i]) << "int " << i;
        }
        EXPECT_EQ(raise.text, c.expected.text);
    }
    // Payment outcomes must not reach the listeners of the server-list event.
    EXPECT_TRUE(events->of(347).empty());
}

TEST_F(WebServiceTest, ClientLogCountsOneRequestPerEvent) {
    setChannel(1005);
    http->answer("GET", kClientLogPath, 200, R"({"ret":0})", "application/json");
    // The text is sent as the `type` parameter; the download error on the next line arrives as
    // type 3.
    net().gameCount("1");
    Utils::downloadErrorCatch("addres.apkNotExist", 77, 77, 77);
    waitForAnswers();
    const auto requests = requestsOn(kClientLogPath);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    // Compares the whole map, so a parameter added to the request fails here, not just a changed
    // one.
    EXPECT_EQ(requests[0].params,
              (std::map<std::string, std::string>{
                  {"type", "1"}, {"networktype", "1"}, {"platform", "android"}, {"channelid", "1005"}}));
    EXPECT_EQ(requests[1].params.at("type"), "3") << "a download error counts as an error";
    EXPECT_EQ(requests[1].target.find("addres"), std::string::npos) << "the reason stays on the device";

    // Without a host nothing is counted and nothing fails.
    net().setWebServiceHost("");
    net().gameCount("4");
    // Gives a request that should not have been sent the time to arrive before it is counted.
    waitForAnswers();
    EXPECT_EQ(requestsOn(kClientLogPath).size(), 2u);
}

TEST_F(WebServiceTest, ADealMakesAnOrderOnlyForAChosenTier) {
    setChannel(1005);
    // A refusal, so the orders in this test end without an order id for the host.
    http->answer("GET", kPaymentPath, 200, R"({"ret":3})", "application/json");
    Packets::GCDeal deal;
    deal.m_deal.m_nResult = 1;
    deal.m_deal.m_strDeal = "deal-1";
    // DataManager is shared by the whole process; an old text here would spoil the check that
    // nothing was taken.
    DataManager::getInstance()->payOrderId.clear();
    // No tier chosen: nothing is asked and the deal text is not taken.
    EXPECT_EQ(Packets::GCDealHandler::ExecuteHandler(&deal), 0);
    // Waits although no request is expected, so that one sent by mistake would be seen.
    waitForAnswers();
    EXPECT_TRUE(requestsOn(kPaymentPath).empty());
    EXPECT_EQ(DataManager::getInstance()->payOrderId, "");

    // A chosen tier waiting for its order: the deal asks again for its amount.
    net().YeepayOrderId(60, 1);
    // Comes before any wait on purpose. Once the refusal to the first order is handled, the amount
    // is forgotten, and the deal would find no chosen tier, as in the first half.
    EXPECT_EQ(Packets::GCDealHandler::ExecuteHandler(&deal), 0);
    // The deal text is taken during the handler call, not when the order's answer comes.
    EXPECT_EQ(DataManager::getInstance()->payOrderId, "deal-1");
    waitForAnswers();
    const auto requests = requestsOn(kPaymentPath);
    // One request from choosing the tier and one from the deal; the last one must repeat the 60.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests.back().params.at("money"), "60");
    DataManager::getInstance()->payOrderId.clear();
}
