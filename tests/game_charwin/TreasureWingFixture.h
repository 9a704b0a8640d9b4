/*
 * Builds two pages of the character window out of generated layout text and fills the database and
 * the treasure store, so that page tests run without real resources. Each page's member list is
 * expanded through macros into layout nodes, and SetUp writes both results to the temporary
 * package before a test opens the window. Tests then open a page, put treasures in with own() and
 * read the page through page3() and page4(), which are null until the window and its page exist.
 * readWhole() serves the message tests and needs no window.
 */
#pragma once
// The character window with its treasure and wing pages, made from fixture
// layouts written from the pages' own node lists (the slots on the wheel
// with their buttons and avatars inside), over the frame's fixture: skills
// 801 and 802, wing stages 1 to 20 and material 7100 in the shop as entry 31.
#include <string>

#include "CharWinFixture.h"
#include "common/Packet/SocketIOStream.h"
#include "data/cimelia/CimeliaData.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute07.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute08.h"
#include "support/FrameStepper.h"

namespace charwin_test {

// The SQL in moreRows() repeats both numbers as literals, so a change here has to be made there
// too.
constexpr int kWingItem = 7100;
constexpr int kWingShopEntry = 31;

// Reads the whole body; false when it ran short or left bytes over.
template <class Message> bool readWhole(Message& message, const std::string& body) {
    // Three checks are needed. A failed stream means the body was too short, and comparing the
    // size after reading finds bytes left over. The size is asked for last because in some
    // messages it depends on the values just read, such as a wing id of 0.
    SocketInputStream in(body.data(), static_cast<int>(body.size()));
    return message.Reads(in) && !in.IsFailed() && message.GetPacketSize() == static_cast<int>(body.size());
}

inline std::string pageSource(const std::string& root, const std::string& wheel, const std::string& rest) {
    // The indents carry the nesting: two spaces for a child of the page, four for a slot on the
    // wheel, six for a node inside a slot.
    return "node " + root + "\n  size contentSize 860 540\n" + wheel + rest;
}

// Expands the page's member list into nodes and sorts them into three places: slots go on the
// wheel, slot buttons and avatars go inside their slot, and everything else goes directly on the
// page.
inline std::string page3Source() {
    std::string wheel = "  node CCLayer root UIPA07Layer01\n    size contentSize 300 300\n";
    std::string rest;
    int n = 0;
    auto add = [&](const char* cls, const std::string& name) {
        // Counts each member, also those placed in slots, so that nodes on the page get different
        // positions: the fourth member would stand at 40, 20.
        ++n;
        const bool slot = name.rfind("UIPA01Node", 0) == 0;
        const bool inSlot = name.rfind("UIPA01Itemcon", 0) == 0 || name.rfind("UIPA01Avatar", 0) == 0;
        if (inSlot) {
            // Into the slot node of the same number.
            const std::string number = name.substr(name.size() - 2);
            // The last two characters of the name pick the slot: UIPA01Itemcon03 goes under
            // UIPA01Node03. The slot's line must already be in the wheel text, so the member list
            // has to name a slot before its contents.
            const std::string at = "root UIPA01Node" + number + "\n";
            const std::string selector =
                name.rfind("UIPA01Itemcon", 0) == 0 ? "onClick" + name + ":" : std::string();
            // Inserts right below the slot's opening line, so a node added later stands above one
            // added earlier.
            wheel.insert(wheel.find(at) + at.size(),
                         std::string(selector.empty() ? plain(cls, name, 0, 0, "      ")
                                                      : button(name, selector, 0, 0, "      ")));
            return;
        }
        if (slot) {
            // All slots start at the centre of the 300 by 300 wheel; moving them apart is left to
            // the page.
            wheel += plain(cls, name, 150, 150, "    ");
            return;
        }
        const bool isButton = std::string(cls) == "CCSpriteButton";
        rest += isButton ? button(name, "onClick" + name + ":", 10 * n, 5 * n, "  ")
                         : plain(cls, name, 10 * n, 5 * n, "  ");
    };
// Each macro turns one kind of list entry into a call of the local add. They stay defined after
// this function because page4Source() uses them with its own add and removes them at its end, so
// the two functions must keep this order.
#define PB(Name) add("CCSpriteButton", #Name);
#define PS(Name) add("CCSprite", #Name);
#define PL(Name) add("CCLabelTTF", #Name);
// Expands to nothing: entries of this kind are members without a node in the layout.
#define PY(Name)
#define PN(Name) add("CCNode", #Name);
    PA07_MEMBERS(PB, PS, PL, PY, PN)
    return pageSource("UIPlayerAttribute07", wheel, rest);
}

// The wing page has no wheel, so every member goes directly on the page.
inline std::string page4Source() {
    std::string rest;
    int n = 0;
    auto add = [&](const char* cls, const std::string& name) {
        ++n;
        rest += std::string(cls) == "CCSpriteButton"
                    ? button(name, "onClick" + name + ":", 10 * n, 5 * n, "  ")
                    : plain(cls, name, 10 * n, 5 * n, "  ");
    };
    PA08_MEMBERS(PB, PS, PL, PY, PN)
#undef PB
#undef PS
#undef PL
#undef PY
#undef PN
    return pageSource("UIPlayerAttribute08", "", rest);
}

class TreasureWingTest : public CharacterTest {
protected:
    void SetUp() override {
        // The base comes first because the lines below use the temporary directory and the player
        // data it prepares.
        CharacterTest::SetUp();
        const std::string dir = "package/20130603/Files/Attribute/";
        testsupport::writeLayoutSource(temp, dir + "UIPlayerAttribute07.ccbi", page3Source());
        testsupport::writeLayoutSource(temp, dir + "UIPlayerAttribute08.ccbi", page4Source());
        DataManager::getInstance()->faBaoOpened = true;
        // Lies between the levels the tests use: a treasure at own()'s default level 1 can be
        // activated, one at level 50 cannot.
        attributes().m_nLevel = 30;
    }
    std::string moreRows() const override {
        // Keeps the rows of the base and appends to them. The stage names follow the number, so
        // stage 8 must show as "Wing8", and shop entry 31 sells item 7100 for the automatic
        // purchase.
        std::string sql =
            CharacterTest::moreRows() +
            "INSERT INTO t_skill (f_id, f_name) VALUES (801, 'Flame'), (802, 'Frost');"
            "INSERT INTO t_language_flash (id, f_text) VALUES (100116, 'opens at $1');"
            "INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_position, f_ico, f_big_ico) VALUES "
            "(7100, 'Feather', 1, 0, 18, 18);"
            "UPDATE t_goodmodel SET f_name_i18n = f_name WHERE f_id = 7100;"
            "INSERT INTO t_shop (f_id, f_goodmodel_id, f_sale_type) VALUES (31, 7100, 1);"
            "INSERT INTO t_xinghunshenyi (f_id, f_name) VALUES ";
        for (int stage = 1; stage <= 20; ++stage)
            sql += std::string(stage == 1 ? "" : ", ") + "(" + std::to_string(stage) + ", 'Wing" +
                   std::to_string(stage) + "')";
        return sql + ";";
    }

    UIPlayerAttribute07* page3() const { return logic() ? logic()->getPage3() : nullptr; }
    UIPlayerAttribute08* page4() const { return logic() ? logic()->getPage4() : nullptr; }

    // A treasure in the store as the list files it.
    static CimeliaItem* own(int id, int type, int grade = 1, int level = 1, int avatar = 40) {
        engine::RefPtr<CimeliaItem> item(CimeliaItem::create());
        item->set_id(id);
        item->set_type(type);
        item->set_modelid(900 + type);
        item->set_name("T" + std::to_string(type));
        item->set_grade(grade);
        item->set_level(level);
        item->set_avaid(avatar);
        DataManager::getInstance()->m_pCimeliaData->addCimeliaToDict(item.get());
        // Looks the treasure up again by type, so a caller that changes it works on the object the
        // store holds, also when the type was filed before.
        return DataManager::getInstance()->getCimeliaItemByType(type);
    }
    // The window opened on the treasure page.
    void openTreasures() {
        // A failed ASSERT leaves only this helper and not the calling test, which then goes on
        // with a null page.
        raise(267);
        ASSERT_NE(page3(), nullptr);
        ASSERT_TRUE(page3()->isVisible());
    }
    // A missing node counts as not shown, and below a missing control as not enabled, so a check
    // for true also proves that the node exists.
    static bool shown(engine::Node* node) { return node && node->isVisible(); }
    static bool enabled(engine::Control* control) { return control && control->isEnabled(); }
};

} // namespace charwin_test
