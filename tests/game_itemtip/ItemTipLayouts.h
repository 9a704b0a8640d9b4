/*
 * Builds the layout sources and the database rows that the tip tests run on, as strings returned
 * by inline functions. The small helpers return the text of one node or property, and the larger
 * ones join these into whole layouts, where two spaces of indentation make a line belong to the
 * node above it. writePopupLayouts writes the five layouts into a test's temporary folder under
 * the paths by which they refer to each other. textRows stands apart: it returns SQL for the
 * test's database. Names and paths are plain strings, so a rename must be repeated wherever the
 * string occurs.
 */
#pragma once
// Small fixture layouts of the item descriptions and the item popup: every
// node their classes bind, the description lines top-anchored, the popup's
// buttons 100 x 48 so that moved buttons show by how much.
#include <string>
#include <utility>
#include <vector>

#include "support/LayoutSource.h"
#include "support/TempDir.h"

namespace itemtip_test {

// The same 400 x 420 is written out as text in scrollNode, so the two have to change together.
constexpr int kViewWidth = 400;
constexpr int kViewHeight = 420;

// Returns the bare property, without indent or line end; the caller adds both to suit its depth.
inline std::string at(int x, int y) {
    return "position position " + std::to_string(x) + " " + std::to_string(y);
}

// A text line anchored at its top left; the description wraps at 360.
inline std::string label(const std::string& name, int x, int y, const std::string& indent = "    ",
                         bool wraps = false) {
    // Properties go two spaces deeper than the node line. With the anchor at the top left, y is
    // the label's upper edge whatever its height, so one-line and wrapped labels can be compared
    // by y alone.
    std::string s = indent + "node CCLabelTTF root " + name + "\n" + indent + "  " + at(x, y) + "\n";
    s += indent + "  point anchorPoint 0 1\n" + indent + "  fontTTF fontName \"font.ttf\"\n";
    s += indent + "  floatScale fontSize 18\n";
    // A height of 0 leaves the label free to grow downwards with its text; a fixed height would
    // keep a long description from making the content taller.
    if (wraps)
        s += indent + "  size dimensions 360 0\n";
    return s;
}

inline std::string sprite(const std::string& name, int x, int y, const std::string& indent = "    ") {
    return indent + "node CCSprite root " + name + "\n" + indent + "  " + at(x, y) + "\n";
}

// The indent is fixed at four spaces, so a slot fits only below a first-level node such as
// containerNode. The file it names is the one written from itemSlotSource.
inline std::string slot(const std::string& name, int x, int y) {
    return "    node CCBFile root " + name + "\n      " + at(x, y) +
           "\n      file ccbFile \"20130603/Files/Action/UIItemAction1.ccbi\"\n";
}

inline std::string itemSlotSource() {
    return "node UIItemAction\n  size contentSize 80 80\n"
           "  node CCSprite root ItemActionBackImage\n  node CCSprite root ItemActionIcon\n"
           "  node CCLabelTTF root ItemActionNum\n";
}

// The item description: head lines above the job line at 535.
inline std::string itemInfoSource() {
    const std::string p = "ScrollItemInfo01";
    std::string s = "node UIScrollItemInfo01\n  size contentSize 400 600\n  node CCNode root containerNode\n";
    s += slot(p + "Icon", 50, 550) + label(p + "Name", 100, 575) + label(p + "Level", 100, 535);
    s += label("ScrollNPCSBIMenpaiflag", 220, 535) + label(p + "Menpai", 270, 535);
    // These lines share one place on purpose: any different heights a test finds must come from
    // the view's own stacking, not from the layout.
    for (const char* line : {"Taskflag", "UseFlag", "Effect1", "Binding", "Timeflag", "Time"})
        s += label(p + line, 20, 300);
    s += sprite(p + "Line", 20, 300) + label(p + "Describe", 20, 300, "    ", true);
    return s;
}

// The equipment description: the head above 800, the rest placed by the view.
inline std::string equipInfoSource() {
    const std::string p = "ScrollItemInfo02";
    std::string s =
        "node UIScrollItemInfo02\n  size contentSize 400 1000\n  node CCNode root containerNode\n";
    s += slot(p + "Icon", 50, 950) + sprite(p + "zhuangbei", 80, 975) + label(p + "Name", 100, 980);
    for (int k = 1; k <= 4; ++k)
        s += label(p + "Label" + std::to_string(k), 100, 945);
    for (const char* line : {"Binding", "Timeflag", "Time", "StrengthenlevelFlag", "Strengthenlevel",
                             "EffectFlag", "Addeffectflag", "Gems"})
        s += label(p + line, 20, 880);
    s += sprite(p + "StrengthenStar", 360, 870);
    // Names are padded to two digits, Star01 to Star09 and then Star10, at x 30 to 300.
    for (int k = 1; k <= 10; ++k)
        s += sprite(p + "Star" + (k < 10 ? "0" : "") + std::to_string(k), 30 * k, 838);
    for (int r = 1; r <= 3; ++r) {
        const std::string n = std::to_string(r);
        // The row number appears twice in the value names: row 2 gives Effect2, Effect2Num2,
        // StrengthenEffect2 and StrengthenEffect2Num2.
        for (const std::string& name : {"Effect" + n, "Effect" + n + "Num" + n, "StrengthenEffect" + n,
                                        "StrengthenEffect" + n + "Num" + n})
            s += label(p + name, 20, 790);
    }
    for (int r = 1; r <= 4; ++r) {
        const std::string n = std::to_string(r);
        // Four labels a row; the longest name for row 3 is Addeffect3Max3Num3.
        for (const std::string& name : {"Addeffect" + n, "Addeffect" + n + "Num" + n,
                                        "Addeffect" + n + "Max" + n, "Addeffect" + n + "Max" + n + "Num" + n})
            s += label(p + name, 20, 640);
    }
    for (int r = 1; r <= 6; ++r) {
        const std::string n = std::to_string(r);
        s += sprite(p + "GemsIcon" + n, 30, 490);
        for (const std::string& name : {"GemsName" + n, "GemsEffect" + n, "GemsEffect" + n + "Num" + n})
            s += label(p + name, 60, 490);
    }
    s += sprite(p + "hen", 20, 700);
    for (int k = 1; k <= 4; ++k)
        s += label(p + "Txt0" + std::to_string(k), 20, 300);
    s += label(p + "Describe", 20, 160, "    ", true);
    return s;
}

// The nodes hang directly on the root here, without a containerNode, hence the indent of two
// spaces instead of the helpers' default four.
inline std::string skillInfoSource() {
    return "node UIScrollInfoSkill2\n  size contentSize 400 420\n" +
           sprite("ArtifactSkillIcon", 50, 370, "  ") + label("ArtifactSkillName", 100, 395, "  ") +
           label("ArtifactSkillText1", 100, 355, "  ") + label("ArtifactSkillLabel1", 170, 355, "  ") +
           label("ArtifactSkillLabel2", 20, 310, "  ");
}

// The content argument is a bare layout name; folder and extension are added here, so it must be
// one of the Package layouts that writePopupLayouts writes.
inline std::string scrollNode(const std::string& name, const std::string& content,
                              const std::string& indent) {
    return indent + "node CustomScrollView root " + name + "\n" + indent + "  " + at(180, 100) + "\n" +
           indent + "  size contentSize 400 420\n" + indent + "  integerLabeled direction 1\n" + indent +
           "  file container \"20130603/Files/Package/" + content + ".ccbi\"\n";
}

// The handler name is derived from the node name: UIInfoLayer02Btn01 gets
// "onClickUIInfoLayer02Btn01:".
inline std::string buttonNode(const std::string& name, int x, const std::string& indent) {
    return indent + "node CCControlButton root " + name + "\n" + indent + "  " + at(x, 60) + "\n" + indent +
           "  size preferedSize 100 48\n" + indent + "  blockControl ccControl \"onClick" + name +
           ":\" root 32\n";
}

// The popup: each layer's scrolls (item, equipment or skill content) and buttons.
inline std::string popupSource() {
    // Scroll and button names are suffixes: the layer's name is put in front, so UIScroll01 in
    // UIInfoLayer01 becomes UIInfoLayer01UIScroll01. The second string of a scroll pair is its
    // content layout.
    struct Part {
        const char* layer;
        std::vector<std::pair<const char*, const char*>> scrolls;
        std::vector<const char*> buttons;
    };
    const std::vector<Part> parts = {
        {"UIInfoLayer01",
         {{"UIScroll01", "UIScrollItemInfo01"},
          {"UIScroll02", "UIScrollItemInfo02"},
          {"UIScroll03", "UIScrollInfoSkill2"}},
         {"CloseBtn"}},
        {"UIInfoLayer02", {{"UIScroll01", "UIScrollItemInfo02"}}, {"CloseBtn", "Btn01", "Btn02", "Btn04"}},
        {"UIInfoLayer03",
         {{"UIScroll01", "UIScrollItemInfo02"}, {"UIScroll02", "UIScrollItemInfo02"}},
         {"CloseBtn", "Btn01"}},
        {"UIInfoLayer04N1",
         {{"UIScroll01", "UIScrollItemInfo01"}},
         {"CloseBtn", "Btn01", "Btn02", "Btn03", "Btn04", "Btn05"}},
        {"UIInfoLayer04N2",
         {{"UIScroll01", "UIScrollItemInfo02"}},
         {"CloseBtn", "Btn01", "Btn02", "Btn03", "Btn04", "Btn05", "Btn06"}},
        {"UIInfoLayer05",
         {{"UIScroll01", "UIScrollItemInfo02"}, {"UIScroll02", "UIScrollItemInfo02"}},
         {"CloseBtn", "Btn01", "Btn02", "Btn03", "Btn04", "Btn05", "Btn06"}},
        {"UIInfoLayer06",
         {{"UIScroll01", "UIScrollItemInfo02"}, {"UIScroll02", "UIScrollItemInfo02"}},
         {"CloseBtn"}},
    };
    std::string s = "node UIItemInfoNEW\n  size contentSize 760 600\n";
    std::string layer4;
    for (const Part& part : parts) {
        const std::string name = part.layer;
        // True for UIInfoLayer04N1 and UIInfoLayer04N2, which are children of UIInfoLayer04 and so
        // go one level deeper than the other layers.
        const bool inFour = name.rfind("UIInfoLayer04", 0) == 0;
        const std::string indent = inFour ? "    " : "  ";
        std::string body =
            indent + "node CCLayer root " + name + "\n" + indent + "  size contentSize 760 600\n";
        for (const auto& scroll : part.scrolls)
            body += scrollNode(name + scroll.first, scroll.second, indent + "  ");
        // Places follow the order in the list, not the number in the name. In UIInfoLayer02 the
        // buttons CloseBtn, Btn01, Btn02 and Btn04 stand at 60, 180, 300 and 420, so the missing
        // Btn03 leaves no gap.
        int x = 60;
        for (const char* button : part.buttons) {
            body += buttonNode(name + button, x, indent + "  ");
            x += 120;
        }
        if (inFour)
            layer4 += body;
        else
            s += body;
    }
    // The parent line has to come directly before its collected children. Added inside the loop,
    // they would nest under whichever layer was written last.
    s += "  node CCLayer root UIInfoLayer04\n    size contentSize 760 600\n" + layer4;
    return s;
}

// Every layout of the popup into the test's package folder.
inline void writePopupLayouts(const testsupport::TempDir& temp) {
    // The package/ part belongs to the folder on disk only; layouts and tests name the files from
    // 20130603/ on.
    const std::string f = "package/20130603/Files/";
    testsupport::writeLayoutSource(temp, f + "Action/UIItemAction1.ccbi", itemSlotSource());
    testsupport::writeLayoutSource(temp, f + "Package/UIScrollItemInfo01.ccbi", itemInfoSource());
    testsupport::writeLayoutSource(temp, f + "Package/UIScrollItemInfo02.ccbi", equipInfoSource());
    testsupport::writeLayoutSource(temp, f + "Package/UIScrollInfoSkill2.ccbi", skillInfoSource());
    testsupport::writeLayoutSource(temp, f + "Package/UIItemInfoNEW.ccbi", popupSource());
}

// The texts the descriptions and the popup show.
inline std::string textRows() {
    // Several statements in one string, ending in a semicolon so that a caller can append its own.
    // The placeholders and the trailing space in 'limit ' matter: the tests expect "full 10",
    // "limit 300" and "dig at Pine Hill 35,60".
    return "INSERT INTO t_language_flash (id, keyid, f_text) VALUES "
           "(55, '', 'bound'), (69, '', 'bind on use'), (58, '', 'full %d'), (59, '', 'stars %d'), "
           "(68, '', 'limit '), (71, '', 'limit reached'), (3160, '', ' grade'), "
           "(100163, '', 'dig at %s %d,%d');"
           "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES (786, 'k', 'the item has "
           "changed', 0, 0);"
           "INSERT INTO t_map_client VALUES (1001, 'Pine Hill', 1, '');";
}

} // namespace itemtip_test
