#pragma once
// A registry window and the HUD-made logic that drives it. The lazy window
// loader makes the window and attaches it to its slot's logic (setUILogic);
// from then on each knows the other without a reference, since the HUD holds
// the logic and the HUD layer the window. Whichever goes first tells the
// other, so neither keeps a pointer to something gone.
//
//   class UIFoo : public UIRegistryWindow<UIFoo, UIFooLogic> { ... };
//   class UIFooLogic : public UIRegistryLogic<UIFoo> { ... };
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/UILayoutWindow.h"

template <class W, class Logic> class UIRegistryWindow : public UILayoutWindow<W, Logic> {
public:
    ~UIRegistryWindow() override {
        // The window as its logic knows it, taken while it was whole: by now
        // only this base is left of it.
        if (this->m_pLogic)
            this->m_pLogic->forgetUI(m_pSelf);
    }
    // Another class of logic, or none, is ignored.
    void setUILogic(UIBaseLogic* logic) override {
        auto* own = dynamic_cast<Logic*>(logic);
        if (!own)
            return;
        m_pSelf = static_cast<W*>(this);
        this->m_pLogic = own;
        own->setUI(m_pSelf);
    }
    // The logic is going away.
    void detachLogic() { this->m_pLogic = nullptr; }

private:
    W* m_pSelf = nullptr;
};

template <class W> class UIRegistryLogic : public UIBaseLogic {
public:
    ~UIRegistryLogic() override {
        if (m_pUI)
            m_pUI->detachLogic();
    }
    void setUI(W* window) { m_pUI = window; }
    // The window is going away.
    void forgetUI(W* window) {
        if (m_pUI == window)
            m_pUI = nullptr;
    }
    W* getUI() const { return m_pUI; }
    bool isShown() const { return m_pUI && m_pUI->isVisible(); }

protected:
    // Shows a hidden window and hides a shown one.
    void toggleUI() {
        if (m_pUI)
            m_pUI->changeVisibleState();
    }
    // Hides the window when shown, then closes it (it is made again on its
    // next opening event) and forgets it.
    void closeUI() {
        if (!m_pUI)
            return;
        W* window = m_pUI;
        if (window->isVisible())
            window->changeVisibleState();
        m_pUI = nullptr;
        window->detachLogic();
        window->removeUIWindow();
    }

    W* m_pUI = nullptr;
};
