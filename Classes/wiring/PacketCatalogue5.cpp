// The message registry's rows of the folders Packets/Information to Packets/Login/TOS (see
// PacketCatalogueParts.h).
#include "common/Packet/PacketCatalogueParts.h"

#include "Packets/Information/GCEmailAllRead.h"
#include "Packets/Information/GCEmailGet.h"
#include "Packets/Information/GCEmailList.h"
#include "Packets/Information/GCEmailRead.h"
#include "Packets/Information/GCInformationChange.h"
#include "Packets/Information/GCInformationIncome.h"
#include "Packets/Item/CGEquipLook.h"
#include "Packets/Item/CGGameMoneyExchangeItem.h"
#include "Packets/Item/CGInlayGem.h"
#include "Packets/Item/CGItemDestroy.h"
#include "Packets/Item/CGItemMove.h"
#include "Packets/Item/CGItemResolve.h"
#include "Packets/Item/CGItemSplit.h"
#include "Packets/Item/CGItemUse.h"
#include "Packets/Item/CGPackageActivate.h"
#include "Packets/Item/CGPackageGameMoney.h"
#include "Packets/Item/CGPopGem.h"
#include "Packets/Item/CGResolve.h"
#include "Packets/Item/CGStorageActivate.h"
#include "Packets/Item/CGStorageGameMoney.h"
#include "Packets/Item/CGStorageTidy.h"
#include "Packets/Item/GCEquipBodyAddOrDelete.h"
#include "Packets/Item/GCEquipLookError.h"
#include "Packets/Item/GCEquipLookUp.h"
#include "Packets/Item/GCInlayGem.h"
#include "Packets/Item/GCItemDelete.h"
#include "Packets/Item/GCItemMove.h"
#include "Packets/Item/GCItemResolveBox.h"
#include "Packets/Item/GCItemResolveBox2.h"
#include "Packets/Item/GCItemResolveBox3.h"
#include "Packets/Item/GCItemResolveResult.h"
#include "Packets/Item/GCPackageActivate.h"
#include "Packets/Item/GCPackageItemList.h"
#include "Packets/Item/GCPackageItemUpdate.h"
#include "Packets/Item/GCPopGem.h"
#include "Packets/Item/GCStorageActivate.h"
#include "Packets/Item/GCStorageItemList.h"
#include "Packets/Item/GCTempPackageItemList.h"
#include "Packets/Item/GCUpdatePackGameMoney.h"
#include "Packets/Item/GiftPackMessages.h"
#include "Packets/Login/TOC/GCCreateRole.h"
#include "Packets/Login/TOC/GCDeleteRole.h"
#include "Packets/Login/TOC/GCLogin.h"
#include "Packets/Login/TOC/GCRandomName.h"
#include "Packets/Login/TOC/GCResRoles.h"
#include "Packets/Login/TOC/GCRoleLogin.h"
#include "Packets/Login/TOS/CGCreateRole.h"
#include "Packets/Login/TOS/CGDeleteRole.h"
#include "Packets/Login/TOS/CGLogin.h"
#include "Packets/Login/TOS/CGRandomName.h"
#include "Packets/Login/TOS/CGReqGameScene.h"
#include "Packets/Login/TOS/CGReqRoles.h"
#include "Packets/Login/TOS/CGRoleLogin.h"
#include "Packets/instance/CGInstance.h"
#include "Packets/instance/CGInstanceAcceptReward.h"
#include "Packets/instance/CGInstanceFail.h"
#include "Packets/instance/CGInstanceOff.h"
#include "Packets/instance/CGInstanceRandomReward.h"
#include "Packets/instance/CGInstanceSingle.h"
#include "Packets/instance/CGInstanceSweep.h"
#include "Packets/instance/GCInstance.h"
#include "Packets/instance/GCInstanceAcceptReward.h"
#include "Packets/instance/GCInstanceBoshu.h"
#include "Packets/instance/GCInstanceDiscReward.h"
#include "Packets/instance/GCInstanceFail.h"
#include "Packets/instance/GCInstanceRandomReward.h"
#include "Packets/instance/GCInstanceReward.h"
#include "Packets/instance/GCInstanceSweep.h"
#include "Packets/instance/GCInstanceTeam.h"
#include "Packets/instance/GCInstanceTeamConfirm.h"
#include "Packets/instance/GCInstanceTeamPutInSucceed.h"
#include "Packets/instance/GCInstanceTeamPutinFile.h"
#include "Packets/instance/GCInstanceTime.h"
#include "Packets/instance/GCOpenNetScene.h"

namespace Packets {

namespace {

// Lists the rows in folder groups, each in rising number order. In this table CG names have odd
// numbers and GC names even ones, and a pair often sits side by side: 10009 CGRandomName and 10010
// GCRandomName, although Login splits them between TOS and TOC. Neighbouring numbers need not
// share a name, as 11193 CGStorageGameMoney and 11194 GCUpdatePackGameMoney show, so take the
// number from its row and never work it out from the partner. makeFactory is written without call
// parentheses, so a row holds the instantiated template itself and not the result of a call.
const PacketRow kRows[] = {
    // Packets/Information
    {60602, "GCEmailList", "Packets/Information", makeFactory<Packets::GCEmailListFactory>},
    {60604, "GCEmailRead", "Packets/Information", makeFactory<Packets::GCEmailReadFactory>},
    {60606, "GCEmailGet", "Packets/Information", makeFactory<Packets::GCEmailGetFactory>},
    {60608, "GCEmailAllRead", "Packets/Information", makeFactory<Packets::GCEmailAllReadFactory>},
    {70202, "GCInformationChange", "Packets/Information", makeFactory<Packets::GCInformationChangeFactory>},
    {99996, "GCInformationIncome", "Packets/Information", makeFactory<Packets::GCInformationIncomeFactory>},
    // Packets/instance
    {10300, "GCOpenNetScene", "Packets/instance", makeFactory<Packets::GCOpenNetSceneFactory>},
    {10704, "GCInstanceTeam", "Packets/instance", makeFactory<Packets::GCInstanceTeamFactory>},
    {10706, "GCInstanceTeamConfirm", "Packets/instance", makeFactory<Packets::GCInstanceTeamConfirmFactory>},
    {10708, "GCInstanceTeamPutInSucceed", "Packets/instance",
     makeFactory<Packets::GCInstanceTeamPutInSucceedFactory>},
    {10710, "GCInstanceTeamPutinFile", "Packets/instance",
     makeFactory<Packets::GCInstanceTeamPutinFileFactory>},
    {10711, "CGInstance", "Packets/instance", makeFactory<Packets::CGInstanceFactory>},
    {10712, "GCInstance", "Packets/instance", makeFactory<Packets::GCInstanceFactory>},
    {10722, "GCInstanceBoshu", "Packets/instance", makeFactory<Packets::GCInstanceBoshuFactory>},
    {10724, "GCInstanceTime", "Packets/instance", makeFactory<Packets::GCInstanceTimeFactory>},
    {10725, "CGInstanceOff", "Packets/instance", makeFactory<Packets::CGInstanceOffFactory>},
    {10732, "GCInstanceReward", "Packets/instance", makeFactory<Packets::GCInstanceRewardFactory>},
    {10733, "CGInstanceRandomReward", "Packets/instance",
     makeFactory<Packets::CGInstanceRandomRewardFactory>},
    {10734, "GCInstanceRandomReward", "Packets/instance",
     makeFactory<Packets::GCInstanceRandomRewardFactory>},
    {10735, "CGInstanceAcceptReward", "Packets/instance",
     makeFactory<Packets::CGInstanceAcceptRewardFactory>},
    {10736, "GCInstanceAcceptReward", "Packets/instance",
     makeFactory<Packets::GCInstanceAcceptRewardFactory>},
    {10737, "CGInstanceSingle", "Packets/instance", makeFactory<Packets::CGInstanceSingleFactory>},
    {10738, "GCInstanceDiscReward", "Packets/instance", makeFactory<Packets::GCInstanceDiscRewardFactory>},
    {10739, "CGInstanceFail", "Packets/instance", makeFactory<Packets::CGInstanceFailFactory>},
    {10740, "GCInstanceFail", "Packets/instance", makeFactory<Packets::GCInstanceFailFactory>},
    {10741, "CGInstanceSweep", "Packets/instance", makeFactory<Packets::CGInstanceSweepFactory>},
    {10742, "GCInstanceSweep", "Packets/instance", makeFactory<Packets::GCInstanceSweepFactory>},
    // Packets/Item
    {10024, "GCPackageItemList", "Packets/Item", makeFactory<Packets::GCPackageItemListFactory>},
    {10026, "GCStorageItemList", "Packets/Item", makeFactory<Packets::GCStorageItemListFactory>},
    {10054, "GCTempPackageItemList", "Packets/Item", makeFactory<Packets::GCTempPackageItemListFactory>},
    {10075, "CGItemMove", "Packets/Item", makeFactory<Packets::CGItemMoveFactory>},
    {10076, "GCItemMove", "Packets/Item", makeFactory<Packets::GCItemMoveFactory>},
    {10176, "GCPackageItemUpdate", "Packets/Item", makeFactory<Packets::GCPackageItemUpdateFactory>},
    {10178, "GCItemDelete", "Packets/Item", makeFactory<Packets::GCItemDeleteFactory>},
    {10180, "GCEquipBodyAddOrDelete", "Packets/Item", makeFactory<Packets::GCEquipBodyAddOrDeleteFactory>},
    {11165, "CGGameMoneyExchangeItem", "Packets/Item", makeFactory<Packets::CGGameMoneyExchangeItemFactory>},
    {11181, "CGItemDestroy", "Packets/Item", makeFactory<Packets::CGItemDestroyFactory>},
    {11183, "CGItemSplit", "Packets/Item", makeFactory<Packets::CGItemSplitFactory>},
    {11187, "CGStorageTidy", "Packets/Item", makeFactory<Packets::CGStorageTidyFactory>},
    {11189, "CGPackageActivate", "Packets/Item", makeFactory<Packets::CGPackageActivateFactory>},
    {11190, "GCPackageActivate", "Packets/Item", makeFactory<Packets::GCPackageActivateFactory>},
    {11191, "CGStorageActivate", "Packets/Item", makeFactory<Packets::CGStorageActivateFactory>},
    {11192, "GCStorageActivate", "Packets/Item", makeFactory<Packets::GCStorageActivateFactory>},
    {11193, "CGStorageGameMoney", "Packets/Item", makeFactory<Packets::CGStorageGameMoneyFactory>},
    {11194, "GCUpdatePackGameMoney", "Packets/Item", makeFactory<Packets::GCUpdatePackGameMoneyFactory>},
    {11195, "CGPackageGameMoney", "Packets/Item", makeFactory<Packets::CGPackageGameMoneyFactory>},
    {11201, "CGItemUse", "Packets/Item", makeFactory<Packets::CGItemUseFactory>},
    {50101, "CGEquipLook", "Packets/Item", makeFactory<Packets::CGEquipLookFactory>},
    {50102, "GCEquipLookUp", "Packets/Item", makeFactory<Packets::GCEquipLookUpFactory>},
    {50132, "GCEquipLookError", "Packets/Item", makeFactory<Packets::GCEquipLookErrorFactory>},
    {50143, "CGItemResolve", "Packets/Item", makeFactory<Packets::CGItemResolveFactory>},
    {50144, "GCItemResolveBox", "Packets/Item", makeFactory<Packets::GCItemResolveBoxFactory>},
    {50145, "CGResolve", "Packets/Item", makeFactory<Packets::CGResolveFactory>},
    {50146, "GCItemResolveResult", "Packets/Item", makeFactory<Packets::GCItemResolveResultFactory>},
    {50152, "GCItemResolveBox2", "Packets/Item", makeFactory<Packets::GCItemResolveBox2Factory>},
    {50154, "GCItemResolveBox3", "Packets/Item", makeFactory<Packets::GCItemResolveBox3Factory>},
    {50195, "CGInlayGem", "Packets/Item", makeFactory<Packets::CGInlayGemFactory>},
    {50196, "GCInlayGem", "Packets/Item", makeFactory<Packets::GCInlayGemFactory>},
    {50197, "CGPopGem", "Packets/Item", makeFactory<Packets::CGPopGemFactory>},
    {50198, "GCPopGem", "Packets/Item", makeFactory<Packets::GCPopGemFactory>},
    {50702, "GCPackageUpGradeList", "Packets/Item", makeFactory<Packets::GCPackageUpGradeListFactory>},
    {50704, "GCPackageUpGradeListGet", "Packets/Item", makeFactory<Packets::GCPackageUpGradeListGetFactory>},
    {60102, "GCAchieveGiftList", "Packets/Item", makeFactory<Packets::GCAchieveGiftListFactory>},
    {60104, "GCAchieveGiftLotto", "Packets/Item", makeFactory<Packets::GCAchieveGiftLottoFactory>},
    {60108, "GCAchieveGiftPrize", "Packets/Item", makeFactory<Packets::GCAchieveGiftPrizeFactory>},
    // Packets/Login/TOC
    {10010, "GCRandomName", "Packets/Login/TOC", makeFactory<Packets::GCRandomNameFactory>},
    {10012, "GCLogin", "Packets/Login/TOC", makeFactory<Packets::GCLoginFactory>},
    {10014, "GCResRoles", "Packets/Login/TOC", makeFactory<Packets::GCResRolesFactory>},
    {10016, "GCCreateRole", "Packets/Login/TOC", makeFactory<Packets::GCCreateRoleFactory>},
    {10018, "GCDeleteRole", "Packets/Login/TOC", makeFactory<Packets::GCDeleteRoleFactory>},
    {10106, "GCRoleLogin", "Packets/Login/TOC", makeFactory<Packets::GCRoleLoginFactory>},
    // Packets/Login/TOS
    {10009, "CGRandomName", "Packets/Login/TOS", makeFactory<Packets::CGRandomNameFactory>},
    {10011, "CGLogin", "Packets/Login/TOS", makeFactory<Packets::CGLoginFactory>},
    {10013, "CGReqRoles", "Packets/Login/TOS", makeFactory<Packets::CGReqRolesFactory>},
    {10015, "CGCreateRole", "Packets/Login/TOS", makeFactory<Packets::CGCreateRoleFactory>},
    {10017, "CGDeleteRole", "Packets/Login/TOS", makeFactory<Packets::CGDeleteRoleFactory>},
    {10019, "CGReqGameScene", "Packets/Login/TOS", makeFactory<Packets::CGReqGameSceneFactory>},
    {10105, "CGRoleLogin", "Packets/Login/TOS", makeFactory<Packets::CGRoleLoginFactory>},
};

} // namespace

// Gives out the rows in the order they are written, folder by folder, so a caller that needs them
// by number must sort or index them first: 10742 ends the instance group and 10024 starts the Item
// group right after it. The numbers in this table are all different; a new row has to keep that up
// by hand, since two rows with the same number would still compile.
TableRange<PacketRow> packetRowsPart5() {
    // Here kRows means the table of this source file. The tables of parts 4 and 6 use the same
    // name, which works because each sits in an unnamed namespace of its own translation unit.
    // Including two of these source files in one unit would define kRows twice and stop the build,
    // so they have to be compiled separately or have their tables renamed.
    return tableRange(kRows);
}

} // namespace Packets
