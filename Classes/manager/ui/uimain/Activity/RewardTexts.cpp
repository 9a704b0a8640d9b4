/*
 * Turns configured reward strings into display lines: "1001,5" becomes the item's name followed by
 * " x 5", or just " x 5" without a database.
 */
#include "manager/ui/uimain/Activity/RewardTexts.h"

#include <vector>

#include "common/utils/Decimal.h"
#include "common/utils/Separated.h"
#include "db/DBManager.h"

namespace reward_texts {

std::string pairText(const std::string& pair) {
    const std::vector<std::string> fields = separated::all(pair, ',');
    if (fields.size() < 2)
        return std::string();
    DBManager* db = DBManager::getInstance();
    const int goods = decimal::leading(fields[0]);
    const int count = decimal::leading(fields[1]);
    return (db ? db->queryGoodName(goods) : std::string()) + " x " + std::to_string(count);
}

std::string lastRewardText(const std::string& rewards) {
    std::string text;
    for (const std::string& pair : separated::nonEmpty(rewards, ";")) {
        // Later pairs replace earlier ones and an empty result replaces nothing, so "1,2;3,4;5"
        // ends with the text of "3,4".
        std::string shown = pairText(pair);
        if (!shown.empty())
            text = std::move(shown);
    }
    return text;
}

} // namespace reward_texts
