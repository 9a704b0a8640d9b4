#pragma once
// The couples' jade shop controller, as far as the shop answer needs it: it
// keeps the rows the server offers. The shop window and its purchases come
// with the shop itself.
#include <vector>

#include "Packets/Marriage/MarriageReplies.h"
#include "manager/ui/UIBaseLogic.h"

class UIJadeShopLogic : public UIBaseLogic {
public:
    using Row = Packets::GCMarriageParShopResp::Item;

    // Auto-released; the HUD keeps it.
    static UIJadeShopLogic* createUIJadeShopLogic();
    // Keeps the message's rows (a null message changes nothing).
    void initJadeShop(const Packets::GCMarriageParShopResp* message);
    // The shop has no window of its own yet.
    void releaseUI() {}

    const std::vector<Row>& getRows() const { return m_vecRows; }

private:
    std::vector<Row> m_vecRows;
};
