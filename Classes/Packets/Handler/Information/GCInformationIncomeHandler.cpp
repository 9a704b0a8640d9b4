/*
 * Accepts the income message without looking at it and answers 0, as a handled message does.
 */
#include "Packets/Handler/Information/GCInformationIncomeHandler.h"

#include "Packets/Information/GCInformationIncome.h"

namespace Packets {

int GCInformationIncomeHandler::ExecuteHandler(GCInformationIncome* /*packet*/) {
    return 0;
}

} // namespace Packets
