/*
 * Writes layout files and database rows and sets up a player record, giving derived tests a
 * character window whose property and realm pages can open. SetUp runs the base fixture first,
 * writes the layouts into its temp directory, then puts the own player at realm level 110. Layout
 * text is made from the views' own member lists, so node names follow the view classes. Rows come
 * through virtual functions that append to the base class's text, and the record is the one
 * DataManager holds, so tests change it in place.
 */
#pragma once
// The character window's property face, realm page and title chooser over
// the frame's fixture: the realm panel and the chooser's layouts written from
// their views' own node lists, realm rows 100 to 121 (each row adds 1 to 6 to
// the six bonuses; level 110 needs 500 true qi and 300 spirit stones, uses
// item 70001 and has a base rate of 2500), shop entry 21 for the realm item,
// and titled achievements.
#include <string>

#include "CharWinFixture.h"
#include "data/player/NetPlayerData.h"
#include "manager/ui/uimain/attribute/UIPlayerSpaceName.h"
#include "manager/ui/uimain/attribute/UIScrollPlayerSpaceName.h"
#include "manager/ui/uimain/realm/UIRealm.h"
#include "support/ScreenMessages.h"

namespace charwin_test {

// The SQL in realmRows and moreRows repeats 70001 and 21 as literals, so a change to either
// constant must be made there too.
constexpr int kRealmItem = 70001;
constexpr int kRealmShopEntry = 21;
// Three whole cells fit each way: 3 * 170 = 510 of 540 across and 3 * 110 = 330 of 360 down.
constexpr int kViewWidth = 540;
constexpr int kViewHeight = 360;
constexpr int kCellWidth = 170;
constexpr int kCellHeight = 110;

// A node of the class its name asks for.
inline std::string boundNode(const std::string& name, int n) {
    // The button test wins over the others, so a name holding both Btn and Label becomes a button.
    // The matches are case-sensitive.
    const bool isButton = name.find("Btn") != std::string::npos || name.find("arrow") != std::string::npos;
    const bool label = name.find("Label") != std::string::npos || name.find("Num") != std::string::npos ||
                       name == "RealmName" || name.find("Txt") != std::string::npos;
    const bool plainNode = name == "UIRealmbg" || name == "RealmAvatar" || name == "UIPlayerSNNode01";
    if (isButton)
        return button(name, "onClick" + name + ":", 10 * n, 5 * n, "  ");
    return plain(label ? "CCLabelTTF" : plainNode ? "CCNode" : "CCSprite", name, 10 * n, 5 * n, "  ");
}

template <class W> std::string sourceOf(const std::string& root, const std::string& extra = "") {
    std::string source = "node " + root + "\n  size contentSize 860 540\n";
    int n = 0;
    // The two skipped names are written by the callers through extra, with properties a generic
    // node lacks; without the skip they would appear twice. Skipped rows do not advance n, so the
    // third node written sits at 30, 15.
    for (const auto& row : W::layoutMembers())
        if (std::string(row.name) != "UIScrollPlayerSpaceName" &&
            std::string(row.name) != "UIPlayerSNNode01Btn")
            source += boundNode(row.name, ++n);
    return source + extra;
}

inline void writeGrowthLayouts(const testsupport::TempDir& temp) {
    testsupport::writeLayoutSource(temp, "package/20130603/Files/Realm/UIRealm.ccbi",
                                   sourceOf<UIRealm>("UIRealm"));
    testsupport::writeLayoutSource(
        temp, "package/20130603/Files/Attribute/UIPlayerSpaceName.ccbi",
        sourceOf<UIPlayerSpaceName>("UIPlayerSpaceName",
                                    "  node CustomScrollView root UIScrollPlayerSpaceName\n"
                                    "    size contentSize " +
                                        std::to_string(kViewWidth) + " " + std::to_string(kViewHeight) +
                                        "\n    integerLabeled direction 0\n"));
    std::string cell = sourceOf<UIScrollPlayerSpaceName>(
        "UIScrollPlayerSpaceName", "  node CustomControlButton root UIPlayerSNNode01Btn\n"
                                   "    blockControl ccControl \"onClickUIPlayerSNNode01Btn:\" root 32\n");
    // Swaps the root size written by sourceOf, 7 characters long, for 170 110. The text must match
    // exactly: if that size changes, find gives npos and replace throws.
    cell.replace(cell.find("860 540"), 7, std::to_string(kCellWidth) + " " + std::to_string(kCellHeight));
    testsupport::writeLayoutSource(temp, "package/20130603/Files/Attribute/UIScrollPlayerSpaceName.ccbi",
                                   cell);
}

// Realm rows 100 to 121: tier names "Tier10" and "Tier11", level names "L" and the id.
inline std::string realmRows() {
    std::string sql =
        "INSERT INTO t_realm (f_id, f_desc, f_attr1, f_attr2, f_attr3, f_attr4, f_attr5, f_attr6, "
        "f_zhenqi, f_copper, f_item_id, f_chance, f_name) VALUES ";
    for (int id = 100; id <= 121; ++id) {
        // Integer division puts ten ids under one tier: 109 gives Tier10, 110 to 119 give Tier11,
        // and 120 and 121 give Tier12.
        sql += std::string(id == 100 ? "" : ", ") + "(" + std::to_string(id) + ", 'L" + std::to_string(id) +
               "', 1, 2, 3, 4, 5, 6, 500, 300, 70001, 2500, 'Tier" + std::to_string(id / 10) + "')";
    }
    return sql + ";";
}

class GrowthTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        writeGrowthLayouts(temp);
        // Realm answers are stored only when they carry this id.
        record().m_nPlayerID = items_test::kOwnId;
        record().m_nRealmID = 110;
        record().m_bRealmAdvance = true;
    }
    // An override must append to this result, as the message tests do, or the realm, shop and text
    // rows are lost.
    std::string moreRows() const override {
        return CharacterTest::moreRows() + realmRows() +
               "INSERT INTO t_shop (f_id, f_goodmodel_id, f_sale_type) VALUES (21, 70001, 1);"
               "INSERT INTO t_language_flash (id, f_text) VALUES (66, 'none'), (2965, ' lv'), (4825, "
               "'Break'), "
               "(7015, 'Raise'), (4818, 'pill'), (100111, 'tip qi'), (100112, 'tip stones'), "
               "(100113, 'tip both');"
               "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES "
               "(588, 'q', 'qi short', 0, 0), (589, 's', 'stones short', 0, 0), (590, 'm', 'need $1', 0, "
               "0);" +
               titleRows();
    }
    // Goes in after a finished statement, so an override returns whole statements with their own
    // semicolons.
    virtual std::string titleRows() const { return ""; }

    static NetPlayerData& record() { return *DataManager::getInstance()->m_pNetPlayerData.get(); }
    UIRealm* realm() const { return logic()->getRealmPanel(); }
    // The window opened on the realm page.
    void openRealm() {
        // A failed ASSERT returns from openRealm only; the calling test runs on.
        raise(281);
        ASSERT_NE(realm(), nullptr);
        ASSERT_TRUE(realm()->isVisible());
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> texts;
        for (MsgData* message : testsupport::screenMessages())
            texts.push_back(message->m_strText);
        return texts;
    }
};

} // namespace charwin_test
