#include "data/task/TaskAI.h"

void onAutoOnceTaskAI(int sceneId) {
    // No quest is tracked yet, so no guide quest can be taken up here.
    (void)sceneId;
}
