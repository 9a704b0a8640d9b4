#pragma once
// The one node that holds the visible world: the whole-map picture and the
// tiles, the own player, other players, monsters, NPCs, magic weapons,
// portals, loot and the skill effects on the map, each at a z order that
// follows its row so that sprites lower on the screen cover those above.
//
// It survives map changes: the loading scene rebuilds it for each map
// (initData), the game scene adds and removes entities through it and drives
// the own player's walk every frame (moveSprite). It owns the map's walk grid
// and answers every grid query and search under its own name.
//
// Map points are pixels with y up; the camera point is the map point at the
// screen's lower-left corner, so map point = screen point + camera point.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "manager/effect/CSoul.h"
#include "manager/map/CTiledManager.h"
#include "manager/map/WalkGrid.h"
#include "manager/scene/BaseLayer.h"
#include "manager/sprite/player/MyPlayer.h"

namespace engine {
class ColourLayer;
class ParticleBatchNode;
} // namespace engine

class BaseSprite;
class CMagicWeapon;
class GeneralMonster;
class NPC;
class NetPathStructure;
class OtherPlayer;
class RouteSet;
class Skill;
class UIMainLogic;

class GameMap : public BaseLayer {
public:
    // Result codes of a search (the walk grid's).
    static constexpr int kNotStarted = WalkGrid::notStarted;
    static constexpr int kFound = WalkGrid::found;
    static constexpr int kNonexistent = WalkGrid::nonexistent;
    // The own player's pathfinder.
    static constexpr int kPlayerPathfinder = 1;
    // Steps announced per walk message.
    static constexpr int kStepsPerChunk = 10;
    // The step code of two equal cells.
    static constexpr int kSameCell = 255;
    static constexpr int kPictureZ = -101;
    static constexpr int kGreyLayerZ = -1;
    static constexpr int kSkillBatchZ = 1000;
    static constexpr int kTileSide = 256;
    // The message shown when a walk finds no path.
    static constexpr int kCannotReachText = 5561;
    // The buff that roots the own player.
    static constexpr int kRootedBuff = 26;

    // A spawn point of the scene: a server grid point and its monster's id.
    struct PointMonster {
        engine::Point pos;
        int monsterID = 0;
    };

    // Results of movePlayerTo (point, bool), for the link router.
    enum WalkResult { kWalkStarted = 0, kWalkRefused = 1, kWalkNoPath = 2 };

    // A callback of the scene the map serves, with a raw network buffer.
    using SceneCallback = void (engine::Ref::*)(const std::string& buffer);
    // The walk-finished callback.
    using MoveFinished = void (engine::Ref::*)();

    // ---- Lifetime ----

    // Created on first use with one reference, the grey layer and the camera.
    static GameMap* getInstance();
    // Null until getInstance made one.
    static GameMap* getExistingInstance();
    static void purgeSharedGameMap();
    static GameMap* create() { return engine::createNode<GameMap>(); }
    ~GameMap() override;
    bool init() override;

    // Builds one map: children, walk grid, content size, picture, tiles.
    // The map file is not used. Without a walk-grid file (a map the package
    // lacks) the grid is left empty and no picture is asked for.
    void initData(int mapId, const std::string& mapFile, const std::string& walkGridFile,
                  const engine::Point& playerPoint);
    // Empties the map when the game scene goes.
    void resetMap();

    virtual bool getIsCutShort() const { return m_bIsCutShort; }
    virtual void setIsCutShort(bool on) { m_bIsCutShort = on; }
    virtual bool getAutoSick() const { return m_bAutoSick; }
    virtual void setAutoSick(bool on) { m_bAutoSick = on; }
    virtual bool getPlayerTopShow() const { return m_bPlayerTopShow; }
    virtual void setPlayerTopShow(bool on) { m_bPlayerTopShow = on; }
    virtual bool getPlayerStop() const { return m_bPlayerStop; }
    virtual void setPlayerStop(bool on) { m_bPlayerStop = on; }

    // ---- Entities ----

    void addPlayer(MyPlayer* player, const engine::Point& mapPoint);
    MyPlayer* getMyPlayer() const { return m_pMyPlayer.get(); }
    const engine::Point& getPlayerStartPoint() const { return m_playerStartPoint; }
    void addGeneralMonster(GeneralMonster* monster, const engine::Point& netPoint);
    void removeMonster(GeneralMonster* monster);
    void removeMonster(int id);
    void removeAllMonster();
    GeneralMonster* getMonster(int id) const;
    void addNPC(NPC* npc);
    NPC* getNPC(int id) const;
    NPC* getNPCWithID(int id) const { return getNPC(id); }
    NPC* getNPCByKey(int id) const { return getNPC(id); }
    engine::IntDictionary* getNPCDictionary() const { return m_pNPCs.get(); }
    int getNPCCount() const { return static_cast<int>(m_pNPCs->count()); }
    std::vector<int> getNPCAllKeys() const { return m_pNPCs->allKeys(); }
    void setVisibleNPCs(bool visible);
    // Re-checks which NPCs are shown around the player, unless the opening
    // battle's first sequence runs.
    void setNPCRender();
    void addOtherPlayer(OtherPlayer* player, const engine::Point& netPoint, int id);
    void removeOtherPlayer(int id);
    void removeAllOtherPlayer();
    OtherPlayer* getOtherPlayer(int id) const;
    void addMagic(CMagicWeapon* weapon, const engine::Point& netPoint);
    void removeMagic(int id);
    void removeAllMagic();
    CMagicWeapon* getMagic(int id) const;
    void addDropGoods(engine::Node* loot, const engine::Point& mapPoint);
    void addCSPoint(engine::Node* portal, const engine::Point& netPoint);
    void updateAllNPCTaskStatus();
    void updateAllMonsterStatus();
    engine::Array* getSkills() const { return m_pSkills.get(); }
    engine::IntDictionary* getMonsters() const { return m_pMonsters.get(); }
    engine::IntDictionary* getOtherPlayers() const { return m_pOtherPlayers.get(); }
    engine::IntDictionary* getMagics() const { return m_pMagics.get(); }
    RouteSet* getMonsterRoute(int id) const;
    RouteSet* getOtherPlayerRoute(int id) const;
    RouteSet* getMagicRoute(int id) const;
    // The z order of a map sprite at that y: rows - trunc(y / cell size) + 1.
    int zOrderForY(float y) const;

    // ---- Movement of other figures ----
    // A server path for the figure of the path's id; ignored when the figure
    // or its route is missing.
    void moveOtherPlayerTo(NetPathStructure* path);
    void moveMonsterTo(NetPathStructure* path);
    void moveMagicTo(NetPathStructure* path);
    // Routes a monster to a map point with the map's own search; nothing in
    // the game calls it, monsters walk the server's paths.
    void moveMonsterTo(GeneralMonster* monster, const engine::Point& mapPoint);
    // One frame of a walking figure along its route; a figure that walks
    // without a running route stands. True when an other player was handled.
    bool walkOtherPlayer(int id, float dt);
    // Whole pixels a frame, from the walked time and distance, so that the
    // long-run speed stays exact.
    void walkMonster(GeneralMonster* monster, float dt);
    void walkMagic(CMagicWeapon* magic, float dt);
    // At a route's last step an axis within the step of its target snaps to
    // it; then the point is kept inside the map's pixel rectangle.
    engine::Point snapAndClamp(const RouteSet* route, engine::Point point, float tx, float ty,
                               float step) const;
    // Ends the route of a player (kind 1) or monster (kind 2); the own
    // player's walk ends in its next frame.
    void stopWalk(int kind, int id);

    // ---- Jumps ----
    // A leap is a straight line of whole cells in the facing direction, over
    // obstacles: the map lays the cell points, the player's jump move and hop
    // carry the figure, and the hop's end lands it (setPlayerJumpEnd).
    // The cell step of each facing direction (0 up, clockwise; y up).
    static const engine::Point kJumpSteps[8];
    // The buffs under which the own player cannot jump (26 also roots it).
    static constexpr int kNoJumpBuffs[4] = {25, 26, 52003, 170002};
    static constexpr int kStaminaTipText = 221;
    // Raised when a phase of the arena tutorial's choreography ends.
    static constexpr int kArenaPhaseEndEvent = 263;
    // The whole cells of a leap of that distance in the facing direction from
    // the player's cell (diagonals cover the distance times 1/sqrt 2): the
    // longest leap whose landing cell lies inside the grid and is not blocked
    // (raw value 1); 0 for a distance of 0 or when no leap lands.
    int getMoveDistance(int direction, float distance, const engine::Node* player) const;
    // The own player's leap, facing from `from` toward `to` (equal points keep
    // the facing), over the distance times 1.2 within the player's reach; a
    // negative distance leaps as far as the two points are apart. No cell
    // within reach makes it a jump on the spot. Announced with CGJump. Asked
    // for during a leap it waits for the joystick logic after the landing.
    void jumpPlayerTo(const engine::Point& from, const engine::Point& to, float distance);
    // Five points on the player and the jump state; nothing calls it.
    void jumpPlayerTo();
    // From the point along the angle (degrees, 0 right, 90 down) in cell
    // steps to the farthest point inside the map within the distance, then
    // back while its cell is blocked; nothing calls it.
    engine::Point transformationJumpPoint(const engine::Point& point, float angle, float distance) const;
    // The HUD's jump key: a press toggles double-jump mode; pressed or in
    // that mode a walking player leaps ahead, an idle one follows the joystick.
    void setJumpKeyState(bool pressed);
    bool getJumpKeyState() const { return m_bJumpKeyState; }
    // Mirrored on the player and, when it changes, on the HUD's jump button;
    // off forgets the double-jump point.
    void setDoubleJump(bool on);
    bool getDoubleJump() const { return m_bDoubleJump; }
    void setDoubleJumpPoint(const engine::Point& mapPoint) { m_doubleJumpPoint = mapPoint; }
    const engine::Point& getDoubleJumpPoint() const { return m_doubleJumpPoint; }
    // False while the own player's record holds a buff that forbids jumping.
    bool isBuffJump() const;
    // The not-enough-stamina notice.
    void tipsTiLi();
    // One frame of the own player's leap: cover, z order and camera. False
    // (nothing done) unless the own player is jumping.
    bool jumpSprite();
    // One frame of another player's leap: cover and z order.
    void jumpOtherPlayer(int id);
    // Another player's leap between two server grid points; nothing is sent.
    void jumpOtherPlayerTo(int id, const engine::Point& from, const engine::Point& to);
    // The hop of the player (or its rider figure) of that id ended.
    void setPlayerJumpEnd(int playerId);
    // The new-player guide's leap: 200 pixels to the left.
    void guideJumpPlayerTo();
    // The arena tutorial's next step: fighter 0's leap and the two attacks.
    void jumpAndAttackJJC();
    // The cell points of the own player's current leap, take-off first.
    const std::vector<engine::Point>& getJumpPoints() const { return m_vecJumpPoints; }
    bool hasPendingJump() const { return m_pendingJump.set; }

private:
    struct PendingJump {
        bool set = false;
        engine::Point from;
        engine::Point to;
        float distance = 0;
    };
    // The reach of the own player's leaps.
    float jumpReach() const;
    // The own player's current stamina; 0 without its record.
    static int currentStamina();
    // Refused: player stop, a guide, the rooting buff or a forbidding buff
    // (and, for the leap itself, the opening battle).
    bool jumpsRefused(bool duringOpeningBattle) const;
    // The cell points from the player's position, n steps of the length.
    void layJumpPoints(const engine::Point& from, int direction, int steps, float stepLength,
                       std::vector<engine::Point>* points) const;
    // The take-off cell and the landing cell of the current leap.
    void sendJump();
    // The jumping branch of rePlayerTo once the facing and the next point
    // are known; false when the joystick walks instead.
    bool rePlayerJump(const engine::Point& next);
    // Runs the waiting jump, if any; true when there was one.
    bool runPendingJump();

    std::vector<engine::Point> m_vecJumpPoints;
    int m_nJumpPointIndex = 0;
    PendingJump m_pendingJump;

public:
    // ---- End of jumps ----

    // ---- Combat effects on the map ----
    // The least stamina the own player needs to jump at its grade (grade 1
    // without an own player), from the grade table.
    int getMinTiLiToJump() const;
    // ---- End of combat effects on the map ----

    // ---- Simulated players ----
    // Places it on a random target point and adds it to the map.
    void addAIPlayer(OtherPlayer* player);
    // Picks a random target, keeps it as the player's target and routes there.
    void moveAI(OtherPlayer* player, RouteSet* route);
    // Routes to a map point of the map; a point in another walk class moves
    // to the nearest cell of the route's class first.
    void moveAI(OtherPlayer* player, const engine::Point& mapPoint, RouteSet* route);
    void walkAI(float dt, RouteSet* route, OtherPlayer* player);
    // A target point at random, moved a little; (0, 0) without targets.
    engine::Point randomAINextPoint() const;
    // Whether an NPC of the map lies less than 50 pixels from the point.
    bool isNearNpc(const engine::Point& point) const;
    // Reloads the scene's spawn points and the targets, then the NPCs' visibility.
    void initPointMonsters(int sceneId);
    // The targets: the spawn points' centres (monster id not 0), then the NPCs.
    void initAIPosition();
    std::vector<PointMonster> getPointMonsters() const { return m_vecPointMonsters; }
    const std::vector<engine::Point>& getAITargets() const { return m_vecAITargets; }
    int findAIPath(OtherPlayer* player, int startX, int startY, int targetX, int targetY, RouteSet* route) {
        (void)player;
        return m_grid.findRoutePath(route, startX, startY, targetX, targetY);
    }
    void readAIPath(OtherPlayer* player, int x, int y, float tolerance, RouteSet* route) const {
        (void)player;
        m_grid.readRoutePath(route, x, y, tolerance, WalkGrid::Arrival::PerAxis);
    }
    // Shown within half the visible window of the own player, else hidden.
    void setRender(engine::Node* node);
    // The same, only while the own player walks or jumps.
    void setAIRender(engine::Node* node);

    // ---- Player-top mode ----

    void setPlayerTop(bool on);
    void setSelector(engine::Ref* target, SceneCallback callback);
    void testWalkSend(int column, int row);
    void initJiayuanchengMap() {}
    engine::ColourLayer* getGreyLayer() const { return m_pGreyLayer.get(); }

    // ---- Coordinates and sizes ----

    engine::Point getMapPoint() const { return getPosition(); }
    engine::Point getMapToUI(const engine::Point& mapPoint) const;
    engine::Point getUIToMap(const engine::Point& screenPoint) const;
    engine::Point transformationMapToUI(const engine::Point& point) const { return point; }
    int getPlayerAttackDistance() const { return 16 * getSquareSize(); }
    float getMapScale() const { return m_fMapScale; }
    void mapAdapter();
    void setMinMapSize(const engine::Size& size) {
        m_minMapSize = engine::Rect(0, 0, size.width, size.height);
    }
    void setMapAdaptPhone(float scale) { m_fMapScale = scale; }
    engine::Size getAdaptPhoneSize() const { return m_visibleSize; }
    void reSetNode(engine::Node* node);

    // ---- Camera and tiles ----

    // Re-centres the view on the own player (the vector is not used).
    void moveMap(const engine::Point& vector);
    // The same centred on a map point, also during the opening battle.
    void moveMap1(const engine::Point& point);
    // The camera point that keeps that map point in view.
    engine::Point cameraPointFor(const engine::Point& mapPoint) const;
    // Moves the map node itself to follow the own player inside the map.
    void setCameraFollow();
    CTiledManager* getTiledManager() const { return m_pTiledManager.get(); }
    // ---- Screen shake ----
    // Shakes the map node by relative moves that add up to zero, so that it
    // ends where it started; strength 1 is the strongest. A strength of 0 or
    // less does not shake: the moves are divided by it.
    // Vertical, eight moves over 0.36 s.
    void vibration(int strength);
    // The light shake of a bone animation: after 0.6 s, down and back.
    void vibration();
    // Up and down in pairs of 0.04 s moves for about that long.
    void vibration(int strength, float seconds);
    // The eight moves of vibration (strength), horizontal at a fifth of the size.
    void vibrationNew(int strength);
    // A shake with a status the caller names; every status shakes as
    // vibration (strength). A distinct type, so that a call never binds the
    // seconds form.
    enum VIBRATION_STAUTS { VIBRATION_STAUTS_NORMAL = 0 };
    void vibration(int strength, VIBRATION_STAUTS status);
    // The strength of the last vibration (strength) asked, shaken or not.
    int getLastVibration() const { return m_nLastVibration; }
    // ---- end of screen shake ----
    // ---- Skill effects on the map ----
    // The z order of the hit animations, and of a queued hit once it strikes.
    static constexpr int kHitZ = 1000;
    static constexpr int kQueuedHitZ = 1001;
    // Skill speed in flight, pixels per second.
    static constexpr float kSkillSpeed = 600;
    // The demon-pot and opening-battle animations the map remembers.
    static constexpr int kRememberedAnimation = 50008;
    static constexpr int kRememberedGround = 51008;
    // The dungeon with the fixed markers, and its two marker animations.
    static constexpr int kMarkedDungeon = 20242;
    static constexpr int kDungeonMarker = 190014;
    static constexpr int kDungeonGate = 190015;

    // Launches a skill at a map point by its type: 5 lays a ring of six
    // queued hits, 2 plays in place, the others fly to their target.
    void addSkill(Skill* skill, const engine::Point& point);
    // Moves every flying skill with a target by the speed; marks it arrived
    // when the aim lies within the step.
    void moveSkill(float dt);
    // Ends a skill: its hit effect by the skill's effect kind, then the
    // skill leaves its parent.
    void skillCallBack(Skill* skill);
    // Queues a hit: on the map at the point now, striking after the delay.
    void addSkillInterval(Skill* skill, const engine::Point& point, float delay);
    // The first queued hit strikes.
    void addSkillIntervalCallBack();
    engine::Array* getQueuedSkills() const { return m_pQueuedSkills.get(); }
    // The frame sprites of the skill's effect (and its child effects) in the
    // effect's batch at the skill.
    void setBacthNode(Skill* skill);
    // The batch of the effect id; null, logged, for an effect without one.
    engine::SpriteBatchNode* getSpriteBacthParent(int effectId);
    void addSpriteToBacthNode(int effectId, engine::Sprite* sprite);

    // A particle hit at the skill, hidden after 2.2 s.
    void setNodeNoMagic(engine::Node* node, Skill* skill);
    // A bone hit at the skill: its front animation plays in its place when
    // the record names one; otherwise it plays on the skill (on the preview
    // stage for a preview skill) with its ground animation.
    void setNodeMagic(engine::Node* bone, Skill* skill, int effectId);
    // The same at a point; the record's shake flag also shakes the map.
    void setNodeMagic(engine::Node* bone, const engine::Point& point, int effectId, bool preview);
    void frontNodeMagic(engine::Node* bone, Skill* skill, int effectId);
    // The ground animation the node's record names, beneath it.
    void addDownLayerAnimation(engine::Node* bone, bool preview);
    // Completion calls of the timelines and the delayed copies.
    void magicCallBack(engine::Node* bone);
    void frontMagicCallBack(engine::Node* bone);
    void deltaSpriteCallBack(engine::Node* sprite);
    void deltaSpriteCallBack_LYH(engine::Node* sprite);
    void magicCallBack2(engine::Node* bone);

    // The demon pot's copies of its next animation, around the point or the
    // own player.
    void showLianyaohu(engine::Node* skill);
    void showLianyaohu(engine::Node* skill, const engine::Point& point);
    // The last skill that asked for the pot (only compared).
    engine::Node* getLastLianyaohu() const { return m_pLastLianyaohu; }

    // ---- Opening-battle animations ----
    // Plays the bone animation of the id at the point; kept by its id with
    // `keep` until removed by id or by the map's reset.
    void addAnalogyAnimation(int id, const engine::Point& point, bool keep);
    // The animations asked for since the map was last reset, in order.
    const std::vector<std::pair<int, engine::Point>>& getAnalogyRequests() const { return m_analogyRequests; }
    void removeAnalogyID(int id);
    engine::Node* getAnalogyID(int id) const;
    // Removes the two remembered animations.
    void removeAnalogyRanshao();
    bool IsAnalogyCycle(engine::Node* bone) const;
    // A soul flies from the node along the curve in 3 s, then the callback.
    void runSoulAction(engine::Node* node, const engine::BezierConfig& curve, engine::Ref* target,
                       CSoul::SelCallFunc callback);
    // The grey layer over the whole map at z 0, or hidden.
    void showHuise(bool on);

    // ---- Dungeon markers ----
    // Plays the animation of the id at the point, shifted by its row's offset.
    void setEffectFoMap(int id, const engine::Point& point);
    // Places the markers of the marked dungeon.
    void setInstaceBoci(bool on);
    // ---- End of skill effects on the map ----

    // ---- Walk grid (forwarded) ----

    int loadMapData(const char* fileName) { return m_grid.loadMapData(fileName); }
    void initAStarLibrary(int columns, int rows, int squareSize, int pathfinders) {
        m_grid.initAStarLibrary(columns, rows, squareSize, pathfinders);
    }
    void initializePathfinder() { m_grid.initializePathfinder(); }
    void endAstarLibrary() { m_grid.endAstarLibrary(); }
    void endPathfinder() { m_grid.endPathfinder(); }
    int findPath(int id, int startX, int startY, int targetX, int targetY) {
        return m_grid.findPath(id, startX, startY, targetX, targetY);
    }
    void readPath(int id, int x, int y, float tolerance) { m_grid.readPath(id, x, y, tolerance); }
    int readPathX(int id, int location) const { return m_grid.readPathX(id, location); }
    int readPathY(int id, int location) const { return m_grid.readPathY(id, location); }
    // A monster's search over its route set (looked up by the monster's id).
    int findMonsterPath(GeneralMonster* monster, int startX, int startY, int targetX, int targetY);
    void readMonsterPath(GeneralMonster* monster, int x, int y, float tolerance);
    int readMonsterPathX(GeneralMonster* monster, int location) const;
    int readMonsterPathY(GeneralMonster* monster, int location) const;
    void readOtherPlayerPath(RouteSet* route, int x, int y, float tolerance) const {
        m_grid.readRoutePath(route, x, y, tolerance, WalkGrid::Arrival::Squared);
    }
    int readOtherPlayerPathX(const RouteSet* route, int location) const {
        return m_grid.readRoutePathX(route, location);
    }
    int readOtherPlayerPathY(const RouteSet* route, int location) const {
        return m_grid.readRoutePathY(route, location);
    }
    void readMagicPath(RouteSet* route, int x, int y, float tolerance) const {
        readOtherPlayerPath(route, x, y, tolerance);
    }
    int readMagicPathX(const RouteSet* route, int location) const {
        return m_grid.readRoutePathX(route, location);
    }
    int readMagicPathY(const RouteSet* route, int location) const {
        return m_grid.readRoutePathY(route, location);
    }
    bool checkPoint(float x, float y) const { return m_grid.checkPoint(x, y); }
    int isNoWalk(const engine::Point& point) const { return m_grid.isNoWalk(point); }
    bool checkPoint(const engine::Point& point) const { return m_grid.checkPoint(point); }
    bool isTran(const engine::Point& point) const { return m_grid.isTran(point); }
    bool isPalyerArrive(const engine::Point& point) const { return m_grid.isPalyerArrive(point); }
    // The same for the own player's position; false without one.
    bool isPalyerArrive() const;
    int getYPath(const engine::Point& point) const { return m_grid.getYPath(point); }
    int getSquareSize() const { return m_grid.getSquareSize(); }
    engine::Size getMapSize() const { return m_grid.getMapSize(); }
    engine::Point ChangeMapPoint(const engine::Point& netPoint) const {
        return m_grid.ChangeMapPoint(netPoint);
    }
    engine::Point convertNetPointToLocalPoint(const engine::Point& netPoint) const {
        return m_grid.convertNetPointToLocalPoint(netPoint);
    }
    // The own player's server grid point; (0, 0) without one.
    engine::Point getPlayerNetPoint() const;
    engine::Point getCircumferencePoint(const engine::Point& centre, int radius, int value) const {
        return m_grid.getCircumferencePoint(centre, radius, value);
    }
    engine::Point getShortThroughSquare(const engine::Point& cell, int value) const {
        return m_grid.getShortThroughSquare(cell, value);
    }
    engine::Point correctionPoint(const engine::Point& point, int walkClass) const {
        return m_grid.correctionPoint(point, walkClass);
    }
    WalkGrid& getWalkGrid() { return m_grid; }
    const WalkGrid& getWalkGrid() const { return m_grid; }

    // ---- The own player's walking ----

    // The touch entry: in double-jump mode the point becomes the jump target;
    // otherwise the walk shows the target marker.
    void movePlayerTo(const engine::Point& screenPoint, int touch);
    // The walk request to a screen point.
    void movePlayerTo(const engine::Point& screenPoint);
    // A grid cell (true) or a server grid point (false); the result tells the
    // link router whether the walk started.
    int movePlayerTo(const engine::Point& point, bool gridCell);
    // The walk request to a map point.
    void movePlayerTo_InMap(const engine::Point& mapPoint);
    void correctPlayerPostion();
    engine::Point getTargetPoint() const;
    void setStopPlayerMove();
    void stopPlayerMoveAndAutoPath();
    void moveFinishCallBack(engine::Ref* target, MoveFinished callback);
    void moveFinish();
    void moveFinishCancel();
    bool hasMoveFinishCallBack() const { return m_pMoveFinishTarget != nullptr; }
    void moveSprite(float dt);
    void setPanPoint(const engine::Point& origin, const engine::Point& current);
    bool isRocker() const { return !(m_joystickOrigin == m_joystickCurrent); }
    void rePlayerTo();
    engine::Point getTwoPointPostion(const engine::Point& from, const engine::Point& to) const;
    engine::Point getPlayerNextPoint() const;
    int getDirTwoPoint(const engine::Point& from, const engine::Point& to) const;
    void setPlayerPoint(const engine::Point& mapPoint);
    void setPalyerPostion(const engine::Point& netPoint);
    void reviseMapPostion(const engine::Point& netPoint);
    // The own player holds the rooting buff.
    bool isDianXue() const;
    const engine::Point& getWalkTarget() const { return m_walkTarget; }
    int getStepsAnnounced() const { return m_nStepsAnnounced; }
    engine::Node* getTargetMarker() const { return m_pTargetMarker.get(); }
    bool getJoystickBlocked() const { return m_bJoystickBlocked; }

private:
    // The HUD's logic, when a HUD exists.
    static UIMainLogic* hudLogic();
    // Shows a message text as a floating notice (display kind 5).
    static void showNotice(int textId);
    // Sends the next chunk of the own player's path.
    void preparePlayerWalkNetData();
    // Sends a stop: the player's cell, no step.
    void sendStopWalk();
    // The step code between two cells (rows growing upward), 255 when equal.
    static int directionForTwoPoint(int fromColumn, int fromRow, int toColumn, int toRow);
    // The shared walk request once the target is a map point.
    int requestWalk(const engine::Point& mapPoint);
    // The player's z order from its row, unless player-top mode holds it.
    void orderPlayer();
    // The map window's logic, when the HUD hosts one.
    static class UIMapLogic* mapWindowLogic();
    // Removes a monster's entry after its bookkeeping.
    void dropMonster(GeneralMonster* monster);
    void removeSkillsOf(BaseSprite* sprite);
    // The node of an entry of a dictionary of nodes.
    template <class T> T* entry(const engine::IntDictionary* dictionary, int id) const;

    WalkGrid m_grid;
    bool m_bIsCutShort = false;
    bool m_bAutoSick = false;
    bool m_bPlayerTopShow = false;
    bool m_bPlayerStop = false;
    engine::RefPtr<CTiledManager> m_pTiledManager;
    engine::RefPtr<engine::Node> m_pTargetMarker;
    engine::Size m_visibleSize;
    float m_fMapScale = 1.0f;
    engine::Rect m_minMapSize;
    engine::RefPtr<engine::IntDictionary> m_pMonsters;
    engine::RefPtr<engine::IntDictionary> m_pMonsterRoutes;
    engine::RefPtr<engine::IntDictionary> m_pOtherPlayers;
    engine::RefPtr<engine::IntDictionary> m_pOtherPlayerRoutes;
    engine::RefPtr<engine::IntDictionary> m_pMagics;
    engine::RefPtr<engine::IntDictionary> m_pMagicRoutes;
    engine::RefPtr<engine::IntDictionary> m_pNPCs;
    engine::RefPtr<MyPlayer> m_pMyPlayer;
    engine::Point m_playerStartPoint;
    engine::RefPtr<engine::Array> m_pSkills;
    // Not retained: only compared.
    engine::Node* m_pLastLianyaohu = nullptr;
    engine::RefPtr<engine::Array> m_pQueuedSkills;
    engine::RefPtr<engine::IntDictionary> m_pScriptedAnimations;
    engine::ParticleBatchNode* m_pParticleBatch = nullptr;
    engine::RefPtr<engine::SpriteBatchNode> m_pSkillBatches[4];
    engine::RefPtr<engine::ColourLayer> m_pGreyLayer;
    engine::Ref* m_pSceneTarget = nullptr;
    SceneCallback m_sceneCallback = nullptr;

    // Walking.
    engine::Point m_walkTarget;
    int m_nStepsAnnounced = 0;
    bool m_bShowTargetMarker = false;
    // Not retained: the link router that sets it outlives the walk.
    engine::Ref* m_pMoveFinishTarget = nullptr;
    MoveFinished m_moveFinished = nullptr;
    engine::Point m_joystickOrigin;
    engine::Point m_joystickCurrent;
    engine::Point m_joystickLatest;
    bool m_bJoystickTurned = false;
    bool m_bJoystickBlocked = false;
    bool m_bJumpKeyHeld = false;
    bool m_bJumpKeyState = false;
    bool m_bDoubleJump = false;
    engine::Point m_doubleJumpPoint;
    int m_nLastVibration = 0;
    // Simulated players' spawn points and targets, rebuilt at each map entry.
    std::vector<PointMonster> m_vecPointMonsters;
    std::vector<engine::Point> m_vecAITargets;
    // ---- Skill effects on the map ----
    // Empties the queue and forgets the kept animations (the map's reset).
    void clearSkillEffects();
    // The node the hit timers run on: a child of the map, so that a reset,
    // which removes every child, also cancels them.
    engine::Node* skillTimer();
    // Runs the call after the delay on the hit timer.
    void after(float seconds, std::function<void()> call);
    // Steps 2 to 4 of a bone hit: centred on the point, lowered by 5, on the
    // preview stage or the map at that z, tagged, playing its timeline.
    // False, placing nothing, for a node without a timeline.
    bool placeBone(engine::Node* bone, const engine::Point& point, int id, bool preview, int z,
                   void (GameMap::*completion)(engine::Node*));
    // An empty sprite, tagged with the animation id, where a copy will play.
    engine::Sprite* copyMarker(int id, const engine::Point& point, bool preview);
    // Plays the marker's animation at the marker, then removes the marker.
    void playCopy(engine::Node* marker, bool randomSide);
    // The own player's position (the preview player's), else the fallback.
    engine::Point casterPoint(bool preview, const engine::Point& otherwise) const;
    engine::RefPtr<engine::Node> m_pSkillTimer;
    engine::RefPtr<engine::Node> m_pRememberedAnimation;
    engine::RefPtr<engine::Node> m_pRememberedGround;
    std::vector<std::pair<int, engine::Point>> m_analogyRequests;
    // ---- End of skill effects on the map ----
};
