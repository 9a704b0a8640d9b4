/*
 * Turns the packed attribute texts of equipment into number lists for display. Splitting comes
 * first: a text becomes groups of integers, and the parse methods then hand out each group's
 * numbers by position. The strengthen text and the text joined by "_" have no groups and are split
 * directly. Apart from the latter, results are added to what the caller passes in, so reused lists
 * must be cleared first.
 */
#include "data/equip/EquipDynamicInfoTool.h"

#include <algorithm>
#include <initializer_list>

#include "common/utils/Decimal.h"
#include "common/utils/Separated.h"

namespace {

// The n-th number of each group goes to the n-th list, when the group has it.
bool parseColumns(const std::string& text, std::initializer_list<std::vector<int>*> columns) {
    std::vector<std::vector<int>> groups;
    if (!EquipDynamicInfoTool::splitAttribute(text, groups))
        return false;
    for (const std::vector<int>& group : groups) {
        std::size_t index = 0;
        // For "1,2;3" and three lists, the first gets 1 and 3, the second 2 and the third nothing,
        // so equal indexes in two lists need not mean the same group. Numbers beyond the last list
        // are dropped.
        for (std::vector<int>* column : columns) {
            if (index < group.size())
                column->push_back(group[index]);
            ++index;
        }
    }
    return true;
}

} // namespace

bool EquipDynamicInfoTool::parseStrengthen(const std::string& text, bool& full, int& stars) {
    if (text.empty())
        return false;
    // Counting goes on from the caller's value, so stars must be set before the call: "1,0,1"
    // turns 0 into 2, but 9 into 11, which also counts as full.
    for (const std::string& piece : separated::nonEmpty(text, ","))
        if (piece == "1")
            ++stars;
    full = stars >= 10;
    return true;
}

bool EquipDynamicInfoTool::parseAttribute(const std::string& text, std::vector<int>& types,
                                          std::vector<int>& values, std::vector<int>& flags,
                                          std::vector<int>& extras) {
    std::vector<std::vector<int>> groups;
    if (!splitAttribute(text, groups))
        return false;
    for (std::vector<int>& group : groups) {
        // Padding makes the four indexes below valid; the maximum keeps longer groups from being
        // cut, though numbers after the fourth go unused. "5,100,20" becomes 5,100,20,0 and yields
        // type 5, value 120, flag -1 and extra 0.
        group.resize(std::max<std::size_t>(group.size(), 4), 0);
        types.push_back(group[0]);
        values.push_back(group[1] + group[2]);
        flags.push_back(group[3] > 0 ? 0 : -1);
        extras.push_back(group[3]);
    }
    return true;
}

bool EquipDynamicInfoTool::parseAppendAttribute(const std::string& text, std::vector<int>& first,
                                                std::vector<int>& second, std::vector<int>& third,
                                                std::vector<int>& fourth) {
    return parseColumns(text, {&first, &second, &third, &fourth});
}

bool EquipDynamicInfoTool::parseInlayAttribute(const std::string& text, std::vector<int>& first,
                                               std::vector<int>& second, std::vector<int>& third) {
    return parseColumns(text, {&first, &second, &third});
}

bool EquipDynamicInfoTool::parseOtherAttribute_TXZBT(const std::string& text, std::vector<int>& numbers) {
    if (text.empty())
        return false;
    numbers = separated::numbers(text, "_");
    return true;
}

bool EquipDynamicInfoTool::splitAttribute(const std::string& text,
                                          std::vector<std::vector<std::string>>& groups) {
    if (text.empty())
        return false;
    for (const std::string& group : separated::nonEmpty(text, ";")) {
        std::vector<std::string> numbers = separated::nonEmpty(group, ",");
        // A group made of commas alone has no pieces left and is dropped, so ";,;1,2" adds a
        // single group.
        if (!numbers.empty())
            groups.push_back(std::move(numbers));
    }
    return true;
}

bool EquipDynamicInfoTool::splitAttribute(const std::string& text, std::vector<std::vector<int>>& groups) {
    if (text.empty())
        return false;
    for (std::vector<int>& group : separated::attributeGroups(text))
        groups.push_back(std::move(group));
    return true;
}

std::vector<int> EquipDynamicInfoTool::vectorStrToInt(const std::vector<std::string>& texts) {
    std::vector<int> numbers;
    numbers.reserve(texts.size());
    // Each text gives exactly one number, so positions match the input: "12a" becomes 12 and "a"
    // becomes 0.
    for (const std::string& text : texts)
        numbers.push_back(decimal::leading(text));
    return numbers;
}
