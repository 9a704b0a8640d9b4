/*
 * Keeps the server's tax rate in the client state as a fraction.
 */
#include "Packets/Handler/GCTaxRateHandler.h"

#include "Packets/GCTaxRate.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"

namespace Packets {

// A rate of 250 becomes 0.025; the cast comes before the division, since whole-number division
// would turn it into 0.
int GCTaxRateHandler::ExecuteHandler(GCTaxRate* packet) {
    try {
        // Ten-thousandths.
        DataManager::getInstance()->taxRate = static_cast<float>(packet->m_nTaxRate) / 10000;
    } catch (...) {
        MyAssert("Classes/Packets/Handler/GCTaxRateHandler", __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
