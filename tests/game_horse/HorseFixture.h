/*
 * Builds mount messages byte by byte and prepares the layouts, database rows and player record the
 * mount tests run on. A test makes a body with listBody or detailBody, hands it to receive, and
 * then reads the mount store through the static accessors or the screen through shownTexts. SetUp
 * keeps an order: layouts, rows, model table, own player id. HorseServerTest adds a loopback
 * server, where connect returns the number of frames seen so far and sent takes such a number, so
 * that a test can tell its own requests from earlier ones.
 */
#pragma once
// The game scene with its HUD, the message registry built, the mount
// window's stand-in layouts, and fixture rows: a three-stage model chain
// (11 → 12 → 13) whose first model has its four strengthening items, a
// mount saddle, the advance and level items with their shop rows, two
// skills and the windows' texts.
#include <fstream>
#include <sstream>
#include <string>

#include "data/DataManager.h"
#include "data/horse/HorseData.h"
#include "data/horse/HorseDataItem.h"
#include "data/player/NetPlayerData.h"
#include "game_items/ItemFixture.h"
#include "net/NetManager.h"
#include "support/GameNetFixture.h"
#include "support/LayoutSource.h"
#include "support/ScreenMessages.h"

namespace horse_test {

using namespace items_test;

// The own player's id. The saddle's goods row below has the same number, so a 7001 in a body means
// the player or the item by its place.
constexpr int kOwn = 7001;

// The stand-in layout source of a packaged layout, by its path without extension.
inline std::string readPackaged(const std::string& path) {
    // A path that can't be opened gives an empty string and no error, so a misspelt layout name
    // shows up only when the layout is used.
    std::ifstream in(std::string(GAME_STANDIN_LAYOUT_SOURCES) + "/package/" + path + ".layout");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
inline std::string readSource(const std::string& name) {
    return readPackaged("20130603/Files/" + name);
}

// One mount-list row; kind 4 rows carry the two stall prices.
inline std::string listRow(int id, int model, const std::string& name, int riding, bool booth = false) {
    // Without stall prices a row takes 18 bytes plus its name. The prices stand before the last
    // value, so a row built with the wrong booth flag shifts what the reader takes for that value.
    return int32(id) + int32(model) + text(name) + int16(5) + int8(riding) + int8(0) +
           (booth ? int32(100) + int32(200) : std::string()) + int32(9);
}
inline std::string listBody(int kind, int capacity, const std::vector<std::string>& rows) {
    // Seven header bytes come before the rows. The row count is taken from the vector, while kind
    // and capacity are free, so the caller must pass booth rows together with kind 4.
    std::string body = int32(0) + int8(kind) + int8(capacity) + int8(static_cast<int>(rows.size()));
    for (const std::string& row : rows)
        body += row;
    return body;
}

// A mount detail: level 12, bloodline 1, tenth value 777, attributes 101 to
// 119, the equipment and skills given.
inline std::string detailBody(int id, const std::vector<int>& equips, const std::vector<int>& skills) {
    std::string body = int32(1) + int32(id) + text("detail");
    for (int i = 0; i < 4; ++i)
        body += int32(0);
    body += int8(1) + int32(0) + int32(777) + int16(12) + std::string(16, '\0');
    for (int i = 0; i < 18; ++i)
        body += int32(0);
    // The counts are written as given, even above what a mount can hold, so tests can send too
    // many entries. An equipment entry takes 11 bytes and a skill entry 8.
    body += int8(static_cast<int>(equips.size()));
    for (int item : equips)
        body += int32(item) + int16(0) + int8(0) + int8(3) + int8(0) + int8(0) + int8(0);
    body += int8(static_cast<int>(skills.size()));
    for (int skill : skills)
        body += int32(skill) + int32(0);
    // Consecutive numbers make a shifted read visible: index 6 must come out as 107.
    for (int i = 0; i < 19; ++i)
        body += int32(101 + i);
    body += text("") + text("") + int8(0);
    for (int i = 0; i < 10; ++i)
        body += int32(0);
    return body + int8(0) + int8(0);
}

class HorseTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        for (const char* name :
             {"Horse/UIHorse", "Horse/UIHorsePopup1", "Horse/UIHorsePopup2", "Horse/UIHorseHint1",
              "Horse/UIHorseHint2", "Horse/UIHorseHint3", "Horse/UIHorseHint4", "Horse/UIHorseHint5",
              "Horse/UIHorseHint6", "Horse/UIHorseStrength", "Tips/UITips2", "Skill/UIInfoSkill",
              "Skill/UIScrollInfoSkill"})
            testsupport::writeLayoutSource(temp, std::string("package/20130603/Files/") + name + ".ccbi",
                                           readSource(name));
        // Model 13 has 0 as its next stage and so ends the chain. The item ids of model 11 lead to
        // goods rows, and shop rows 31 and 33 point back to goods 8101 and 8103.
        packageDb(
            "INSERT INTO t_horse_model (f_id, f_avatar_id, f_jinjie, f_name, f_c6, f_c7, f_c10, f_c11) "
            "VALUES "
            "(11, 1, 12, 'Colt', 8101, 8102, 8103, 8104), (12, 1, 13, 'Steed', 0, 0, 0, 0), "
            "(13, 1, 0, 'Charger', 0, 0, 0, 0);"
            "INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_position, f_big_ico) VALUES "
            "(7001, 'saddle', 2, 21, 5), (8101, 'Oats', 1, 0, 41), (8103, 'Hay', 1, 0, 43);"
            "UPDATE t_goodmodel SET f_name_i18n = f_name WHERE f_id IN (8101, 8103);"
            "INSERT INTO t_shop (f_id, f_goodmodel_id, f_sale_type, f_c3, f_c4, f_price) VALUES "
            "(31, 8101, 1, 0, 0, 10), (33, 8103, 1, 0, 0, 20);"
            "INSERT INTO t_skill (f_id, f_name, f_desc, f_icon_id) VALUES "
            "(501, 'Gallop', 'Runs fast', 31), (502, 'Kick', 'Hits hard', 32), (503, 'Rear', 'Scares', 33);"
            "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES "
            "(3205, 'k', 'Ride', 0, 0), (2114, 'k', 'Dismount', 0, 0), (576, 'k', 'Dismount first', 0, 0), "
            "(900, 'k', 'Upgraded $1', 0, 0), (901, 'k', 'Failed $1 $2', 0, 0), "
            "(902, 'k', 'No data', 0, 0), (5429, 'k', 'Oats short', 0, 0), (5426, 'k', 'Hay short', 0, 0);"
            "INSERT INTO t_language_flash (id, keyid, f_text) VALUES (3205, 'a', 'Ride'), (2114, 'a', "
            "'Dismount'), (100199, 'a', 'Stop advancing?'), (100200, 'a', 'Stop levelling?');");
        // Comes after the inserts, because the table can take in only rows that are already there.
        db().initHorseModelTable();
        state().m_pNetPlayerData->m_nPlayerID = kOwn;
    }

    static HorseData& horses() { return *DataManager::getInstance()->getHorseData(); }
    static engine::IntDictionary& carried() { return *horses().getHorseData(GOODS_TYPE_PACKAGE); }
    // Gives null when the mount is not carried. The pointer is borrowed from the store, so fetch
    // it again after a list or release message.
    static HorseDataItem* carriedMount(int id) { return carried().objectForKeyAs<HorseDataItem>(id); }
    static NetPlayerData& own() { return *state().m_pNetPlayerData.get(); }
    static std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        for (MsgData* data : testsupport::screenMessages())
            texts.push_back(data->m_strText);
        return texts;
    }
};

// With a loopback game server whose received requests can be read back.
class HorseServerTest : public HorseTest {
protected:
    std::size_t connect() {
        testsupport::selectGameServer(peer);
        NetManager::getInstance()->startConnServerThread();
        // Waits for the client's first frame, so the returned count already covers it and later
        // checks start behind it.
        testsupport::pollSocketUntil([&] { return !peer.frames().empty(); });
        return peer.frames().size();
    }
    // The bodies of the requests of that id sent after `from`.
    std::vector<std::string> sent(int id, std::size_t from) {
        // The condition is never true, so the wait runs its full length. That gives late requests
        // time to arrive and lets an empty result mean that nothing was sent.
        testsupport::pollSocketUntil([] { return false; }, 150);
        std::vector<std::string> out;
        const std::vector<std::string> all = peer.frames();
        // A frame starts with its four-byte id, which is compared and then cut off, leaving just
        // the body.
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].compare(0, 4, int32(id)) == 0)
                out.push_back(all[i].substr(4));
        return out;
    }

    testsupport::GameServerPeer peer;
};

} // namespace horse_test
