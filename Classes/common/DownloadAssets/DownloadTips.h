#pragma once
// The message boxes of the update road, in one place (a box of its own for
// each question, never the HUD's shared one): the one-button box
// ("20130603/Files/Tips/UITips1.ccbi"), the two-button box
// ("20130603/Files/Tips/UITips2.ccbi") and the update prompt
// ("20130603/Files/Tips/UITips08.ccbi"). Each is built from its layout, filled
// with the text and the handlers, added to the parent and shown; a handler is
// a member function of the target called with its object.
#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

struct DownloadTipsBox {
    enum Kind { kOneButton, kTwoButton, kUpdatePrompt };
    using Handler = void (engine::Ref::*)(engine::Ref*);

    Kind kind = kOneButton;
    // What the box says; the update prompt's label shows this text whole.
    std::string text;
    engine::Ref* target = nullptr;
    Handler confirm = nullptr;
    engine::Ref* confirmObject = nullptr;
    Handler cancel = nullptr;
    engine::Ref* cancelObject = nullptr;
    int zOrder = 200;
};

class DownloadTips {
public:
    using Presenter = std::function<bool(engine::Node* parent, const DownloadTipsBox& box)>;

    // Shows the box on the parent; false when it cannot be built.
    static bool show(engine::Node* parent, const DownloadTipsBox& box);
    // Builds the box from its layout, fills it, adds it to the parent and
    // shows it; null when the layout does not give the box.
    static engine::Node* showFromLayout(engine::Node* parent, const DownloadTipsBox& box);
    // Who shows the boxes; null puts the layout boxes back.
    static void setPresenter(Presenter presenter);

    template <class T> static DownloadTipsBox::Handler handler(void (T::*fn)(engine::Ref*)) {
        return static_cast<DownloadTipsBox::Handler>(fn);
    }
};
