// Operations of the server list, the role pages and the world entry that the
// login window and the handlers already call. Each body is provisional: it is
// removed from here when its own source unit gives the operation.
#include "manager/scene/login/LoginLogic.h"

#include "engine/ui/TableView.h"

// Gives the login controller bodies without effect, so that the window and the handlers can call
// these operations and carry on. The table callbacks agree with each other: no rows are reported,
// so a table has no reason to ask for a cell. The rest covers page set-up, server selection, role
// display, button handlers and world entry; none of these bodies reads an argument, writes a
// member or calls another method. Those that return a value answer with empty, null, zero, -1 or
// false, and no order of calls is needed between them.
engine::Size LoginLogic::cellSizeForTable(engine::TableView* /*table*/) {
    return engine::Size();
}
engine::TableViewCell* LoginLogic::tableCellAtIndex(engine::TableView* /*table*/, unsigned int /*idx*/) {
    // Null fits only while numberOfCellsInTableView reports no rows. A body that reports rows has
    // to come together with one that builds cells.
    return nullptr;
}
unsigned int LoginLogic::numberOfCellsInTableView(engine::TableView* /*table*/) {
    // Zero keeps the table empty, which keeps the null cell and the default size above out of use.
    return 0;
}
// The touch, highlight and unhighlight callbacks do not look at the cell, so a null cell makes no
// difference to them.
void LoginLogic::tableCellTouched(engine::TableView* /*table*/, engine::TableViewCell* /*cell*/) {}
void LoginLogic::tableCellHighlight(engine::TableView* /*table*/, engine::TableViewCell* /*cell*/) {}
void LoginLogic::tableCellUnhighlight(engine::TableView* /*table*/, engine::TableViewCell* /*cell*/) {}
// Does not call the list, last-server, area-button or default-selection steps below. Giving those
// steps real bodies changes nothing through this entry until it calls them.
void LoginLogic::initLoginServerLayer() {}
void LoginLogic::initLoginServerList() {}
void LoginLogic::initLoginLastServer() {}
void LoginLogic::hideLoginLastServer() {}
void LoginLogic::initAreaButton() {}
// Selects no server and leaves the member for the selected server ID as it was.
void LoginLogic::initDefaultSelectServer() {}
void LoginLogic::initServerListPosition() {}
// The list is neither stored nor shown, so calls with different lists leave the same state as no
// call.
void LoginLogic::setSelectServerList(ENUM_SERVERLIST /*list*/) {}
void LoginLogic::setSelectServerListSize(ENUM_SERVERLIST /*list*/) {}
int LoginLogic::getAreaIDByServerList(ENUM_SERVERLIST /*list*/) const {
    // The answer is -1 for each list, the area lists included, so a caller must not use the result
    // as an area ID without testing it.
    return -1;
}
// The sender is not cast or followed up to its row, so a click selects nothing and a null sender
// is ignored.
void LoginLogic::onClickServerCallback(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {}
void LoginLogic::followSelectEffect(UILoginServerBar* /*bar*/) {}
void LoginLogic::updateSelectEffect() {}
void LoginLogic::verifySelectEffect(UILoginServerBar* /*bar*/) {}
bool LoginLogic::isSelectLastLoginServer() const {
    // No last-server row is looked up; callers take their path for a server that was not picked
    // from that row.
    return false;
}
// The parameter names stand in comments because a named but unused parameter draws a compiler
// warning. The types must stay as they are: a sender and an event are what a control handler
// receives.
void LoginLogic::onClickButtonCallBack_LoginServerRecommendBtn(engine::Ref* /*sender*/,
                                                               engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginServerAreaBtn01(engine::Ref* /*sender*/,
                                                            engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginServerAreaBtn02(engine::Ref* /*sender*/,
                                                            engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginServerAreaBtn03(engine::Ref* /*sender*/,
                                                            engine::ControlEvent /*event*/) {}
void LoginLogic::initLoginPlayer() {}
void LoginLogic::init_CreatePlayer() {}
// Accepts a job of 0 or one out of range just like a valid one, since the number is not used.
void LoginLogic::convert_CreateRoleModeShow(int /*job*/) {}
void LoginLogic::convert_ChooseRoleModeShow(int /*job*/) {}
void LoginLogic::setChooseRoleEffect() {}
void LoginLogic::unLoginPlayerAttackAndStand() {}
// The packet is not read, so its roles are not kept and null is accepted.
void LoginLogic::updataUI_SelectPlayer(Packets::GCResRoles* /*packet*/) {}
// The pointer is not followed, so null is accepted and the name box keeps its text.
void LoginLogic::STC_RandomName(const char* /*name*/) {}
void LoginLogic::errorTip_createRole(const std::string& /*text*/) {}
void LoginLogic::onClickButtonCallBack_LoginCreateRoleBtn1(engine::Ref* /*sender*/,
                                                           engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginCreateRoleBtn2(engine::Ref* /*sender*/,
                                                           engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginCreateRoleBtn3(engine::Ref* /*sender*/,
                                                           engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginCreateRoleBtn4(engine::Ref* /*sender*/,
                                                           engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginCreateRoleBtn5(engine::Ref* /*sender*/,
                                                           engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginCreateRoleBtn6(engine::Ref* /*sender*/,
                                                           engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginCreateRoleBtn7(engine::Ref* /*sender*/,
                                                           engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginChooseRoleNode1Btn1(engine::Ref* /*sender*/,
                                                                engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginChooseRoleNode1Btn2(engine::Ref* /*sender*/,
                                                                engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginChooseRoleNode2Btn1(engine::Ref* /*sender*/,
                                                                engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginChooseRoleNode2Btn2(engine::Ref* /*sender*/,
                                                                engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginChooseRoleNode3Btn1(engine::Ref* /*sender*/,
                                                                engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginChooseRoleNode3Btn2(engine::Ref* /*sender*/,
                                                                engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginChooseRoleNode4Btn1(engine::Ref* /*sender*/,
                                                                engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginChooseRoleNode4Btn2(engine::Ref* /*sender*/,
                                                                engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginChooseRoleBtn1(engine::Ref* /*sender*/,
                                                           engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginChooseRoleBtn2(engine::Ref* /*sender*/,
                                                           engine::ControlEvent /*event*/) {}
// Sends no delete request and leaves the dialog as it is, exactly like the cancel handler below.
void LoginLogic::onClickButtonCallBack_ChooseRoleDelete(engine::Ref* /*sender*/,
                                                        engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_ChooseRolecancel(engine::Ref* /*sender*/,
                                                        engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_PopupBigClose(engine::Ref* /*sender*/,
                                                     engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginServerEnterBtn(engine::Ref* /*sender*/,
                                                           engine::ControlEvent /*event*/) {}
void LoginLogic::onClickButtonCallBack_LoginChooseRoleBtn3(engine::Ref* /*sender*/,
                                                           engine::ControlEvent /*event*/) {}
// Opens no connection and reports no failure, so a caller cannot tell from the call that nothing
// was started.
void LoginLogic::connectServier() {}
void LoginLogic::loginGame(bool /*flag*/) {}
// The choice object is neither read nor retained here, so its ownership stays with the caller; the
// same holds for downLoadAssets.
void LoginLogic::AssetsTipsHandler(engine::Ref* /*choice*/) {}
void LoginLogic::downLoadAssets(engine::Ref* /*choice*/) {}
