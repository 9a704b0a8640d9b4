#pragma once
// The quest engine's automatic runs. For now only the scene-entry hook
// exists; the tracked task and its walks come with the quests.

// After a scene entry, before the scene is rebuilt: the guide quests whose
// first target lies in the entered scene become the tracked task.
void onAutoOnceTaskAI(int sceneId);
