/*
 * Plays the timelines of a layout by turning stored keyframes into tagged actions on its nodes.
 * Sequences, tracks and base values are filled in first; runSequence then stops the earlier
 * timeline actions, sets first keyframes or base values, and queues the segments of the tracks.
 * Callback keyframes and the end marker run as actions on the root. The end marker calls
 * sequenceCompleted, which may start a chained sequence before it tells the delegate and the
 * callback. TimelineTween moves one channel of one node and reads its starting value when it
 * starts, not when it is built.
 */
#include "engine/layout/LayoutAnimationManager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/layout/LayoutGeometry.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeRGBA.h"
#include "engine/scene/actions/Actions.h"

namespace engine {

namespace {

// The node properties a timeline can drive.
enum class Channel {
    None,
    Position,
    Scale,
    Rotation,
    RotationX,
    RotationY,
    Skew,
    Opacity,
    Colour,
    Visible,
    Frame
};

// Names are compared exactly, case included, and an unlisted one gives None. A new channel needs a
// row here and a case in targetValue, currentValue and applyValue.
Channel channelOf(const std::string& name) {
    static const struct {
        const char* name;
        Channel channel;
    } kChannels[] = {
        {"position", Channel::Position},   {"scale", Channel::Scale},         {"rotation", Channel::Rotation},
        {"rotationX", Channel::RotationX}, {"rotationY", Channel::RotationY}, {"skew", Channel::Skew},
        {"opacity", Channel::Opacity},     {"color", Channel::Colour},        {"visible", Channel::Visible},
        {"displayFrame", Channel::Frame},
    };
    for (const auto& c : kChannels)
        if (name == c.name)
            return c.channel;
    return Channel::None;
}

// These channels have no in-between values, so update leaves them alone until the segment's end.
bool isDiscrete(Channel c) {
    return c == Channel::Visible || c == Channel::Frame;
}

// Clamps before the cast, because converting an out-of-range float to uint8_t is undefined.
// Fractions are cut off, not rounded: 127.9 gives 127, 260.5 gives 255 and -3 gives 0.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::min(255.0f, std::max(0.0f, v)));
}

// How positions and scales of a node are stored: the types of its base value.
struct StoredTypes {
    // The defaults hold for a node without a stored "position" or "scale" base value.
    uint32_t position = kLayoutPositionBottomLeft;
    uint32_t scale = kLayoutScaleAbsolute;
};

// What a channel shows, as up to three floats (continuous channels) or a
// check and a frame (the discrete ones).
struct ChannelValue {
    float v[3] = {};
    bool check = false;
    // Not owned: the tween's m_frame, or the keyframe or base value it came from, keeps the frame
    // alive.
    SpriteFrame* frame = nullptr;
};

// Converts a stored value to what the node's setters take. Positions depend on the parent's
// content size, and positions and scales on the resolution scale, so a tween calls this when it
// starts and sees the sizes of that moment.
ChannelValue targetValue(Channel c, const LayoutValue& stored, SpriteFrame* frame, const StoredTypes& types,
                         const Node* node, const Size& rootContainer) {
    ChannelValue out;
    const float s = LayoutReader::getResolutionScale();
    switch (c) {
    case Channel::Position: {
        // A node without a parent is measured against the root container.
        const Node* parent = node->getParent();
        const Point p = layoutAbsolutePosition(Point(stored.floats[0], stored.floats[1]), types.position,
                                               parent ? parent->getContentSize() : rootContainer, s);
        out.v[0] = p.x;
        out.v[1] = p.y;
        break;
    }
    case Channel::Scale:
        out.v[0] = layoutScaledValue(stored.floats[0], types.scale, s);
        out.v[1] = layoutScaledValue(stored.floats[1], types.scale, s);
        break;
    case Channel::Rotation:
    case Channel::RotationX:
    case Channel::RotationY:
    case Channel::Skew:
        out.v[0] = stored.floats[0];
        out.v[1] = stored.floats[1];
        break;
    case Channel::Opacity:
        out.v[0] = stored.bytes[0];
        break;
    case Channel::Colour:
        for (int i = 0; i < 3; ++i)
            out.v[i] = stored.bytes[static_cast<std::size_t>(i)];
        break;
    case Channel::Visible:
        out.check = stored.checks[0];
        break;
    case Channel::Frame:
        out.frame = frame;
        break;
    case Channel::None:
        break;
    }
    return out;
}

// Reads the node's present value as the start of a tween. Discrete channels get the empty default,
// since update does not blend them.
ChannelValue currentValue(Channel c, const Node* node) {
    ChannelValue out;
    const auto* rgba = dynamic_cast<const RGBAProtocol*>(node);
    switch (c) {
    case Channel::Position:
        out.v[0] = node->getPositionX();
        out.v[1] = node->getPositionY();
        break;
    case Channel::Scale:
        out.v[0] = node->getScaleX();
        out.v[1] = node->getScaleY();
        break;
    case Channel::Rotation:
        out.v[0] = node->getRotation();
        break;
    case Channel::RotationX:
        out.v[0] = node->getRotationX();
        break;
    case Channel::RotationY:
        out.v[0] = node->getRotationY();
        break;
    case Channel::Skew:
        out.v[0] = node->getSkewX();
        out.v[1] = node->getSkewY();
        break;
    case Channel::Opacity:
        // A node without colour support reads as 0, and applyValue skips it as well.
        out.v[0] = rgba ? rgba->getOpacity() : 0;
        break;
    case Channel::Colour:
        if (rgba) {
            out.v[0] = rgba->getColor().r;
            out.v[1] = rgba->getColor().g;
            out.v[2] = rgba->getColor().b;
        }
        break;
    default:
        break;
    }
    return out;
}

// Expects values already converted by targetValue or blended in update. Opacity and colour on a
// node without RGBAProtocol, and a frame on a node that is no sprite, are ignored.
void applyValue(Channel c, Node* node, const ChannelValue& value) {
    auto* rgba = dynamic_cast<RGBAProtocol*>(node);
    switch (c) {
    case Channel::Position:
        node->setPosition(Point(value.v[0], value.v[1]));
        break;
    case Channel::Scale:
        node->setScaleX(value.v[0]);
        node->setScaleY(value.v[1]);
        break;
    case Channel::Rotation:
        node->setRotation(value.v[0]);
        break;
    case Channel::RotationX:
        node->setRotationX(value.v[0]);
        break;
    case Channel::RotationY:
        node->setRotationY(value.v[0]);
        break;
    case Channel::Skew:
        node->setSkewX(value.v[0]);
        node->setSkewY(value.v[1]);
        break;
    case Channel::Opacity:
        if (rgba)
            rgba->setOpacity(toByte(value.v[0]));
        break;
    case Channel::Colour:
        if (rgba)
            rgba->setColor(Colour3B(toByte(value.v[0]), toByte(value.v[1]), toByte(value.v[2])));
        break;
    case Channel::Visible:
        node->setVisible(value.check);
        break;
    case Channel::Frame:
        if (auto* sprite = dynamic_cast<Sprite*>(node))
            if (value.frame)
                sprite->setDisplayFrame(value.frame);
        break;
    case Channel::None:
        break;
    }
}

// The engine curve of an easing kind; false for instant and linear.
bool curveOf(uint32_t easing, EaseCurve* curve) {
    switch (static_cast<LayoutEasing>(easing)) {
    case LayoutEasing::CubicIn:
        *curve = EaseCurve::RateIn;
        return true;
    case LayoutEasing::CubicOut:
        *curve = EaseCurve::RateOut;
        return true;
    case LayoutEasing::CubicInOut:
        *curve = EaseCurve::RateInOut;
        return true;
    case LayoutEasing::ElasticIn:
        *curve = EaseCurve::ElasticIn;
        return true;
    case LayoutEasing::ElasticOut:
        *curve = EaseCurve::ElasticOut;
        return true;
    case LayoutEasing::ElasticInOut:
        *curve = EaseCurve::ElasticInOut;
        return true;
    case LayoutEasing::BounceIn:
        *curve = EaseCurve::BounceIn;
        return true;
    case LayoutEasing::BounceOut:
        *curve = EaseCurve::BounceOut;
        return true;
    case LayoutEasing::BounceInOut:
        *curve = EaseCurve::BounceInOut;
        return true;
    case LayoutEasing::BackIn:
        *curve = EaseCurve::BackIn;
        return true;
    case LayoutEasing::BackOut:
        *curve = EaseCurve::BackOut;
        return true;
    case LayoutEasing::BackInOut:
        *curve = EaseCurve::BackInOut;
        return true;
    // *curve stays unwritten here, so the caller has to look at the result before using it. An
    // unknown easing number also lands here and plays as linear.
    default:
        return false;
    }
}

// Moves one channel of a node from where it stands to a keyframe's value,
// along the easing of the segment's first keyframe. Discrete channels and the
// instant easing hold until the segment ends, then jump.
class TimelineTween : public ActionInterval {
public:
    // The action holds its own copy of the value and a reference to the frame. m_from and m_to
    // stay empty until startWithTarget.
    bool init(float duration, Channel channel, const LayoutValue& value, SpriteFrame* frame,
              StoredTypes types, Size rootContainer, uint32_t easing, float option) {
        if (!initWithDuration(duration))
            return false;
        m_channel = channel;
        m_value = value;
        m_frame = frame;
        m_types = types;
        m_rootContainer = rootContainer;
        m_easing = easing;
        m_option = option;
        m_eased = curveOf(easing, &m_curve);
        return true;
    }

    // In a chain of segments the start value is read as the segment begins, after the one before
    // it has applied its end value; reading it in init would give the value from when the chain
    // was built.
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        m_from = currentValue(m_channel, target);
        m_to = targetValue(m_channel, m_value, m_frame.get(), m_types, target, m_rootContainer);
    }

    void update(float t) override {
        if (!m_target)
            return;
        // The end applies m_to itself rather than a blend, so rounding or a curve cannot leave the
        // channel slightly off.
        if (t >= 1.0f) {
            applyValue(m_channel, m_target, m_to);
            return;
        }
        if (isDiscrete(m_channel) || m_easing == static_cast<uint32_t>(LayoutEasing::Instant))
            return;
        // Back and elastic curves can leave the range 0 to 1. Blending opacity from 200 to 255
        // with e = 1.1 gives 200 + 55 * 1.1 = 260.5, which toByte holds at 255.
        const float e = m_eased ? easeValue(m_curve, t, m_option) : t;
        ChannelValue now = m_to;
        for (int i = 0; i < 3; ++i)
            now.v[i] = m_from.v[i] + (m_to.v[i] - m_from.v[i]) * e;
        applyValue(m_channel, m_target, now);
    }

    // The clone does not get m_from and m_to; it reads them for itself when it starts.
    TimelineTween* clone() const override {
        return createAction<TimelineTween>(m_duration, m_channel, m_value, m_frame.get(), m_types,
                                           m_rootContainer, m_easing, m_option);
    }
    TimelineTween* reverse() const override { return nullptr; }

private:
    Channel m_channel = Channel::None;
    LayoutValue m_value;
    RefPtr<SpriteFrame> m_frame;
    StoredTypes m_types;
    Size m_rootContainer;
    uint32_t m_easing = 0;
    float m_option = 0;
    bool m_eased = false;
    EaseCurve m_curve = EaseCurve::RateIn;
    ChannelValue m_from, m_to;
};

// A node can carry several actions with this tag, such as one per track, so the loop goes on until
// none is left. Actions with other tags keep running.
void stopTimelineActions(Node* node) {
    while (node->getActionByTag(kLayoutTimelineActionTag))
        node->stopActionByTag(kLayoutTimelineActionTag);
}

// Timeline actions have to pass through here: stopTimelineActions finds them by this tag, and an
// untagged one would run on into the next sequence.
Action* tagged(Action* action) {
    action->setTag(kLayoutTimelineActionTag);
    return action;
}

} // namespace

LayoutAnimationManager::LayoutAnimationManager() = default;

LayoutAnimationManager::~LayoutAnimationManager() {
    for (auto& entry : m_nodes)
        releaseEntry(entry);
}

LayoutAnimationManager* LayoutAnimationManager::create() {
    return createRefWith<LayoutAnimationManager>(noInit);
}

void LayoutAnimationManager::addSequence(LayoutSequence sequence) {
    m_sequences.push_back(std::move(sequence));
}

// The pointer goes into m_nodes, so adding or erasing an entry can invalidate it.
LayoutAnimationManager::AnimatedNode* LayoutAnimationManager::findEntry(const Node* node) {
    for (auto& entry : m_nodes)
        if (entry.node == node)
            return &entry;
    return nullptr;
}

const LayoutAnimationManager::AnimatedNode* LayoutAnimationManager::findEntry(const Node* node) const {
    for (const auto& entry : m_nodes)
        if (entry.node == node)
            return &entry;
    return nullptr;
}

// Finds the node's entry or appends one; the reference is good until the next append or erase. The
// root is recognised when its entry is created, so m_root has to be set before its first track or
// base value arrives.
LayoutAnimationManager::AnimatedNode& LayoutAnimationManager::entryFor(Node* node) {
    if (AnimatedNode* entry = findEntry(node))
        return *entry;
    AnimatedNode entry;
    entry.node = node;
    // The root holds this manager; holding the root back would keep both alive for ever.
    if (node != m_root)
        entry.held = node;
    m_nodes.push_back(std::move(entry));
    return m_nodes.back();
}

// Dropping the held reference can destroy the node, so the raw pointer is cleared with it;
// runSequence skips entries with a null node.
void LayoutAnimationManager::releaseEntry(AnimatedNode& entry) {
    entry.held.reset();
    entry.node = nullptr;
}

// Tracks with the same sequence id gather in one SequenceTracks, in the order added. Two tracks of
// the same name are both kept, and findTrack returns the first.
void LayoutAnimationManager::addTrack(Node* node, int sequenceId, LayoutTimelineTrack track) {
    if (!node)
        return;
    AnimatedNode& entry = entryFor(node);
    for (auto& seq : entry.sequences)
        if (seq.sequenceId == sequenceId) {
            seq.tracks.push_back(std::move(track));
            return;
        }
    entry.sequences.push_back(SequenceTracks{sequenceId, {}});
    entry.sequences.back().tracks.push_back(std::move(track));
}

// A node keeps one base value per name: setting "scale" again overwrites the earlier one in place.
void LayoutAnimationManager::setBaseValue(Node* node, const std::string& name, LayoutPropertyType type,
                                          const LayoutValue& value, SpriteFrame* frame) {
    if (!node)
        return;
    AnimatedNode& entry = entryFor(node);
    for (auto& base : entry.baseValues)
        if (base.name == name) {
            base.type = type;
            base.value = value;
            base.frame = frame;
            return;
        }
    entry.baseValues.push_back(BaseValue{name, type, value, frame});
}

// Merges the tracks and base values of one node into another; a base value of the same name is
// replaced. Without an entry for from, with a null to, or with the same node twice, nothing
// changes.
void LayoutAnimationManager::moveAnimations(Node* from, Node* to) {
    AnimatedNode* entry = findEntry(from);
    if (!entry || !to || from == to)
        return;
    // The data is moved out first, because the entry is erased below and addTrack and setBaseValue
    // may append to m_nodes.
    std::vector<SequenceTracks> sequences = std::move(entry->sequences);
    std::vector<BaseValue> baseValues = std::move(entry->baseValues);
    releaseEntry(*entry);
    m_nodes.erase(m_nodes.begin() + (entry - m_nodes.data()));
    for (auto& seq : sequences)
        for (auto& track : seq.tracks)
            addTrack(to, seq.sequenceId, std::move(track));
    for (auto& base : baseValues)
        setBaseValue(to, base.name, base.type, base.value, base.frame.get());
}

const LayoutTimelineTrack* LayoutAnimationManager::findTrack(const Node* node, int sequenceId,
                                                             const std::string& name) const {
    const AnimatedNode* entry = findEntry(node);
    if (!entry)
        return nullptr;
    for (const auto& seq : entry->sequences)
        if (seq.sequenceId == sequenceId)
            for (const auto& track : seq.tracks)
                if (track.name == name)
                    return &track;
    return nullptr;
}

const LayoutAnimationManager::BaseValue* LayoutAnimationManager::baseValueOf(const AnimatedNode& entry,
                                                                             const std::string& name) const {
    for (const auto& base : entry.baseValues)
        if (base.name == name)
            return &base;
    return nullptr;
}

// -1 means not found; sequenceCompleted reads the same number as no chained sequence.
int LayoutAnimationManager::getSequenceId(const std::string& name) const {
    for (const auto& seq : m_sequences)
        if (seq.name == name)
            return seq.sequenceId;
    return -1;
}

const LayoutSequence* LayoutAnimationManager::findSequence(int sequenceId) const {
    for (const auto& seq : m_sequences)
        if (seq.sequenceId == sequenceId)
            return &seq;
    return nullptr;
}

// Empty when idle. During the completion calls it already names the chained sequence, if one was
// started.
std::string LayoutAnimationManager::getRunningSequenceName() const {
    if (!m_running)
        return std::string();
    const LayoutSequence* seq = findSequence(m_runningId);
    return seq ? seq->name : std::string();
}

// Target and callback are kept as a pair: a null in either clears both.
void LayoutAnimationManager::setAnimationCompletedCallback(Ref* target, SelCallFuncN callback) {
    m_completedTarget = callback ? target : nullptr;
    m_completedCallback = target ? callback : nullptr;
}

bool LayoutAnimationManager::runSequenceNamed(const std::string& name, float tweenDuration) {
    const int id = getSequenceId(name);
    if (id == -1) {
        logAt(LogLevel::Error, "layout timeline: no sequence named '%s'", name.c_str());
        return false;
    }
    return runSequence(id, tweenDuration);
}

// Both failure checks come before anything is stopped, so their false return leaves a running
// sequence as it was.
bool LayoutAnimationManager::runSequence(int sequenceId, float tweenDuration) {
    const LayoutSequence* seq = findSequence(sequenceId);
    if (!seq) {
        logAt(LogLevel::Error, "layout timeline: no sequence with id %d", sequenceId);
        return false;
    }
    if (!m_root) {
        logAt(LogLevel::Error, "layout timeline: sequence '%s' has no root node to run on",
              seq->name.c_str());
        return false;
    }
    // Zero, negative and NaN durations become 0, which sets the first values at once.
    const float tween = tweenDuration > 0 ? tweenDuration : 0.0f;
    // Stopping actions may drop references to this manager, so one is held until the method
    // returns.
    RefPtr<LayoutAnimationManager> keep(this);
    stopTimelineActions(m_root);

    for (auto& entry : m_nodes) {
        Node* node = entry.node;
        if (!node)
            continue;
        stopTimelineActions(node);
        StoredTypes types;
        // Keyframes are converted with the types of the node's base values, not with types of
        // their own.
        if (const BaseValue* base = baseValueOf(entry, "position"))
            types.position = base->value.uints[0];
        if (const BaseValue* base = baseValueOf(entry, "scale"))
            types.scale = base->value.uints[0];

        const SequenceTracks* tracks = nullptr;
        for (const auto& s : entry.sequences)
            if (s.sequenceId == sequenceId)
                tracks = &s;

        // Brings a property to its value: at once when tween is 0, otherwise through an action
        // that lasts tween seconds.
        auto setProperty = [&](const std::string& name, const LayoutValue& value, SpriteFrame* frame) {
            const Channel channel = channelOf(name);
            if (channel == Channel::None)
                return;
            if (tween > 0)
                node->runAction(tagged(createAction<TimelineTween>(tween, channel, value, frame, types,
                                                                   m_rootContainerSize, 1u, 0.0f)));
            else
                applyValue(channel, node,
                           targetValue(channel, value, frame, types, node, m_rootContainerSize));
        };

        if (tracks)
            for (const auto& track : tracks->tracks) {
                const Channel channel = channelOf(track.name);
                if (channel == Channel::None) {
                    logAt(LogLevel::Warning, "layout timeline: property '%s' cannot be animated",
                          track.name.c_str());
                    continue;
                }
                if (track.keyframes.empty())
                    continue;
                const auto& first = track.keyframes.front();
                setProperty(track.name, first.value, first.frame.get());
                if (track.keyframes.size() < 2)
                    continue;
                std::vector<FiniteTimeAction*> steps;
                // The first segment waits for the opening tween and the first keyframe's time.
                // With tween 0.2 and keyframes at 0.5 and 1.0, the delay is 0.7 and the segment
                // lasts 0.5, so it ends at 1.2.
                const float start = first.time + tween;
                if (start > 0)
                    steps.push_back(DelayTime::create(start));
                for (std::size_t i = 0; i + 1 < track.keyframes.size(); ++i) {
                    const auto& k0 = track.keyframes[i];
                    const auto& k1 = track.keyframes[i + 1];
                    // A keyframe earlier than the one before it gives a length of 0, not a
                    // negative one.
                    const float duration = std::max(0.0f, k1.time - k0.time);
                    steps.push_back(createAction<TimelineTween>(duration, channel, k1.value, k1.frame.get(),
                                                                types, m_rootContainerSize, k0.easing,
                                                                k0.easingOption));
                }
                node->runAction(tagged(Sequence::create(steps)));
            }

        // What this sequence does not animate goes back to its base value.
        for (const auto& base : entry.baseValues) {
            bool animated = false;
            if (tracks)
                for (const auto& track : tracks->tracks)
                    animated = animated || track.name == base.name;
            if (!animated)
                setProperty(base.name, base.value, base.frame.get());
        }
    }

    // The callback keyframes, in time order, then the end of the sequence, both on the root.
    std::vector<FiniteTimeAction*> callbacks;
    // The time the queue already covers. Callbacks at 0.5, 0.5 and 1.0 with tween 0.2 get delays
    // of 0.7, none and 0.5.
    float last = 0;
    for (const auto& cb : seq->callbacks) {
        if (!cb.handler)
            continue;
        const float at = cb.time + tween;
        if (at > last)
            callbacks.push_back(DelayTime::create(at - last));
        // The maximum keeps last from going back when a callback is out of order; that callback
        // runs right after the one before it.
        last = std::max(last, at);
        // Copied into locals so the lambda captures the values and not a reference to the callback
        // list.
        Ref* target = cb.handlerTarget;
        SelCallFuncN handler = cb.handler;
        callbacks.push_back(
            CallFuncN::create([target, handler](Node* node) { (target->*handler)(node); }, target));
    }
    if (!callbacks.empty())
        m_root->runAction(tagged(Sequence::create(callbacks)));

    // The end comes after the duration plus the tween, 2.25 seconds for 2 and 0.25. It is tagged
    // too, so starting another sequence cancels this one's completion.
    m_root->runAction(tagged(Sequence::create(DelayTime::create(seq->duration + tween),
                                              CallFunc::create([this] { sequenceCompleted(); }, this))));
    m_runningId = sequenceId;
    m_running = true;
    return true;
}

void LayoutAnimationManager::sequenceCompleted() {
    if (!m_running)
        return;
    // The delegate or the callback may release this manager, and so may runSequence when it stops
    // the action that is making this call.
    RefPtr<LayoutAnimationManager> keep(this);
    const LayoutSequence* seq = findSequence(m_runningId);
    // The name is copied, since the calls below could change m_sequences and leave seq dangling.
    const std::string name = seq ? seq->name : std::string();
    const int chained = seq ? seq->chainedSequenceId : -1;
    // Cleared before the chained run, which sets both again; clearing afterwards would mark the
    // new sequence as stopped.
    m_running = false;
    m_runningId = -1;
    m_lastCompleted = name;

    // The chained sequence starts without a tween, before the listeners hear of the end, so a
    // listener that successfully starts another sequence replaces it.
    if (chained != -1)
        runSequence(chained, 0);
    if (m_delegate)
        m_delegate->onSequenceCompleted(name);
    if (m_completedTarget && m_completedCallback && m_root)
        (m_completedTarget->*m_completedCallback)(m_root);
}

} // namespace engine
