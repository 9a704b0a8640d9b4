#pragma once
// What the login road's message handlers and the login controller share:
// finding the screen through the running scene, sending a message, and the
// role login that every road into the world ends with.
#include <cstdint>

class LoginLogic;
class UIMainLogic;

namespace loginroad {

// The login controller while the login scene runs, else null.
LoginLogic* runningLoginLogic();
// The HUD controller while the game scene runs, else null.
UIMainLogic* runningHudLogic();

// Clears the client state of an earlier role (event 207), makes the role the
// player's, and sends the role login, the anti-addiction value on the channel
// that asks for it, and the recharge-state request.
void sendRoleLogin(int roleId, int callerFlag);

} // namespace loginroad
