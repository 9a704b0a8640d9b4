#pragma once
// Registers and cancels the quest engine's five listeners together: the task
// event service, the task marks, the automatic walking, the task teleport
// and the dig-treasure finder.
class EventLogicManager {
public:
    // Makes each listener (on first use) register its events, in that order.
    static void registerEvent();
    // Ends every registration of the five and destroys them, in the reverse order.
    static void cancelEvent();
};
