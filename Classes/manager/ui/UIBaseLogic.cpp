/*
 * Clears callback and packet listeners separately, by object, when a logic dies.
 */
#include "manager/ui/UIBaseLogic.h"

#include "common/Event/EventInterface.h"

UIBaseLogic::~UIBaseLogic() {
    Events::EventInterface::DelCallbackEventByObject(this);
    Events::EventInterface::DelCallbackEventByObject_Packet(this);
}
