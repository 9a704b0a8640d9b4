// What the stand-in world refuses of the requests whose answers the windows
// show: each refused request leaves the role's page as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Packets/Activity/sign/CGSignList.h"
#include "Packets/Activity/sign/SignMessages.h"
#include "Packets/Faction/CGFactionUIZhuWei.h"
#include "Packets/Faction/CGFactionZhuWei.h"
#include "Packets/Faction/GCFactionUIZhuWei.h"
#include "Packets/Helper/CGHelperRiseOrderAwardReq.h"
#include "Packets/Helper/GCHelperRiseOrderAwardResp.h"
#include "StandInWire.h"
#include "tools/standin/StandInWorld.h"

using namespace standintest;

namespace {

// The role's sign-in month as one line: each day's state, then each reward's.
std::string signMonth(WireClient& client) {
    Packets::CGSignList ask;
    client.send(ask);
    Packets::GCSignList month;
    if (!client.receiveNextAs(month))
        return "no month";
    std::string line;
    for (const Packets::SignDay& day : month.m_days.m_list)
        line += std::to_string(day.m_nState);
    line += " ";
    for (const Packets::SignTotal& total : month.m_totals.m_list)
        line += std::to_string(total.m_nUnclaimed);
    return line;
}

// The role's cheers and its guild's, as the page gives them.
std::string cheering(WireClient& client) {
    Packets::CGFactionUIZhuWei ask;
    client.send(ask);
    Packets::GCFactionUIZhuWei page;
    if (!client.receiveNextAs(page))
        return "no page";
    std::string line = std::to_string(page.m_nValue1);
    for (std::size_t i = 0; i < page.m_list.m_vecFactionID.size(); ++i)
        line += " " + page.m_list.m_vecFactionName[i] + "=" + std::to_string(page.m_list.m_vecValue[i]);
    return line;
}

// The state the world gives a rise-order goal when its award is asked for.
std::string goalState(WireClient& client, int goal) {
    Packets::CGHelperRiseOrderAwardReq ask;
    ask.m_nGoalID = goal;
    client.send(ask);
    Packets::GCHelperRiseOrderAwardResp answer;
    if (!client.receiveNextAs(answer) || answer.m_nGoalID != goal)
        return "no answer";
    return std::to_string(answer.m_nState);
}

struct Refusal {
    const char* name;
    std::function<std::string(WireClient&)> page;
    std::function<void(WireClient&)> refused;
};

} // namespace

TEST(StandInWorld, ARefusedRequestLeavesTheRolesPageAsItWas) {
    const Refusal refusals[] = {
        {"a reward of ten signed days claimed at five", &signMonth,
         [](WireClient& c) {
             Packets::CGSignTotal claim;
             claim.m_nRequiredDays = 10;
             c.send(claim);
         }},
        {"a day ahead made up", &signMonth,
         [](WireClient& c) {
             Packets::CGSignTotalFill fill;
             fill.m_nDay = 12;
             c.send(fill);
         }},
        {"a cheer of a number the page does not offer", &cheering,
         [](WireClient& c) {
             Packets::CGFactionZhuWei cheer;
             cheer.m_nFactionID = 5000;
             c.send(cheer);
         }},
        // The second chapter's fourth goal is not reached yet; the first chapter's first is taken.
        {"an award of a goal not reached", [](WireClient& c) { return goalState(c, 204); },
         [](WireClient& c) { goalState(c, 204); }},
        {"an award taken twice", [](WireClient& c) { return goalState(c, 101); },
         [](WireClient& c) { goalState(c, 101); }},
    };
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    enterWithRole(client, "refused");
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        const std::string before = refusal.page(client);
        refusal.refused(client);
        EXPECT_EQ(refusal.page(client), before);
    }
    EXPECT_EQ(goalState(client, 204), "0");
    EXPECT_EQ(goalState(client, 101), "2");
}
