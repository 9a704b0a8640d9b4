#pragma once
// Registers and cancels the quest engine's event listeners together.
// Provisional: of its five listeners only the auto-run and the hand-ins of
// the task events exist yet; the rest of the task events, the NPC task
// marks, the task teleport and the treasure digging come with the quest
// engine.
class EventLogicManager {
public:
    // Makes each listener (on first use) register its events.
    static void registerEvent();
    // Removes the listeners' registrations and destroys them.
    static void cancelEvent();
};
