#include "common/DownloadAssets/DownloadTips.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "manager/ui/CCBLoader.h"

namespace {

DownloadTips::Presenter& presenter() {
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

bool showFromLayout(engine::Node* parent, const DownloadTipsBox& box) {
    engine::Node* node = CCBLoader::GetMe()->GetNode(layoutOf(box.kind), nullptr);
    if (!node) {
        engine::errorLog("DownloadTips: the box %s cannot be built", layoutOf(box.kind));
        return false;
    }
    parent->addChild(node, box.zOrder);
    node->setVisible(true);
    return true;
}

} // namespace

bool DownloadTips::show(engine::Node* parent, const DownloadTipsBox& box) {
    if (!parent) {
        engine::errorLog("DownloadTips: no parent for the box");
        return false;
    }
    if (presenter())
        return presenter()(parent, box);
    return showFromLayout(parent, box);
}

void DownloadTips::setPresenter(Presenter value) {
    presenter() = std::move(value);
}
