/*
 * Builds a read-only table of guide overlays: the nodes each one binds, its buttons, and where a
 * press on a button goes. makeClasses writes the rows in a compact notation; nodesOf and buttonsOf
 * expand it into full names that share the "Task<n>" prefix, and overlay joins the results under a
 * class name. guideOverlayClasses builds the table on first use and keeps it, and findGuideOverlay
 * searches it by class name. GuideOverlayRoute::call carries out a button's stored route as at
 * most one call on the UIGuideLogic it is given.
 */
#include "manager/ui/Guide/GuideOverlayTable.h"

#include <initializer_list>

#include "manager/ui/Guide/UIGuideLogic.h"

// The first pointer that is set wins, so a route makes one call even if several were filled in.
// The builders below set one pointer each and count on the others being null by default. With none
// set, the call does nothing.
void GuideOverlayRoute::call(UIGuideLogic& guide) const {
    if (withStepAndKey)
        (guide.*withStepAndKey)(step, key);
    else if (withStep)
        (guide.*withStep)(step);
    else if (ending)
        (guide.*ending)();
}

namespace {

// The nodes of an overlay, written compactly. A group names the steps
// (letters) that share its parts; each step binds "Task<n><letter><part>"
// for every part, then its step layer "Task<n><letter>". Letters "" stand for
// the single step of an overlay without letters (no step layer), "@" for the
// content layer "Task<n>", and "=" for names outside the rule. A part that
// starts with "Task" or "UI" is a whole name; "|b", "|s" or "|l" after it
// gives its kind (button, sprite, extended label).
struct Group {
    // Each character is one step, so "ABD" means steps A, B and D; "@" and "=" are special only
    // when they are the whole string.
    const char* letters;
    // Refers to a temporary array that lasts only as long as the table expression around it, so a
    // Group must be expanded at once and not stored.
    std::initializer_list<const char*> parts;
};

// Tests prefixes, so numbered parts keep their kind: "Btn2" is a button and "txtbg1" a text back.
// Anything unmatched, such as "Arrow" or "ani01", is a sprite.
GuideNodeKind kindOfSuffix(const std::string& suffix, bool linkText) {
    if (suffix.rfind("Btn", 0) == 0)
        return GuideNodeKind::Button;
    // Must come before the "txt" test, which "txtbg" would also pass.
    if (suffix.rfind("txtbg", 0) == 0)
        return GuideNodeKind::TextBack;
    if (suffix.rfind("txt", 0) == 0)
        return linkText ? GuideNodeKind::LinkText : GuideNodeKind::Text;
    return GuideNodeKind::Sprite;
}

// Short parts get the prefix and a kind from their suffix. Whole names ignore both the prefix and
// linkText, and their kind comes only from the letter after the bar: "Task907NextBtn|b" becomes
// the button "Task907NextBtn".
GuideOverlayNode nodeOf(const std::string& prefix, const std::string& part, bool linkText) {
    if (part.rfind("Task", 0) != 0 && part.rfind("UI", 0) != 0)
        return {prefix + part, kindOfSuffix(part, linkText)};
    const std::size_t bar = part.find('|');
    // Without a bar, find gives npos and substr then keeps the whole part.
    const std::string name = part.substr(0, bar);
    // A missing bar means sprite, and so does any letter other than b or l. The name's own suffix
    // is not looked at here, so a whole-name button needs its "|b".
    const char kind = bar == std::string::npos ? 's' : part[bar + 1];
    return {name, kind == 'b'   ? GuideNodeKind::Button
                  : kind == 'l' ? GuideNodeKind::LinkText
                                : GuideNodeKind::Sprite};
}

// Expands the groups in the order written, and within a group letter by letter. For number "2011"
// and the group "AB" with ONE_ANI, it gives Task2011ABtn, Arrow, txtbg, txt and ani01 under the
// same prefix, then the step layer Task2011A, and the same six for B: twelve nodes. The names are
// copied into strings, so nothing points back into the temporary groups.
std::vector<GuideOverlayNode> nodesOf(const std::string& number, std::initializer_list<Group> groups,
                                      bool linkText = false) {
    const std::string task = "Task" + number;
    std::vector<GuideOverlayNode> nodes;
    for (const Group& group : groups) {
        const std::string letters = group.letters;
        // The content layer is a single node; parts listed in such a group would be ignored.
        if (letters == "@") {
            nodes.push_back({task, GuideNodeKind::Content});
        } else if (letters.empty() || letters == "=") {
            // The two cases differ only in the prefix: "Task<n>" for an overlay without letters,
            // nothing for "=". Neither adds a step layer.
            for (const char* part : group.parts)
                nodes.push_back(nodeOf(letters.empty() ? task : "", part, linkText));
        } else {
            for (char letter : letters) {
                const std::string step = task + letter;
                for (const char* part : group.parts)
                    nodes.push_back(nodeOf(step, part, linkText));
                nodes.push_back({step, GuideNodeKind::Step});
            }
        }
    }
    return nodes;
}

// A button: its node (short form "<letter><suffix>" after "Task<n>", or a
// whole name) and where a press goes; the selector and handler follow the
// node's name unless given.
struct ButtonRow {
    const char* node;
    GuideOverlayRoute route;
    // Null selects the default made in buttonsOf.
    const char* selector = nullptr;
};

// The step is the one the press leads to, not the one the button sits on. The key is passed on
// unchanged and can differ from the overlay's number, as 138 does with 139.
GuideOverlayRoute to(void (UIGuideLogic::*operation)(int, int), int step, int key) {
    GuideOverlayRoute route;
    route.withStepAndKey = operation;
    route.step = step;
    route.key = key;
    return route;
}
// Fixed to setTask_wing, which takes a step and no key; overlay 913 uses it for its three buttons,
// the last one included.
GuideOverlayRoute wing(int step) {
    GuideOverlayRoute route;
    route.withStep = &UIGuideLogic::setTask_wing;
    route.step = step;
    return route;
}
// Step and key play no part here, because call invokes the operation without arguments.
GuideOverlayRoute end(void (UIGuideLogic::*operation)()) {
    GuideOverlayRoute route;
    route.ending = operation;
    return route;
}

// For number "115" the row "Btn" gives node "Task115Btn", selector "onClickTask115Btn:" and
// handler "onClickButtonCallBack_Task115Btn". The node name has to equal one that nodesOf produced
// for the same overlay, but without the "|b" mark, which is not stripped here.
std::vector<GuideOverlayButton> buttonsOf(const std::string& number, std::initializer_list<ButtonRow> rows) {
    std::vector<GuideOverlayButton> buttons;
    for (const ButtonRow& row : rows) {
        const std::string part = row.node;
        // Only a leading "Task" marks a whole name here; a name starting with "UI", which nodeOf
        // takes whole, would get the prefix.
        const std::string node = part.rfind("Task", 0) == 0 ? part : "Task" + number + part;
        // A given selector replaces only the selector; the handler is still derived from the node.
        buttons.push_back({node, row.selector ? row.selector : "onClick" + node + ":",
                           "onClickButtonCallBack_" + node, row.route});
    }
    return buttons;
}

// With loaded false, both the file path and the key are cleared, whatever key was passed. The
// routes keep their own keys: overlay 910 has key 0 while its buttons pass 910.
GuideOverlayClass overlay(const std::string& number, int key, std::vector<GuideOverlayNode> nodes,
                          std::vector<GuideOverlayButton> buttons, bool loaded = true) {
    const std::string name = "UIGuideTask" + number;
    return {name, loaded ? "20130603/Files/Guide/" + name : std::string(), loaded ? key : 0, std::move(nodes),
            std::move(buttons)};
}

using G = UIGuideLogic;

// Adds one row per overlay. The number given to overlay, nodesOf and buttonsOf must agree within a
// row, since class, node and handler names are each built from it separately.
std::vector<GuideOverlayClass> makeClasses() {
    // Parts shared by many steps.
#define FULL "Btn", "Arrow", "txtbg", "txt", "ani01", "ani02"
#define ONE_ANI "Btn", "Arrow", "txtbg", "txt", "ani01"
#define TEXT "Btn", "Arrow", "txtbg", "txt"
    std::vector<GuideOverlayClass> rows;
    rows.push_back(overlay("115", 115, nodesOf("115", {{"", {"Btn", "Arrow"}}, {"@", {}}}),
                           buttonsOf("115", {{"Btn", end(&G::useSkill115)}})));
    rows.push_back(overlay("117", 117, nodesOf("117", {{"", {"Btn", "Arrow"}}, {"@", {}}}),
                           buttonsOf("117", {{"Btn", end(&G::useSkill117)}})));
    rows.push_back(overlay("120", 120, nodesOf("120", {{"", {"Btn", "Arrow"}}, {"@", {}}}),
                           buttonsOf("120", {{"Btn", end(&G::useLianYaohu120)}})));
    // Step E has no short-form button: its layer Task122E is bound together with the whole-name
    // button Task122ENext. The group "=" adds one extended label outside the naming rule.
    rows.push_back(overlay("122", 0,
                           nodesOf("122", {{"ABCD", {"Btn", "Arrow"}},
                                           {"=", {"UIXinshoutx04|l"}},
                                           {"E", {"Task122ENext|b"}},
                                           {"FG", {"Btn", "Arrow"}}}),
                           buttonsOf("122", {{"ABtn", to(&G::setTask122, 2, 122)},
                                             {"BBtn", to(&G::setTask122, 3, 122)},
                                             {"CBtn", to(&G::setTask122, 4, 122)},
                                             {"DBtn", to(&G::setTask122, 5, 122)},
                                             {"Task122ENext", to(&G::setTask122, 6, 122)},
                                             {"FBtn", to(&G::setTask122, 7, 122)},
                                             {"GBtn", end(&G::useTask122)}}),
                           false));
    rows.push_back(overlay(
        "132", 132, nodesOf("132", {{"", {"Btn", "txtbg", "txt", "Arrow", "ani01", "ani02"}}, {"@", {}}}),
        buttonsOf("132", {{"Btn", end(&G::useTask132)}})));
    // The final true turns each "txt" part into an extended label.
    rows.push_back(overlay("138", 139, nodesOf("138", {{"AB", {FULL}}, {"C", {TEXT}}}, true),
                           buttonsOf("138", {{"ABtn", to(&G::setTask138, 2, 139)},
                                             {"BBtn", to(&G::setTask138, 3, 139)},
                                             {"CBtn", end(&G::useTask138)}})));
    // The empty route on A makes call do nothing for that button; only B leads on to an operation.
    rows.push_back(overlay("176", 0, nodesOf("176", {{"AB", {"Btn", "Arrow"}}}),
                           buttonsOf("176", {{"ABtn", GuideOverlayRoute()}, {"BBtn", end(&G::useTask176)}}),
                           false));
    rows.push_back(
        overlay("2011", 131, nodesOf("2011", {{"AB", {ONE_ANI}}}),
                buttonsOf("2011", {{"ABtn", to(&G::setTask2011, 2, 131)}, {"BBtn", end(&G::useTask2011)}})));
    rows.push_back(overlay("524", 130, nodesOf("524", {{"", {"Btn", "Arrow"}}, {"@", {}}}),
                           buttonsOf("524", {{"Btn", end(&G::useTask524)}})));
    rows.push_back(overlay("900", 900, nodesOf("900", {{"", {"Btn", "Arrow"}}, {"@", {}}}),
                           buttonsOf("900", {{"Btn", end(&G::useTask900)}})));
    // There is no layer C, and the numbers keep its gap: A passes 2, B passes 4, and no button
    // passes 3.
    rows.push_back(overlay("901", 900,
                           nodesOf("901", {{"A", {"Btn", "Arrow", "ani01", "ani02"}},
                                           {"BD", {"Btn", "Arrow", "ani01"}},
                                           {"E", {"Btn", "Arrow", "ani01", "ani02"}},
                                           {"FG", {"Btn", "Arrow", "ani01"}}}),
                           buttonsOf("901", {{"ABtn", to(&G::setTask901, 2, 900)},
                                             {"BBtn", to(&G::setTask901, 4, 900), "onCliclTask901BBtn:"},
                                             {"DBtn", to(&G::setTask901, 5, 900)},
                                             {"EBtn", to(&G::setTask901, 6, 900)},
                                             {"FBtn", to(&G::setTask901, 7, 900)},
                                             {"GBtn", end(&G::useTask901)}})));
    // D neither passes a step nor finishes with useTask902; it calls setTask902hide, and E makes
    // the closing call.
    rows.push_back(overlay("902", 902, nodesOf("902", {{"ABCDE", {"Btn", "Arrow"}}}),
                           buttonsOf("902", {{"ABtn", to(&G::setTask902, 2, 902)},
                                             {"BBtn", to(&G::setTask902, 3, 902)},
                                             {"CBtn", to(&G::setTask902, 4, 902)},
                                             {"DBtn", end(&G::setTask902hide)},
                                             {"EBtn", end(&G::useTask902)}})));
    // Layer F carries four buttons: FBtn1 to FBtn3 pass steps 4 to 6, and FBtn ends the overlay.
    // A's selector is spelled out because it has no trailing colon, unlike the default.
    rows.push_back(overlay("904", 904,
                           nodesOf("904", {{"AB", {FULL}},
                                           {"F",
                                            {"Btn", "Arrow1", "txtbg1", "txt1", "ani011", "ani021", "ani022",
                                             "Arrow2", "txtbg2", "txt2", "Btn1", "Btn2", "Btn3"}}}),
                           buttonsOf("904", {{"ABtn", to(&G::setTask904, 2, 904), "onClickTask904ABtn"},
                                             {"BBtn", to(&G::setTask904, 3, 904)},
                                             {"FBtn1", to(&G::setTask904, 4, 904)},
                                             {"FBtn2", to(&G::setTask904, 5, 904)},
                                             {"FBtn3", to(&G::setTask904, 6, 904)},
                                             {"FBtn", end(&G::useTask904)}})));
    // Seventeen layers, A to Q, with each button passing the number of the next letter: A passes 2
    // and P passes 17. D's button has a whole name, so its row must use that name and not "DBtn".
    rows.push_back(overlay("907", 907,
                           nodesOf("907",
                                   {{"ABC", {FULL}},
                                    {"D", {"txtbg", "txt", "Task907NextBtn|b"}},
                                    {"EF", {FULL}},
                                    {"G", {"Btn", "Arrow", "txtbg", "txt", "Task904Gani01|s"}},
                                    {"H", {ONE_ANI}},
                                    {"I", {FULL}},
                                    {"J", {ONE_ANI}},
                                    {"KLMNOP", {FULL}},
                                    {"Q", {ONE_ANI}}},
                                   true),
                           buttonsOf("907", {{"ABtn", to(&G::setTask907, 2, 907)},
                                             {"BBtn", to(&G::setTask907, 3, 907)},
                                             {"CBtn", to(&G::setTask907, 4, 907)},
                                             {"Task907NextBtn", to(&G::setTask907, 5, 907)},
                                             {"EBtn", to(&G::setTask907, 6, 907)},
                                             {"FBtn", to(&G::setTask907, 7, 907)},
                                             {"GBtn", to(&G::setTask907, 8, 907)},
                                             {"HBtn", to(&G::setTask907, 9, 907)},
                                             {"IBtn", to(&G::setTask907, 10, 907)},
                                             {"JBtn", to(&G::setTask907, 11, 907)},
                                             {"KBtn", to(&G::setTask907, 12, 907)},
                                             {"LBtn", to(&G::setTask907, 13, 907)},
                                             {"MBtn", to(&G::setTask907, 14, 907)},
                                             {"NBtn", to(&G::setTask907, 15, 907)},
                                             {"OBtn", to(&G::setTask907, 16, 907)},
                                             {"PBtn", to(&G::setTask907, 17, 907)},
                                             {"QBtn", end(&G::useTask907)}})));
    rows.push_back(overlay("908", 177, nodesOf("908", {{"AB", {FULL}}, {"C", {TEXT}}}),
                           buttonsOf("908", {{"ABtn", to(&G::setTask908, 2, 177)},
                                             {"BBtn", to(&G::setTask908, 3, 177)},
                                             {"CBtn", end(&G::useTask908)}})));
    // Here the numbers close the gap left by the absent C: B passes 3 although the next layer is
    // D, unlike in 901.
    rows.push_back(overlay("909", 909, nodesOf("909", {{"ABD", {FULL}}}),
                           buttonsOf("909", {{"ABtn", to(&G::setTask909, 2, 909)},
                                             {"BBtn", to(&G::setTask909, 3, 909)},
                                             {"DBtn", end(&G::useTask909)}})));
    rows.push_back(overlay(
        "910", 0,
        nodesOf("910", {{"AE", {"Btn", "Arrow", "ani01", "ani02"}}, {"F", {"Btn", "Arrow", "ani01"}}}),
        buttonsOf("910", {{"ABtn", to(&G::setTask910, 2, 910)},
                          {"EBtn", to(&G::setTask910, 3, 910)},
                          {"FBtn", end(&G::useTask910)}}),
        false));
    // Layer F shows before layer E: D leads to F (step 5), F to E (step 6), E ends.
    rows.push_back(overlay(
        "911", 911,
        nodesOf(
            "911",
            {{"AB", {FULL}}, {"CD", {ONE_ANI}}, {"E", {TEXT}}, {"@", {}}, {"F", {"txtbg", "txt", "Btn"}}}),
        buttonsOf("911", {{"ABtn", to(&G::setTask911, 2, 911)},
                          {"BBtn", to(&G::setTask911, 3, 911)},
                          {"CBtn", to(&G::setTask911, 4, 911)},
                          {"DBtn", to(&G::setTask911, 5, 911)},
                          {"FBtn", to(&G::setTask911, 6, 911)},
                          {"EBtn", end(&G::useTask911)}})));
    // The key 950 has to match in the overlay and in its routes; it is unrelated to the 912 used
    // for the names.
    rows.push_back(overlay("912", 950, nodesOf("912", {{"A", {FULL}}, {"B", {ONE_ANI}}, {"C", {TEXT}}}),
                           buttonsOf("912", {{"ABtn", to(&G::setTask912, 2, 950)},
                                             {"BBtn", to(&G::setTask912, 3, 950)},
                                             {"CBtn", end(&G::useTask912)}})));
    // The key 686 belongs to the overlay only, since the routes made by wing carry none.
    rows.push_back(overlay("913", 686, nodesOf("913", {{"AB", {FULL}}, {"@", {}}, {"C", {TEXT}}}),
                           buttonsOf("913", {{"ABtn", wing(2)}, {"BBtn", wing(3)}, {"CBtn", wing(4)}})));
    // The step numbers of 914 start at 2: its first button leads to step 3.
    rows.push_back(
        overlay("914", 140,
                nodesOf("914", {{"A", {"Task914Btn|b", "Arrow", "txtbg", "txt", "ani01", "ani02"}},
                                {"BDFHJL", {"txtbg", "txt", "ani01", "Btn"}},
                                {"CEGIKM", {ONE_ANI}}}),
                buttonsOf("914", {{"Task914Btn", to(&G::setTask140, 3, 140), "onClickTask914ABtn:"},
                                  {"BBtn", to(&G::setTask140, 4, 140)},
                                  {"CBtn", to(&G::setTask140, 5, 140)},
                                  {"DBtn", to(&G::setTask140, 6, 140)},
                                  {"EBtn", to(&G::setTask140, 7, 140)},
                                  {"FBtn", to(&G::setTask140, 8, 140)},
                                  {"GBtn", to(&G::setTask140, 9, 140)},
                                  {"HBtn", to(&G::setTask140, 10, 140)},
                                  {"IBtn", to(&G::setTask140, 11, 140)},
                                  {"JBtn", to(&G::setTask140, 12, 140)},
                                  {"KBtn", to(&G::setTask140, 13, 140)},
                                  {"LBtn", to(&G::setTask140, 14, 140)},
                                  {"MBtn", to(&G::setTask140, 15, 140)}})));
    rows.push_back(overlay(
        "915", 915, nodesOf("915", {{"", {"Btn", "txtbg", "txt", "Arrow", "ani01", "ani02"}}, {"@", {}}}),
        buttonsOf("915", {{"Btn", end(&G::useSkill915)}})));
#undef FULL
#undef ONE_ANI
#undef TEXT
    return rows;
}

} // namespace

// The local static is built on the first call and then lives until the program ends, so references
// and pointers into it stay valid; being const, it never reallocates.
const std::vector<GuideOverlayClass>& guideOverlayClasses() {
    static const std::vector<GuideOverlayClass> rows = makeClasses();
    return rows;
}

// Needs the full, case-sensitive class name, such as "UIGuideTask913". Returns null if no row
// matches, so callers must check; the pointer belongs to the table and must not be deleted.
const GuideOverlayClass* findGuideOverlay(const std::string& className) {
    for (const GuideOverlayClass& row : guideOverlayClasses())
        if (row.className == className)
            return &row;
    return nullptr;
}
