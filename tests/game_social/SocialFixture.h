#pragma once
// The social messages as the server writes them, and the game scene with its
// HUD over the stand-in layouts of the social windows, the message registry
// built and the texts the windows show.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/Packet/PacketFactoryManager.h"
#include "data/DataManager.h"
#include "data/social/SocialData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "game_items/ItemFixture.h"
#include "support/HudLayout.h"
#include "support/TipsLayouts.h"

namespace social_test {

using items_test::int16;
using items_test::int32;
using items_test::int8;
using items_test::text;

inline std::string float64(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    std::string out;
    for (int shift = 56; shift >= 0; shift -= 8)
        out += static_cast<char>((bits >> shift) & 0xFF);
    return out;
}

// The membership block: three flag-guarded pairs around one byte.
inline std::string membership(int first = 0, int second = 0, int third = 0) {
    auto pair = [](int flag) { return int8(flag) + (flag != 0 ? int8(1) + int8(2) : std::string()); };
    return pair(first) + int8(0) + pair(second) + pair(third);
}

struct Listed {
    int id;
    std::string name;
    int online = 1;
    int level = 30;
    int realm = 0;
    int sect = 1;
    double offlineMs = 0;
    int married = 0;
    int favor = 0;
    std::string party = "Guild";
};

// A friend or enemy record, a blacklist record, a recent contact record.
inline std::string playerItem(const Listed& p) {
    return int32(p.id) + text(p.name) + text("") + int8(0) + int32(p.favor) + int8(p.online) + int8(0) +
           int16(p.level) + text(p.party) + int16(p.realm) + int8(p.sect) + float64(p.offlineMs) +
           int8(p.married) + membership();
}
inline std::string blackItem(const Listed& p) {
    return int32(p.id) + text(p.name) + text("") + int8(0) + int8(p.online) + int16(p.level) + text(p.party) +
           int16(p.realm) + int8(p.sect) + float64(p.offlineMs) + membership();
}
inline std::string recentItem(const Listed& p) {
    return int32(p.id) + text(p.name) + text("") + int8(0) + int8(p.online) + int8(0) + int16(p.level) +
           text(p.party) + int16(p.realm) + int8(p.sect) + float64(p.offlineMs) + int8(p.married) +
           membership();
}

template <class Make> std::string listBody(const std::vector<Listed>& players, Make make) {
    std::string body = int8(static_cast<int>(players.size()));
    for (const Listed& p : players)
        body += make(p);
    return body;
}

inline engine::IntDictionary* stored(int type) {
    return DataManager::getInstance()->m_pSocialData->getSocialDataWithType(type);
}

class SocialTest : public items_test::ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        writeSocialLayouts();
        socialTexts();
        hudLayer = runGameScene();
        ASSERT_NE(hudLayer, nullptr);
        hud = hudLayer->getUIMainLogic();
        ASSERT_NE(hud, nullptr);
        hud->registerEvent();
        // As the loading scene does: the feature logics, the social ones among them.
        hud->initInterfaceState();
        for (int type = 1; type <= 4; ++type)
            stored(type)->removeAllObjects();
        engine::clearMessageBoxes();
    }
    void TearDown() override {
        engine::AutoreleasePool::instance().drain();
        ItemTest::TearDown();
        DBManager::purgeSharedDBManager();
    }

    // The social windows' layouts, the message boxes and the HUD, where the game reads them.
    void writeSocialLayouts() {
        for (const char* name : {"UISocial", "UIScrollSocial01", "UIScrollSocial02", "UIScrollSocial03",
                                 "UIScrollSocial04", "UISocialfinefriends", "UISocialEntrance"}) {
            testsupport::writeStandinLayout(temp, std::string("Social/") + name);
        }
        testsupport::writeTipsLayouts(temp);
        testsupport::writeHudLayout(temp);
    }
    // The texts the social windows and messages show.
    void socialTexts() {
        DBManager::purgeSharedDBManager();
        std::remove(testsupport::workingGameDb().c_str());
        packageDb(
            "INSERT INTO t_language_flash (id, f_text) VALUES (300, 'Added %d %s'), (312, 'Delete %s%s?'), "
            "(313, 'Forget enemy %s%s?'), (2932, 'Offline'), (2965, ' lv'), (6097, ' since'), "
            "(1498, '%s asks you to meditate'), (12001, 'No scroll'), (12003, '%s is in %s'), (584, 'Add'), "
            "(1098, 'Block');");
    }

    UIMain_0316* hudLayer = nullptr;
    UIMainLogic* hud = nullptr;
};

} // namespace social_test
