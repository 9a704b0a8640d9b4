#pragma once
// A frame animation: sprite frames in order, each shown for the same delay.
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Animation : public Ref {
public:
    ~Animation() override;

    static Animation* create();
    // Entries that are not sprite frames are skipped.
    static Animation* createWithSpriteFrames(Array* frames, float delayPerUnit = 0);
    bool initWithSpriteFrames(Array* frames, float delayPerUnit);

    void addSpriteFrame(SpriteFrame* frame);
    // The whole picture of the file as one frame; nothing when it cannot be loaded.
    void addSpriteFrameWithFileName(const std::string& file);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

    // The frames, in order (sprite frames).
    Array* getFrames() const { return m_frames.get(); }
    std::size_t getFrameCount() const { return m_frames->count(); }
    SpriteFrame* getFrameAt(std::size_t index) const;

    // Seconds each frame is shown; may change after creation and applies to
    // animate actions made afterwards.
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setDelayPerUnit(float delay) { m_delayPerUnit = delay; }
    // Frames x delay.
    float getDuration() const { return m_delayPerUnit * float(m_frames->count()); }

    // Off at start: a finished animation stays on its last frame.
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }

    // Same frames (shared) and settings; autoreleased.
    Animation* clone() const;

private:
    Animation();

    RefPtr<Array> m_frames;
    float m_delayPerUnit = 0;
    bool m_restoreOriginalFrame = false;
};

} // namespace engine
