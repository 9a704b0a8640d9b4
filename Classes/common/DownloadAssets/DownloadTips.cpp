/*
 * Turns a DownloadTipsBox description into a window on a parent node. Callers enter through show,
 * which passes the box to the installed presenter or, without one, to showFromLayout. That
 * function loads the layout for the kind, fills the window according to its class, adds it to the
 * parent and centres it.
 */
#include "common/DownloadAssets/DownloadTips.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Tips/UITips08.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/Tips/UITips2.h"

namespace {

DownloadTips::Presenter& presenter() {
    // The static is built on first use, so it is ready even for a call made during another file's
    // static initialisation. It starts empty, which show reads as no presenter.
    static DownloadTips::Presenter current;
    return current;
}

const char* layoutOf(DownloadTipsBox::Kind kind) {
    switch (kind) {
    case DownloadTipsBox::kOneButton:
        return "20130603/Files/Tips/UITips1.ccbi";
    case DownloadTipsBox::kTwoButton:
        return "20130603/Files/Tips/UITips2.ccbi";
    case DownloadTipsBox::kUpdatePrompt:
        return "20130603/Files/Tips/UITips08.ccbi";
    }
    return "";
}

// The boxes go on whatever node asked (a scene, the check scene's layer, a
// window), so the frame's centre is taken into the parent's space rather
// than the parent's own size.
void centreInFrame(engine::Node* box, engine::Node* parent) {
    const engine::Size frame = engine::Director::getInstance()->getWinSize();
    const engine::Point centre =
        parent->convertToNodeSpace(engine::Point(frame.width * 0.5f, frame.height * 0.5f));
    const engine::Size& own = box->getContentSize();
    // A 200 by 100 box around the centre (400, 240) has its corner at (300, 190). A node that
    // ignores its anchor is placed by that corner; one anchored in its middle gets (100, 50) added
    // and is placed at (400, 240).
    engine::Point at(centre.x - own.width * 0.5f, centre.y - own.height * 0.5f);
    if (!box->isIgnoreAnchorPointForPosition())
        at = at + box->getAnchorPointInPoints();
    box->setPosition(at);
}

} // namespace

// The parent must not be null here: show tests it first, and a direct caller has to do the same.
engine::Node* DownloadTips::showFromLayout(engine::Node* parent, const DownloadTipsBox& box) {
    // Every question gets a box of its own, so that an error box never
    // replaces the callbacks of another one still up.
    engine::Node* node = CCBLoader::GetMe()->GetNode(layoutOf(box.kind), nullptr);
    UIBaseLayer* window = nullptr;
    // The class of the loaded node decides how it is filled, not box.kind. A null node fails all
    // three casts and ends in the error branch below.
    if (auto* one = dynamic_cast<UITips1*>(node)) {
        one->setIsUImain(false);
        one->initDate(box.text, box.target, box.confirm, box.confirmObject, box.cancel, box.cancelObject);
        window = one;
    } else if (auto* two = dynamic_cast<UITips2*>(node)) {
        two->setIsUImain(false);
        two->initDate(box.text, box.target, box.confirm, box.confirmObject, box.cancel, box.cancelObject,
                      UITips2::kCloseSecond);
        window = two;
    } else if (auto* prompt = dynamic_cast<UITips08*>(node)) {
        prompt->initDate(box.text, std::string(), box.target, box.confirm, box.confirmObject, box.cancel,
                         box.cancelObject);
        window = prompt;
    }
    if (!window) {
        engine::errorLog("DownloadTips: the box %s cannot be built", layoutOf(box.kind));
        return nullptr;
    }
    parent->addChild(window, box.zOrder);
    centreInFrame(window, parent);
    window->setIsClickAndVisible(true, false);
    return window;
}

bool DownloadTips::show(engine::Node* parent, const DownloadTipsBox& box) {
    if (!parent) {
        engine::errorLog("DownloadTips: no parent for the box");
        return false;
    }
    // The parent test comes first, so a presenter is never handed a null parent. Its result is
    // returned unchanged.
    if (presenter())
        return presenter()(parent, box);
    return showFromLayout(parent, box) != nullptr;
}

void DownloadTips::setPresenter(Presenter value) {
    presenter() = std::move(value);
}
