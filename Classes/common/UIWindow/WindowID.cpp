/*
 * Holds the fixed table of registry windows and builds a layout path from a row.
 * UIWindowFactoryManager::Init walks the table, and each row's id becomes the slot of its factory,
 * so ids must be unique and stay below WINDOWID_COUNT.
 */
#include "common/UIWindow/WindowID.h"

const std::vector<WindowRow>& windowRows() {
    // Built on the first call and returned by reference after that, so later calls copy nothing. A
    // new row needs WINDOWID_COUNT raised with it: while the count is 44, Register refuses a
    // factory with id 44.
    static const std::vector<WindowRow> rows = {
        {0, "UIFactionList", "Faction"},
        {1, "UIFactionListNew", "Faction"},
        {2, "UIFactionListNewTips01", "Faction"},
        {3, "UIFactionListNewTips02", "Faction"},
        {4, "UIFactionListNewTips04", "Faction"},
        {5, "UIFactionRecruitCondition", "Faction"},
        {6, "UIFactionCreate", "Faction"},
        {7, "UIFaction", "Faction"},
        {8, "UIFactionCity", "Faction"},
        {9, "UIFactionTax", "Faction"},
        {10, "UIFactionInformation", "Faction"},
        {11, "UIFactionMemberList", "Faction"},
        {12, "UIFactionDonateList", "Faction"},
        {13, "UIFactionDonateCopper", "Faction"},
        {14, "UIFactionDonateItem", "Faction"},
        {15, "UIFactionDonateItem2", "Faction"},
        {16, "UIFactionLookMenu", "Faction"},
        {17, "UIFactionApplyValidate", "Faction"},
        {18, "UIFactionMemberLookMenu", "Faction"},
        {19, "UIFactionChangePost", "Faction"},
        {20, "UIFactionChangeTitle", "Faction"},
        {21, "UIFactionSearchPlayer", "Faction"},
        {22, "UIFactionUpgrade", "Faction"},
        {23, "UIFactionWar", "Faction"},
        {24, "UIFactionWarRule", "Faction"},
        {25, "UIFactionWarDailyAward", "Faction"},
        {26, "UIFactionWarGroup", "Faction"},
        {27, "UIFactionWarGroup01", "Faction"},
        {28, "UIFactionMijingSetTime", "Faction"},
        {29, "UIFactionMijingMyDamage", "Faction"},
        {30, "UIFactionMijingDamageRanking", "Faction"},
        {31, "UIFactionAnimalAltar", "Faction"},
        {32, "UIFactionCallAnimal", "Faction"},
        {33, "UIFactionApplyList", "Faction"},
        {34, "UITaskLog", "task"},
        {35, "UITaskWeekLoop01", "task"},
        {36, "UITaskWeekLoopSubmitEquip", "task"},
        {37, "UIReviveYB", "Revive"},
        {38, "UIReviveDDDX", "Revive"},
        {39, "UITempPackage", "Package"},
        {40, "UIPackageDestroy", "Package"},
        {41, "UIPackageSplit", "Package"},
        {42, "UIHookEnd2New", "Hook"},
        {43, "UIHookRecord", "Hook"},
    };
    return rows;
}

std::string windowLayoutPath(const WindowRow& row) {
    // The leading std::string makes every + a string concatenation; two plain character pointers
    // could not be added. Row 37 ends in "Revive/UIReviveYB.ccbi". Folder names go in exactly as
    // the table spells them, so the lower-case "task" matters where file names are case-sensitive.
    return std::string("20130603/Files/") + row.folder + "/" + row.name + ".ccbi";
}
