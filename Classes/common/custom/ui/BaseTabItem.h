#pragma once
// A control that toggles between normal and selected when tapped: the base of
// the check button and the item of a tab row.
//
// A tap that ends inside flips the state (selected <-> normal) before touch
// up inside is sent, but leaves the selected flag and the look alone: the
// listener decides (a check button's window calls setSelected with the
// inverse of the flag, a tab selects the item), and that sets state and look
// together. Disabling an item also deselects it.
#include <cstdint>

#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/Control.h"

class BaseTab;

class BaseTabItem : public engine::Control {
public:
    // The action tag of the zoom that follows the highlight.
    static constexpr int kZoomActionTag = static_cast<int>(0xCCCB0001u);
    static constexpr float kZoomDuration = 0.05f;
    static constexpr float kZoomScale = 1.1f;

    // Null when the control cannot be initialised.
    static BaseTabItem* create();
    bool init() override;

    virtual bool getZoomOnTouchDown() const { return m_zoomOnTouchDown; }
    virtual void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
    // The tab the item belongs to, while that tab exists.
    virtual BaseTab* getBaseTab() const;
    virtual void setBaseTab(BaseTab* tab);
    virtual int getVerticalMargin() const { return m_marginV; }
    virtual int getHorizontalOrigin() const { return m_marginH; }
    virtual void setMargins(int horizontal, int vertical);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // 255 until set; setting passes the value to every child that has an opacity.
    uint8_t getOpacity() const override { return engine::Control::getOpacity(); }
    void setOpacity(uint8_t opacity) override;
    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    // Stores the flag (the state stays) and zooms when zoom-on-touch-down is on.
    void setHighlighted(bool highlighted) override;

    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return m_doesAdjustBackgroundImage; }
    // A check button keeps its title text here.
    engine::String* getName() const { return m_pName.get(); }
    // Shows the selected (true) or normal look without touching the selected flag.
    void setStatic1(bool selected);
    bool isPushed() const { return m_isPushed; }

protected:
    engine::RefPtr<engine::String> m_pName;
    bool m_doesAdjustBackgroundImage = false;
    bool m_zoomOnTouchDown = false;
    // Not counted: the tab holds its items, and an item holding its tab as
    // well would keep both alive for ever.
    engine::WeakRef<BaseTab> m_pBaseTab;
    bool m_isPushed = false;
    // Set once a subclass has what its layout needs; its needsLayout waits for it.
    bool m_layoutReady = false;
    int m_marginV = 2;
    int m_marginH = 8;
};
