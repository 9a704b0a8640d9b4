#pragma once
// What the weapon, wing and riding figures share: the frame sheets loaded
// through the asset manager, animations built from named frames, and the
// way a layer's body plays one.
#include <string>

#include "engine/base/Dictionary.h"

namespace engine {
class Animation;
class Sprite;
} // namespace engine

namespace layerart {

// The canvas every entity frame is drawn on, centred on the figure.
constexpr float kCanvas = 512;

// Jobs 1 and 2 wear the art of job 1, jobs 3 and 4 that of job 4; any other
// job has no art (0).
int artJob(int job);

// The figure id and body code of a job's body art; zeros for a job without.
struct BodyArt {
    int figureId;
    int bodyCode;
};
BodyArt bodyArt(int job);

// Loads the sheets "a" 1 to countA, then, on high-end devices only, "b" 1 to
// countB, into the asset group of entity parts. The pattern takes the letter
// and then the three numbers.
void loadSheets(const char* pattern, int first, int second, int countA, int countB);

// An empty animation with that delay per frame.
engine::Animation* animation(float delay);
// Appends the named frame when the frame cache holds it; false otherwise.
bool addFrame(engine::Animation* animation, const std::string& name);

// The animation under the state and key of a dictionary of dictionaries.
engine::Animation* animationAt(engine::IntDictionary* actions, int state, int key);
// The direction dictionary under the key, created when missing.
engine::IntDictionary* directionsAt(engine::IntDictionary* actions, int key);

// The invisible picture; on the whole canvas when asked.
void showTransparent(engine::Sprite* sprite, bool wholeCanvas);

// Stops the sprite and plays the animation forever, or once (a layer's stand
// after a single run does nothing, so nothing follows it). A missing or
// empty animation shows the invisible picture.
void play(engine::Sprite* sprite, engine::Animation* animation, bool loop);

} // namespace layerart
