/*
 * Builds layout sources as text, writes them into the test's temporary package directory and lets
 * the HUD load the character window from them. The text helpers produce single nodes, the source
 * functions join them into whole layouts, and writeCharacterLayouts stores each under the path the
 * window asks for. CharacterTest does this on top of the bag fixture and before the HUD sets up
 * its interface. Its lookups go through the HUD at each call, so they give null while the window
 * is closed and find the new one after it is reopened.
 */
#pragma once
// The character window made by the HUD from small fixture layouts (every node
// its views bind, written from the views' own node lists) over the bag's
// fixture: a configuration database with a few pieces of equipment, the own
// player and the HUD's logics in their slots.
#include <string>

#include "game_items/BagFixture.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute01.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"
#include "manager/ui/uimain/attribute/UIScrollPlayerAttributeLeft.h"
#include "support/LayoutSource.h"

namespace charwin_test {

// The slot under which the HUD keeps the character window's logic; logic() looks it up there.
constexpr int kCharacterSlot = 58;
// The ids and equip points of these three have to agree with the t_goodmodel rows in moreRows.
constexpr int kRing = 6003;   // equip point 15
constexpr int kHelmet = 6004; // equip point 7
constexpr int kBlade = 6005;  // equip point 1, like the sword

// Writes a control node as indented text, where the indent decides which node is its parent. For
// "leftarrow" at 40, 20 that is a node line, a position line two spaces deeper and a blockControl
// line with the selector. The selector is passed with its closing semicolon.
inline std::string button(const std::string& name, const std::string& selector, int x, int y,
                          const std::string& indent, const char* cls = "CCSpriteButton") {
    std::string source = indent + "node " + cls + " root " + name + "\n" + indent + "  position position " +
                         std::to_string(x) + " " + std::to_string(y) + "\n";
    // An empty selector leaves the button without a handler, as for the two scroll arrows.
    if (!selector.empty())
        source += indent + "  blockControl ccControl \"" + selector + "\" root 32\n";
    return source;
}

// The same node text without a control line, for labels, sprites and plain nodes.
inline std::string plain(const char* cls, const std::string& name, int x, int y, const std::string& indent) {
    return indent + "node " + cls + " root " + name + "\n" + indent + "  position position " +
           std::to_string(x) + " " + std::to_string(y) + "\n";
}

inline std::string windowSource() {
    std::string source = "node UIPlayerAttribute\n  size contentSize 860 540\n";
    for (const char* label : {"UIAttribute_Quelvor", "UIAttribute_xianfa", "UIAttribute_shenqi"})
        source += plain("CCLabelTTF", label, 10, 10, "  ");
    // The five name sprites share one place, since the window shows the one that belongs to the
    // current page.
    for (int i = 1; i <= 5; ++i)
        source += plain("CCSprite", "PlayerAttributeName" + std::to_string(i), 430, 515, "  ");
    source += button("UIAttribute_close", "onClickUIAttribute_close;", 830, 510, "  ");
    source += button("leftarrow", "onClickleftarrow;", 40, 20, "  ");
    source += button("rightarrow", "onClickrightarrow;", 140, 20, "  ");
    // Each strip loads its container from a layout file of the same name, so writeCharacterLayouts
    // has to write one for each of these three names.
    for (const char* strip :
         {"UIScrollPlayerAttributeLeft", "UIScrollPlayerAttributeLeft02", "UIScrollPlayerAttributeLeft03"})
        source +=
            std::string("  node CustomScrollView root ") + strip +
            "\n    position position 10 40\n    size contentSize 160 460\n    integerLabeled direction 1\n"
            "    file container \"20130603/Files/Attribute/" +
            strip + ".ccbi\"\n";
    source += button("uparrow", "", 90, 505, "  ");
    source += button("Downarrow", "", 90, 30, "  ");
    return source;
}

// Generates the tab column from the view's own selector list, so a tab added there appears here
// without a change.
inline std::string leftSource() {
    std::string source = "node UIScrollPlayerAttributeLeft\n  size contentSize 160 460\n";
    int y = 430;
// The Logged argument is not needed here. Each tab sits 56 below the one before it: 430, 374, 318
// and so on.
#define TAB(Name, Selector, Logged)                                                                          \
    source += button(#Name, Selector, 80, y, "  ", "CustomSpriteButton");                                    \
    y -= 56;
    PA_LEFT_SELECTORS(TAB)
#undef TAB
    return source;
}

inline std::string left03Source() {
    std::string source = "node UIScrollPlayerAttributeLeft03\n  size contentSize 160 460\n";
// These buttons all share one place, so a test can tell them apart by name but not by position.
#define TAB(Name, Selector, Logged) source += button(#Name, Selector, 80, 400, "  ", "CustomSpriteButton");
    PA_LEFT03_SELECTORS(TAB)
#undef TAB
    return source;
}

// Page 0: the equipment face's nodes inside its layer (the frames join the
// buttons' parent), the rest at the root, each at its own place.
inline std::string page0Source() {
    // Two buffers collect the nodes, because the member list mixes both groups while the layout
    // needs each group in one piece.
    std::string equip;
    std::string rest;
    int n = 0;
    // Numbers the nodes and spreads them out: the third one lands at 30, 15. It returns the group
    // together with the node text, which is indented by four spaces inside the equipment layer and
    // by two at the root.
    auto place = [&n](const char* cls, const char* name) {
        ++n;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        const bool face = std::string(name).rfind("UIAttributeMiddle_", 0) == 0 ||
                          std::string(name).rfind("UIPA02_01", 0) == 0 ||
                          std::string(name).rfind("UIPlayerAttribute02_01", 0) == 0;
        return std::make_pair(face, plain(cls, name, 10 * n, 5 * n, face ? "    " : "  "));
    };
    auto add = [&](const char* cls, const char* name) {
        const auto [face, node] = place(cls, name);
        (face ? equip : rest) += node;
    };
#define PB(Name) add("CCSpriteButton", #Name);
#define PS(Name) add("CCSprite", #Name);
#define PL(Name) add("CCLabelTTF", #Name);
// Left empty on purpose of the list's form: members listed under PY get no node in this layout.
#define PY(Name)
#define PN(Name) add("CCNode", #Name);
    PA01_MEMBERS(PB, PS, PL, PY, PN)
#undef PB
#undef PS
#undef PL
#undef PY
#undef PN
    return "node UIPlayerAttribute01\n  size contentSize 860 540\n  node CCLayer root "
           "PlayerAttributeEquipLayer\n" +
           equip + "  node CCLayer root PlayerAttributeContentLayer\n" + rest;
}

// The paths repeat the directory named in windowSource, with "package/" in front. The second strip
// and page 6 consist of a bare root node, which is enough for them to load.
inline void writeCharacterLayouts(const testsupport::TempDir& temp) {
    const std::string dir = "package/20130603/Files/Attribute/";
    testsupport::writeLayoutSource(temp, dir + "UIPlayerAttribute.ccbi", windowSource());
    testsupport::writeLayoutSource(temp, dir + "UIScrollPlayerAttributeLeft.ccbi", leftSource());
    testsupport::writeLayoutSource(temp, dir + "UIScrollPlayerAttributeLeft02.ccbi",
                                   "node UIScrollPlayerAttributeLeft02\n");
    testsupport::writeLayoutSource(temp, dir + "UIScrollPlayerAttributeLeft03.ccbi", left03Source());
    testsupport::writeLayoutSource(temp, dir + "UIPlayerAttribute01.ccbi", page0Source());
    testsupport::writeLayoutSource(temp, dir + "UIPlayerAttribute06.ccbi", "node UIPlayerAttribute06\n");
}

// Base for tests that open the character window. It adds the layouts, three pieces of equipment
// and the texts of the closed systems to the bag fixture.
class CharacterTest : public items_test::BagTest {
protected:
    // The order matters: the base makes the temporary directory and the HUD, the layouts go into
    // that directory, and after that the interface is set up.
    void SetUp() override {
        BagTest::SetUp();
        writeCharacterLayouts(temp);
        hud->initInterfaceState();
    }
    // Returns its own rows without calling a base version, so a subclass with more rows has to
    // append to this string.
    std::string moreRows() const override {
        return "INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_position, f_ico, f_big_ico) VALUES "
               "(6003, 'Ring', 2, 15, 15, 15), (6004, 'Helmet', 2, 7, 16, 16), (6005, 'Blade', 2, 1, 17, 17);"
               "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES "
               "(100295, 'a', 'realm closed', 0, 0), (100324, 'b', 'treasures closed', 0, 0), "
               "(100296, 'c', 'no wing', 0, 0);";
    }

    // Null when the slot is empty or holds a logic of another type.
    UIPlayerAttributeLogic* logic() const {
        return dynamic_cast<UIPlayerAttributeLogic*>(hud->getUILogic(kCharacterSlot));
    }
    UIPlayerAttribute* window() const {
        return dynamic_cast<UIPlayerAttribute*>(hud->getHostedWindow("UIPlayerAttribute"));
    }
    // Reaches the tab column through the scroll view's container. It gives null while there is no
    // window or the strip is not bound.
    UIScrollPlayerAttributeLeft* tabs() const {
        UIPlayerAttribute* view = window();
        return view && view->m_pUIScrollPlayerAttributeLeft
                   ? dynamic_cast<UIScrollPlayerAttributeLeft*>(
                         view->m_pUIScrollPlayerAttributeLeft->getContainer())
                   : nullptr;
    }
    // The HUD's character button.
    void openByButton() {
        // Calls the handler directly, so no HUD button has to exist in a layout.
        hud->onClickButtonCallBack_quickbutton1(nullptr, engine::kControlEventTouchUpInside);
    }
    // Raises an event with one number in its first parameter. The parameter block lives on the
    // stack, so it is valid only during the call.
    static void raise(int event, int int0 = 0) {
        Events::EVENTPARAM param;
        param.nParam1[0] = int0;
        Events::EventInterface::ExecuteCallbackEvent(event, &param);
    }
    // Goes through the control's registered actions and so also tests the selector wiring. On a
    // null button the ASSERT leaves this helper, and the calling test runs on.
    static void press(engine::Control* button) {
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }
};

} // namespace charwin_test
