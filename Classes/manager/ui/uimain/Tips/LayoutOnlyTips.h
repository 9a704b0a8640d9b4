#pragma once
// The HUD's divorce, marriage and send-flower tip icons: layouts with no code
// of their own, which bind nothing and resolve nothing.
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

template <class W> class UILayoutOnlyWindow : public UILayoutWindow<W> {
public:
    static const UILayoutMembers<W>& layoutMembers() {
        static const UILayoutMembers<W> rows;
        return rows;
    }
    static const UILayoutButtons<W>& layoutButtons() {
        static const UILayoutButtons<W> rows;
        return rows;
    }
};

class DivorceTips : public UILayoutOnlyWindow<DivorceTips> {
public:
    UI_LAYOUT_CREATOR(DivorceTips)
};
UI_LAYOUT_LOADER(DivorceTips, engine::LayerLoader)

class MarryTips : public UILayoutOnlyWindow<MarryTips> {
public:
    UI_LAYOUT_CREATOR(MarryTips)
};
UI_LAYOUT_LOADER(MarryTips, engine::LayerLoader)

class SendFlowerTips : public UILayoutOnlyWindow<SendFlowerTips> {
public:
    UI_LAYOUT_CREATOR(SendFlowerTips)
};
UI_LAYOUT_LOADER(SendFlowerTips, engine::LayerLoader)
