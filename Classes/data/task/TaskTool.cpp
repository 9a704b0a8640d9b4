/*
 * Turns the target and reward texts of task rows into records, links and display names. Constant
 * tables describe the task types, target kinds and actions, so most functions are a lookup
 * followed by a small step. Every parser reads its numbers through readFields, and the link
 * builders parse first, then take names and places from the database tables. A new kind therefore
 * needs its table row, its parser and its case in the link switch.
 */
#include "data/task/TaskTool.h"

#include <string_view>

#include "common/utils/Decimal.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Separated.h"
#include "common/utils/Utils.h"
#include "data/task/TaskLogic.h"
#include "db/DBManager.h"
#include "db/DBTables.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"

namespace {

constexpr const char* kSource = "Classes/data/task/TaskTool";

// A text id of 0 comes out of textOf as an empty string. A type without a row here has neither
// names nor rules.
const TaskTypeRow kTypes[] = {
    {TASKTYPE_MAIN, 2078, 100186, TaskRules::Main},
    {TASKTYPE_BRANCH, 2679, 100187, TaskRules::Main},
    {TASKTYPE_WEEKLOOP, 8008, 100188, TaskRules::WeekRing},
    {TASKTYPE_DAYESCORT, 8007, 0, TaskRules::DayEscortRing},
    {TASKTYPE_TREASURE, 8006, 0, TaskRules::Treasure},
    {TASKTYPE_NORULES, 2457, 100189, TaskRules::None},
};

// Ties a kind to its column, its parser and its TaskLogic getter. Rows with null members are still
// found by kindRow, so test a member before using it, as parseTarget does.
const TaskTargetKindRow kKinds[] = {
    {TASKTARGET_MONSTER, &T_TASK::f_targetMonster, &TaskTool::parseTargetMonster,
     &TaskLogic::getTargetMonster, 0},
    {TASKTARGET_NPC, &T_TASK::f_targetNpc, &TaskTool::parseTargetNPC, &TaskLogic::getTargetNPC, 1},
    {TASKTARGET_ITEM, &T_TASK::f_targetGoods, &TaskTool::parseTargetItem, &TaskLogic::getTargetItem, -1},
    {TASKTARGET_PROGRESS4, nullptr, nullptr, nullptr, 2},
    {TASKTARGET_ACTION, &T_TASK::f_targetAction, &TaskTool::parseTargetAction, &TaskLogic::getTargetAction,
     3},
    {TASKTARGET_HORSE, &T_TASK::f_targetHorse, &TaskTool::parseTargetHorse, &TaskLogic::getTargetHorse, -1},
    {TASKTARGET_PROGRESS9, nullptr, nullptr, nullptr, 4},
    {TASKTARGET_PROGRESS51, nullptr, nullptr, nullptr, 5},
    {TASKTARGET_PROGRESS52, nullptr, nullptr, nullptr, 6},
    // Numbers callers pass for "no kind" or kinds without any text.
    {0, nullptr, nullptr, nullptr, -1},
    {5, nullptr, nullptr, nullptr, -1},
    {6, nullptr, nullptr, nullptr, -1},
};

// The word in front of each target line, by kind.
const struct {
    int kind;
    int text;
} kTargetPrefixes[] = {
    {TASKTARGET_MONSTER, 2204}, {TASKTARGET_NPC, 2414},   {TASKTARGET_ITEM, 2681},
    {TASKTARGET_ACTION, 2676},  {TASKTARGET_HORSE, 3013},
};
// Handed out as visible text for a kind without a prefix row, rather than an empty string.
constexpr const char kNoPrefix[] = "no matching:";

// Name text (0 for an empty name) and icon (0 for none) of actions 1 to 16, in order.
const struct {
    int text;
    int icon;
} kActions[] = {
    {2967, 0}, {2852, 5625}, {0, 0},    {3032, 0}, {2143, 0},    {3117, 0},    {2402, 0},    {3030, 0},
    {2079, 0}, {2251, 0},    {2935, 0}, {0, 0},    {3205, 5981}, {5340, 5981}, {4827, 6524}, {5492, 5705},
};
// The lookups index by action - TASKACTION_FIRST, so the rows must stay in order and without gaps:
// action 2 reads index 1, text 2852 and icon 5625.
static_assert(sizeof kActions / sizeof kActions[0] == TASKACTION_LAST, "one row per action");

// The placeholders must keep the argument order of makeHyperlink.
constexpr const char kHyperlinkFormat[] = "{link#scene:%d,x:%d,y:%d,dis:%d,npc:%d}%s{/link}";

std::string textOf(int id) {
    return id > 0 ? Language::GetText(id) : std::string();
}

// The name of a monster, item or mount target from its table.
std::string targetName(int kind, int id) {
    DBManager* db = DBManager::getInstance();
    // Without the database the name is empty, yet transformTargetToHyperlink still makes a link
    // around it.
    if (!db)
        return std::string();
    switch (kind) {
    case TASKTARGET_MONSTER:
        return db->queryMonsterName(id);
    case TASKTARGET_ITEM:
        return db->queryGoodName(id);
    case TASKTARGET_HORSE:
        return db->queryHorseName(id);
    default:
        return std::string();
    }
}

// The place of a monster or mount target, and an item's source after it.
constexpr const char kPlaceSeparators[] = "##___#";
// With these separators "12#3#40_15_20_2#77" reads as target 12, count 3, scene 40, cell 15,20,
// distance 2 and NPC 77. The first six fields are the place form, and the seventh is for items
// alone.
constexpr int kPlaceFields = 6;
constexpr int kItemFields = 7;

// Zeroes the record, then reads up to `count` of its fields in order.
bool parseFields(const std::string& text, int count, TASKTARGET& out) {
    if (text.empty())
        return false;
    // Done after the empty check: an empty text leaves the record untouched, while one that fails
    // to parse leaves it reset.
    out = TASKTARGET();
    int fields[kItemFields] = {};
    // A text that stops early still counts: "12#3" gives target 12, count 3 and a place of zeroes.
    if (TaskTool::readFields(text, kPlaceSeparators, fields, count) <= 0)
        return false;
    out.targetId = fields[0];
    out.count = fields[1];
    out.sceneId = fields[2];
    out.x = fields[3];
    out.y = fields[4];
    out.distance = fields[5];
    // Stays 0 for monsters and mounts, which read six fields.
    out.npcId = fields[6];
    return true;
}

// One number, needed once.
bool parseOnce(const std::string& text, TASKTARGET& out) {
    if (text.empty())
        return false;
    out = TASKTARGET();
    int id = 0;
    // The empty separator list is never indexed, since a single field has none before it.
    if (TaskTool::readFields(text, "", &id, 1) <= 0)
        return false;
    out.targetId = id;
    out.count = 1;
    return true;
}

} // namespace

const TaskTypeRow* TaskTool::typeRow(int type) {
    for (const TaskTypeRow& row : kTypes)
        if (row.type == type)
            return &row;
    return nullptr;
}

const TaskTargetKindRow* TaskTool::kindRow(int kind) {
    for (const TaskTargetKindRow& row : kKinds)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

const std::vector<int>& TaskTool::rowTargetKinds() {
    // getFirstTarget picks by the order monsters, items, NPCs, actions, mounts. The rows of kKinds
    // are ordered differently, so this list cannot simply be taken from them.
    static const std::vector<int> kinds = {TASKTARGET_MONSTER, TASKTARGET_ITEM, TASKTARGET_NPC,
                                           TASKTARGET_ACTION, TASKTARGET_HORSE};
    return kinds;
}

// Answers how many fields were read, or -1 when a number does not fit. Fields not reached keep the
// caller's values, and text after the last field is ignored. The separators must number at least
// count - 1.
int TaskTool::readFields(const std::string& text, const char* separators, int* fields, int count) {
    std::string_view rest(text);
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            // Field i is preceded by separators[i - 1]; a different character or the end of the
            // text stops the reading with i fields done.
            if (rest.empty() || rest.front() != separators[i - 1])
                return i;
            rest.remove_prefix(1);
        }
        // Blanks before a number are allowed, as the row texts were written for such readers.
        const decimal::Prefix read = decimal::prefix(rest);
        // A separator without a number behind it stops here too, so "12#" answers 1.
        if (read.end == 0)
            return i;
        // Discards the fields already read as well, because callers reject any result of 0 or
        // less.
        if (!read.fits)
            return -1;
        fields[i] = read.value;
        rest.remove_prefix(read.end);
    }
    return count;
}

bool TaskTool::parseTarget(int kind, const std::string& text, TASKTARGET& out) {
    const TaskTargetKindRow* row = kindRow(kind);
    return row && row->parse && row->parse(text, out);
}

bool TaskTool::parseTargetMonster(const std::string& text, TASKTARGET& out) {
    return parseFields(text, kPlaceFields, out);
}

bool TaskTool::parseTargetHorse(const std::string& text, TASKTARGET& out) {
    return parseFields(text, kPlaceFields, out);
}

bool TaskTool::parseTargetItem(const std::string& text, TASKTARGET& out) {
    return parseFields(text, kItemFields, out);
}

bool TaskTool::parseTargetNPC(const std::string& text, TASKTARGET& out) {
    return parseOnce(text, out);
}

bool TaskTool::parseTargetAction(const std::string& text, TASKTARGET& out) {
    return parseOnce(text, out);
}

bool TaskTool::parseItemReward(const std::string& text, TASKITEMREWARD& out) {
    if (text.empty())
        return false;
    out = TASKITEMREWARD();
    // Missing parts stay 0: "501#2" gives item 501, count 2 and job 0.
    int fields[3] = {};
    if (readFields(text, "##", fields, 3) <= 0)
        return false;
    out.itemId = fields[0];
    out.count = fields[1];
    out.job = fields[2];
    return true;
}

void TaskTool::splitTarget(TaskTargetList& list, const std::string& text, int kind) {
    if (text.empty())
        return;
    std::vector<std::string> pieces;
    Utils::split(text, ",", pieces);
    // Appends without clearing, so the targets of several kinds can gather in one list.
    for (std::string& piece : pieces)
        list.emplace_back(kind, std::move(piece));
}

void TaskTool::eraseTargetName(int kind, std::string& text) {
    const std::vector<std::string> pieces = separated::all(text, '#');
    // Only a text with a name has four pieces: "12#3#Wolf#40_15_20_2" becomes "12#3#40_15_20_2".
    // The name must go, as readFields expects a number in its place.
    if (pieces.size() != 4)
        return;
    text = pieces[0] + "#" + pieces[1] + "#" + pieces[3];
    // Must follow the removal, because the NPC is looked up by the place, which cannot be parsed
    // while the name stands before it.
    if (kind == TASKTARGET_ITEM)
        insertNPCIDToTargetItem(text);
}

void TaskTool::eraseTargetName(TaskTargetList& list) {
    for (auto& [kind, text] : list)
        eraseTargetName(kind, text);
}

bool TaskTool::insertNPCIDToTargetItem(std::string& text) {
    TASKTARGET target;
    if (!parseTargetItem(text, target))
        return false;
    DBManager* db = DBManager::getInstance();
    const T_NPC* npc =
        db ? db->queryNpcByScenePoint(target.sceneId, target.x, target.y, target.distance) : nullptr;
    // The text stays without an NPC id here, so it later parses with npcId 0.
    if (!npc) {
        MyAssert(kSource, __LINE__, "insertNPCIDToTargetItem", "pNPC",
                 "not found T_NPC from SceneID:%d PosX:%d PosY:%d Dist:%d", target.sceneId, target.x,
                 target.y, target.distance);
        return false;
    }
    // The trailing note makes five pieces, so a second eraseTargetName leaves the text alone; with
    // four, the place would be cut out as a name. Parsing stops at the id and never sees the note.
    text += "#" + std::to_string(npc->f_id) + "#npcid from code!";
    return true;
}

int TaskTool::getTargetNPCID(int kind, const TASKTARGET& target) {
    if (kind == TASKTARGET_NPC)
        return target.targetId;
    if (kind == TASKTARGET_ITEM)
        return target.npcId;
    // Monster targets end here as well, since their record carries no NPC.
    return -1;
}

int TaskTool::getPlayerLevel() {
    FightManager* fight = FightManager::getExistingInstance();
    Player* own = fight ? fight->getCurrentPlayer() : nullptr;
    return own ? own->getGrade() : 0;
}

std::string TaskTool::getHyperlinkFormat() {
    return kHyperlinkFormat;
}

std::string TaskTool::makeHyperlink(int sceneId, int x, int y, int distance, int npcId,
                                    const std::string& name) {
    // The type string, the value list and kHyperlinkFormat must agree in order and number.
    return Language::GetMatchText(getHyperlinkFormat(), "%d%d%d%d%d%s",
                                  {sceneId, x, y, distance, npcId, name});
}

bool TaskTool::transformNPCToHyperlink(int npcId, std::string& text) {
    DBManager* db = DBManager::getInstance();
    int sceneId = 0;
    int x = 0;
    int y = 0;
    std::string name;
    if (!db)
        return false;
    db->queryNPCSceneInfo(npcId, &sceneId, &x, &y, &name);
    // The scene starts at 0, so an NPC for which the query sets no scene is refused and the text
    // stays as it was.
    if (sceneId < 1)
        return false;
    text = makeHyperlink(sceneId, x, y, 1, npcId, name);
    return true;
}

bool TaskTool::transformActionToHyperlink(int action, std::string& text) {
    if (action < TASKACTION_FIRST || action > TASKACTION_LAST)
        return false;
    // A plain name, as an action has no place to link to. Actions 3 and 12 have no name text, so
    // they succeed with an empty string.
    text = getActionName(action);
    return true;
}

bool TaskTool::transformTargetToHyperlink(int kind, std::string& text, TASKTARGET& target) {
    // The text is input and output at once, so it is parsed before being overwritten. The record
    // stays filled even when an NPC's link then fails.
    if (!parseTarget(kind, text, target))
        return false;
    switch (kind) {
    case TASKTARGET_NPC:
        return transformNPCToHyperlink(target.targetId, text);
    case TASKTARGET_ACTION:
        return transformActionToHyperlink(target.targetId, text);
    case TASKTARGET_MONSTER:
    case TASKTARGET_ITEM:
    case TASKTARGET_HORSE:
        text = makeHyperlink(target.sceneId, target.x, target.y, target.distance, target.npcId,
                             targetName(kind, target.targetId));
        return true;
    default:
        return false;
    }
}

std::string TaskTool::getTargetPrefix(int kind) {
    for (const auto& row : kTargetPrefixes)
        if (row.kind == kind)
            return Language::GetText(row.text);
    return kNoPrefix;
}

std::string TaskTool::getActionName(int action) {
    // Guards the table index; the same check stands in getActionIconID.
    if (action < TASKACTION_FIRST || action > TASKACTION_LAST)
        return std::string();
    return textOf(kActions[action - TASKACTION_FIRST].text);
}

int TaskTool::getActionIconID(int action) {
    if (action < TASKACTION_FIRST || action > TASKACTION_LAST)
        return 0;
    return kActions[action - TASKACTION_FIRST].icon;
}

std::string TaskTool::getTaskTypeName(int type) {
    const TaskTypeRow* row = typeRow(type);
    return row ? textOf(row->nameText) : std::string();
}

std::string TaskTool::getTaskTypeAbbrevName(int type) {
    const TaskTypeRow* row = typeRow(type);
    // Empty both for an unknown type and for a known one whose abbreviation id is 0, so callers
    // cannot tell the two apart.
    return row ? textOf(row->abbrevText) : std::string();
}
