#pragma once
// Turns the host's shake reports into callback event 403, raised on the GL
// thread at the next scheduler tick.
#include "engine/base/Ref.h"

class CCShakeInterface : public engine::Ref {
public:
    static constexpr int kShakeEvent = 403;

    // Created on first use.
    static CCShakeInterface* shareInstance();
    // Destroys the singleton (taking its event registrations with it) and
    // forgets it.
    static void release();

    // Schedules check every 1/60 s; a pending one is not doubled.
    void start();
    void doShake() { start(); }
    // Raises the event once and unschedules itself.
    void check(float elapsed);
    void registerShake() {}
    void removeShake() {}

    ~CCShakeInterface() override;

private:
    CCShakeInterface() = default;
};
