// The message registry's rows of the folders Packets/Farm/TOC to Packets/horse (see PacketCatalogueParts.h).
#include "common/Packet/PacketCatalogueParts.h"

#include "Packets/Farm/TOC/FarmMessages.h"
#include "Packets/Goods/CGPiGoodsNum.h"
#include "Packets/Goods/GCBodyGoods.h"
#include "Packets/Goods/GCDropGood.h"
#include "Packets/Goods/GCGetGoods.h"
#include "Packets/Goods/GCLoseGoods.h"
#include "Packets/Goods/GCPiGoodsNum.h"
#include "Packets/Goods/GCSellGoods.h"
#include "Packets/Helper/CGHelperNeedReq.h"
#include "Packets/Helper/CGHelperProfitReq.h"
#include "Packets/Helper/CGHelperRiseOrderAwardReq.h"
#include "Packets/Helper/CGHelperRiseOrderReq.h"
#include "Packets/Helper/GCHelperNeedResp.h"
#include "Packets/Helper/GCHelperProfitResp.h"
#include "Packets/Helper/GCHelperReachResp.h"
#include "Packets/Helper/GCHelperRiseOrderAwardResp.h"
#include "Packets/Helper/GCHelperRiseOrderResp.h"
#include "Packets/gamePlay/GCGamePlayBiZuo.h"
#include "Packets/gamePlay/GCGamePlayBoss.h"
#include "Packets/gamePlay/GCGamePlayBossInfo.h"
#include "Packets/gamePlay/GCGamePlayEveryDay.h"
#include "Packets/gamePlay/GCGamePlayFB.h"
#include "Packets/gamePlay/GCHuSong.h"
#include "Packets/horse/GCHorse.h"
#include "Packets/horse/GCHorseMessages.h"
#include "Packets/horse/HorseRequests.h"

namespace Packets {

namespace {

// Ties each message number to a name, a folder and a factory maker for five packet folders.
// Folders run in alphabetical order ignoring case, so gamePlay sits between Farm and Goods, and
// numbers rise only inside a folder: 60532 closes Farm/TOC and 11174 opens gamePlay, so a binary
// search over the whole table would miss rows. The compiler checks that a factory class exists,
// not that it fits the number or name beside it. A Helper name is not a reliable guide to its
// factory: 40031 is CGHelperProfitReq but takes CGHelperProfitFactory, while 90236 keeps Resp in
// GCHelperReachRespFactory.
const PacketRow kRows[] = {
    // Packets/Farm/TOC
    {56002, "GCOpenAlchemyfurnace", "Packets/Farm/TOC", makeFactory<Packets::GCOpenAlchemyfurnaceFactory>},
    {56012, "GCAlchemyfurnace", "Packets/Farm/TOC", makeFactory<Packets::GCAlchemyfurnaceFactory>},
    {56014, "GCAmmoInfo", "Packets/Farm/TOC", makeFactory<Packets::GCAmmoInfoFactory>},
    {56102, "GCOpenRefiningpharmacists", "Packets/Farm/TOC",
     makeFactory<Packets::GCOpenRefiningpharmacistsFactory>},
    {60502, "GCOpenFarm", "Packets/Farm/TOC", makeFactory<Packets::GCOpenFarmFactory>},
    {60504, "GCReclamation", "Packets/Farm/TOC", makeFactory<Packets::GCReclamationFactory>},
    {60506, "GCSowing", "Packets/Farm/TOC", makeFactory<Packets::GCSowingFactory>},
    {60508, "GCFertilize", "Packets/Farm/TOC", makeFactory<Packets::GCFertilizeFactory>},
    {60510, "GCReceipt", "Packets/Farm/TOC", makeFactory<Packets::GCReceiptFactory>},
    {60512, "GCWeeding", "Packets/Farm/TOC", makeFactory<Packets::GCWeedingFactory>},
    {60514, "GCPest", "Packets/Farm/TOC", makeFactory<Packets::GCPestFactory>},
    {60516, "GCFriends", "Packets/Farm/TOC", makeFactory<Packets::GCFriendsFactory>},
    {60518, "GCcheckOtherFarm", "Packets/Farm/TOC", makeFactory<Packets::GCcheckOtherFarmFactory>},
    {60524, "GCPlantStateChange", "Packets/Farm/TOC", makeFactory<Packets::GCPlantStateChangeFactory>},
    {60526, "GCExtension", "Packets/Farm/TOC", makeFactory<Packets::GCExtensionFactory>},
    {60532, "GCSeedlist", "Packets/Farm/TOC", makeFactory<Packets::GCSeedlistFactory>},
    // Packets/gamePlay
    {11174, "GCGamePlayBossInfo", "Packets/gamePlay", makeFactory<Packets::GCGamePlayBossInfoFactory>},
    {20030, "GCHuSong", "Packets/gamePlay", makeFactory<Packets::GCHuSongFactory>},
    {70076, "GCGamePlayEveryDay", "Packets/gamePlay", makeFactory<Packets::GCGamePlayEveryDayFactory>},
    {70078, "GCGamePlayFB", "Packets/gamePlay", makeFactory<Packets::GCGamePlayFBFactory>},
    {70080, "GCGamePlayBoss", "Packets/gamePlay", makeFactory<Packets::GCGamePlayBossFactory>},
    {70084, "GCGamePlayBiZuo", "Packets/gamePlay", makeFactory<Packets::GCGamePlayBiZuoFactory>},
    // Packets/Goods
    {10040, "GCBodyGoods", "Packets/Goods", makeFactory<Packets::GCBodyGoodsFactory>},
    {10042, "GCSellGoods", "Packets/Goods", makeFactory<Packets::GCSellGoodsFactory>},
    {10071, "CGPiGoodsNum", "Packets/Goods", makeFactory<Packets::CGPiGoodsNumFactory>},
    {10072, "GCPiGoodsNum", "Packets/Goods", makeFactory<Packets::GCPiGoodsNumFactory>},
    {11162, "GCDropGood", "Packets/Goods", makeFactory<Packets::GCDropGoodFactory>},
    {11212, "GCGetGoods", "Packets/Goods", makeFactory<Packets::GCGetGoodsFactory>},
    {11214, "GCLoseGoods", "Packets/Goods", makeFactory<Packets::GCLoseGoodsFactory>},
    // Packets/Helper
    {40031, "CGHelperProfitReq", "Packets/Helper", makeFactory<Packets::CGHelperProfitFactory>},
    {40032, "GCHelperProfitResp", "Packets/Helper", makeFactory<Packets::GCHelperProfitFactory>},
    {40037, "CGHelperNeedReq", "Packets/Helper", makeFactory<Packets::CGHelperNeedFactory>},
    {40038, "GCHelperNeedResp", "Packets/Helper", makeFactory<Packets::GCHelperNeedFactory>},
    {90231, "CGHelperRiseOrderReq", "Packets/Helper", makeFactory<Packets::CGHelperRiseOrderFactory>},
    {90232, "GCHelperRiseOrderResp", "Packets/Helper", makeFactory<Packets::GCHelperRiseOrderFactory>},
    {90233, "CGHelperRiseOrderAwardReq", "Packets/Helper",
     makeFactory<Packets::CGHelperRiseOrderAwardFactory>},
    {90234, "GCHelperRiseOrderAwardResp", "Packets/Helper",
     makeFactory<Packets::GCHelperRiseOrderAwardFactory>},
    {90236, "GCHelperReachResp", "Packets/Helper", makeFactory<Packets::GCHelperReachRespFactory>},
    // Packets/horse
    {11198, "GCUIStoreHouseHorseMove", "Packets/horse", makeFactory<Packets::GCUIStoreHouseHorseMoveFactory>},
    {50011, "CGHorseAttribute", "Packets/horse", makeFactory<Packets::CGHorseAttributeFactory>},
    {50014, "GCHorseAttributeTS", "Packets/horse", makeFactory<Packets::GCHorseAttributeTSFactory>},
    {50026, "GCHorseAttributeJJ", "Packets/horse", makeFactory<Packets::GCHorseAttributeJJFactory>},
    {50027, "CGHorseUpgrade", "Packets/horse", makeFactory<Packets::CGHorseUpgradeFactory>},
    {50028, "GCHorseUpgrade", "Packets/horse", makeFactory<Packets::GCHorseUpgradeFactory>},
    {50030, "GCHorseList", "Packets/horse", makeFactory<Packets::GCHorseListFactory>},
    {50032, "GCHorse", "Packets/horse", makeFactory<Packets::GCHorseFactory>},
    {50034, "GCHorseUp", "Packets/horse", makeFactory<Packets::GCHorseUpFactory>},
    {50036, "GCHorseDown", "Packets/horse", makeFactory<Packets::GCHorseDownFactory>},
    {50041, "CGHorseFree", "Packets/horse", makeFactory<Packets::CGHorseFreeFactory>},
    {50042, "GCHorseFree", "Packets/horse", makeFactory<Packets::GCHorseFreeFactory>},
    {50048, "GCHorseUpDelay", "Packets/horse", makeFactory<Packets::GCHorseUpDelayFactory>},
    {50049, "CGAddHorseField", "Packets/horse", makeFactory<Packets::CGAddHorseFieldFactory>},
    {50050, "GCAddHorseField", "Packets/horse", makeFactory<Packets::GCAddHorseFieldFactory>},
    {50062, "GCUIStoreHouseHorseLookUp", "Packets/horse",
     makeFactory<Packets::GCUIStoreHouseHorseLookUpFactory>},
    {60002, "GCOtherPlayerHorseState", "Packets/horse", makeFactory<Packets::GCOtherPlayerHorseStateFactory>},
};

} // namespace

// Stands outside the unnamed namespace because kRows cannot be named from another source file;
// this function is the way to reach these rows from there. Moving it inside would give it internal
// linkage too, and a call from elsewhere would no longer link. The part number in its name keeps
// it distinct from packetRowsPart5 and packetRowsPart6, which share the Packets namespace, take no
// arguments either and have external linkage as well.
TableRange<PacketRow> packetRowsPart4() {
    // The array goes in under its own name with no row count beside it, and its size is deduced
    // from the initialiser list. A new row above is therefore picked up without a change here.
    // kRows has static storage duration, so it is still there after this function returns; a table
    // built as a local variable would not give that guarantee.
    return tableRange(kRows);
}

} // namespace Packets
