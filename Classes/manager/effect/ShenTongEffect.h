#pragma once
// The display of a rise of the own player's divine power: the new value's
// digits spin and stop one by one from the left, the gain ("+" and the
// difference) floats up beside them, and everything fades. Values that
// arrive while a display runs are only stored; the next rise after it shows
// the difference from the stored value.
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"

class CustomCutLayer;

class ShenTongEffect : public engine::Sprite {
public:
    static constexpr int kBackgroundTag = 99;
    // Seconds between two digits coming to rest.
    static constexpr float kStopInterval = 0.15f;
    // Seconds the digits spin before the first one is stopped.
    static constexpr float kSpinTime = 0.4f;
    // Seconds after the fade starts until a new rise may show.
    static constexpr float kReopenDelay = 1.0f;

    // Auto-released; null when init fails.
    static ShenTongEffect* createShenTongEffect();
    ~ShenTongEffect() override;
    // The background (tag 99), the clipping area, the gain holder and its
    // row; the display starts hidden.
    bool init() override;

    // A new divine-power value: shown when it rises above a kept value of at
    // least 1 while the display is open; stored as the kept value in every case.
    void setShenTongZhi(int value);
    // The steps of the display.
    void setTotalValue(int value);
    // Every spinning digit shows its next figure (every frame while visible).
    void update(float dt) override;
    void stopValue();
    void gundong(float dt);
    void setAddValue(int value);
    void setAddValue();
    void hideAddEffect();
    void hideEffect();
    void setIsOpen(float dt);
    // Every descendant's actions stop; hiding fades each out, showing makes
    // each opaque at once.
    static void hideOrShowNode(engine::Node* node, bool hide);

    // What tests read.
    engine::Array* getRollingSprites() const { return m_pRollingSprites.get(); }
    CustomCutLayer* getCutLayer() const { return m_pCutLayer; }
    engine::Sprite* getAddHolder() const { return m_pAddHolder; }
    engine::Sprite* getAddRow() const { return m_pAddRow; }
    bool getIsOpen() const { return m_bOpen; }
    int getAddValue() const { return m_nAddValue; }

private:
    engine::RefPtr<engine::Array> m_pRollingSprites;
    // The figure each spinning digit shows and the one it stops at, least
    // significant first, so the most significant digit still spinning is last.
    std::vector<int> m_vecRollingValues;
    std::vector<int> m_vecFinalValues;
    CustomCutLayer* m_pCutLayer = nullptr;
    engine::Sprite* m_pAddHolder = nullptr;
    engine::Sprite* m_pAddRow = nullptr;
    bool m_bOpen = true;
    int m_nAddValue = 0;
};
