#include "manager/ui/uimain/Activity/RewardTexts.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "db/DBManager.h"

namespace reward_texts {

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, separator))
        pieces.push_back(piece);
    return pieces;
}

} // namespace

std::string pairText(const std::string& pair) {
    const std::vector<std::string> fields = split(pair, ',');
    if (fields.size() < 2)
        return std::string();
    DBManager* db = DBManager::getInstance();
    const int goods = std::atoi(fields[0].c_str());
    const int count = std::atoi(fields[1].c_str());
    return (db ? db->queryGoodName(goods) : std::string()) + " x " + std::to_string(count);
}

std::string lastRewardText(const std::string& rewards) {
    std::string text;
    for (const std::string& pair : split(rewards, ';')) {
        std::string shown = pairText(pair);
        if (!shown.empty())
            text = std::move(shown);
    }
    return text;
}

} // namespace reward_texts
