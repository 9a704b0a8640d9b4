/*
 * Declares the small layout-built view that UICouplesChangeJadeTips loads repeatedly to fill its
 * scroll list. It takes no controller type and declares no button handlers.
 */
#pragma once
// One cell of the jade list: the jade and its name.
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UICouplesChangeJadeItem : public UILayoutWindow<UICouplesChangeJadeItem> {
public:
    UI_LAYOUT_CREATOR(UICouplesChangeJadeItem)
    static const UILayoutMembers<UICouplesChangeJadeItem>& layoutMembers();
    static const UILayoutButtons<UICouplesChangeJadeItem>& layoutButtons();

    // The pointer is borrowed from the cell; hold a separate reference to keep the icon beyond the
    // cell's life.
    UIItemActionClick* getUICouplesChangeJadeItemicon01() const {
        return m_pUICouplesChangeJadeItemicon01.get();
    }
    engine::LabelTTF* getUICouplesChangeJadeItemName01() const {
        return m_pUICouplesChangeJadeItemName01.get();
    }

private:
    engine::RefPtr<UIItemActionClick> m_pUICouplesChangeJadeItemicon01;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesChangeJadeItemName01;
};

UI_LAYOUT_LOADER(UICouplesChangeJadeItem, engine::LayerLoader)
