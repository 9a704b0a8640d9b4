#pragma once
// The box a failed or lost game-server connection shows, and the road back
// to the login that its confirm takes from the game's side. The login screen,
// the HUD and the loading scene each keep a box of their own; what it says
// and how its buttons are wired is made here, once.
#include "manager/ui/uimain/Tips/TipsCallback.h"

namespace engine {
class Node;
class Ref;
} // namespace engine
class UIMainLogic;
class UITips1;

namespace connectionfailed {

// The one-button layout the box is built from.
constexpr const char* kLayout = "20130603/Files/Tips/UITips1.ccbi";
// The database text of the box: the network failed.
constexpr int kText = 100023;
// Seconds between the confirm and the login scene on the game's side.
constexpr float kReturnDelay = 0.3f;

// A box of the caller's own: loaded with no owner, added to `parent` (when
// there is one) at `zOrder`, hidden and centred. `mainUi` says whether it
// belongs to the HUD's window stack. Null when the layout yields no box.
UITips1* load(engine::Node* parent, int zOrder, bool mainUi);

// What the box's buttons call on their target: the confirm either with the
// box (an item callback) or with no object; the close button with its object.
struct Buttons {
    engine::Ref* target = nullptr;
    SelTipsNodeHandler confirmWithBox = nullptr;
    SelTipsHandler confirm = nullptr;
    SelTipsHandler close = nullptr;
    engine::Ref* closeObject = nullptr;
};

// Puts the text in the box and wires its buttons; what an earlier message
// left in the box is forgotten. The caller shows it: the login screen does so
// a frame later, once the touch that led here has been dispatched.
void fill(UITips1* box, const Buttons& buttons);

// Leaves the game for the login scene: the UI stack goes, the login scene
// replaces the running scene (starting the platform login by itself except
// on the messaging-platform channels), the game is cleared (event 207), the
// socket is closed, the HUD's quick buttons return to their places, and the
// platforms that ask for it are logged out of.
void returnToLogin(UIMainLogic* hud);
// The same, `kReturnDelay` later, as an action of `runner`.
void returnToLoginSoon(engine::Node* runner, UIMainLogic* hud);

} // namespace connectionfailed
