#pragma once
// Reads the attribute texts of equipment information into number lists for
// the item tips. Attribute texts are groups separated by ";" with numbers
// separated by ","; empty groups and empty numbers are skipped, and a number
// is read from its leading digits (0 when there are none).
//
// Every parse returns false and leaves its outputs untouched for an empty
// text, true otherwise; the lists are appended to.
#include <string>
#include <vector>

class EquipDynamicInfoTool {
public:
    EquipDynamicInfoTool() = delete;

    // Adds 1 to stars for every comma-separated "1"; full when stars reach 10.
    static bool parseStrengthen(const std::string& text, bool& full, int& stars);
    // Per group (type, base, bonus, extra): the type, base + bonus, -1 when
    // extra is 0 or less and 0 when above, and the extra. Missing numbers
    // count as 0, so the four lists grow together.
    static bool parseAttribute(const std::string& text, std::vector<int>& types, std::vector<int>& values,
                               std::vector<int>& flags, std::vector<int>& extras);
    // Per group, its n-th number to the n-th list, only when the group has
    // that many numbers (so the lists may differ in length).
    static bool parseAppendAttribute(const std::string& text, std::vector<int>& first,
                                     std::vector<int>& second, std::vector<int>& third,
                                     std::vector<int>& fourth);
    static bool parseInlayAttribute(const std::string& text, std::vector<int>& first,
                                    std::vector<int>& second, std::vector<int>& third);
    // The numbers joined by "_"; the list is replaced.
    static bool parseOtherAttribute_TXZBT(const std::string& text, std::vector<int>& numbers);
    // The groups that hold at least one number, as texts or as integers.
    static bool splitAttribute(const std::string& text, std::vector<std::vector<std::string>>& groups);
    static bool splitAttribute(const std::string& text, std::vector<std::vector<int>>& groups);
    static std::vector<int> vectorStrToInt(const std::vector<std::string>& texts);
};
