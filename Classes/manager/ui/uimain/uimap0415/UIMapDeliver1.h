#pragma once
// The line-change popup the server offers at a portal: a preselected line, a
// 15-second countdown, then the map change on the chosen line.
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/uimap0415/MapLineButtons.h"

class UIMapDeliver1 : public UILayoutWindow<UIMapDeliver1> {
public:
    static constexpr float kSeconds = 15.0f;
    // A portal's square reaches this many cells each way from its point.
    static constexpr int kPortalReach = 3;
    UI_LAYOUT_CREATOR(UIMapDeliver1)
    ~UIMapDeliver1() override;
    static const UILayoutMembers<UIMapDeliver1>& layoutMembers();
    static const UILayoutButtons<UIMapDeliver1>& layoutButtons();
    template <int Line> void onClickLine(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
        selectLine(Line);
    }
    void onClickButtonCallBack_MapDeliverCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_MapDeliverInBtn(engine::Ref* sender, engine::ControlEvent event);

    // An offer: selects the line and restarts the countdown.
    void refreshUI(int line);
    void selectLine(int line);
    // Sends the map change through the portal whose square holds the player.
    void changeMap();
    // Whether a grid point lies in the square of a portal at (x, y).
    static bool inPortalSquare(int x, int y, const engine::Point& gridPoint);

    int getLine() const { return m_nLine; }
    float getSecondsLeft() const { return m_fSeconds; }
    engine::LabelTTF* getCountdown() const { return m_pMapDeliverCountdown.get(); }
    CCSpriteButton* getSelected() const { return m_pSelected; }
    // Line button 1 to 6; null for another line.
    CCSpriteButton* getLineButton(int line) const {
        return line >= 1 && line <= kMapLines ? m_arrLines[line - 1].get() : nullptr;
    }

private:
    void tick();
    void stopCountdown();
    void showSeconds();

    MapLineButtons m_arrLines;
    engine::RefPtr<engine::LabelTTF> m_pMapDeliverCountdown;
    engine::RefPtr<engine::LabelTTF> m_pMapDeliverCost;
    engine::RefPtr<CCSpriteButton> m_pMapDeliverCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pMapDeliverInBtn;
    int m_nLine = 1;
    float m_fSeconds = kSeconds;
    CCSpriteButton* m_pSelected = nullptr;
};
UI_LAYOUT_LOADER(UIMapDeliver1, engine::LayerLoader)
