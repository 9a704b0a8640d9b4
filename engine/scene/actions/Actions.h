#pragma once
// Every concrete action of the engine.
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/EaseActions.h"
#include "engine/scene/actions/FollowAction.h"
#include "engine/scene/actions/InstantActions.h"
#include "engine/scene/actions/MoveActions.h"
#include "engine/scene/actions/PropertyActions.h"
