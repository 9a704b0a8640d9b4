/*
 * Turns small numeric codes into display names through fixed tables that pair a code with a
 * language text id. Most lookups go through nameOf, and Language fetches the text on each call, so
 * no name is cached here. Task types have their own table because each one has two texts, chosen
 * by a flag.
 */
#include "common/utils/LanguageEx.h"

#include "common/utils/Language.h"

namespace {

struct CodeText {
    int code;
    LanguageID text;
};

const CodeText kJobNames[] = {{1, 4984}, {2, 4983}, {3, 5291}, {4, 4982}};

// Kept out of the job table so that GetJobName(0) stays empty while GetJobNameEx(0) gives a name.
const LanguageID kJobZeroName = 66;

// Task type, text with the flag set, text with it clear.
struct TaskTypeText {
    int type;
    LanguageID flagged;
    LanguageID plain;
};

const TaskTypeText kTaskTypeNames[] = {
    {1, 2078, 2077}, {2, 2679, 2678}, {5, 2535, 2534}, {8, 6483, 5528}, {10, 2457, 2456},
};

// Treasure tasks are named by a fixed word rather than a stored text.
const int kTreasureTaskType = 9;
const char* const kTreasureTaskName = "treasure";

// Codes need not be contiguous: 14 has no row and gives the empty text, while 15 and 16 share one
// text.
const CodeText kEquipPointNames[] = {
    {1, 2819},  {2, 3206},  {3, 3027},  {4, 2625},  {5, 2626},  {6, 3179},  {7, 2380},  {8, 3182},
    {9, 2595},  {10, 2602}, {11, 2994}, {12, 2629}, {13, 6507}, {15, 3332}, {16, 3332}, {19, 6505},
    {20, 6506}, {21, 3180}, {22, 2991}, {23, 3087}, {24, 3086}, {70, 6504},
};

const CodeText kItemAttributeNames[] = {
    {0, 57},   {1, 2683}, {2, 3153}, {3, 2736}, {4, 3146},  {5, 2901},
    {6, 2128}, {7, 2188}, {8, 2690}, {9, 2940}, {10, 2308},
};

const CodeText kFactionPostNames[] = {{0, 3520}, {1, 2452}, {2, 2226}, {3, 5558}, {4, 5559}, {5, 5560}};

const CodeText kCityPostNames[] = {{1, 2340}, {2, 100121}, {3, 100122}, {100, 100120}};

// Taking the array by reference lets the compiler deduce its length, so a table can grow without a
// separate count. The first row with the code wins.
template <std::size_t N> std::string nameOf(const CodeText (&table)[N], int code) {
    for (const CodeText& row : table) {
        if (row.code == code)
            return Language::GetText(row.text);
    }
    return std::string();
}

constexpr std::size_t kMaxBoxText = 1023;

} // namespace

std::string LanguageEx::GetJobName(int job) {
    return nameOf(kJobNames, job);
}

std::string LanguageEx::GetJobNameEx(int job) {
    return job == 0 ? Language::GetText(kJobZeroName) : GetJobName(job);
}

std::string LanguageEx::GetTaskTypeName(int taskType, bool flag) {
    // Type 9 has no row in the table, so it must be answered before the search. Type 2 goes on to
    // the table and gives text 2679 with the flag set, 2678 with it clear.
    if (taskType == kTreasureTaskType)
        return kTreasureTaskName;
    for (const TaskTypeText& row : kTaskTypeNames) {
        if (row.type == taskType)
            return Language::GetText(flag ? row.flagged : row.plain);
    }
    return std::string();
}

std::string LanguageEx::GetTaskTypeNameBox(int taskType, bool flag) {
    // An unknown type still gets its brackets and gives "[]".
    std::string box = "[" + GetTaskTypeName(taskType, flag) + "]";
    if (box.size() > kMaxBoxText)
        box.resize(kMaxBoxText);
    return box;
}

std::string LanguageEx::GetEquipPointName(int slot) {
    return nameOf(kEquipPointNames, slot);
}

std::string LanguageEx::GetItemAttributeName(int attributeType) {
    return nameOf(kItemAttributeNames, attributeType);
}

std::string LanguageEx::GetFactionPostName(int post) {
    return nameOf(kFactionPostNames, post);
}

std::string LanguageEx::getCityPostNameByFactionPost(int post) {
    return nameOf(kCityPostNames, post);
}
