/*
 * Gives the marriage tests a running HUD whose controller loads its windows from layouts, and its
 * names and texts from a database, all written just before. SetUp writes these files and rows
 * first and only then runs the scene. A test sends message bodies built by the helpers here and
 * reads the outcome through the controller, the shared message box or the tip list. Data, database
 * and boxes are shared between tests, so SetUp clears the tip list and message boxes, and the
 * database manager is purged at both ends.
 */
#pragma once
// The game scene with its HUD over the stand-in couples layouts and their
// sheet, the message registry built, a bag with flowers and the texts the
// marriage controller shows.
#include <string>

#include "Packets/Marriage/MarriageReplies.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "data/tip/BaseTipItem.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "game_items/ItemFixture.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/marriage/UIMarriageLogic.h"
#include "support/HudLayout.h"
#include "support/ImageFixtures.h"
#include "support/LayoutSource.h"
#include "support/TipsLayouts.h"

namespace marriage_test {

using items_test::int16;
using items_test::int32;
using items_test::int8;
using items_test::text;

constexpr int kTargetInfo = 52214;
constexpr int kProposal = 52226;
constexpr int kAskAnswer = 52228;

// A player's card as the target-info answer carries it.
inline std::string targetInfo(int player, int purpose, const std::string& name = "Ann") {
    // The purpose is the last byte of the card. The other values, apart from player and name, are
    // fixed.
    return int32(player) + int8(3) + text(name) + int16(42) + text("Pines") + int8(2) + int8(purpose);
}

// A proposal: the card, the offered item id, then the record when asked for.
inline std::string proposal(int player, int goods, bool record) {
    std::string body =
        int32(player) + int8(4) + text("Bo") + int16(37) + text("Oaks") + int8(1) + int32(goods);
    // Without the record the body simply ends after the item id, and no flag in it says so.
    if (record)
        body += int32(11) + int32(12) + int32(13) + int32(14);
    return body;
}

class MarriageTest : public items_test::ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        for (const char* name :
             {"UICouplesFlower", "UICouples", "UICouplesDivorce", "UICouplesChangeJade",
              "UICouplesChangeJadeTips", "UICouplesChangeJadeItem", "UICouplesPropose", "UICouplesMarry"})
            testsupport::writeStandinLayout(temp, std::string("Couples/") + name);
        testsupport::writeStandinLayout(temp, "Action/UIItemActionClick");
        // A failed assertion in SetUp keeps the test body from running, so no test starts without
        // its sheet.
        ASSERT_TRUE(testsupport::writeSheet(temp.file("package/") + UIMarriageLogic::kSheet,
                                            {"ui_fuqi_back.png", "ui_fuqi_head.png"}));
        testsupport::writeTipsLayouts(temp);
        testsupport::writeHudLayout(temp);
        // The manager is purged before its working file is deleted, so that neither carries rows
        // of an earlier test into this one.
        DBManager::purgeSharedDBManager();
        std::remove(testsupport::workingGameDb().c_str());
        // The jades 4001 to 4004 share kind and position and differ in f_avatar_id: 1, 3, 4 and 5.
        // Their names follow that number, not the id, so 4002 is "Jade three". Ring 4005 differs
        // from them in position and charm 4006 in kind, to test both filters.
        packageDb(
            "INSERT INTO t_language_flash (id, f_text) VALUES (100148, 'Gave %d for %d'), "
            "(100149, '%s gave %d for %d'), (100150, '%s is taken'), (100151, '%s said no'), "
            "(100152, 'Divorced'), (100153, 'Not divorced'), (100154, 'Partner asks to part'), "
            "(100164, 'Part alone?'), (100165, 'Pay %d yuanbao for %s?'), (100166, 'Pay %d lijin for %s?');"
            "INSERT INTO t_goodmodel (f_id, f_name, f_kind) VALUES (1200, 'Weed', 9), (1201, 'Rose', 9), "
            "(1202, 'Lily', 9), (1203, 'Paper rose', 5), (1206, 'Orchid', 9), (1207, 'Moss', 9), "
            "(3001, 'Green jade', 12);"
            "INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_position, f_avatar_id) VALUES "
            "(4001, 'Jade one', 2, 15, 1), (4002, 'Jade three', 2, 15, 3), (4003, 'Jade four', 2, 15, 4), "
            "(4004, 'Jade five', 2, 15, 5), (4005, 'Ring five', 2, 16, 5), (4006, 'Charm five', 7, 15, 5), "
            "(5001, 'Couple charm', 7, 0, 0);");
        hudLayer = runGameScene();
        ASSERT_NE(hudLayer, nullptr);
        hud = hudLayer->getUIMainLogic();
        ASSERT_NE(hud, nullptr);
        // The list lives in the shared data manager, so emptying it lets tipCount start from 0.
        DataManager::getInstance()->getTipIconItemList()->removeAllObjects();
        engine::clearMessageBoxes();
    }
    void TearDown() override {
        // Objects waiting in the pool are released first, while the things that ItemTest takes
        // down still exist.
        engine::AutoreleasePool::instance().drain();
        ItemTest::TearDown();
        DBManager::purgeSharedDBManager();
    }

    UIMarriageLogic* marriage() const { return hud->getExistingUIMarriageLogic(); }
    // The own player record with that name and head.
    static void own(const std::string& name, int head) {
        DataManager* data = DataManager::getInstance();
        // A record already there is kept, so a second call changes only name and head and leaves
        // fields such as the spouse id alone.
        if (!data->m_pNetPlayerData)
            data->m_pNetPlayerData.hold(NetPlayerData::create());
        data->m_pNetPlayerData->m_strPlayerName = name;
        data->m_pNetPlayerData->m_nHeadID = static_cast<uint8_t>(head);
    }
    // The text of the shared one-button box while it shows, else empty.
    static std::string boxText() {
        // A box that is missing or hidden gives an empty string, so text from an earlier message
        // is not mistaken for a new one.
        UITips1* box = UITips1::getShared();
        return box && box->isVisible() && box->getLabel() ? box->getLabel()->getString() : std::string();
    }
    static int tipCount(int kind) {
        int count = 0;
        engine::Array* list = DataManager::getInstance()->getTipIconItemList();
        // A missing list counts as 0, and entries that are no BaseTipItem are skipped.
        for (std::size_t i = 0; list && i < list->count(); ++i)
            if (auto* tip = dynamic_cast<BaseTipItem*>(list->objectAtIndex(i));
                tip && tip->getTipType() == kind)
                ++count;
        return count;
    }

    UIMain_0316* hudLayer = nullptr;
    UIMainLogic* hud = nullptr;
};

} // namespace marriage_test
