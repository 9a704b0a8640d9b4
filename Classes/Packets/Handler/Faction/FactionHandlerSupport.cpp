/*
 * Carries out the outcomes the guild handlers have in common: a fault report, a callback event, a
 * text on the message display, or a lookup of the HUD. An id is turned into its text first and
 * then takes the same way as a plain text.
 */
#include "Packets/Handler/Faction/FactionHandlerSupport.h"

#include <cstring>

#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {
namespace faction_handlers {

void reportFault(const char* source, long line) {
    // The handler's source: the message's name, with Handler added, in the
    // handlers' folder.
    const char* name = std::strrchr(source, '/');
    // What follows the last slash is kept: Packets/Faction/GCFactionKick becomes
    // Classes/Packets/Handler/Faction/GCFactionKickHandler. A source without a slash is used
    // whole.
    const std::string handler = std::string(kSource) + "/" + (name ? name + 1 : source) + "Handler";
    MyAssert(handler.c_str(), line, "ExecuteHandler", "FALSE", "%s", "");
}

void raise(Events::CallbackEventID event) {
    Events::EventInterface::ExecuteCallbackEvent(event);
}

void raiseWith(Events::CallbackEventID event, int first) {
    Events::EVENTPARAM param;
    param.nParam1[0] = first;
    Events::EventInterface::ExecuteCallbackEvent(event, &param);
}

void showText(int textId) {
    showPlain(Language::GetText(textId));
}

void showPlain(const std::string& text) {
    UIShowMsg msg;
    msg << text << UIShowMsg::SHOWMSG;
}

void show(const InterUTF& text) {
    text.Show();
}

UIMainLogic* hud() {
    GameScene* scene = GameScene::getRunningGameScene();
    return scene ? scene->getUIMainLogic() : nullptr;
}

} // namespace faction_handlers
} // namespace Packets
