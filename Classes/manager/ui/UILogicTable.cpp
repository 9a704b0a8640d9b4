/*
 * Describes the logic objects behind the UI windows as data: a row per slot with its number, the
 * names of its creator and class, a window id or -1, and the functions that create, recognise,
 * reset and close the logic. The small functions ahead of the table bring some classes to a common
 * shape that takes or returns a plain engine::Ref, so a user of the rows needs no logic class's
 * header. Only the row ties these functions together, so its creator, class test, reset and close
 * must all mean the same class. No logic object is kept here.
 */
#include "manager/ui/UILogicTable.h"

#include "manager/ui/dialog/UIReborn2Logic.h"
#include "manager/ui/uimain/Activity/UIActivityCorvane.h"
#include "manager/ui/uimain/Activity/UIActivityCorvaneLogic.h"
#include "manager/ui/uimain/Activity/UIActivityMagicTreeLogic.h"
#include "manager/ui/uimain/Activity/UIActivityUpdatecourteousLogic.h"
#include "manager/ui/uimain/Activity/UIDivineLogic.h"
#include "manager/ui/uimain/Activity/UIUpdateBulletinLogic.h"
#include "manager/ui/uimain/Buff/UIBuffLogic.h"
#include "manager/ui/uimain/Buff/UISupplyLogic.h"
#include "manager/ui/uimain/DemonBlackMarket/UIDemonBlackMarketLogic.h"
#include "manager/ui/uimain/Hook/UIHookEnd2New.h"
#include "manager/ui/uimain/Hook/UIHookRecord.h"
#include "manager/ui/uimain/Revive/UIReviveDDDXLogic.h"
#include "manager/ui/uimain/Revive/UIReviveYBLogic.h"
#include "manager/ui/uimain/Stall/UIStallLogic.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"
#include "manager/ui/uimain/demonpot/UIDemonPotLogic.h"
#include "manager/ui/uimain/duel/UIDuelLogic.h"
#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisBothLogic.h"
#include "manager/ui/uimain/faction/UIFaction.h"
#include "manager/ui/uimain/faction/UIFactionAnimalAltar.h"
#include "manager/ui/uimain/faction/UIFactionApplyList.h"
#include "manager/ui/uimain/faction/UIFactionApplyValidate.h"
#include "manager/ui/uimain/faction/UIFactionCallAnimal.h"
#include "manager/ui/uimain/faction/UIFactionChangePost.h"
#include "manager/ui/uimain/faction/UIFactionChangeTitle.h"
#include "manager/ui/uimain/faction/UIFactionCity.h"
#include "manager/ui/uimain/faction/UIFactionCreate.h"
#include "manager/ui/uimain/faction/UIFactionDonate.h"
#include "manager/ui/uimain/faction/UIFactionDonateList.h"
#include "manager/ui/uimain/faction/UIFactionInformation.h"
#include "manager/ui/uimain/faction/UIFactionInformationLogic.h"
#include "manager/ui/uimain/faction/UIFactionList.h"
#include "manager/ui/uimain/faction/UIFactionListNew.h"
#include "manager/ui/uimain/faction/UIFactionListNewLogic.h"
#include "manager/ui/uimain/faction/UIFactionListNewTips.h"
#include "manager/ui/uimain/faction/UIFactionLogic.h"
#include "manager/ui/uimain/faction/UIFactionLookMenu.h"
#include "manager/ui/uimain/faction/UIFactionMemberList.h"
#include "manager/ui/uimain/faction/UIFactionMemberListLogic.h"
#include "manager/ui/uimain/faction/UIFactionMemberLookMenu.h"
#include "manager/ui/uimain/faction/UIFactionMijingDamageRanking.h"
#include "manager/ui/uimain/faction/UIFactionMijingMyDamage.h"
#include "manager/ui/uimain/faction/UIFactionMijingSetTime.h"
#include "manager/ui/uimain/faction/UIFactionRecommendLogic.h"
#include "manager/ui/uimain/faction/UIFactionRecruitCondition.h"
#include "manager/ui/uimain/faction/UIFactionSearchPlayer.h"
#include "manager/ui/uimain/faction/UIFactionUpgrade.h"
#include "manager/ui/uimain/faction/UIFactionWar.h"
#include "manager/ui/uimain/faction/UIFactionWarGroup.h"
#include "manager/ui/uimain/faction/UIFactionWarRule.h"
#include "manager/ui/uimain/horse/UIHorseLogic.h"
#include "manager/ui/uimain/itemInfo/UIItemInfoNEW.h"
#include "manager/ui/uimain/package/UIGemMountingLogic.h"
#include "manager/ui/uimain/package/UIPackageDestroy.h"
#include "manager/ui/uimain/package/UIPackageSplit.h"
#include "manager/ui/uimain/package/UITempPackage.h"
#include "manager/ui/uimain/skill0327/UISkillLogic.h"
#include "manager/ui/uimain/social/EntranceLogic.h"
#include "manager/ui/uimain/social/UISocialLogic.h"
#include "manager/ui/uimain/task/UITaskLog.h"
#include "manager/ui/uimain/task/UITaskLogLogic.h"
#include "manager/ui/uimain/task/UITaskWeekLoop01.h"
#include "manager/ui/uimain/task/UITaskWeekLoopNewLogic.h"
#include "manager/ui/uimain/task/UITaskWeekLoopSubmitEquip.h"

namespace {
// Creator of slot 65. The class name in the call matters: the static member is named like this
// function, and an unqualified call would recurse without end. The result goes out as a base
// pointer, a null staying null, and no reference is added.
engine::Ref* createMagicTreeLogic() {
    return UIActivityMagicTreeLogic::createMagicTreeLogic();
}
// The cast is unchecked, here and in the other reset and close functions: the argument must be a
// live object of exactly the class its row creates, or one derived from it. Null is not tested for
// either, so the caller must have a logic in hand before it calls.
void closeMagicTreeLogic(engine::Ref* logic) {
    static_cast<UIActivityMagicTreeLogic*>(logic)->closeUI();
}
// Used by slot 49, whose name string gives the class's own creator, createUISkillLogic, and not
// this function. If the call here changes, the string has to be changed by hand.
engine::Ref* createSkillLogic() {
    return UISkillLogic::createUISkillLogic();
}
// Reset and close are separate entries for this logic, OnReset here and closeUI in the next
// function. Both have the same signature, so swapping them in the row would still compile and only
// show at run time.
void resetSkillLogic(engine::Ref* logic) {
    static_cast<UISkillLogic*>(logic)->OnReset();
}
// Needs the full definition of UISkillLogic from its header; with a forward declaration alone the
// downcast from engine::Ref would not compile.
void closeSkillLogic(engine::Ref* logic) {
    static_cast<UISkillLogic*>(logic)->closeUI();
}
// The only reset among the rows that carry a window id: slot 33, window 34. That row names no
// close function, and its creator comes straight from UITaskLog.
void resetTaskLogLogic(engine::Ref* logic) {
    static_cast<UITaskLogLogic*>(logic)->OnReset();
}
// One of three functions for slot 53, which has a creator, a reset and a close. If the class's
// creator yields null, the null passes through, so the result has to be tested before it is used.
engine::Ref* createDemonPotLogic() {
    return UIDemonPotLogic::createUIDemonPotLogic();
}
// Works on the logic it is given and creates nothing, so a pass that resets the rows has to leave
// out slots whose logic has not been made yet.
void resetDemonPotLogic(engine::Ref* logic) {
    static_cast<UIDemonPotLogic*>(logic)->OnReset();
}
// Closing does not drop a reference here; whoever holds the logic still has to release its own.
void closeDemonPotLogic(engine::Ref* logic) {
    static_cast<UIDemonPotLogic*>(logic)->closeUI();
}
// Creator of slot 59. Here too the static member has this function's name and is reached only
// through its class.
engine::Ref* createBuffLogic() {
    return UIBuffLogic::createBuffLogic();
}
// The only function slot 47 needs from this group: its creator is named directly in the table, and
// the row gives no close function.
void resetDemonBlackMarketLogic(engine::Ref* logic) {
    static_cast<UIDemonBlackMarketLogic*>(logic)->OnReset();
}
// The HUD's reset closes the update gift's window.
void resetUpdateGiftLogic(engine::Ref* logic) {
    // Most resets in the table call OnReset; this one hides the window instead. Slot 48 names no
    // close function, so the table reaches this hiding through the reset place alone.
    static_cast<UIActivityUpdatecourteousLogic*>(logic)->onVisible(false);
}
// In a row the seventh value is the reset and the eighth the close, so row 59 lists this function
// ahead of closeBuffLogic.
void resetBuffLogic(engine::Ref* logic) {
    static_cast<UIBuffLogic*>(logic)->OnReset();
}
void closeBuffLogic(engine::Ref* logic) {
    static_cast<UIBuffLogic*>(logic)->closeUI();
}
// The return converts the logic to engine::Ref*, and the static_cast in the two functions below
// reverses exactly that conversion, including any shift of the address under multiple inheritance.
// Passing the pointer through void* on the way would lose this.
engine::Ref* createSupplyLogic() {
    return UISupplyLogic::createSupplyLogic();
}
void resetSupplyLogic(engine::Ref* logic) {
    static_cast<UISupplyLogic*>(logic)->OnReset();
}
void closeSupplyLogic(engine::Ref* logic) {
    static_cast<UISupplyLogic*>(logic)->closeUI();
}
// Slot 61 has a creator and a class test but neither reset nor close, so the table offers such
// passes nothing to call on this logic.
engine::Ref* createEntranceLogic() {
    return EntranceLogic::createEntranceLogic();
}
// Creator of slot 62. The unnamed namespace gives these functions internal linkage, so their short
// names cannot clash with functions of other sources at link time.
engine::Ref* createSocialLogic() {
    return UISocialLogic::createSocialLogic();
}
// The cast names the class that row 62 also tests with isUILogicClass. Giving the slot another
// logic class means changing the creator, the two strings, the class test and both casts together.
void resetSocialLogic(engine::Ref* logic) {
    static_cast<UISocialLogic*>(logic)->OnReset();
}
void closeSocialLogic(engine::Ref* logic) {
    static_cast<UISocialLogic*>(logic)->closeUI();
}
// The string in row 63 reads UIHorseLogic::createLogic while the pointer beside it is this
// function, so the two differ in name but lead to the same creator.
engine::Ref* createHorseLogic() {
    return UIHorseLogic::createLogic();
}
// Fills both the reset and the close place of slot 63, so a caller that runs both calls cleanUI
// twice on the same logic. A change to what this function does affects both uses.
void cleanHorseLogic(engine::Ref* logic) {
    static_cast<UIHorseLogic*>(logic)->cleanUI();
}
// Slot 51 pairs this creator with a reset but no close function.
engine::Ref* createStallLogic() {
    return UIStallLogic::createStallLogic();
}
void resetStallLogic(engine::Ref* logic) {
    static_cast<UIStallLogic*>(logic)->OnReset();
}
// Slot 52 has a close and no reset, so its row writes nullptr in the reset place. Leaving that out
// would move this function into the reset place, and the compiler would not object because the
// types agree. Slot 65 is written the same way.
void closeFactionRecommendLogic(engine::Ref* logic) {
    static_cast<UIFactionRecommendLogic*>(logic)->closeUI();
}
} // namespace

// The row at index i has slot i, from 0 to 65, and the placeholders at 43 and 50 keep this true
// for the rows after them. A placeholder has null names and no creator, so a walk over the rows
// must test the creator before calling it. Window ids equal the slot up to 14 and run one ahead
// from 15 to 42, because window 15 has no row of its own: slot 15 is window 16, slot 42 is window
// 43. From slot 43 on the id is -1, meaning no window id.
const std::vector<UILogicRow>& uiLogicRows() {
    // Slots 43 and 50 are never filled. Slot 14 serves windows 14 and 15.
    static const std::vector<UILogicRow> rows = {
        {0, "UIFactionList::createLogic", "UIFactionListLogic", 0, UIFactionList::createLogic,
         isUILogicClass<UIFactionListLogic>},
        {1, "UIFactionListNew::createLogic", "UIFactionListNewLogic", 1, UIFactionListNew::createLogic,
         isUILogicClass<UIFactionListNewLogic>},
        {2, "UIFactionListNewTips01::createLogic", "UIFactionListNewTips01Logic", 2,
         UIFactionListNewTips01::createLogic, isUILogicClass<UIFactionListNewTips01Logic>},
        {3, "UIFactionListNewTips02::createLogic", "UIFactionListNewTips02Logic", 3,
         UIFactionListNewTips02::createLogic, isUILogicClass<UIFactionListNewTips02Logic>},
        {4, "UIFactionListNewTips04::createLogic", "UIFactionListNewTips04Logic", 4,
         UIFactionListNewTips04::createLogic, isUILogicClass<UIFactionListNewTips04Logic>},
        {5, "UIFactionRecruitCondition::createLogic", "UIFactionRecruitConditionLogic", 5,
         UIFactionRecruitCondition::createLogic, isUILogicClass<UIFactionRecruitConditionLogic>},
        {6, "UIFactionCreate::createLogic", "UIFactionCreateLogic", 6, UIFactionCreate::createLogic,
         isUILogicClass<UIFactionCreateLogic>},
        {7, "UIFaction::createLogic", "UIFactionLogic", 7, UIFaction::createLogic,
         isUILogicClass<UIFactionLogic>},
        {8, "UIFactionCity::createLogic", "UIFactionCityLogic", 8, UIFactionCity::createLogic,
         isUILogicClass<UIFactionCityLogic>},
        {9, "UIFactionTax::createLogic", "UIFactionTaxLogic", 9, UIFactionTax::createLogic,
         isUILogicClass<UIFactionTaxLogic>},
        {10, "UIFactionInformation::createLogic", "UIFactionInformationLogic", 10,
         UIFactionInformation::createLogic, isUILogicClass<UIFactionInformationLogic>},
        {11, "UIFactionMemberList::createLogic", "UIFactionMemberListLogic", 11,
         UIFactionMemberList::createLogic, isUILogicClass<UIFactionMemberListLogic>},
        {12, "UIFactionDonateList::createLogic", "UIFactionDonateListLogic", 12,
         UIFactionDonateList::createLogic, isUILogicClass<UIFactionDonateListLogic>},
        {13, "UIFactionDonateCopper::createLogic", "UIFactionDonateCopperLogic", 13,
         UIFactionDonateCopper::createLogic, isUILogicClass<UIFactionDonateCopperLogic>},
        {14, "UIFactionDonateItem::createLogic", "UIFactionDonateItemLogic", 14,
         UIFactionDonateItem::createLogic, isUILogicClass<UIFactionDonateItemLogic>},
        {15, "UIFactionLookMenu::createLogic", "UIFactionLookMenuLogic", 16, UIFactionLookMenu::createLogic,
         isUILogicClass<UIFactionLookMenuLogic>},
        {16, "UIFactionApplyValidate::createLogic", "UIFactionApplyValidateLogic", 17,
         UIFactionApplyValidate::createLogic, isUILogicClass<UIFactionApplyValidateLogic>},
        {17, "UIFactionMemberLookMenu::createLogic", "UIFactionMemberLookMenuLogic", 18,
         UIFactionMemberLookMenu::createLogic, isUILogicClass<UIFactionMemberLookMenuLogic>},
        {18, "UIFactionChangePost::createLogic", "UIFactionChangePostLogic", 19,
         UIFactionChangePost::createLogic, isUILogicClass<UIFactionChangePostLogic>},
        {19, "UIFactionChangeTitle::createLogic", "UIFactionChangeTitleLogic", 20,
         UIFactionChangeTitle::createLogic, isUILogicClass<UIFactionChangeTitleLogic>},
        {20, "UIFactionSearchPlayer::createLogic", "UIFactionSearchPlayerLogic", 21,
         UIFactionSearchPlayer::createLogic, isUILogicClass<UIFactionSearchPlayerLogic>},
        {21, "UIFactionUpgrade::createLogic", "UIFactionUpgradeLogic", 22, UIFactionUpgrade::createLogic,
         isUILogicClass<UIFactionUpgradeLogic>},
        {22, "UIFactionWar::createLogic", "UIFactionWarLogic", 23, UIFactionWar::createLogic,
         isUILogicClass<UIFactionWarLogic>},
        {23, "UIFactionWarRule::createLogic", "UIFactionWarRuleLogic", 24, UIFactionWarRule::createLogic,
         isUILogicClass<UIFactionWarRuleLogic>},
        {24, "UIFactionWarDailyAward::createLogic", "UIFactionWarDailyAwardLogic", 25,
         UIFactionWarDailyAward::createLogic, isUILogicClass<UIFactionWarDailyAwardLogic>},
        {25, "UIFactionWarGroup::createLogic", "UIFactionWarGroupLogic", 26, UIFactionWarGroup::createLogic,
         isUILogicClass<UIFactionWarGroupLogic>},
        {26, "UIFactionWarGroup01::createLogic", "UIFactionWarGroup01Logic", 27,
         UIFactionWarGroup01::createLogic, isUILogicClass<UIFactionWarGroup01Logic>},
        {27, "UIFactionMijingSetTime::createLogic", "UIFactionMijingSetTimeLogic", 28,
         UIFactionMijingSetTime::createLogic, isUILogicClass<UIFactionMijingSetTimeLogic>},
        {28, "UIFactionMijingMyDamage::createLogic", "UIFactionMijingMyDamageLogic", 29,
         UIFactionMijingMyDamage::createLogic, isUILogicClass<UIFactionMijingMyDamageLogic>},
        {29, "UIFactionMijingDamageRanking::createLogic", "UIFactionMijingDamageRankingLogic", 30,
         UIFactionMijingDamageRanking::createLogic, isUILogicClass<UIFactionMijingDamageRankingLogic>},
        {30, "UIFactionAnimalAltar::createLogic", "UIFactionAnimalAltarLogic", 31,
         UIFactionAnimalAltar::createLogic, isUILogicClass<UIFactionAnimalAltarLogic>},
        {31, "UIFactionCallAnimal::createLogic", "UIFactionCallAnimalLogic", 32,
         UIFactionCallAnimal::createLogic, isUILogicClass<UIFactionCallAnimalLogic>},
        {32, "UIFactionApplyList::createLogic", "UIFactionApplyListLogic", 33,
         UIFactionApplyList::createLogic, isUILogicClass<UIFactionApplyListLogic>},
        {33, "UITaskLog::createLogic", "UITaskLogLogic", 34, UITaskLog::createLogic,
         isUILogicClass<UITaskLogLogic>, resetTaskLogLogic},
        {34, "UITaskWeekLoop01::createLogic", "UITaskWeekLoopNewLogic", 35, UITaskWeekLoop01::createLogic,
         isUILogicClass<UITaskWeekLoopNewLogic>},
        {35, "UITaskWeekLoopSubmitEquip::createLogic", "UITaskWeekLoopSubmitEquipLogic", 36,
         UITaskWeekLoopSubmitEquip::createLogic, isUILogicClass<UITaskWeekLoopSubmitEquipLogic>},
        {36, "UIReviveYB::createLogic", "UIReviveYBLogic", 37, UIReviveYB::createLogic,
         isUILogicClass<UIReviveYBLogic>},
        {37, "UIReviveDDDX::createLogic", "UIReviveDDDXLogic", 38, UIReviveDDDX::createLogic,
         isUILogicClass<UIReviveDDDXLogic>},
        {38, "UITempPackage::createLogic", "UITempPackageLogic", 39, UITempPackage::createLogic,
         isUILogicClass<UITempPackageLogic>},
        {39, "UIPackageDestroy::createLogic", "UIPackageDestroyLogic", 40, UIPackageDestroy::createLogic,
         isUILogicClass<UIPackageDestroyLogic>},
        {40, "UIPackageSplit::createLogic", "UIPackageSplitLogic", 41, UIPackageSplit::createLogic,
         isUILogicClass<UIPackageSplitLogic>},
        {41, "UIHookEnd2New::createLogic", "UIHookEnd2NewLogic", 42, UIHookEnd2New::createLogic,
         isUILogicClass<UIHookEnd2NewLogic>},
        {42, "UIHookRecord::createLogic", "UIHookRecordLogic", 43, UIHookRecord::createLogic,
         isUILogicClass<UIHookRecordLogic>},
        {43, nullptr, nullptr, -1}, // never filled
        {44, "UIItemInfoNEW::createLogic", "UIItemInfoNEWLogic", -1, UIItemInfoNEW::createLogic,
         isUILogicClass<UIItemInfoNEWLogic>},
        {45, "UIActivityCorvane::createLogic", "UIActivityCorvaneLogic", -1, UIActivityCorvane::createLogic,
         isUILogicClass<UIActivityCorvaneLogic>},
        {46, "UIDivineLogic::createLogic", "UIDivineLogic", -1, UIDivineLogic::createLogic,
         isUILogicClass<UIDivineLogic>},
        {47, "UIDemonBlackMarketLogic::createLogic", "UIDemonBlackMarketLogic", -1,
         UIDemonBlackMarketLogic::createLogic, isUILogicClass<UIDemonBlackMarketLogic>,
         resetDemonBlackMarketLogic},
        {48, "UIActivityUpdatecourteousLogic::createLogic", "UIActivityUpdatecourteousLogic", -1,
         UIActivityUpdatecourteousLogic::createLogic, isUILogicClass<UIActivityUpdatecourteousLogic>,
         resetUpdateGiftLogic},
        {49, "UISkillLogic::createUISkillLogic", "UISkillLogic", -1, createSkillLogic,
         isUILogicClass<UISkillLogic>, resetSkillLogic, closeSkillLogic},
        {50, nullptr, nullptr, -1}, // never filled
        {51, "UIStallLogic::createStallLogic", "UIStallLogic", -1, createStallLogic,
         isUILogicClass<UIStallLogic>, resetStallLogic},
        {52, "UIFactionRecommendLogic::createLogic", "UIFactionRecommendLogic", -1,
         UIFactionRecommendLogic::createLogic, isUILogicClass<UIFactionRecommendLogic>, nullptr,
         closeFactionRecommendLogic},
        {53, "UIDemonPotLogic::createUIDemonPotLogic", "UIDemonPotLogic", -1, createDemonPotLogic,
         isUILogicClass<UIDemonPotLogic>, resetDemonPotLogic, closeDemonPotLogic},
        {54, "UIReborn2Logic::createLogic", "UIReborn2Logic", -1, UIReborn2Logic::createLogic,
         isUILogicClass<UIReborn2Logic>},
        {55, "UIDuelLogic::createLogic", "UIDuelLogic", -1, UIDuelLogic::createLogic,
         isUILogicClass<UIDuelLogic>},
        {56, "UIGemSynthesisBothLogic::createLogic", "UIGemSynthesisBothLogic", -1,
         UIGemSynthesisBothLogic::createLogic, isUILogicClass<UIGemSynthesisBothLogic>},
        {57, "UIGemMountingLogic::createLogic", "UIGemMountingLogic", -1, UIGemMountingLogic::createLogic,
         isUILogicClass<UIGemMountingLogic>},
        {58, "UIPlayerAttributeLogic::createLogic", "UIPlayerAttributeLogic", -1,
         UIPlayerAttributeLogic::createLogic, isUILogicClass<UIPlayerAttributeLogic>},
        {59, "UIBuffLogic::createBuffLogic", "UIBuffLogic", -1, createBuffLogic, isUILogicClass<UIBuffLogic>,
         resetBuffLogic, closeBuffLogic},
        {60, "UISupplyLogic::createSupplyLogic", "UISupplyLogic", -1, createSupplyLogic,
         isUILogicClass<UISupplyLogic>, resetSupplyLogic, closeSupplyLogic},
        {61, "EntranceLogic::createEntranceLogic", "EntranceLogic", -1, createEntranceLogic,
         isUILogicClass<EntranceLogic>},
        {62, "UISocialLogic::createSocialLogic", "UISocialLogic", -1, createSocialLogic,
         isUILogicClass<UISocialLogic>, resetSocialLogic, closeSocialLogic},
        {63, "UIHorseLogic::createLogic", "UIHorseLogic", -1, createHorseLogic, isUILogicClass<UIHorseLogic>,
         cleanHorseLogic, cleanHorseLogic},
        {64, "UIUpdateBulletinLogic::createLogic", "UIUpdateBulletinLogic", -1,
         UIUpdateBulletinLogic::createLogic, isUILogicClass<UIUpdateBulletinLogic>},
        {65, "UIActivityMagicTreeLogic::createMagicTreeLogic", "UIActivityMagicTreeLogic", -1,
         createMagicTreeLogic, isUILogicClass<UIActivityMagicTreeLogic>, nullptr, closeMagicTreeLogic},
    };
    // Built on the first call and shared by later ones; the rows keep their addresses until static
    // objects are destroyed at exit, so callers may hold pointers to them. The compiler does not
    // check the name strings against the functions beside them, and a class name cannot be worked
    // out from its creator's: slot 34 pairs UITaskWeekLoop01::createLogic with
    // UITaskWeekLoopNewLogic.
    return rows;
}
