// The stand-in world's membership gifts: the newcomer gift, the daily gifts of
// the eight membership levels with one extra gift, four character-level gifts
// (the first received), and claims that succeed. The role is no member, so the
// window shows the gifts and offers no claim.
#include <string>
#include <vector>

#include "Packets/Activity/CGGiftContent.h"
#include "Packets/Corvane/CorvaneMessages.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// Goods models of standin-assets/gamedata.sql.
constexpr int kGoods[] = {2001, 1001, 3001};
// Shared by the daily gift and the level gifts, so both cover the same eight levels;
// kItemsPerLevel sets how many goods each level gets in either answer.
constexpr int kMembershipLevels = 8;
constexpr int kItemsPerLevel = 3;
constexpr int kGradePackages = 4;
constexpr int kNewHandKind = 8;
constexpr int kDayKind = 9;

// Fills a package from a running index, first + i: the goods cycle through the three models and
// the second value through 1 to 4. packageOf(3) gives 2001 with 1, 1001 with 2 and 3001 with 3;
// packageOf(1, 2) gives just 3001 with 3. A different first makes packages of the same size
// differ.
Packets::CUpdatePackage packageOf(int items, int first = 0) {
    Packets::CUpdatePackage package;
    for (int i = 0; i < items; ++i)
        package.m_items.m_list.push_back({kGoods[(first + i) % 3], 1 + (first + i) % 4});
    return package;
}

std::vector<std::string> giftContent(const std::string& body) {
    // An empty body counts as kind 0, which matches neither gift and gets no frame. The cast to
    // unsigned char keeps bytes above 127 from turning negative.
    const int kind = body.empty() ? 0 : static_cast<unsigned char>(body[0]);
    if (kind == kNewHandKind) {
        Packets::GCCorvaneNewHandPackage answer;
        answer.m_package = packageOf(3);
        answer.m_nCanReceive = 1;
        return {frameOf(answer)};
    }
    if (kind == kDayKind) {
        Packets::GCCorvaneDayPackage answer;
        // One flat list of 8 * 3 = 24 items, with no separators between the levels.
        answer.m_packageA = packageOf(kMembershipLevels * kItemsPerLevel);
        answer.m_nCanReceiveA = 1;
        answer.m_packageB = packageOf(1, 2);
        return {frameOf(answer)};
    }
    return {};
}

} // namespace

void StandInWorld::installCorvane() {
    m_peer.respond(Packets::CGGiftContent::PACKET_ID, [this](int connection, const std::string& body) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!accountOn(connection))
            return std::vector<std::string>{};
        return giftContent(body);
    });
    m_peer.respond(Packets::CGCorvaneUpdatePackage::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!accountOn(connection))
            return std::vector<std::string>{};
        Packets::GCCorvaneUpdatePackage answer;
        // The four packages hold 1, 2, 3 and 1 items. The last starts at index 3, so it is 2001
        // with an amount of 4.
        for (int i = 0; i < kGradePackages; ++i)
            answer.m_packages.m_list.push_back(packageOf(1 + i % 3, i));
        answer.m_strReceived = "1";
        return std::vector<std::string>{frameOf(answer)};
    });
    m_peer.respond(Packets::CGCorvaneLevelPackage::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!accountOn(connection))
            return std::vector<std::string>{};
        Packets::GCCorvaneLevelPackage answer;
        // Each level starts one index further on: level 0 begins with 2001 and 1, level 7 with
        // 1001 and 4.
        for (int level = 0; level < kMembershipLevels; ++level)
            answer.m_packages.m_list.push_back(packageOf(kItemsPerLevel, level));
        return std::vector<std::string>{frameOf(answer)};
    });
    // The claim's body is not read and nothing is stored, so a repeated claim succeeds again and
    // the gift lists stay as they were.
    m_peer.respond(Packets::CGCorvaneDayReceive::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!accountOn(connection))
            return std::vector<std::string>{};
        Packets::GCCorvaneReceiveSuccess answer;
        answer.m_nResult = 1;
        return std::vector<std::string>{frameOf(answer)};
    });
}

} // namespace standin
