#pragma once
// The steps of the scripted sequences as data. A step is a row: its name (the
// scheduler key of its timer on the sequence object), whether its timer
// repeats, and what it does, as a list of actions in the scripts' own
// vocabulary (a figure enters, takes a state, an effect plays at a figure
// plus an offset, a sound, the camera, a knock-back, a move, a fade, a
// checkpoint, the scheduling of further steps). What the vocabulary cannot
// say (counting, random points, figures entered from records) is a call of
// a function of the kind's own unit.
//
// Each kind's rows come from its own unit and are put together into one
// table the first time a step is looked up (analogyStepSources lists them).
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

class AnalogyAnimation;

// Who an action acts on. A figure that does not exist when the step runs
// makes the actions on it do nothing; the rest of the row still runs.
struct AnalogyFigure {
    enum Kind {
        kNone,
        kOwnPlayer,   // the own player
        kPlayer,      // a player of the combat registry, by id
        kMonster,     // a monster of the combat registry, by id
        kNpc,         // an NPC of the map, by id
        kSequenceNpc, // the map NPC whose id the sequence keeps (kind 2)
        kMapChild,    // a child of the map node, by tag
    };
    Kind kind = kNone;
    int id = 0;
};

enum class AnalogyOp {
    Schedule,     // step, seconds: a timer for the step on the sequence object
    Unschedule,   // step
    Checkpoint,   // value: the sequence pauses there with the checkpoint's dialogue
    Require,      // who: without the figure the rest of the row is skipped
    Sound,        // value: a numbered sequence sound
    StopSound,    // value
    SkillSound,   // value: a skill's sound
    Effect,       // value, who, point offset, flag kept by id: a map effect
    FadeInEffect, // value, seconds: a map effect kept by id fades in
    RemoveEffect, // value: a map effect kept by id goes
    Camera,       // point: the map centred there
    Show,         // who
    Hide,         // who
    Stand,        // who
    Walk,         // who: the walking pose
    Attack,       // who: the attack pose
    Injured,      // who: the hurt pose
    Die,          // who: its death
    BossState,    // who, value, flag: a scripted boss's state (the flag mirrors a beast)
    Turn,         // who, from point, to point
    MoveBy,       // who, point vector, seconds
    MoveTo,       // who, other + point offset, seconds
    Place,        // who, other + point offset (no other: the point itself)
    FadeIn,       // who, seconds
    FadeOut,      // who, seconds
    KnockBack,    // who, point offset from its own position, seconds
    Remove,       // who: a player or monster leaves the scene, a map child goes
    SetCounter,   // value
    ShowHud,      // flag: the HUD layer shown or hidden
    Call,         // call: what the vocabulary cannot say
};

struct AnalogyAction {
    AnalogyOp op = AnalogyOp::Call;
    AnalogyFigure who;
    AnalogyFigure other;
    const char* step = nullptr;
    int value = 0;
    engine::Point point;
    engine::Point point2;
    float seconds = 0;
    bool flag = false;
    void (*call)(AnalogyAnimation& sequence) = nullptr;
};

struct AnalogyStep {
    const char* name;
    // A one-shot step's timer is unscheduled before its actions run; a
    // repeating one runs at its interval until something unschedules it.
    bool repeating;
    std::vector<AnalogyAction> actions;
};

using AnalogyStepRows = std::vector<AnalogyStep>;

// The units that hold the rows of each kind, in the order they are read.
using AnalogyStepSource = AnalogyStepRows (*)();
const std::vector<AnalogyStepSource>& analogyStepSources();
// The row of a step name; null for a name no kind has.
const AnalogyStep* findAnalogyStep(const std::string& name);

// The rows of the guide sequences (kinds 2, 3 and 4).
AnalogyStepRows guideAnalogySteps();
// The rows of the opening battle (kind 1).
AnalogyStepRows openingAnalogySteps();

// Builders that keep the rows readable.
namespace analogy {
inline AnalogyFigure own() {
    return {AnalogyFigure::kOwnPlayer, 0};
}
inline AnalogyFigure player(int id) {
    return {AnalogyFigure::kPlayer, id};
}
inline AnalogyFigure monster(int id) {
    return {AnalogyFigure::kMonster, id};
}
inline AnalogyFigure npc(int id) {
    return {AnalogyFigure::kNpc, id};
}
inline AnalogyFigure sequenceNpc() {
    return {AnalogyFigure::kSequenceNpc, 0};
}
inline AnalogyFigure mapChild(int tag) {
    return {AnalogyFigure::kMapChild, tag};
}

inline AnalogyAction act(AnalogyOp op, AnalogyFigure who = {}) {
    AnalogyAction a;
    a.op = op;
    a.who = who;
    return a;
}
inline AnalogyAction schedule(const char* step, float seconds) {
    AnalogyAction a = act(AnalogyOp::Schedule);
    a.step = step;
    a.seconds = seconds;
    return a;
}
inline AnalogyAction unschedule(const char* step) {
    AnalogyAction a = act(AnalogyOp::Unschedule);
    a.step = step;
    return a;
}
inline AnalogyAction valued(AnalogyOp op, int value) {
    AnalogyAction a = act(op);
    a.value = value;
    return a;
}
inline AnalogyAction checkpoint(int id) {
    return valued(AnalogyOp::Checkpoint, id);
}
inline AnalogyAction sound(int n) {
    return valued(AnalogyOp::Sound, n);
}
inline AnalogyAction stopSound(int n) {
    return valued(AnalogyOp::StopSound, n);
}
inline AnalogyAction skillSound(int id) {
    return valued(AnalogyOp::SkillSound, id);
}
inline AnalogyAction setCounter(int value) {
    return valued(AnalogyOp::SetCounter, value);
}
inline AnalogyAction require(AnalogyFigure who) {
    return act(AnalogyOp::Require, who);
}
inline AnalogyAction effect(int id, AnalogyFigure at, engine::Point offset, bool kept = false) {
    AnalogyAction a = act(AnalogyOp::Effect, at);
    a.value = id;
    a.point = offset;
    a.flag = kept;
    return a;
}
inline AnalogyAction bossState(AnalogyFigure who, int state, bool mirrored = false) {
    AnalogyAction a = act(AnalogyOp::BossState, who);
    a.value = state;
    a.flag = mirrored;
    return a;
}
inline AnalogyAction removeEffect(int id) {
    return valued(AnalogyOp::RemoveEffect, id);
}
inline AnalogyAction fadeInEffect(int id, float seconds) {
    AnalogyAction a = valued(AnalogyOp::FadeInEffect, id);
    a.seconds = seconds;
    return a;
}
inline AnalogyAction camera(engine::Point point) {
    AnalogyAction a = act(AnalogyOp::Camera);
    a.point = point;
    return a;
}
inline AnalogyAction turn(AnalogyFigure who, engine::Point from, engine::Point to) {
    AnalogyAction a = act(AnalogyOp::Turn, who);
    a.point = from;
    a.point2 = to;
    return a;
}
inline AnalogyAction timed(AnalogyOp op, AnalogyFigure who, engine::Point point, float seconds) {
    AnalogyAction a = act(op, who);
    a.point = point;
    a.seconds = seconds;
    return a;
}
inline AnalogyAction moveBy(AnalogyFigure who, engine::Point by, float seconds) {
    return timed(AnalogyOp::MoveBy, who, by, seconds);
}
inline AnalogyAction knockBack(AnalogyFigure who, engine::Point by, float seconds) {
    return timed(AnalogyOp::KnockBack, who, by, seconds);
}
inline AnalogyAction moveTo(AnalogyFigure who, AnalogyFigure other, engine::Point offset, float seconds) {
    AnalogyAction a = timed(AnalogyOp::MoveTo, who, offset, seconds);
    a.other = other;
    return a;
}
inline AnalogyAction place(AnalogyFigure who, AnalogyFigure other, engine::Point offset) {
    AnalogyAction a = act(AnalogyOp::Place, who);
    a.other = other;
    a.point = offset;
    return a;
}
inline AnalogyAction fadeIn(AnalogyFigure who, float seconds) {
    return timed(AnalogyOp::FadeIn, who, {}, seconds);
}
inline AnalogyAction fadeOut(AnalogyFigure who, float seconds) {
    return timed(AnalogyOp::FadeOut, who, {}, seconds);
}
inline AnalogyAction showHud(bool shown) {
    AnalogyAction a = act(AnalogyOp::ShowHud);
    a.flag = shown;
    return a;
}
inline AnalogyAction call(void (*fn)(AnalogyAnimation&)) {
    AnalogyAction a = act(AnalogyOp::Call);
    a.call = fn;
    return a;
}
} // namespace analogy
