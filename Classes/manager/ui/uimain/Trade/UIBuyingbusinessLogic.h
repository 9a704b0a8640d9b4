#pragma once
// The controller of the trade window. For now it only ends a trade on the
// client's side.
#include "common/Event/EventDefine.h"
#include "engine/base/Ref.h"

class UIBuyingbusiness;

class UIBuyingbusinessLogic : public engine::Ref {
public:
    // Auto-released; null when init fails.
    static UIBuyingbusinessLogic* create(UIBuyingbusiness* window);
    virtual bool init(UIBuyingbusiness* window);

    // The listener of the trade events 211 and 245 to 248.
    int onEvent(Events::EventInfo& info);
    // Stops listening to the trade events, then raises 5 and 174, so the bag
    // closes and the trade ends.
    void CancelCallBack();

    UIBuyingbusiness* getWindow() const { return m_pWindow; }

private:
    // The window owns the controller, so it is not retained here.
    UIBuyingbusiness* m_pWindow = nullptr;
};
