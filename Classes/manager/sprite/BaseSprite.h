#pragma once
// The sprite base of every map entity: the state and direction protocol the
// map, movement, the game scene and fight dispatch drive entities through,
// the action dictionary that maps state and direction to frame animations,
// the turn toward a point, jump timing, floating texts and combat numbers, the
// selection ring, the knock-back and the opacity switch.
//
// Frames are drawn for directions 0 to 4; an entity facing 5, 6 or 7 shows the
// frames of 8 - d mirrored. The base draws nothing: subclasses load frames in
// initAction, fill the dictionary and play in setAction.
#include <string>

#include "engine/base/Colour.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Animation.h"
#include "manager/sprite/BaseAttribute.h"

namespace engine {
class Sprite;
} // namespace engine

// The state codes.
enum SpriteState {
    SPRITE_STATE_DEATH = 0,
    SPRITE_STATE_INJURED = 1,
    SPRITE_STATE_JUMP = 2,
    SPRITE_STATE_SIT = 3,
    SPRITE_STATE_STAND = 4,
    SPRITE_STATE_WALK = 5,
    SPRITE_STATE_ATTACK = 6,
};

// The facing codes, clockwise from screen-up.
enum SpriteDirection {
    SPRITE_DIRECTION_UP = 0,
    SPRITE_DIRECTION_UP_RIGHT = 1,
    SPRITE_DIRECTION_RIGHT = 2,
    SPRITE_DIRECTION_DOWN_RIGHT = 3,
    SPRITE_DIRECTION_DOWN = 4,
    SPRITE_DIRECTION_DOWN_LEFT = 5,
    SPRITE_DIRECTION_LEFT = 6,
    SPRITE_DIRECTION_UP_LEFT = 7,
};

// A callback about an entity, called on an object with the entity.
using SpriteCallback = void (engine::Ref::*)(engine::Ref* sprite);

class BaseSprite : public BaseAttribute {
public:
    // The invisible image a hidden figure shows.
    static constexpr const char* kTransparentImage = "20130603/Resources/gap_transparent1x1.png";

    BaseSprite() = default;
    ~BaseSprite() override;

    // The node's init and the placeholder animation.
    bool init() override;

    virtual bool getShowFigure() const { return m_bShowFigure; }
    virtual void setShowFigure(bool show) { m_bShowFigure = show; }
    virtual bool getIsMove() const { return m_bIsMove; }
    virtual void setIsMove(bool move) { m_bIsMove = move; }
    virtual bool getHunPo() const { return m_bHunPo; }
    virtual void setHunPo(bool soul) { m_bHunPo = soul; }
    virtual bool getIsTwoJump() const { return m_bIsTwoJump; }
    virtual void setIsTwoJump(bool second) { m_bIsTwoJump = second; }
    // Subclasses load their frames and play; the base answers true.
    virtual bool initAction() { return true; }
    virtual bool initSpriteData() { return true; }
    virtual bool setAction(bool loop);
    // The facing code of an angle in whole degrees (0 right, 90 down on the
    // screen) for a mode of 8, 4, 5 or 2 directions; 0 otherwise.
    virtual int computeDirection(int angle, int mode) const;
    // Refused for death, for a direction above 7 and without a dictionary.
    virtual bool setDirectionAndState(int direction, int state);
    // Stored only while the action dictionary exists; nothing is played.
    virtual bool setDirection(int direction);
    // Faces from the first point toward the second (8 directions on high-end
    // devices, else 4); nothing is played.
    virtual bool setDirection(const engine::Point& from, const engine::Point& to);
    virtual bool setState(int state);
    virtual bool setDeath();
    virtual bool setInjured();
    virtual bool setStand();
    virtual bool setWalk();
    using BaseAttribute::setAttack;
    virtual bool setAttack();
    virtual int getDirection() const { return m_nDirection; }
    virtual int getState() const { return m_nState; }
    // Height and duration of a jump over the distance at the speed.
    virtual void setJumpTime(float distance, float speed);
    virtual void beatBackEnd();

    float getJumpTime() const { return m_fJumpTime; }
    float getJumpHeight() const { return m_fJumpHeight; }
    float getJumpStartTime() const { return m_fJumpStartTime; }
    void setJumpStartTime(float milliseconds) { m_fJumpStartTime = milliseconds; }
    bool getPreview() const { return m_bPreview; }
    void setPreview(bool preview) { m_bPreview = preview; }
    bool getBeatBackEnd() const { return m_bBeatBackEnd; }
    const engine::Point& getTouchStartPoint() const { return m_touchStartPoint; }
    void setTouchStartPoint(const engine::Point& point) { m_touchStartPoint = point; }
    const engine::Point& getTouchEndPoint() const { return m_touchEndPoint; }
    void setTouchEndPoint(const engine::Point& point) { m_touchEndPoint = point; }
    int getFigureNum() const { return m_nFigureNum; }
    engine::Sprite* getAction() const { return m_pAction; }
    engine::IntDictionary* getActionDic() const { return m_pActionDic.get(); }
    engine::Animation* getPlaceholderAnimation() const { return m_pPlaceholder.get(); }

    // The body's opacity; 100 (on) or 255 (off).
    virtual void setActionOpacity(uint8_t opacity);
    void setIsActionOpacity(bool on);
    // Shown at scale 1, or hidden at scale 0 so that no touch reaches it.
    void setIsClickAndVisible(bool on);

    // Floating text of a kind 0 to 19; the flag is not used.
    void showMessage(const std::string& text, bool flag, int kind);
    // Floating combat number; none while the scripted opening battle runs.
    void showMessage(int value, int figureType, bool onHpLayer);
    // A floating label at placement 0 above, 1 right, 2 below or 3 left.
    void addEffectAction(const std::string& text, const engine::Colour3B& colour, int fontSize,
                         float distance, int placement);
    // A floating number ended.
    void effectTime();

    // Puts the game scene's ring (with its layout animation manager as user
    // object) under this entity; the point is not used.
    void addSelectEff(engine::Node* ring, const engine::Point& point);

    // Stops every action and moves straight to the point in the time.
    void beatBack(float duration, const engine::Point& point);

    // Empties every entry of the action dictionary, then the dictionary.
    void releaseFrames();

    // How a touch meets a figure of the map: not at all, inside its touch area only, or on its body as drawn.
    enum class TouchHit { None, Area, Drawn };
    // Where a touch at `location` (frame space) would be taken by this figure now, by its own rules; the
    // figures that take touches say, every other sprite takes none.
    virtual TouchHit touchHitAt(const engine::Point& location) const {
        (void)location;
        return TouchHit::None;
    }

    // The box of the body's drawn picture (its current frame's visible pixels), in the body's own space;
    // false without a body shown under the figure.
    bool drawnBodyBox(engine::Rect* box) const;
    // How far a touch lies from the middle of the body as drawn, in halves of the drawn box's width and
    // height (0 at the middle, 1 at its edge); a large number without a shown body.
    float touchOffCentre(const engine::Point& location) const;

    // Callbacks on the entity's touches.
    engine::Ref* getTouchTarget() const { return m_pTouchTarget; }
    void setTouchEndedCallback(SpriteCallback callback) { m_touchEnded = callback; }

protected:
    // A touch's location (frame space) in this figure's own space. The map is drawn through its camera, which
    // the node transforms leave out: the camera's point at the map node's scale is added back before the
    // map's and the figure's transforms are undone.
    engine::Point touchOnMap(const engine::Point& location) const;
    // The hit of a touch for a figure that takes it: on the body's drawn picture (the box of its current
    // frame's visible pixels), else inside the touch area when `inArea`, else none.
    TouchHit hitOfTouch(const engine::Point& location, bool inArea) const;
    // The body's drawn box and a touch at `location` (frame space) in the body's space; false without a
    // shown body.
    bool touchOnBody(const engine::Point& location, engine::Rect* box, engine::Point* touch) const;
    // Whether a touch at `location` (frame space) lies strictly inside the content box, its size taken in
    // whole points: the touch area of the NPCs and the monsters.
    bool touchInsideWholeContent(const engine::Point& location) const;
    // Key 8 - d for 5 to 7, d otherwise, and whether the frames are mirrored.
    static int directionKey(int direction, bool* mirrored);

    bool m_bShowFigure = true;
    bool m_bIsMove = false;
    bool m_bHunPo = false;
    bool m_bIsTwoJump = false;
    engine::Point m_touchStartPoint;
    engine::Point m_touchEndPoint;
    SpriteCallback m_touchEnded = nullptr;
    // Not retained: the player that sets it keeps the target's lifetime.
    engine::Ref* m_pTouchTarget = nullptr;
    int m_nFigureNum = 0;
    float m_fJumpStartTime = 0;
    float m_fJumpTime = 1.0f;
    float m_fJumpHeight = 50.0f;
    // A descendant of this node, kept alive by the tree.
    engine::Sprite* m_pAction = nullptr;
    engine::RefPtr<engine::IntDictionary> m_pActionDic;
    int m_nDirection = SPRITE_DIRECTION_DOWN;
    int m_nState = SPRITE_STATE_JUMP;
    bool m_bPreview = false;
    float m_fJumpDistance = 350.0f;
    bool m_bBeatBackEnd = false;

private:
    engine::RefPtr<engine::Animation> m_pPlaceholder;
};
