/*
 * Serves task dialogue lines and task rewards, and takes apart the text form in which rewards are
 * stored. Dialogue and most rewards come from rows held in m_vecTaskDialog and m_vecTaskReward,
 * searched from front to back, while instance rewards are selected from the table by key. Reward
 * texts pass through StringSplit: first into parts at "_", then into entries, then into item id
 * and count. When no held reward row matches, the outputs keep their old values, so callers should
 * set them beforehand.
 */
#include <cstdio>
#include <cstdlib>
#include <map>

#include "common/utils/Decimal.h"
#include "common/utils/MyAssert.h"
#include "db/DBManager.h"
#include "db/Sqlite3Helper.h"

namespace {

constexpr const char* kSource = "Classes/db/DBManager";
constexpr int kRewardValueColumn = 4;

int leadingInt(const std::string& text) {
    return decimal::leading(text);
}

// The items of a reward value's item part: entries of an item id, "*" and a
// count, separated by ";" or ","; a missing count reads as 0.
std::vector<REWARD_ITEM> rewardItems(const std::string& text) {
    // "1001*2;1002" becomes two items: 1001 with a count of 2, and 1002 with a count of 0.
    std::vector<REWARD_ITEM> items;
    std::vector<std::string> entries;
    DBManager::StringSplit(text, entries, ";,");
    for (const std::string& entry : entries) {
        std::vector<std::string> parts;
        DBManager::StringSplit(entry, parts, "*");
        // An entry made up of "*" alone splits into nothing, and reading parts[0] would then be
        // out of bounds.
        if (parts.empty())
            continue;
        REWARD_ITEM item;
        item.itemId = leadingInt(parts[0]);
        item.count = parts.size() > 1 ? leadingInt(parts[1]) : 0;
        items.push_back(item);
    }
    return items;
}

} // namespace

void DBManager::queryTaskDialog(int nTaskID, int nNpcID, int nDialogType, std::vector<std::string>& texts) {
    // Lines in the order of their number; the first line of a number stays.
    std::map<int, const std::string*> lines;
    // The map sorts by line number, and emplace leaves an existing key alone, which keeps the
    // first line. It holds pointers to the rows' texts, so a text is copied once, when it is
    // appended for the caller.
    for (const auto& row : m_vecTaskDialog)
        if (row->f_task_id == nTaskID && row->f_npc_id == nNpcID && row->f_dialog_type == nDialogType)
            lines.emplace(row->f_talk_content_id, &row->f_talk_content_i18n);
    for (const auto& line : lines)
        texts.push_back(*line.second);
}

// Returns the first row with the id, or null. The row still belongs to m_vecTaskReward, so the
// pointer is good only as long as that list keeps the row.
const T_TASK_REWARD* DBManager::findTaskReward(int nID) const {
    for (const auto& row : m_vecTaskReward)
        if (row->f_id == nID)
            return row.get();
    return nullptr;
}

void DBManager::queryTaskRewardItem(int nID, int& value1, int& value2, std::vector<REWARD_ITEM>& items) {
    if (const T_TASK_REWARD* row = findTaskReward(nID))
        resolveValue(row->f_value, value1, value2, items);
}

// The parts stand in the order first value, items, second value: "100_1001*2_50" gives 100, one
// item 1001 with a count of 2, and 50. A part that is absent leaves its output alone. The item
// list is replaced, not extended.
void DBManager::resolveValue(const std::string& value, int& value1, int& value2,
                             std::vector<REWARD_ITEM>& items) {
    std::vector<std::string> tokens;
    StringSplit(value, tokens, "_");
    if (tokens.size() > 0)
        value1 = leadingInt(tokens[0]);
    if (tokens.size() > 1)
        items = rewardItems(tokens[1]);
    if (tokens.size() > 2)
        value2 = leadingInt(tokens[2]);
}

// Any character of the separators ends a token, and a run of them counts as one: "a;;b;" split at
// ";" gives "a" and "b", with no empty tokens. Tokens are appended to what the list already holds.
void DBManager::StringSplit(const std::string& text, std::vector<std::string>& tokens,
                            const std::string& separators) {
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        tokens.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        // The last token ran to the end of the text, so there is no position left from which to
        // search on.
        if (end == std::string::npos)
            break;
        start = text.find_first_not_of(separators, end);
    }
}

void DBManager::queryOSN(int nID, int& number) {
    if (const T_TASK_REWARD* row = findTaskReward(nID))
        number = row->f_number;
}

void DBManager::queryOSN(int nID, std::string& name, std::string& value, std::string& text5,
                         std::string& text6) {
    if (const T_TASK_REWARD* row = findTaskReward(nID)) {
        name = row->f_name;
        value = row->f_value;
        text5 = row->f_c5;
        text6 = row->f_c6;
    }
}

void DBManager::queryOSNName(int nID, std::string& name) {
    if (const T_TASK_REWARD* row = findTaskReward(nID))
        name = row->f_name;
}

void DBManager::queryInstanceReward(int nInstanceID, std::string& reward) {
    char key[256];
    // Instance 12 is looked up under "instance.reward.12". The reward comes back as the raw text,
    // not yet split into items.
    std::snprintf(key, sizeof key, "instance.reward.%d", nInstanceID);
    m_pDataInterface->selectData(T_TASK_REWARD::kTable, "f_key", key);
    reward = m_pDataInterface->getDataFromColumn(kRewardValueColumn);
    m_pDataInterface->resetStmt();
}

void DBManager::queryFactionMijingReward(int nType, int nRank, int& itemID, int& count) {
    char key[256];
    switch (nType) {
    case 0:
        // Type 0 with rank 3 gives "faction.boss.instance.range.reward3"; type 1 differs in the
        // word before the last dot part.
        std::snprintf(key, sizeof key, "faction.boss.instance.range.reward%d", nRank);
        break;
    case 1:
        std::snprintf(key, sizeof key, "faction.boss.instance.email.reward%d", nRank);
        break;
    default:
        // Without a key no reward row can be meant; an unrelated row with an
        // empty key must not answer.
        MyAssert(kSource, __LINE__, __func__, "false", "invalid type:%d", nType);
        return;
    }
    for (const auto& row : m_vecTaskReward) {
        if (row->f_key != key)
            continue;
        std::vector<std::string> parts;
        // A value of "1001*2" sets itemID to 1001 and count to 2; without the "*" part, count
        // keeps its old value.
        StringSplit(row->f_value, parts, "*");
        if (parts.size() > 0)
            itemID = leadingInt(parts[0]);
        if (parts.size() > 1)
            count = leadingInt(parts[1]);
        // The first row with the key settles the answer, even if its value held no parts.
        return;
    }
}
