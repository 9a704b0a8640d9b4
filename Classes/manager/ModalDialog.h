#pragma once
// The login flow's full-screen wait and error overlay: while active it dims
// the screen, turns the waiting image, shows a text and swallows every touch.
// Nothing answering for 15 s shows the time-out text, and the dialog closes
// itself 2 s later. A plain colour layer, not a stacked window: it takes the
// touches through its own high priority.
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class LoginLogic;

class ModalDialog : public engine::ColourLayer {
public:
    static constexpr int kTag = 1847;
    static constexpr int kZOrder = 1000;
    static constexpr int kTouchPriority = -130;
    static constexpr float kTimeoutSeconds = 15;
    static constexpr float kCloseSeconds = 2;

    // Auto-released; null when the initialisation fails.
    static ModalDialog* createWithLogicLogic(LoginLogic* logic);
    bool initWithLoginLogic(LoginLogic* logic);

    void onEnter() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;

    // Shown, active, image turning, the time-out count started afresh.
    void showUI();
    // Hidden, inactive, everything stopped, the text emptied.
    void closeUI();
    void changeShowOrHide(bool show);
    // Shows the time-out text and closes the dialog 2 s later, in place of
    // whatever sequence was running.
    void timeout();
    // Stops the running sequence, shows the text with a still, hidden image
    // and closes the dialog 2 s later.
    void errorWithErrorStr(const std::string& text);

    bool isActive() const { return m_bActive; }
    engine::LabelTTF* getLabel() const { return m_pLabel; }
    engine::Sprite* getWaitingImage() const { return m_pWaiting; }
    LoginLogic* getLoginLogic() const { return m_pLoginLogic; }

private:
    void showTimeoutText();
    // The wait's own time-out: the text, and the login told.
    void waitTimedOut();
    void closeLater();

    engine::Sprite* m_pWaiting = nullptr; // a child
    LoginLogic* m_pLoginLogic = nullptr;
    engine::LabelTTF* m_pLabel = nullptr; // a child
    bool m_bActive = false;
};
