#pragma once
// The frame animations of the skill effects: "effect_skill_<id>_<i>.png" for
// i from `first` below `end`, the frames the frame cache lacks skipped.
#include "engine/graphics/Animation.h"

namespace effectframes {

engine::Animation* skillAnimation(int effectId, int first, int end, float secondsPerFrame);

} // namespace effectframes
