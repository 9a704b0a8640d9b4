#pragma once
// A short-lived request object for the server-side automatic fighting: its
// users make one on the stack, call one operation and drop it. For now it
// only asks for the state; the orders the server answers with come with the
// auto-battle messages.
#include "engine/base/Ref.h"

class AutoPlayerManager : public engine::Ref {
public:
    // Sends the request to switch automatic fighting on.
    void start();
    // Sends the request to switch it off.
    void stop();

private:
    static void requestState(bool on);
};
