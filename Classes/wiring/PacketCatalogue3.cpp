// The message registry's rows of the folders Packets/deal to Packets/Faction (see PacketCatalogueParts.h).
#include "common/Packet/PacketCatalogueParts.h"

#include "Packets/Divine/DivineMessages.h"
#include "Packets/Faction/CGFactionApplyJoin.h"
#include "Packets/Faction/CGFactionApplyJoin2.h"
#include "Packets/Faction/CGFactionApplyValidate.h"
#include "Packets/Faction/CGFactionChangeNotice.h"
#include "Packets/Faction/CGFactionChangePost.h"
#include "Packets/Faction/CGFactionChangeTitle.h"
#include "Packets/Faction/CGFactionCheckName.h"
#include "Packets/Faction/CGFactionCityGetTaxes.h"
#include "Packets/Faction/CGFactionCityMaster.h"
#include "Packets/Faction/CGFactionCityTaxRate.h"
#include "Packets/Faction/CGFactionContributionItem.h"
#include "Packets/Faction/CGFactionContributionList.h"
#include "Packets/Faction/CGFactionContributionMoney.h"
#include "Packets/Faction/CGFactionCreate.h"
#include "Packets/Faction/CGFactionDismiss.h"
#include "Packets/Faction/CGFactionGuardianAnimal.h"
#include "Packets/Faction/CGFactionGuardianAnimalGoHome.h"
#include "Packets/Faction/CGFactionGuardianAnimalNew.h"
#include "Packets/Faction/CGFactionGuardianAnimalWorship.h"
#include "Packets/Faction/CGFactionInvite.h"
#include "Packets/Faction/CGFactionKick.h"
#include "Packets/Faction/CGFactionList.h"
#include "Packets/Faction/CGFactionMijingEnter.h"
#include "Packets/Faction/CGFactionMijingEnter2.h"
#include "Packets/Faction/CGFactionMijingSetTime.h"
#include "Packets/Faction/CGFactionMijingTime.h"
#include "Packets/Faction/CGFactionOther.h"
#include "Packets/Faction/CGFactionQuit.h"
#include "Packets/Faction/CGFactionRecruitCondition.h"
#include "Packets/Faction/CGFactionSearchPlayer.h"
#include "Packets/Faction/CGFactionSelf.h"
#include "Packets/Faction/CGFactionSetRecruitCondition.h"
#include "Packets/Faction/CGFactionUIZhuWei.h"
#include "Packets/Faction/CGFactionUpgrade.h"
#include "Packets/Faction/CGFactionUpgradeInfo.h"
#include "Packets/Faction/CGFactionWarApply.h"
#include "Packets/Faction/CGFactionWarDailyAward.h"
#include "Packets/Faction/CGFactionWarEnter.h"
#include "Packets/Faction/CGFactionWarGroup.h"
#include "Packets/Faction/CGFactionWarLookDailyAward.h"
#include "Packets/Faction/CGFactionWarTakeFlag.h"
#include "Packets/Faction/CGFactionZhuWei.h"
#include "Packets/Faction/GCFactionApplyJoin.h"
#include "Packets/Faction/GCFactionApplyJoinList.h"
#include "Packets/Faction/GCFactionApplyValidate.h"
#include "Packets/Faction/GCFactionChangeNotice.h"
#include "Packets/Faction/GCFactionChangePost.h"
#include "Packets/Faction/GCFactionChangeTitle.h"
#include "Packets/Faction/GCFactionCheckName.h"
#include "Packets/Faction/GCFactionCityGetTaxes.h"
#include "Packets/Faction/GCFactionCityMaster.h"
#include "Packets/Faction/GCFactionCityTaxRate.h"
#include "Packets/Faction/GCFactionContributionItem.h"
#include "Packets/Faction/GCFactionContributionList.h"
#include "Packets/Faction/GCFactionContributionMoney.h"
#include "Packets/Faction/GCFactionCreate.h"
#include "Packets/Faction/GCFactionDismiss.h"
#include "Packets/Faction/GCFactionFlagInDelayed.h"
#include "Packets/Faction/GCFactionFlagInsert.h"
#include "Packets/Faction/GCFactionFlagSynBed.h"
#include "Packets/Faction/GCFactionFlagSynchro.h"
#include "Packets/Faction/GCFactionFlagUI.h"
#include "Packets/Faction/GCFactionGuardianAnimal.h"
#include "Packets/Faction/GCFactionInvite.h"
#include "Packets/Faction/GCFactionJoinPlayerNotice.h"
#include "Packets/Faction/GCFactionKick.h"
#include "Packets/Faction/GCFactionList.h"
#include "Packets/Faction/GCFactionMax.h"
#include "Packets/Faction/GCFactionMijingDamageRanking.h"
#include "Packets/Faction/GCFactionMijingMyDamage.h"
#include "Packets/Faction/GCFactionMijingSkillLaunch.h"
#include "Packets/Faction/GCFactionMijingSkillPrepare.h"
#include "Packets/Faction/GCFactionMijingStart.h"
#include "Packets/Faction/GCFactionMijingTime.h"
#include "Packets/Faction/GCFactionMyMax.h"
#include "Packets/Faction/GCFactionNewsNotice.h"
#include "Packets/Faction/GCFactionOther.h"
#include "Packets/Faction/GCFactionQuit.h"
#include "Packets/Faction/GCFactionRecommend.h"
#include "Packets/Faction/GCFactionRecruitCondition.h"
#include "Packets/Faction/GCFactionRefuseJoinList.h"
#include "Packets/Faction/GCFactionSearchPlayer.h"
#include "Packets/Faction/GCFactionSelf.h"
#include "Packets/Faction/GCFactionSetRecruitCondition.h"
#include "Packets/Faction/GCFactionUIZhuWei.h"
#include "Packets/Faction/GCFactionUpgrade.h"
#include "Packets/Faction/GCFactionUpgradeInfo.h"
#include "Packets/Faction/GCFactionWarEnd.h"
#include "Packets/Faction/GCFactionWarFlagState.h"
#include "Packets/Faction/GCFactionWarGroup.h"
#include "Packets/Faction/GCFactionWarLookDailyAward.h"
#include "Packets/Faction/GCFactionWarStart.h"
#include "Packets/Faction/GCFactionWarTakeFlag.h"
#include "Packets/Faction/GCFactionWarTakeFlagResult.h"
#include "Packets/Faction/GCUIZhuWei.h"
#include "Packets/deal/CGDeal.h"
#include "Packets/deal/CGZelqMall.h"
#include "Packets/deal/CGZelqSel.h"
#include "Packets/deal/GCDeal.h"
#include "Packets/deal/GCZelqMall.h"
#include "Packets/deal/GCZelqSel.h"
#include "Packets/dialog/CGPlayerDeath.h"
#include "Packets/dialog/GCPlayerDeath.h"
#include "Packets/dialog/GCReliveCountDown.h"
#include "Packets/equipstrengthen/CGEquipDegreePromote.h"
#include "Packets/equipstrengthen/CGEquipProperty.h"
#include "Packets/equipstrengthen/CGEquipPropertyChange.h"
#include "Packets/equipstrengthen/CGEquipPropertyReset.h"
#include "Packets/equipstrengthen/CGEquipStrengThen.h"
#include "Packets/equipstrengthen/CGEquipStrengthQuery.h"
#include "Packets/equipstrengthen/CGItemUnite.h"
#include "Packets/equipstrengthen/CGSyntheticGems.h"
#include "Packets/equipstrengthen/GCEquipDegreePromote.h"
#include "Packets/equipstrengthen/GCEquipProperty.h"
#include "Packets/equipstrengthen/GCEquipPropertyChange.h"
#include "Packets/equipstrengthen/GCEquipPropertyReset.h"
#include "Packets/equipstrengthen/GCEquipStrengThen.h"
#include "Packets/equipstrengthen/GCEquipStrengThenError.h"
#include "Packets/equipstrengthen/GCEquipStrengthQuery.h"
#include "Packets/equipstrengthen/GCItemUnite.h"
#include "Packets/equipstrengthen/GCSyntheticGems.h"

namespace Packets {

namespace {

// Supplies another block of id, name, folder and factory entries, built as constant data and
// exposed through a single accessor. A caller obtains the range from packetRowsPart3 and reads the
// rows from it; nothing here searches them, creates a message or compares them with the rows of
// other parts. An id has to be kept distinct across parts by whoever edits the tables, since
// neither the array nor the accessor looks for repeats. The order of the rows is the order in
// which a caller walking the range meets them.
const PacketRow kRows[] = {
    // Packets/deal
    {59101, "CGDeal", "Packets/deal", makeFactory<Packets::CGDealFactory>},
    {59102, "GCDeal", "Packets/deal", makeFactory<Packets::GCDealFactory>},
    {59113, "CGZelqSel", "Packets/deal", makeFactory<Packets::CGZelqSelFactory>},
    {59115, "CGZelqMall", "Packets/deal", makeFactory<Packets::CGZelqMallFactory>},
    {59136, "GCZelqSel", "Packets/deal", makeFactory<Packets::GCZelqSelFactory>},
    {59138, "GCZelqMall", "Packets/deal", makeFactory<Packets::GCZelqMallFactory>},
    // Packets/dialog
    {20046, "GCPlayerDeath", "Packets/dialog", makeFactory<Packets::GCPlayerDeathFactory>},
    {20075, "CGPlayerDeath", "Packets/dialog", makeFactory<Packets::CGPlayerDeathFactory>},
    {20078, "GCReliveCountDown", "Packets/dialog", makeFactory<Packets::GCReliveCountDownFactory>},
    // Packets/Divine
    {53928, "GCDivineUI", "Packets/Divine", makeFactory<Packets::GCDivineUIFactory>},
    {53930, "GCDivineResult", "Packets/Divine", makeFactory<Packets::GCDivineResultFactory>},
    // Packets/equipstrengthen
    {50103, "CGEquipStrengThen", "Packets/equipstrengthen", makeFactory<Packets::CGEquipStrengThenFactory>},
    {50104, "GCEquipStrengThen", "Packets/equipstrengthen", makeFactory<Packets::GCEquipStrengThenFactory>},
    {50109, "CGEquipPropertyReset", "Packets/equipstrengthen",
     makeFactory<Packets::CGEquipPropertyResetFactory>},
    {50110, "GCEquipPropertyReset", "Packets/equipstrengthen",
     makeFactory<Packets::GCEquipPropertyResetFactory>},
    {50117, "CGEquipDegreePromote", "Packets/equipstrengthen",
     makeFactory<Packets::CGEquipDegreePromoteFactory>},
    {50118, "GCEquipDegreePromote", "Packets/equipstrengthen",
     makeFactory<Packets::GCEquipDegreePromoteFactory>},
    {50119, "CGItemUnite", "Packets/equipstrengthen", makeFactory<Packets::CGItemUniteFactory>},
    {50120, "GCItemUnite", "Packets/equipstrengthen", makeFactory<Packets::GCItemUniteFactory>},
    {50125, "CGEquipStrengthQuery", "Packets/equipstrengthen",
     makeFactory<Packets::CGEquipStrengthQueryFactory>},
    {50126, "GCEquipStrengthQuery", "Packets/equipstrengthen",
     makeFactory<Packets::GCEquipStrengthQueryFactory>},
    {50135, "CGEquipProperty", "Packets/equipstrengthen", makeFactory<Packets::CGEquipPropertyFactory>},
    {50136, "GCEquipProperty", "Packets/equipstrengthen", makeFactory<Packets::GCEquipPropertyFactory>},
    {50150, "GCEquipStrengThenError", "Packets/equipstrengthen",
     makeFactory<Packets::GCEquipStrengThenErrorFactory>},
    {50191, "CGEquipPropertyChange", "Packets/equipstrengthen",
     makeFactory<Packets::CGEquipPropertyChangeFactory>},
    {50192, "GCEquipPropertyChange", "Packets/equipstrengthen",
     makeFactory<Packets::GCEquipPropertyChangeFactory>},
    {50193, "CGSyntheticGems", "Packets/equipstrengthen", makeFactory<Packets::CGSyntheticGemsFactory>},
    {50194, "GCSyntheticGems", "Packets/equipstrengthen", makeFactory<Packets::GCSyntheticGemsFactory>},
    // Packets/Faction
    {10036, "GCFactionFlagSynchro", "Packets/Faction", makeFactory<Packets::GCFactionFlagSynchroFactory>},
    {10038, "GCFactionFlagSynBed", "Packets/Faction", makeFactory<Packets::GCFactionFlagSynBedFactory>},
    {10410, "GCFactionMijingSkillPrepare", "Packets/Faction",
     makeFactory<Packets::GCFactionMijingSkillPrepareFactory>},
    {10412, "GCFactionMijingSkillLaunch", "Packets/Faction",
     makeFactory<Packets::GCFactionMijingSkillLaunchFactory>},
    {51031, "CGFactionList", "Packets/Faction", makeFactory<Packets::CGFactionListFactory>},
    {51032, "GCFactionList", "Packets/Faction", makeFactory<Packets::GCFactionListFactory>},
    {51033, "CGFactionOther", "Packets/Faction", makeFactory<Packets::CGFactionOtherFactory>},
    {51034, "GCFactionOther", "Packets/Faction", makeFactory<Packets::GCFactionOtherFactory>},
    {51035, "CGFactionSelf", "Packets/Faction", makeFactory<Packets::CGFactionSelfFactory>},
    {51036, "GCFactionSelf", "Packets/Faction", makeFactory<Packets::GCFactionSelfFactory>},
    {51037, "CGFactionCreate", "Packets/Faction", makeFactory<Packets::CGFactionCreateFactory>},
    {51038, "GCFactionCreate", "Packets/Faction", makeFactory<Packets::GCFactionCreateFactory>},
    {51039, "CGFactionApplyJoin2", "Packets/Faction", makeFactory<Packets::CGFactionApplyJoin2Factory>},
    {51040, "GCFactionApplyJoin", "Packets/Faction", makeFactory<Packets::GCFactionApplyJoinFactory>},
    {51041, "CGFactionApplyValidate", "Packets/Faction", makeFactory<Packets::CGFactionApplyValidateFactory>},
    {51042, "GCFactionApplyValidate", "Packets/Faction", makeFactory<Packets::GCFactionApplyValidateFactory>},
    {51043, "CGFactionInvite", "Packets/Faction", makeFactory<Packets::CGFactionInviteFactory>},
    {51044, "GCFactionInvite", "Packets/Faction", makeFactory<Packets::GCFactionInviteFactory>},
    {51047, "CGFactionSearchPlayer", "Packets/Faction", makeFactory<Packets::CGFactionSearchPlayerFactory>},
    {51048, "GCFactionSearchPlayer", "Packets/Faction", makeFactory<Packets::GCFactionSearchPlayerFactory>},
    {51049, "CGFactionKick", "Packets/Faction", makeFactory<Packets::CGFactionKickFactory>},
    {51050, "GCFactionKick", "Packets/Faction", makeFactory<Packets::GCFactionKickFactory>},
    {51053, "CGFactionDismiss", "Packets/Faction", makeFactory<Packets::CGFactionDismissFactory>},
    {51056, "GCFactionDismiss", "Packets/Faction", makeFactory<Packets::GCFactionDismissFactory>},
    {51057, "CGFactionQuit", "Packets/Faction", makeFactory<Packets::CGFactionQuitFactory>},
    {51058, "GCFactionQuit", "Packets/Faction", makeFactory<Packets::GCFactionQuitFactory>},
    {51059, "CGFactionChangePost", "Packets/Faction", makeFactory<Packets::CGFactionChangePostFactory>},
    {51061, "CGFactionChangeTitle", "Packets/Faction", makeFactory<Packets::CGFactionChangeTitleFactory>},
    {51062, "GCFactionChangePost", "Packets/Faction", makeFactory<Packets::GCFactionChangePostFactory>},
    {51063, "CGFactionChangeNotice", "Packets/Faction", makeFactory<Packets::CGFactionChangeNoticeFactory>},
    {51068, "GCFactionJoinPlayerNotice", "Packets/Faction",
     makeFactory<Packets::GCFactionJoinPlayerNoticeFactory>},
    {51069, "CGFactionCheckName", "Packets/Faction", makeFactory<Packets::CGFactionCheckNameFactory>},
    {51070, "GCFactionCheckName", "Packets/Faction", makeFactory<Packets::GCFactionCheckNameFactory>},
    {51072, "GCFactionNewsNotice", "Packets/Faction", makeFactory<Packets::GCFactionNewsNoticeFactory>},
    {51074, "GCFactionChangeTitle", "Packets/Faction", makeFactory<Packets::GCFactionChangeTitleFactory>},
    {51076, "GCFactionChangeNotice", "Packets/Faction", makeFactory<Packets::GCFactionChangeNoticeFactory>},
    {51077, "CGFactionApplyJoin", "Packets/Faction", makeFactory<Packets::CGFactionApplyJoinFactory>},
    {51080, "GCFactionFlagUI", "Packets/Faction", makeFactory<Packets::GCFactionFlagUIFactory>},
    {51081, "CGFactionContributionList", "Packets/Faction",
     makeFactory<Packets::CGFactionContributionListFactory>},
    {51082, "GCFactionContributionList", "Packets/Faction",
     makeFactory<Packets::GCFactionContributionListFactory>},
    {51091, "CGFactionContributionMoney", "Packets/Faction",
     makeFactory<Packets::CGFactionContributionMoneyFactory>},
    {51092, "GCFactionContributionMoney", "Packets/Faction",
     makeFactory<Packets::GCFactionContributionMoneyFactory>},
    {51093, "CGFactionContributionItem", "Packets/Faction",
     makeFactory<Packets::CGFactionContributionItemFactory>},
    {51094, "GCFactionContributionItem", "Packets/Faction",
     makeFactory<Packets::GCFactionContributionItemFactory>},
    {51096, "GCFactionFlagInsert", "Packets/Faction", makeFactory<Packets::GCFactionFlagInsterFactory>},
    {51109, "CGFactionCityTaxRate", "Packets/Faction", makeFactory<Packets::CGFactionCityTaxRateFactory>},
    {51110, "GCFactionCityTaxRate", "Packets/Faction", makeFactory<Packets::GCFactionCityTaxRateFactory>},
    {51113, "CGFactionCityGetTaxes", "Packets/Faction", makeFactory<Packets::CGFactionCityGetTaxesFactory>},
    {51114, "GCFactionCityGetTaxes", "Packets/Faction", makeFactory<Packets::GCFactionCityGetTaxesFactory>},
    {51129, "CGFactionWarGroup", "Packets/Faction", makeFactory<Packets::CGFactionWarGroupFactory>},
    {51130, "GCFactionWarGroup", "Packets/Faction", makeFactory<Packets::GCFactionWarGroupFactory>},
    {51131, "CGFactionWarApply", "Packets/Faction", makeFactory<Packets::CGFactionWarApplyFactory>},
    {51153, "CGFactionUpgradeInfo", "Packets/Faction", makeFactory<Packets::CGFactionUpgradeInfoFactory>},
    {51154, "GCFactionUpgradeInfo", "Packets/Faction", makeFactory<Packets::GCFactionUpgradeInfoFactory>},
    {51155, "CGFactionUpgrade", "Packets/Faction", makeFactory<Packets::CGFactionUpgradeFactory>},
    {51156, "GCFactionUpgrade", "Packets/Faction", makeFactory<Packets::GCFactionUpgradeFactory>},
    {51161, "CGFactionMijingSetTime", "Packets/Faction", makeFactory<Packets::CGFactionMijingSetTimeFactory>},
    {51162, "GCFactionMijingStart", "Packets/Faction", makeFactory<Packets::GCFactionMijingStartFactory>},
    {51163, "CGFactionMijingEnter2", "Packets/Faction", makeFactory<Packets::CGFactionMijingEnter2Factory>},
    {51164, "GCFactionMijingTime", "Packets/Faction", makeFactory<Packets::GCFactionMijingTimeFactory>},
    {51165, "CGFactionMijingEnter", "Packets/Faction", makeFactory<Packets::CGFactionMijingEnterFactory>},
    {51167, "CGFactionMijingTime", "Packets/Faction", makeFactory<Packets::CGFactionMijingTimeFactory>},
    {51170, "GCFactionFlagInDelayed", "Packets/Faction", makeFactory<Packets::GCFactionFlagInDelayedFactory>},
    {51171, "CGFactionCityMaster", "Packets/Faction", makeFactory<Packets::CGFactionCityMasterFactory>},
    {51172, "GCFactionCityMaster", "Packets/Faction", makeFactory<Packets::GCFactionCityMasterFactory>},
    {51173, "CGFactionWarDailyAward", "Packets/Faction", makeFactory<Packets::CGFactionWarDailyAwardFactory>},
    {51175, "CGFactionWarLookDailyAward", "Packets/Faction",
     makeFactory<Packets::CGFactionWarLookDailyAwardFactory>},
    {51176, "GCFactionWarLookDailyAward", "Packets/Faction",
     makeFactory<Packets::GCFactionWarLookDailyAwardFactory>},
    {51182, "GCFactionApplyJoinList", "Packets/Faction", makeFactory<Packets::GCFactionApplyJoinListFactory>},
    {51184, "GCFactionRefuseJoinList", "Packets/Faction",
     makeFactory<Packets::GCFactionRefuseJoinListFactory>},
    {51190, "GCFactionWarStart", "Packets/Faction", makeFactory<Packets::GCFactionWarStartFactory>},
    {51192, "GCFactionWarEnd", "Packets/Faction", makeFactory<Packets::GCFactionWarEndFactory>},
    {51211, "CGFactionRecruitCondition", "Packets/Faction",
     makeFactory<Packets::CGFactionRecruitConditionFactory>},
    {51212, "GCFactionRecruitCondition", "Packets/Faction",
     makeFactory<Packets::GCFactionRecruitConditionFactory>},
    {51215, "CGFactionSetRecruitCondition", "Packets/Faction",
     makeFactory<Packets::CGFactionSetRecruitConditionFactory>},
    {51220, "GCFactionSetRecruitCondition", "Packets/Faction",
     makeFactory<Packets::GCFactionSetRecruitConditionFactory>},
    {51272, "GCFactionRecommend", "Packets/Faction", makeFactory<Packets::GCFactionRecommendFactory>},
    {51273, "CGFactionGuardianAnimal", "Packets/Faction",
     makeFactory<Packets::CGFactionGuardianAnimalFactory>},
    {51274, "GCFactionGuardianAnimal", "Packets/Faction",
     makeFactory<Packets::GCFactionGuardianAnimalFactory>},
    {51275, "CGFactionGuardianAnimalWorship", "Packets/Faction",
     makeFactory<Packets::CGFactionGuardianAnimalWorshipFactory>},
    {51277, "CGFactionGuardianAnimalGoHome", "Packets/Faction",
     makeFactory<Packets::CGFactionGuardianAnimalGoHomeFactory>},
    {51279, "CGFactionGuardianAnimalNew", "Packets/Faction",
     makeFactory<Packets::CGFactionGuardianAnimalNewFactory>},
    {61310, "GCFactionWarFlagState", "Packets/Faction", makeFactory<Packets::GCFactionWarFlagStateFactory>},
    {61311, "CGFactionWarTakeFlag", "Packets/Faction", makeFactory<Packets::CGFactionWarTakeFlagFactory>},
    {61312, "GCFactionWarTakeFlag", "Packets/Faction", makeFactory<Packets::GCFactionWarTakeFlagFactory>},
    {61314, "GCFactionWarTakeFlagResult", "Packets/Faction",
     makeFactory<Packets::GCFactionWarTakeFlagResultFactory>},
    {61315, "CGFactionWarEnter", "Packets/Faction", makeFactory<Packets::CGFactionWarEnterFactory>},
    {61317, "CGFactionZhuWei", "Packets/Faction", makeFactory<Packets::CGFactionZhuWeiFactory>},
    {61318, "GCUIZhuWei", "Packets/Faction", makeFactory<Packets::GCUIZhuWeiFactory>},
    {61319, "CGFactionUIZhuWei", "Packets/Faction", makeFactory<Packets::CGFactionUIZhuWeiFactory>},
    {61320, "GCFactionUIZhuWei", "Packets/Faction", makeFactory<Packets::GCFactionUIZhuWeiFactory>},
    {61322, "GCFactionMax", "Packets/Faction", makeFactory<Packets::GCFactionMaxFactory>},
    {61324, "GCFactionMyMax", "Packets/Faction", makeFactory<Packets::GCFactionMyMaxFactory>},
    {85396, "GCFactionMijingMyDamage", "Packets/Faction",
     makeFactory<Packets::GCFactionMijingMyDamageFactory>},
    {85398, "GCFactionMijingDamageRanking", "Packets/Faction",
     makeFactory<Packets::GCFactionMijingDamageRankingFactory>},
};

} // namespace

// This is the only name with external linkage that this file defines, so a caller reaches the
// table through it and not through kRows, which the unnamed namespace hides. Moving the function
// into that namespace would leave callers in other translation units with nothing to link against.
// It covers just the rows listed above; the rows of another part, such as the one behind
// packetRowsPart2, have to be requested separately. Calling it repeatedly, or before or after the
// other part, makes no difference to the rows it describes.
TableRange<PacketRow> packetRowsPart3() {
    // The argument must remain the array itself, because its type carries the row count; a plain
    // pointer to the first row would have lost it. The count follows the initializer list, so an
    // entry added inside the braces, at the end or within a group, is included after a rebuild.
    // The rows are const and live until the program ends, which lets a caller hold on to a range
    // that points at them without owning or freeing anything.
    return tableRange(kRows);
}

} // namespace Packets
