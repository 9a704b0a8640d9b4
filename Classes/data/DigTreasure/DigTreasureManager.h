#pragma once
// The dig-treasure finder, one of the quest engine's five listeners. When the
// server names the place of a treasure it walks the player there, shows the
// search effect and the HUD's dig-treasure controls; it ends the search when
// the digging item is used up or the bag is cleared.
#include "common/Event/EventDefine.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

class DigTreasureManager : public engine::Ref {
public:
    // Raised once the coordinates are stored in the dig-treasure record.
    static constexpr int kCoordinateEvent = 404;
    static constexpr const char* kEffectLayout = "20130323/boneanimation/effect_fabao/xunbao.ccbi";
    static constexpr const char* kEffectSequence = "xunbao_02";

    // Created on first use.
    static DigTreasureManager* getInstance();
    // Ends its registrations, then destroys it.
    static void destroyInstance();
    virtual bool init() { return true; }
    // Listens to 13, 404, 10 and 208.
    void registerEvent();
    // Always 1: the registrations stay.
    int onEvent(Events::EventInfo& info);

    // The search effect, made on the first search and kept; null before.
    engine::Node* getEffect() const { return m_pEffect.get(); }

private:
    void onCoordinate();
    // A search is running while the record names a scene.
    static bool isSearching();
    static void stopSearch();
    void replayEffect() const;

    engine::RefPtr<engine::Node> m_pEffect;
};
