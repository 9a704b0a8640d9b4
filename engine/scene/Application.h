#pragma once
// The application base: the engine calls its hooks at launch, on entering the
// background, on returning to the foreground and when the host recreates its
// surface. One instance; deleting it runs the game's teardown.
namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    // Calls the launch hook once and returns its answer.
    bool run();

    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
    // The host recreated its GL surface.
    virtual void onReload() {}
};

} // namespace engine
