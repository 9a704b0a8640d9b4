/*
 * Maps numeric HUD events to the code that answers them, as a sorted table of rows whose handlers
 * get the HUD controller and the event. An id goes through find, a binary search over rows(), and
 * the handler of the row found then calls the HUD, fills a hosted window, sends a packet or raises
 * a further event. Handlers that read the payload check it first and end quietly without one. They
 * keep no state here; what lasts lives in the HUD, DataManager, StaticVariable and the windows.
 * Window cases follow one order: have the HUD make the window, fetch it, cast it, then use it only
 * if the cast held. The two id lists at the end are kept by hand beside the table, so a new case
 * may need an entry in them as well as a row.
 */
#include "manager/ui/UIMainEventTable.h"

#include <algorithm>
#include <string>

#include "Packets/Activity/CDKeyMessages.h"
#include "Packets/Activity/CGActivityLuckWheelInfo.h"
#include "Packets/Activity/CGActivityUpdate_57071.h"
#include "Packets/Activity/CGGiftContent.h"
#include "Packets/Activity/CGShare.h"
#include "Packets/CGVipInformation.h"
#include "Packets/Helper/CGHelperProfitReq.h"
#include "Packets/Team/CGteamPanelInfo.h"
#include "Packets/deal/CGZelqMall.h"
#include "Packets/instance/CGInstance.h"
#include "Packets/mall/CGRechargeFrist.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/custom/ui/CustomLabelLinkManage.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/PlistHandler.h"
#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "data/activity/ActivityGoodsList.h"
#include "data/faction/FactionPacket.h"
#include "data/task/TaskAI.h"
#include "data/tip/BaseTipItem.h"
#include "db/DBManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Achievement/UIAchievement.h"
#include "manager/ui/uimain/Achievement/UIAchievementLogic.h"
#include "manager/ui/uimain/Activity/UIActivityCDKeyReward.h"
#include "manager/ui/uimain/Activity/UIActivityInviteFriends.h"
#include "manager/ui/uimain/Activity/UIActivityInviteFriendsLogic.h"
#include "manager/ui/uimain/Activity/UIActivityLogin.h"
#include "manager/ui/uimain/Activity/UIActivityLoginLogic.h"
#include "manager/ui/uimain/Activity/UIActivityLvuper.h"
#include "manager/ui/uimain/Activity/UIActivityTips.h"
#include "manager/ui/uimain/Activity/UIActivityUpdatecourteousLogic.h"
#include "manager/ui/uimain/Activity/UIOSNLogic.h"
#include "manager/ui/uimain/Activity/UITimeActivityLogic.h"
#include "manager/ui/uimain/Activity/UIWealthofHeavenLogic.h"
#include "manager/ui/uimain/Assistant/UIAssistantLogic.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunction.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunctionLogic.h"
#include "manager/ui/uimain/Reward/CountdownReward.h"
#include "manager/ui/uimain/Reward/UIMainButtonTips.h"
#include "manager/ui/uimain/Reward/UIMainButtonTipsLogic.h"
#include "manager/ui/uimain/Team/TeamLogic.h"
#include "manager/ui/uimain/Tips/UITips07.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNew.h"
#include "manager/ui/uimain/instance/UIInstanceNewLogic.h"
#include "manager/ui/uimain/mall/UIMall.h"
#include "manager/ui/uimain/mall/UIMallLogic.h"
#include "manager/ui/uimain/mall/UIMallXJFYTips.h"
#include "manager/ui/uimain/map/UIMapLogic.h"
#include "manager/ui/uimain/package/UIPackageXinshou.h"
#include "manager/ui/uimain/package/UIPackagechengjiu.h"
#include "manager/ui/uimain/shopBuy/UINPCShopBuying.h"
#include "manager/ui/uimain/shopBuy/UIShop.h"
#include "manager/ui/uimain/skill0327/UISkillLogic.h"
#include "net/NetManager.h"

namespace {

using Param = Events::EVENTPARAM;

// The path handed to checkLine and MyAssert together with __LINE__, so that a failed check in a
// handler can be traced to its row.
constexpr const char* kSource = "Classes/manager/ui/UIMainEventTable.cpp";

// The raise payload; without one the check line is written and the case
// does nothing.
// The forge window's controller once the window is made; null before.
UIEquipStrengthNewLogic* forgeLogic(UIMainLogic& hud) {
    // dynamic_cast gives null both for a window that does not exist and for one of another class,
    // so one test covers both. The forge cases 42, 265 and 287 call showEquipStength before they
    // come here, because this lookup makes nothing itself.
    auto* forge = dynamic_cast<UIEquipStrengthNew*>(hud.getHostedWindow("UIEquipStrengthNew"));
    return forge ? forge->getLogic() : nullptr;
}

// Hands the payload pointer on unchanged, null included, after writing the check line for a null
// one. The caller still has to test the result; PAYLOAD does that for the handlers. The line
// number is a parameter because __LINE__ taken in here would name this function instead of the row
// that failed.
const Param* raised(const Events::EventInfo& info, int line) {
    if (!info.executeParam)
        engine::checkLine(kSource, "onEvent", line);
    return info.executeParam;
}

// For requests that carry no fields: the message is default-constructed, sent and dropped. A
// packet with a field to fill is built in its own case instead, as in 277, where m_nNpcID is set
// from int0 before sending.
template <class Message> void sendEmpty() {
    Message message;
    SocketOutputStream::SendPacket(&message);
}

// Raises another event from inside a handler, with no payload unless one is given. The handlers
// drop the result and return their own 1. Some ids raised here, such as 317, 298 and 338, have
// rows in this table too, so a change to one of those rows also changes the cases that raise it.
int raise(int id, Param* param = nullptr) {
    return Events::EventInterface::ExecuteCallbackEvent(id, param);
}

// A tip icon of a kind into the client state's tip list, then the icons anew.
int addTipIcon(UIMainLogic& hud, int kind) {
    // The new tip starts with one reference, held by this function. Its kind is set before it
    // joins the list, so the list never holds a tip without one.
    auto* tip = new CommonTipItem;
    tip->setTipType(kind);
    DataManager::getInstance()->addTipIconItem(tip);
    // Gives up the reference that came with new. From here on the tip lives only through the list,
    // so it must not be used after this line; leaving the call out would leak one tip per event.
    tip->release();
    // Comes after the list has grown, since icons drawn before that would lack the new tip.
    hud.updateTipIcon();
    // The constant result lets a row end with "return addTipIcon(hud, 20070);" and still give the
    // same 1 as the other cases.
    return 1;
}

void show(engine::Node* window) {
    // A null window and a node that is not a UIBaseLayer both fail the cast and are passed over,
    // so a caller may hand in a lookup result untested.
    if (auto* layer = dynamic_cast<UIBaseLayer*>(window))
        layer->setIsClickAndVisible(true, true);
}

// A node scaled to 0 counts as hidden even while its visible flag is set, so isVisible alone would
// not do. Null counts as hidden too. For example, a visible node at scale 1.0 gives true, and the
// same node at scale 0.0 gives false.
bool visibleAtScale(engine::Node* node) {
    return node && node->isVisible() && node->getScale() != 0.0f;
}

void setTrackLayer(UIMainLogic& hud, bool on) {
    // Does nothing while the HUD has no main layer, so events 224, 272 and 302 can arrive before
    // it exists.
    if (UIMain_0316* layer = hud.getUIMain())
        layer->setTrackLayer(on);
}

// The guided tasks during which an accepted task leaves the left layer closed.
bool guidedTaskTracked() {
    // Task ids, not event ids, although 122 and 177 look like either. The order does not matter,
    // as the search below is linear.
    static const int guided[] = {122, 120, 902, 900, 117, 904, 177, 907};
    // Without a TaskAI instance the task counts as 0. That is not in the list, so the answer is
    // then false and event 224 may open the left layer. With task 117 current the answer is true
    // and the layer stays as it is.
    const int task = TaskAI::hasInstance() ? TaskAI::getInstance()->getCurrentTaskID() : 0;
    return std::find(std::begin(guided), std::end(guided), task) != std::end(guided);
}

// The left layer opens unless its toggle already shows.
void openLeftLayerUnlessShown(UIMainLogic& hud) {
    // A missing toggle counts as not shown, so the layer is opened in that case as well. Event 272
    // uses this helper; event 224 makes the same test but adds the guided-task check, and event
    // 225 opens the layer without asking.
    if (!visibleAtScale(hud.getUIMainMember("shensuobtn2")))
        hud.openLeftLayer();
}

} // namespace

// Starts a handler as a lambda without captures, so a body can reach only its two parameters,
// statics and globals. The names hud and info are fixed here, and both the bodies and the macros
// below rely on them.
#define CASE [](UIMainLogic & hud, Events::EventInfo & info) -> int
// Declares p as the payload and leaves the whole handler with 1 when there is none, so everything
// after it may read p without a test. It expands to several statements with a declaration among
// them, so it has to stand directly in the body and never as the single statement of an if.
// __LINE__ expands where the macro is used, which gives the line of the row. Work that must happen
// even without a payload has to come before it.
#define PAYLOAD(p)                                                                                           \
    const Param* p = raised(info, __LINE__);                                                                 \
    if (!p)                                                                                                  \
        return 1;
// For handlers that touch neither parameter; it only keeps the compiler from warning. Cases that
// use one of the two cast just the other to void.
#define UNUSED_CASE_ARGS (void)hud, (void)info

// Gives the one shared table, built on the first call and kept for the rest of the program. The
// reference and the pointers that find takes from it stay valid because the vector is const and
// never grows.
const std::vector<UIMainEventRow>& UIMainEventCases::rows() {
    // Rows must stand in ascending order of id, with each id once: find searches by halves, so a
    // row out of place may not be found, and a second row with the same id would never be reached.
    // In the descriptions, int0 means nParam1[0] and obj0 means pParam[0], counted from 0.
    // Handlers return 1 even when they had nothing to do; only 30 and 31 pass on a result from the
    // HUD.
    static const std::vector<UIMainEventRow> table = {
        {0, "", "guild-war end: showFactionWarEnd with the text in obj3 and int0 to int2", nullptr,
         CASE{PAYLOAD(p);
    engine::String* text = UIMainEventCases::textEntry(p->pParam[3]);
    hud.showFactionWarEnd(text ? text->getCString() : std::string(), p->nParam1[0], p->nParam1[1],
                          p->nParam1[2]);
    return 1;
}
}
, {1, "", "monthly card: showMonthCar", nullptr, CASE{PAYLOAD(p);
hud.showMonthCar(p->nParam1[0] == 1, p->nParam1[1], p->nParam1[2], p->nParam1[3] == 1, p->nParam1[4]);
return 1;
}
}
, {2, "", "escort: showHuSong with int1 to int7", nullptr, CASE{PAYLOAD(p);
const int32_t* v = p->nParam1;
hud.showHuSong(v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
return 1;
}
}
, {3, "", "walks to (82, 97) of scene 20223, target 1080", nullptr, CASE{UNUSED_CASE_ARGS;
CustomLabelLinkManage::getInstance()->linkHandler(82, 97, 20223, 1080);
return 1;
}
}
, {13, "CE_UI_PACKAGE_UPDATEITEMNUMBYID", "newbie gift count: function button 5 and the gift effect", nullptr,
   CASE{PAYLOAD(p);
int kind = 0;
int level = 0;
DBManager::getInstance()->queryGiftPacketID(p->nParam1[0], kind, level);
if (!((kind >= 1 && kind <= 20) || kind == 98))
    return 1;
if (p->nParam1[1] >= 1) {
    // Reached only for kinds 1 to 20 and 98. Kind and level start at 0, so a lookup that leaves
    // them untouched ends at the range check with button and effect unchanged. With kind 5 and
    // int1 at 2, button 5 is shown and the effect refreshed with 1; with kind 30 nothing happens
    // at all.
    hud.setUIButtionShowOrHide(5, true);
    hud.refreshXinshouLiBaoEffect(p->nParam1[0], p->nParam1[2], 1);
} else {
    // A count of 0 or less mirrors the branch above in reverse: the effect is refreshed with 0
    // first, and the button is hidden after it.
    hud.refreshXinshouLiBaoEffect(p->nParam1[0], p->nParam1[2], 0);
    hud.setUIButtionShowOrHide(5, false);
}
return 1;
}
}
, {30, "CE_UI_EQUIP_LOOK", "one-shot look-up answer: the item or equipment tip (the tip window listens)",
   nullptr, CASE{return hud.onEquipLook(info);
}
}
, {31, "CE_UI_EQUIP_LOOKMY", "one-shot own-equipment answer: ends at the registered equipment point", nullptr,
   CASE{return hud.onEquipLookMy(info);
}
}
, {42, "CE_UI_PACKAGEINLAY_OPEN", "forge window, gem inlay page", nullptr, CASE{PAYLOAD(p);
hud.showEquipStength();
if (UIEquipStrengthNewLogic* forge = forgeLogic(hud))
    forge->showBaoShiXiangQian(p->nParam1[0], p->nParam1[1]);
return 1;
}
}
, {122, "", "tip icon 20070 (guild war start)", nullptr, CASE{(void)info;
return addTipIcon(hud, 20070);
}
}
, {123, "", "ignored", nullptr, CASE{UNUSED_CASE_ARGS;
return 1;
}
}
, {124, "", "tip icon 20080", nullptr, CASE{(void)info;
return addTipIcon(hud, 20080);
}
}
, {125, "", "tip icon 20090", nullptr, CASE{(void)info;
return addTipIcon(hud, 20090);
}
}
, {126, "", "tip icon 20140", nullptr, CASE{(void)info;
return addTipIcon(hud, 20140);
}
}
, {127, "", "tip icon 20150", nullptr, CASE{(void)info;
return addTipIcon(hud, 20150);
}
}
, {128, "", "tip icon 20160", nullptr, CASE{(void)info;
return addTipIcon(hud, 20160);
}
}
, {129, "", "tip icon 20130 (boss)", nullptr, CASE{(void)info;
return addTipIcon(hud, 20130);
}
}
, {171, "CE_UI_MIAN_UPDATETASKTARGET", "task target and task track", nullptr, CASE{PAYLOAD(p);
hud.updateAutoFindTaskTarget(p->nParam1[0], p->nParam1[1], p->nParam1[2]);
hud.updateTaskTrack(p->nParam1[0]);
return 1;
}
}
, {172, "", "Tips07: created if absent, shown, filled", nullptr, CASE{(void)info;
if (!hud.getUITips07())
    hud.initTips07();
UIBaseLayer* tip = hud.getUITips07();
show(tip);
if (auto* tips07 = dynamic_cast<UITips07*>(tip))
    tips07->initUI();
return 1;
}
}
, {173, "", "busy spinner shown", nullptr, CASE{(void)info;
hud.initWait();
hud.showWait();
return 1;
}
}
, {174, "", "busy spinner hidden", nullptr, CASE{(void)info;
hud.hideWait();
return 1;
}
}
, {182, "CE_UI_TEAM_OPEN", "sends CGteamPanelInfo", nullptr, CASE{UNUSED_CASE_ARGS;
sendEmpty<Packets::CGteamPanelInfo>();
return 1;
}
}
, {183, "CE_UI_TEAM_UPDATA", "the team logic refreshes its members", nullptr, CASE{(void)info;
if (TeamLogic* team = hud.getUITeamLogic())
    team->refreshMyTeam();
return 1;
}
}
, {184, "CE_UI_TEAM_UPDATA_LEFT", "refreshUITeam", nullptr, CASE{(void)info;
hud.refreshUITeam();
return 1;
}
}
, {185, "", "quick button 8 as if pressed", nullptr, CASE{(void)info;
hud.onClickButtonCallBack_quickbutton8(nullptr, 0);
return 1;
}
}
, {188, "CE_UI_HERBALGARDEN_UIMAIN_NOTIFF", "ignored", nullptr, CASE{UNUSED_CASE_ARGS;
return 1;
}
}
, {205, "CE_UI_UIMAIN_CLOSE_ALLUI", "closeAllUI", nullptr, CASE{(void)info;
hud.closeAllUI();
return 1;
}
}
, {207, "CE_CLEAR_GAMEDATA", "clears the game for a return to login", nullptr, CASE{(void)info;
if (auto* pack = dynamic_cast<UIPackageXinshou*>(hud.getHostedWindow("UIPackageXinshou")))
    pack->unRegisterCallBack();
hud.closeAllUI();
hud.cleanUI();
hud.resetAllUI();
DataManager::clearDataManager();
NetManager::getInstance()->clearTeamServerDuel();
StaticVariable::OnResetGame();
hud.setUIButtionShowOrHide(6, false);
engine::AudioEngine::getInstance()->stopBackgroundMusic();
raise(317);
return 1;
}
}
, {208, "CE_ENTERSCENE", "scene entered: the enter-scene rule", nullptr, CASE{PAYLOAD(p);
if (auto* gift = dynamic_cast<UIPackagechengjiu*>(hud.getHostedWindow("UIPackagechengjiu")))
    if (gift->isVisible())
        gift->actionStopFix();
hud.onEnterScene(*p);
return 1;
}
}
, {209, "", "StaticVariable::OnResetScene", nullptr, CASE{UNUSED_CASE_ARGS;
StaticVariable::OnResetScene();
return 1;
}
}
, {217, "", "the map window refreshes the boss positions", nullptr, CASE{UNUSED_CASE_ARGS;
UIBaseLayer* map = hud.getHostedWindow("UIMap");
if (UIMapLogic* logic = map && map->isVisible() ? hud.getUIMapLogic() : nullptr)
    logic->refreshBossPosition();
return 1;
}
}
, {218, "", "the game scene asks for revival", nullptr, CASE{PAYLOAD(p);
(void)hud;
GameScene* scene = GameScene::getRunningGameScene();
if (scene && scene->getUIMain())
    scene->askRevival(p->nParam1[0]);
return 1;
}
}
, {223, "CE_UI_CHAT_SETPRIVATEOBJECT", "private chat with a player: chat shown, event 389", nullptr,
   CASE{PAYLOAD(p);
engine::String* name = UIMainEventCases::textEntry(p->pParam[1]);
if (!name) {
    // Reached when obj1 is null and also when it holds an object that is not a string, as
    // textEntry gives null for both.
    MyAssert(kSource, __LINE__, "onEvent", "pszPlayerName", "");
    // Leaves before showUIChat, so a payload without a name opens no chat. With a name, the values
    // change places on their way to event 389: int0 becomes int1, and the text of obj1 goes into
    // obj2 as a new string. A listener of 389 must therefore read the shifted entries, not those
    // of 223.
    return 1;
}
hud.showUIChat();
Param param;
param.nParam1[1] = p->nParam1[0];
param.pParam[2] = engine::String::create(name->getCString());
raise(389, &param);
return 1;
}
}
, {224, "CE_UI_TASK_ACCEPT", "task accepted: track layer and left layer, the guide's system opening", nullptr,
   CASE{(void)info;
setTrackLayer(hud, true);
if (!visibleAtScale(hud.getUIMainMember("shensuobtn2")) && !guidedTaskTracked())
    hud.openLeftLayer();
if (!DataManager::getInstance()->guideOff)
    UIGuideLogic::getInstance()->task_OpenGameSystem();
return 1;
}
}
, {225, "", "openLeftLayer", nullptr, CASE{(void)info;
hud.openLeftLayer();
return 1;
}
}
, {226, "CE_UI_CHANGE_LINE", "setLine", nullptr, CASE{(void)info;
hud.setLine();
return 1;
}
}
, {227, "CE_NET_WHETHER_RECONNECTION", "the NPC dialog hides its loading mark", nullptr, CASE{(void)info;
auto* dialog = dynamic_cast<UINPCFunction*>(hud.getUINPCFunction());
if (dialog && dialog->isVisible() && dialog->getLogic())
    dialog->getLogic()->hideLoading();
return 1;
}
}
, {229, "CE_NET_CONN_SUCCEED_LOGIN", "logs \"llllll\"", nullptr, CASE{UNUSED_CASE_ARGS;
engine::log("llllll");
return 1;
}
}
, {232, "CE_UI_SHOW_UPGRADE_LAYER", "refreshUIPackageXinshou", nullptr,
   CASE{hud.refreshUIPackageXinshou(info);
return 1;
}
}
, {233, "CE_UI_SHOW_ACHIEVEGIFT_LAYER", "refreshUIPackagechengjiu", nullptr,
   CASE{hud.refreshUIPackagechengjiu(info);
return 1;
}
}
, {234, "CE_UI_SHOW_ACHIEVEGIFT_USE", "the achievement gift spins its turntable", nullptr, CASE{(void)info;
if (auto* gift = dynamic_cast<UIPackagechengjiu*>(hud.getHostedWindow("UIPackagechengjiu"))) {
    // Works only on a gift window that already exists; this event does not create one, and without
    // the window it ends with nothing done. The turntable is started before the window is shown.
    gift->spinTurntable();
    gift->setIsClickAndVisible(true, true);
}
return 1;
}
}
, {235, "CE_UI_SHOW_ACHIEVEGIFT_USE_UP", "the achievement gift is used up", nullptr, CASE{(void)info;
if (auto* gift = dynamic_cast<UIPackagechengjiu*>(hud.getHostedWindow("UIPackagechengjiu"))) {
    // As with event 234, the window is brought to its new state first and shown second, and a
    // window that was never made is left unmade.
    gift->chengjiUseUp();
    gift->setIsClickAndVisible(true, true);
}
return 1;
}
}
, {237, "", "showUIRechargeFrist with obj0", nullptr, CASE{PAYLOAD(p);
hud.showUIRechargeFrist(p->pParam[0]);
return 1;
}
}
, {241, "CE_UI_CLOSE_ACHIEVEMENT_LAYER", "the achievement window goes", nullptr, CASE{(void)info;
hud.releaseUIAchievement();
return 1;
}
}
, {242, "CE_UI_SHOW_ACHIEVEMENT_NEW", "openUIAchievementNew", nullptr, CASE{hud.openUIAchievementNew(info);
return 1;
}
}
, {243, "CE_UI_REQUEST_TRADE_HANDLER", "refreshUITrade", nullptr, CASE{hud.refreshUITrade(info);
return 1;
}
}
, {244, "CE_UI_OPEN_TRADE_LAYER", "refreshUITrade", nullptr, CASE{hud.refreshUITrade(info);
return 1;
}
}
, {256, "CE_UI_LOOKEQUIP", "lookEquip", nullptr, CASE{hud.lookEquip(info);
return 1;
}
}
, {257, "CE_UI_CHENGZHANGPROMPT", "chengZhangPrompt", nullptr, CASE{hud.chengZhangPrompt(info);
return 1;
}
}
, {259, "CE_UI_HERBALGARDEN_RIPENING_TRUE", "ignored", nullptr, CASE{UNUSED_CASE_ARGS;
return 1;
}
}
, {260, "CE_UI_HERBALGARDEN_RIPENING_FALSE", "ignored", nullptr, CASE{UNUSED_CASE_ARGS;
return 1;
}
}
, {263, "CE_UI_UIDUEL_NEW_OPEN", "showUINPCFunctionJJC", nullptr, CASE{(void)info;
hud.showUINPCFunctionJJC();
return 1;
}
}
, {264, "", "showUITeamServerDuel", nullptr, CASE{(void)info;
hud.showUITeamServerDuel();
return 1;
}
}
, {265, "", "forge window, synthesis page", nullptr, CASE{(void)info;
hud.showEquipStength();
if (UIEquipStrengthNewLogic* forge = forgeLogic(hud))
    forge->showUI(UIEQUIPSTRENGTHNEW_TYPE_HECHENG);
return 1;
}
}
, {272, "", "track layer and left layer; the guide's gray 117", nullptr, CASE{(void)info;
setTrackLayer(hud, true);
openLeftLayerUnlessShown(hud);
UIGuideLogic::getInstance()->setGray117(0);
return 1;
}
}
, {273, "", "guide: wing system", nullptr, CASE{(void)hud;
(void)info;
UIGuideLogic::getInstance()->openWingSystem();
return 1;
}
}
, {274, "", "guide: strengthening system", nullptr, CASE{(void)hud;
(void)info;
UIGuideLogic::getInstance()->openQiangHuaSystem();
return 1;
}
}
, {275, "", "guide: magic weapon system", nullptr, CASE{(void)hud;
(void)info;
UIGuideLogic::getInstance()->openFaBaoSystem();
return 1;
}
}
, {276, "", "guide: gray 915", nullptr, CASE{(void)hud;
(void)info;
UIGuideLogic::getInstance()->setGray915(0);
return 1;
}
}
, {277, "", "sends CGInstance with int0", nullptr, CASE{(void)hud;
PAYLOAD(p);
Packets::CGInstance message;
message.m_nNpcID = p->nParam1[0];
SocketOutputStream::SendPacket(&message);
return 1;
}
}
, {279, "", "dungeon list window", nullptr, CASE{(void)info;
hud.createUIInstance();
if (UIInstanceNewLogic* logic = instanceNewLogicOf(hud.getUIInstanceNew()))
    logic->showInstance();
return 1;
}
}
, {285, "", "showHorseStrengthen", nullptr, CASE{(void)info;
hud.showHorseStrengthen();
return 1;
}
}
, {287, "", "forge window, star-up page", nullptr, CASE{hud.showEquipStength();
UIEquipStrengthNewLogic* forge = forgeLogic(hud);
if (forge && info.executeParam)
    forge->showZhuangBeiShengXing(info.executeParam->nParam1[0]);
return 1;
}
}
, {288, "CE_UI_EQUIPSTRENG_OPEN", "showEquipStength", nullptr, CASE{(void)info;
hud.showEquipStength();
return 1;
}
}
, {298, "", "mall opened or closed", nullptr, CASE{(void)info;
UIBaseLayer* mall = hud.getUIMall();
if (!mall) {
    // No mall window yet: it is made first and then gets the same event 299 as a mall that exists
    // but is hidden.
    hud.createUIMall();
    raise(299);
} else if (mall->isVisible()) {
    // This event works as a switch: a visible mall gets 300, while a missing or hidden one gets
    // 299. So two raises in a row do not have the same effect, and a caller that needs one
    // particular state has to look at the window first.
    raise(300);
} else {
    raise(299);
}
return 1;
}
}
, {301, "", "mall opened on its BS tab", nullptr, CASE{(void)info;
raise(298);
if (auto* mall = dynamic_cast<UIMall*>(hud.getUIMall()); mall && mall->getLogic())
    mall->getLogic()->onClickButtonCallBack_MallBSBtn(mall->getTabButton(5),
                                                      engine::kControlEventTouchUpInside);
return 1;
}
}
, {302, "CE_UI_OPEN_LEFT_TEAM", "track layer off", nullptr, CASE{(void)info;
setTrackLayer(hud, false);
return 1;
}
}
, {305, "CE_UI_XJFY_OPEN", "VIP gift mall; sends CGVipInformation with 1", nullptr, CASE{(void)info;
hud.initUIMallXJFY();
Packets::CGVipInformation message;
message.m_nType = 1;
SocketOutputStream::SendPacket(&message);
return 1;
}
}
, {306, "CE_UI_XJFY_GIFT_PROMPT", "VIP gift mall tips filled and shown", nullptr, CASE{PAYLOAD(p);
hud.initUIMallXJFYTips();
auto* tips = dynamic_cast<UIMallXJFYTips*>(hud.getHostedWindow("UIMallXJFYTips"));
if (tips && p->pParam[2]) {
    // obj2 is an untyped pointer, so the cast is right only if the raiser put a CXJFYEGoodsList
    // there; another type would go unnoticed. Null is tested above, and then the window, though
    // already made, is neither filled nor shown.
    tips->initView(*static_cast<const CXJFYEGoodsList*>(p->pParam[2]), p->nParam1[1]);
    tips->setIsClickAndVisible(true, true);
}
return 1;
}
}
, {308, "CE_UI_REQUEST_GIFT_CONTENT", "sends CGGiftContent with int1 and int2", nullptr, CASE{(void)hud;
PAYLOAD(p);
Packets::CGGiftContent message;
message.m_nKind = static_cast<uint8_t>(p->nParam1[1]);
message.m_nSubKind = static_cast<uint8_t>(p->nParam1[2]);
SocketOutputStream::SendPacket(&message);
return 1;
}
}
, {309, "CE_UI_LOGIN_GIFT_OPEN", "login-gift window filled", nullptr, CASE{hud.initActivityLoginLayer();
auto* board = dynamic_cast<UIActivityLogin*>(hud.getHostedWindow("UIActivityLogin"));
if (board && board->getLogic())
    board->getLogic()->initData(info);
return 1;
}
}
, {311, "CE_UI_ACTIVITY_UPDATE", "registry slot 48 shown", nullptr, CASE{(void)info;
if (auto* gift = dynamic_cast<UIActivityUpdatecourteousLogic*>(
        hud.getUILogic(UIActivityUpdatecourteousLogic::UILOGIC_SLOT)))
    gift->onVisible(true);
return 1;
}
}
, {312, "CE_UI_ACTIVITY_LVUPER_OPEN", "level-race window", nullptr, CASE{(void)info;
hud.initActivityLvuperLayer();
if (auto* race = dynamic_cast<UIActivityLvuper*>(hud.getHostedWindow("UIActivityLvuper"))) {
    // Filled before it is shown, so that the window does not come up with its former contents.
    race->initView();
    race->setIsClickAndVisible(true, true);
}
return 1;
}
}
, {313, "CE_UI_ACTIVITY_TIPS_OPEN", "activity-tips window", nullptr, CASE{(void)info;
hud.initActivityTips();
if (auto* tips = dynamic_cast<UIActivityTips*>(hud.getUIActivityTips())) {
    // The same initView is called by event 326 when this window is visible, so it runs repeatedly
    // on one window and has to cope with contents that are already there.
    tips->initView();
    tips->setIsClickAndVisible(true, true);
}
return 1;
}
}
, {317, "CE_ACTIVITY_UPDATE_COMPLETEMAX", "sends CGActivityUpdate_57071 with the stored mark", nullptr,
   CASE{UNUSED_CASE_ARGS;
static constexpr const char* kKey = "activity_update_completemark";
PlistHandler* config = PlistHandler::sharedConfig();
const char* stored = config->getPath(kKey);
Packets::CGActivityUpdate_57071 message;
message.m_strMark = stored && *stored ? stored : "0";
SocketOutputStream::SendPacket(&message);
config->setContent(kKey, message.m_strMark.c_str());
config->saveDataToFile();
return 1;
}
}
, {324, "CE_UI_MAIL_TIP", "tip icon 20110 (mail)", nullptr, CASE{(void)info;
return addTipIcon(hud, 20110);
}
}
, {325, "", "skill level-up: event 323 with the skill window shown, else tip icon 20100", nullptr,
   CASE{(void)info;
auto* skills = dynamic_cast<UISkillLogic*>(hud.getUILogic(UISkillLogic::UILOGIC_SLOT));
if (skills && skills->getUISkillVisible())
    return raise(Events::CE_UI_SKILL_NEEDLEVELUP), 1;
return addTipIcon(hud, 20100);
}
}
, {326, "CE_UI_REFRESH_COUNTDOWNREWARD", "countdown reward refreshed", nullptr, CASE{(void)info;
hud.setUIButtionShowOrHide(6, true);
if (UIMain_0316* layer = hud.getUIMain(); layer && layer->m_pCountdownReward)
    layer->m_pCountdownReward->refreshView();
if (auto* tips = dynamic_cast<UIActivityTips*>(hud.getUIActivityTips()); tips && tips->isVisible())
    tips->initView();
if (auto* panel = dynamic_cast<UIMainButtonTips*>(hud.getHostedWindow("UIMainButtonTips"));
    panel && panel->getLogic()) {
    // The data goes in before the panel is shown. Unlike event 449, this case does not make the
    // panel: when it is missing, only the countdown view, the tips and the reward count are
    // refreshed.
    panel->getLogic()->setData();
    panel->setIsClickAndVisible(true, true);
}
hud.refreshActivityRewardNum();
return 1;
}
}
, {328, "CE_UI_SHARE_OPEN", "sends CGShare; share window", nullptr, CASE{(void)info;
sendEmpty<Packets::CGShare>();
hud.initUIshareActivity();
hud.showUIShareActivity();
return 1;
}
}
, {329, "", "achievement window on an achievement", nullptr, CASE{PAYLOAD(p);
hud.refreshUIAchievement();
auto* window = dynamic_cast<UIAchievement*>(hud.getHostedWindow("UIAchievement"));
if (window && window->getLogic()) {
    // Here the window is shown first and the achievement picked afterwards, the other way round
    // from the cases that fill a window and then show it. Both steps need the window's logic, so
    // without it the window is not shown either.
    window->setIsClickAndVisible(true, true);
    window->getLogic()->showAchievementWithTypeAndID(p->nParam1[0]);
}
return 1;
}
}
, {330, "", "cumulative play time and its timer", nullptr, CASE{PAYLOAD(p);
hud.showCumulativeTime(p->nParam1[0]);
return 1;
}
}
, {332, "", "demon-pot badge fragment count", nullptr, CASE{(void)info;
if (UIMain_0316* layer = hud.getUIMain(); layer && layer->m_pRefiningmonsterpotTips)
    layer->m_pRefiningmonsterpotTips->updatedemonPotFragNum();
return 1;
}
}
, {333, "", "event 238; the quick-buy window updates", nullptr, CASE{(void)info;
raise(238);
hud.updateBuying();
return 1;
}
}
, {335, "", "the invite window's share success", nullptr, CASE{(void)info;
auto* invite = dynamic_cast<UIActivityInviteFriends*>(hud.getHostedWindow("UIActivityInviteFriends"));
if (invite && invite->isVisible() && invite->getLogic())
    invite->getLogic()->shareSccess();
return 1;
}
}
, {336, "CE_Zelq_INVITE", "showUIInvite", nullptr, CASE{(void)info;
hud.showUIInvite();
return 1;
}
}
, {338, "CE_UI_Zelq_BUY", "recharge window when recharge is on", nullptr, CASE{(void)info;
if (StaticVariable::s_bChongZhi) {
    // Both calls depend on the recharge switch. Event 454 also ends here, through raise(338), when
    // the first-pay type is above 1; with the switch off, that path opens nothing either.
    hud.sendUIRecharge();
    hud.createUIRecharge();
}
return 1;
}
}
, {339, "", "platform login result: the log-in-again prompts", nullptr, CASE{PAYLOAD(p);
engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
using Timed = void (UIMainLogic::*)(float);
if (p->nParam1[0] == -1) {
    // The prompt is left to the scheduler, at 0.1f, instead of being called inside the event. The
    // cast to Timed selects the form of onUNBuyNeetLogin that takes a float, as the scheduler
    // needs.
    scheduler->scheduleSelector(engine::scheduleSelector(static_cast<Timed>(&UIMainLogic::onUNBuyNeetLogin)),
                                &hud, 0.1f, false);
} else if (p->nParam1[0] == 2) {
    // Value 2 has two ways to go: with a game scene the second prompt is scheduled on the HUD, and
    // without one event 346 carries the 2 onward. Values other than -1 and 2 do nothing.
    if (hud.getGameScene()) {
        scheduler->scheduleSelector(engine::scheduleSelector(&UIMainLogic::onUNBuyNeetLogin2), &hud, 0.1f,
                                    false);
    } else {
        // A local payload that ends with this block, so a listener of 346 has to read the 2 during
        // the call and must not keep the pointer.
        Param param;
        param.nParam1[0] = 2;
        raise(346, &param);
    }
}
return 1;
}
}
, {340, "", "stores the anti-addiction value", nullptr, CASE{(void)hud;
PAYLOAD(p);
DataManager::getInstance()->antiAddiction = p->nParam1[0];
return 1;
}
}
, {341, "", "the deferred back key", nullptr, CASE{UNUSED_CASE_ARGS;
if (GameScene* scene = GameScene::getRunningGameScene())
    scene->keyBackClicked2();
return 1;
}
}
, {343, "", "sends CGZelqMall with 1", nullptr, CASE{UNUSED_CASE_ARGS;
Packets::CGZelqMall message;
message.m_nValue = 1;
SocketOutputStream::SendPacket(&message);
return 1;
}
}
, {344, "", "showUIRecharge2", nullptr, CASE{(void)info;
hud.showUIRecharge2();
return 1;
}
}
, {354, "", "flashPP", nullptr, CASE{PAYLOAD(p);
hud.flashPP(p->nParam1[0] != 0);
return 1;
}
}
, {355, "", "flashMP", nullptr, CASE{PAYLOAD(p);
hud.flashMP(p->nParam1[0] != 0);
return 1;
}
}
, {356, "CE_ACTIVITY_SEVENDAY_OPEN", "seven-day window", nullptr, CASE{(void)info;
hud.initUIActivitySevenDay();
hud.refreshUIActivitySevenDay();
return 1;
}
}
, {359, "CE_ACTIVITY_TIME_OPEN", "limited-time activity window; sends CGActivityTime", nullptr,
   CASE{(void)info;
if (UITimeActivityLogic* activities = hud.getUITimeActivityLogic())
    activities->OpenUITimeActivity();
return 1;
}
}
, {360, "CE_ACTIVITY_HEAVEN_OPEN", "wealth-of-heaven window; sends CGActivityHeavenUIReq", nullptr,
   CASE{(void)info;
if (UIWealthofHeavenLogic* heaven = hud.getUIWealthofHeavenLogic())
    heaven->OpenUIWealthHeaven();
return 1;
}
}
, {361, "CE_ACTIVITY_OPENSERVER_OPEN", "open-server boss window; sends CGUIOSN", nullptr, CASE{(void)info;
if (UIOSNLogic* notice = hud.getUIOSNLogic())
    notice->OpenUIOSN();
return 1;
}
}
, {362, "", "assistant default page; sends CGHelperProfitReq", nullptr, CASE{PAYLOAD(p);
if (UIAssistantLogic* assistant = hud.getUIAssistantLogic())
    assistant->SetUIDefPage(p->nParam1[0]);
sendEmpty<Packets::CGHelperProfitReq>();
return 1;
}
}
, {363, "", "refreshLianzhanBuff", nullptr, CASE{(void)info;
hud.refreshLianzhanBuff();
return 1;
}
}
, {364, "", "openUISit", nullptr, CASE{(void)info;
hud.openUISit();
return 1;
}
}
, {365, "", "closeUISit", nullptr, CASE{(void)info;
hud.closeUISit();
return 1;
}
}
, {369, "", "showDDDXDescribe", nullptr, CASE{(void)info;
hud.showDDDXDescribe();
return 1;
}
}
, {370, "", "ranking list CFaBaoList, kind 5", nullptr, CASE{PAYLOAD(p);
hud.updateRankBoard(info.eventID, p->pParam[1]);
return 1;
}
}
, {371, "", "ranking list CPersonLevelList, kind 1", nullptr, CASE{PAYLOAD(p);
hud.updateRankBoard(info.eventID, p->pParam[1]);
return 1;
}
}
, {372, "", "ranking list CMoneyList, kind 2", nullptr, CASE{PAYLOAD(p);
hud.updateRankBoard(info.eventID, p->pParam[1]);
return 1;
}
}
, {373, "", "ranking list CRankHorseList, kind 4", nullptr, CASE{PAYLOAD(p);
hud.updateRankBoard(info.eventID, p->pParam[1]);
return 1;
}
}
, {374, "", "ranking list CLianZhanList, kind 4", nullptr, CASE{PAYLOAD(p);
hud.updateRankBoard(info.eventID, p->pParam[1]);
return 1;
}
}
, {375, "", "ranking list CWuGongList, kind 6", nullptr, CASE{PAYLOAD(p);
hud.updateRankBoard(info.eventID, p->pParam[1]);
return 1;
}
}
, {376, "", "ranking list CJingJieList, kind 3", nullptr, CASE{PAYLOAD(p);
hud.updateRankBoard(info.eventID, p->pParam[1]);
return 1;
}
}
, {377, "", "ranking list CShenTongList, kind 0", nullptr, CASE{PAYLOAD(p);
hud.updateRankBoard(info.eventID, p->pParam[1]);
return 1;
}
}
, {378, "", "ranking list CRankBangHuiList, kind 6", nullptr, CASE{PAYLOAD(p);
hud.updateRankBoard(info.eventID, p->pParam[1]);
return 1;
}
}
, {379, "", "ranking list CRankWingList, kind 7", nullptr, CASE{PAYLOAD(p);
hud.updateRankBoard(info.eventID, p->pParam[1]);
return 1;
}
}
, {380, "", "ranking info updated and shown", nullptr, CASE{PAYLOAD(p);
hud.updateRankInfo(p->pParam[1]);
return 1;
}
}
, {388, "", "saveChatData", nullptr, CASE{PAYLOAD(p);
hud.saveChatData(const_cast<Param*>(p));
return 1;
}
}
, {411, "", "daily-gameplay guide by int0", nullptr, CASE{PAYLOAD(p);
switch (p->nParam1[0]) {
// These numbers are values of int0, not event ids, so they need no rows of their own. A new guide
// is added as a further case here.
case 405:
    hud.guideGamePlayRIChang();
    break;
case 406:
    hud.guideGamePlayRIBOSS();
    break;
case 409:
    hud.guideGamePlayBIZUO();
    break;
case 410:
    hud.guideGamePlayBIZUO_right1();
    break;
// An int0 without a case is ignored and the event still counts as handled.
default:
    break;
}
return 1;
}
}
, {412, "", "openUIAssistatBtn", nullptr, CASE{(void)info;
hud.openUIAssistatBtn();
return 1;
}
}
, {413, "", "the game scene's picture sequence 4", nullptr, CASE{UNUSED_CASE_ARGS;
if (GameScene* scene = GameScene::getRunningGameScene())
    scene->initAnalogyAnimation(4);
return 1;
}
}
, {414, "", "the game scene's picture sequence 2", nullptr, CASE{UNUSED_CASE_ARGS;
if (GameScene* scene = GameScene::getRunningGameScene())
    scene->initAnalogyAnimation(2);
return 1;
}
}
, {417, "", "reward layer shown with the HUD unless the social strip shows", nullptr, CASE{(void)info;
hud.refreshRewardLayer(true);
return 1;
}
}
, {418, "", "reward layer hidden", nullptr, CASE{(void)info;
hud.refreshRewardLayer(false);
return 1;
}
}
, {419, "", "the NPC shop window gets its shop", nullptr, CASE{PAYLOAD(p);
if (auto* shop = dynamic_cast<UIShop*>(hud.getUIShop()))
    shop->setNpcDate(static_cast<NpcShop*>(p->pParam[1]));
return 1;
}
}
, {420, "", "asks for the guild banner page", nullptr, CASE{UNUSED_CASE_ARGS;
FactionPacket::requestFactionFlagUI();
return 1;
}
}
, {429, "CE_UI_OPEN_CDKEY", "gift-code window", nullptr, CASE{(void)info;
hud.createUIActivityCDKey();
if (UIBaseLayer* window = hud.getHostedWindow("UIActivityCDKey"))
    window->setIsClickAndVisible(true, true);
return 1;
}
}
, {430, "", "gift-code reward window", nullptr, CASE{PAYLOAD(p);
hud.createUIActivityCDKeyReward();
// The window keeps nothing of the message: it draws from its own copy.
const auto* goods = static_cast<const Packets::CActivityCDKeyList*>(p->pParam[0]);
auto* window = dynamic_cast<UIActivityCDKeyReward*>(hud.getHostedWindow("UIActivityCDKeyReward"));
if (window && goods) {
    // Null is ruled out before this copy is made, but the type is not: the cast of obj0 holds only
    // if the raiser put a CActivityCDKeyList there. With a null obj0 the window has already been
    // created and simply stays unfilled.
    const Packets::CActivityCDKeyList copy = *goods;
    window->initView(copy);
}
return 1;
}
}
, {431, "", "refreshActivityRewardNum", nullptr, CASE{(void)info;
hud.refreshActivityRewardNum();
return 1;
}
}
, {433, "", "the game scene's picture sequence restarts", nullptr, CASE{UNUSED_CASE_ARGS;
if (GameScene* scene = GameScene::getRunningGameScene())
    scene->reSartAnalogyAnimation();
return 1;
}
}
, {434, "", "showSignList with obj0", nullptr, CASE{PAYLOAD(p);
hud.showSignList(p->pParam[0]);
return 1;
}
}
, {446, "", "interface-shield flag; refreshShieldBtn", nullptr, CASE{PAYLOAD(p);
hud.m_bInterfaceShield = p->nParam1[1] != 0 || p->nParam1[2] != 0;
hud.refreshShieldBtn();
return 1;
}
}
, {447, "", "unread mails: the mail button's animation, else it hides", nullptr, CASE{PAYLOAD(p);
if (p->nParam1[1] > 0) {
    // int1 is the number of unread mails. With 3 the animation starts; with 0 the button, if there
    // is one, is hidden below.
    hud.startEmailAnimation();
} else if (engine::Node* mail = hud.getUIMainMember("InterfaceMailBtn")) {
    mail->setVisible(false);
    // Hiding a node does not end the actions running on it, so they are stopped as well; otherwise
    // the mail animation would still be attached when the button is shown again.
    mail->stopAllActions();
}
return 1;
}
}
, {448, "", "NPC shop buy popup", nullptr, CASE{PAYLOAD(p);
hud.createUINPCShopBuying();
auto* buying = dynamic_cast<UINPCShopBuying*>(hud.getHostedWindow("UINPCShopBuying"));
if (!buying)
    return 1;
buying->initDate(p->nParam1[1], p->nParam1[2]);
if (p->nParam1[3] == 0 && p->nParam1[4] == 0)
    buying->leftToParentWindow(false);
else
    buying->setPosition(engine::Point(static_cast<float>(p->nParam1[3]), static_cast<float>(p->nParam1[4])));
buying->setIsClickAndVisible(true, true);
return 1;
}
}
, {449, "", "no rewards notice, else the main-button tips window", nullptr, CASE{(void)info;
if (DataManager::getInstance()->getRewardNum() == 0) {
    // The show type is set before SHOWMSG is streamed in, because that last step is what puts the
    // message out.
    UIShowMsg msg(100275);
    msg.m_nShowType = 5;
    msg << UIShowMsg::SHOWMSG;
    // Ends before createMainButtonTips, so with no rewards the notice takes the place of the
    // window, which is then not even made.
    return 1;
}
hud.createMainButtonTips();
// Shown through the stack, so that its entries take their taps ahead of the HUD's controls.
if (UIBaseLayer* tips = hud.getHostedWindow("UIMainButtonTips"))
    tips->setIsClickAndVisible(true, true);
return 1;
}
}
, {450, "", "main-button tips window hidden and removed", nullptr, CASE{(void)info;
if (UIBaseLayer* tips = hud.getHostedWindow("UIMainButtonTips"))
    tips->setIsClickAndVisible(false, true);
hud.releaseUIMainButtonTips();
return 1;
}
}
, {451, "", "mail window: made when missing, then shown", nullptr, CASE{(void)info;
hud.createUIMail();
if (UIBaseLayer* mail = hud.getHostedWindow("UIMail"))
    mail->setIsClickAndVisible(true, true);
return 1;
}
}
, {453, "", "refreshFirstRechargeBtn", nullptr, CASE{(void)info;
hud.refreshFirstRechargeBtn();
return 1;
}
}
, {454, "", "first recharge: sends CGRechargeFrist, or the recharge window", nullptr, CASE{UNUSED_CASE_ARGS;
if (DataManager::getInstance()->getFristPayType() <= 1)
    sendEmpty<Packets::CGRechargeFrist>();
else
    raise(338);
return 1;
}
}
, {456, "CE_UI_UPDATEBULLETIN_UIMAIN_OPEN", "sendOpenUIUpdateBulletin", nullptr, CASE{(void)info;
hud.sendOpenUIUpdateBulletin();
return 1;
}
}
, {459, "CE_UI_OPEN_XINGYUNZHUANPAN_REQUEST", "sends CGActivityLuckWheelInfo", nullptr, CASE{UNUSED_CASE_ARGS;
sendEmpty<Packets::CGActivityLuckWheelInfo>();
return 1;
}
}
, {460, "", "lucky wheel; event 461 with the same payload", nullptr, CASE{hud.createUIActivityLuckWheel();
raise(461, info.executeParam);
return 1;
}
}
, {466, "", "setHDPrompt with int1", nullptr, CASE{PAYLOAD(p);
hud.setHDPrompt(p->nParam1[1] != 0);
return 1;
}
}
, {467, "", "showUIMapDeliver1 with int1", nullptr, CASE{PAYLOAD(p);
hud.showUIMapDeliver1(p->nParam1[1]);
return 1;
}
}
, {473, "", "payment order handed to the platform", nullptr, CASE{PAYLOAD(p);
hud.onPaymentOrder(*p);
return 1;
}
}
, {475, "", "refreshVIPBtn with int0", nullptr, CASE{PAYLOAD(p);
hud.refreshVIPBtn(p->nParam1[0]);
return 1;
}
}
, {476, "", "one-button box with the text in obj1", nullptr, CASE{(void)hud;
PAYLOAD(p);
engine::String* text = UIMainEventCases::textEntry(p->pParam[1]);
if (!text) {
    // The payload is there, but obj1 is null or not a string. This is reported the same way as a
    // missing payload, and no box opens, whereas event 0 goes on with an empty text in the same
    // situation.
    engine::checkLine(kSource, "onEvent", __LINE__);
    return 1;
}
UITips1::createAndShowInGameScene(text->getCString(), nullptr, nullptr, nullptr, nullptr, nullptr);
return 1;
}
}
, {477, "", "tip icon 20170", nullptr, CASE{(void)info;
return addTipIcon(hud, 20170);
}
}
, {478, "", "appends int0 to the pending ids", nullptr, CASE{PAYLOAD(p);
if (engine::Array* ids = hud.getPendingIds())
    if (engine::Integer* id = engine::Integer::create(p->nParam1[0]))
        ids->addObject(id);
return 1;
}
}
,
}
;
return table;
}

#undef CASE
#undef PAYLOAD
#undef UNUSED_CASE_ARGS

// Gives the row with exactly this id, or null when the table has none, so callers have to test the
// result. The pointer leads into the static table and must not be freed.
const UIMainEventRow* UIMainEventCases::find(int id) {
    const std::vector<UIMainEventRow>& table = rows();
    // Finds the first row whose id is not below the one asked for, which need not be a match. For
    // id 13 it stops at the row of 13; for id 4 it stops there too, since no row lies between 3
    // and 13; for id 500 it runs to the end.
    auto it = std::lower_bound(table.begin(), table.end(), id,
                               [](const UIMainEventRow& row, int value) { return row.id < value; });
    // The end is tested before the id is read, because end() must not be dereferenced. The
    // comparison then turns a mere neighbour into null: asked for 4, the search stands on 13 and
    // the answer is null.
    return it != table.end() && it->id == id ? &*it : nullptr;
}

// A list kept apart from the table, with nothing in the code to hold the two together. Each id
// here has a row, but not each row is here: 30 and 31, the one-shot answers, are left out although
// find knows them. When a row is added or removed, this list has to be looked at too.
const std::vector<int>& UIMainEventCases::registeredIds() {
    // Unlike the rows, these ids are not sorted, so they must not be searched by halves.
    static const std::vector<int> ids = {
        279, 42,  3,   477, 0,   2,   1,   344, 343, 264, 273, 275, 274, 420, 171, 224, 226, 227,
        229, 232, 233, 234, 235, 184, 241, 243, 242, 223, 256, 188, 205, 207, 257, 259, 260, 302,
        305, 306, 272, 276, 263, 308, 208, 209, 311, 312, 313, 326, 328, 329, 330, 335, 339, 340,
        478, 341, 336, 338, 333, 172, 173, 174, 355, 354, 356, 359, 360, 369, 361, 362, 363, 364,
        365, 217, 218, 370, 371, 372, 373, 374, 375, 376, 377, 378, 379, 380, 298, 301, 332, 122,
        123, 124, 125, 126, 127, 128, 129, 13,  324, 325, 417, 418, 419, 317, 434, 429, 430, 431,
        411, 412, 413, 414, 433, 288, 287, 182, 183, 446, 447, 309, 244, 388, 448, 449, 450, 451,
        285, 225, 453, 454, 456, 237, 460, 459, 466, 185, 467, 473, 475, 476, 265, 277,
    };
    return ids;
}

// A smaller list: each id in it also stands in registeredIds, but most of the registered ids are
// absent. The two are written out separately, so adding an id to one does not add it to the other.
const std::vector<int>& UIMainEventCases::cancelledIds() {
    static const std::vector<int> ids = {171, 224, 226, 227, 229, 232, 233, 234, 235,
                                         184, 241, 243, 242, 223, 256, 188, 311};
    return ids;
}

// Reads a pointer entry as text and gives null for an empty entry or another kind of object; an
// Integer, for instance, yields null. A void pointer cannot be cast dynamically, hence the step
// through Ref, which is valid only if the entry really points to a Ref. The result is borrowed
// from the payload, so the handlers either use its text at once or copy it. Each caller decides
// what null means: event 0 shows an empty text, while 223 and 476 report it and stop.
engine::String* UIMainEventCases::textEntry(void* pointer) {
    // Raisers put reference-counted objects into the pointer entries.
    return pointer ? dynamic_cast<engine::String*>(static_cast<engine::Ref*>(pointer)) : nullptr;
}
