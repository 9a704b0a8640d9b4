#pragma once
// The scene every resource download runs in. For now it only keeps where a
// caller started it: its download steps, Lua start and jump to the login
// scene come with the start-up scenes.
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// The start step of the check scene.
using DownStep = int;

class CheckScene : public engine::Layer {
public:
    static CheckScene* create() { return engine::createNode<CheckScene>(); }
    // A new engine scene holding a new check scene at the step; the check
    // scene becomes the one sharedCheckScene answers.
    static engine::Scene* scene(DownStep step);
    // The check scene built last; null before the first.
    static CheckScene* sharedCheckScene();
    ~CheckScene() override;

    // Whether the preparation states run after the download; callers that
    // only download clear it, so the scene goes back to the login scene.
    void setPreload(bool preload) { m_bPreload = preload; }
    bool getPreload() const { return m_bPreload; }
    DownStep getStartStep() const { return m_nStartStep; }
    // The map-level resource check: it completes at once (the level is not used).
    void loginCheckMapLevelRes(int level);

private:
    bool m_bPreload = true;
    DownStep m_nStartStep = 1;
};
