#pragma once
// The container of one mall tab's list: the first row, which serves as the
// template of the others, and whether the tab's goods have been laid out.
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/mall/UIMallBar.h"

class UIScrollMall : public UILayoutWindow<UIScrollMall>, public engine::NodeLoaderListener {
public:
    UI_LAYOUT_CREATOR(UIScrollMall)
    static const UILayoutMembers<UIScrollMall>& layoutMembers();
    static const UILayoutButtons<UIScrollMall>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    UIMallBar* getMallBar1() const { return m_pMallBar1.get(); }
    bool isLoaded() const { return m_bLoaded; }
    void setLoaded(bool loaded) { m_bLoaded = loaded; }

    // How far laying out the rows raised the container's children, with the
    // container's y and its view's content size before that, so that a later
    // list can be laid out from the layout's own places.
    struct Raise {
        float lift = 0;
        float y = 0;
        engine::Size viewSize;
    };
    const Raise& getRaise() const { return m_raise; }
    void setRaise(const Raise& raise) { m_raise = raise; }

private:
    engine::RefPtr<UIMallBar> m_pMallBar1;
    bool m_bLoaded = false;
    Raise m_raise;
};
UI_LAYOUT_LOADER(UIScrollMall, engine::LayerLoader)
