#pragma once
// The controller of the login screen. For now it keeps which connection tip
// the screen shows; the login window, its pages and its boxes come later.
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

class LoginLogic : public engine::Ref {
public:
    // Tip kinds of onShow_Tip.
    enum kTip { kTipNone = 0, kTipReconnecting = 1, kTipConnectionLost = 2, kTipServerMessage = 3 };

    // Auto-released; null when init fails.
    static LoginLogic* createWithScene(engine::Node* scene);
    virtual bool init(engine::Node* scene);

    // 0 hides the connection tips, 1 shows the reconnecting wait tip, 2 the
    // connection-lost box, 3 a box with the text.
    void onShow_Tip(int tip, const std::string& text);
    int getShownTip() const { return m_nShownTip; }

private:
    engine::Node* m_pScene = nullptr;
    int m_nShownTip = kTipNone;
};
