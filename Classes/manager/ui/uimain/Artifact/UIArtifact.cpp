/*
 * Binds the artifact window's nodes and buttons to the layout and hands presses to
 * UIArtifactLogic. The UIARTIFACT lists are expanded here several times, for the member table, the
 * button table and the forwarding handlers, so these stay in step when a list changes. The indexed
 * getters let the logic treat the three skills as a loop over k instead of naming each node.
 */
#include "manager/ui/uimain/Artifact/UIArtifact.h"

#include "engine/base/Log.h"
#include "manager/ui/uimain/Artifact/UIArtifactLogic.h"

UI_LAYOUT_CREATE(UIArtifact)

using W = UIArtifact;

const UILayoutMembers<UIArtifact>& UIArtifact::layoutMembers() {
// The member and its layout name come from one token: UIAL01Time binds m_pUIAL01Time to
// "UIAL01Time". Renaming one side alone breaks the binding. ROW is passed once for each kind of
// node in the list.
#define ROW(Name) uiMember<&W::m_p##Name>(#Name),
    static const UILayoutMembers<W> rows = {UIARTIFACT_MEMBERS(ROW, ROW, ROW, ROW, ROW, ROW)};
#undef ROW
    return rows;
}

const UILayoutButtons<UIArtifact>& UIArtifact::layoutButtons() {
#define ROW(Name, Selector) UI_BUTTON_SELECTOR(W, Name, Selector),
    static const UILayoutButtons<W> rows = {UIARTIFACT_SELECTORS(ROW)};
#undef ROW
    return rows;
}

#define FORWARD(Name, Selector) UI_FORWARD_BUTTON(UIArtifact, Name)
UIARTIFACT_SELECTORS(FORWARD)
#undef FORWARD

void UIArtifact::setUIArtifactLogic(UIArtifactLogic* logic) {
    if (logic)
        m_pLogic = logic;
}

// A logic of another type casts to null, which the setter ignores, so the former logic stays.
void UIArtifact::setUILogic(UIBaseLogic* logic) {
    setUIArtifactLogic(dynamic_cast<UIArtifactLogic*>(logic));
}

void UIArtifact::retain() {
    engineAssert(retainCount() > 0, "reference count should greater than 0");
    engine::Ref::retain();
}

namespace {

// N is deduced from the array, so the bounds follow its length: with three slots, k = 2 gives the
// last and k = 3 or -1 gives null. The returned pointer carries no ownership; the window's own
// member still holds the node after the local array is gone.
template <class T, std::size_t N> T* pick(const engine::RefPtr<T> (&slots)[N], int k) {
    return k >= 0 && k < static_cast<int>(N) ? slots[k].get() : nullptr;
}

} // namespace

CCSpriteButton* UIArtifact::skillIcon(int k) const {
    const engine::RefPtr<CCSpriteButton> slots[] = {m_pUIAL02Itmeicon01, m_pUIAL02Itmeicon02,
                                                    m_pUIAL02Itmeicon03};
    return pick(slots, k);
}

engine::LabelTTF* UIArtifact::skillName(int k) const {
    const engine::RefPtr<engine::LabelTTF> slots[] = {m_pUIAL02SkillIconID01, m_pUIAL02SkillIconID02,
                                                      m_pUIAL02SkillIconID03};
    return pick(slots, k);
}

engine::LabelTTF* UIArtifact::skillLevel(int k) const {
    const engine::RefPtr<engine::LabelTTF> slots[] = {m_pUIAL02SkillIconExptxt01, m_pUIAL02SkillIconExptxt02,
                                                      m_pUIAL02SkillIconExptxt03};
    return pick(slots, k);
}

engine::LabelTTF* UIArtifact::skillOdds(int k) const {
    const engine::RefPtr<engine::LabelTTF> slots[] = {m_pUIAL02Number01, m_pUIAL02Number02,
                                                      m_pUIAL02Number03};
    return pick(slots, k);
}

CCSpriteButton* UIArtifact::feedButton(int k) const {
    const engine::RefPtr<CCSpriteButton> slots[] = {m_pUIAL02UseBtn01, m_pUIAL02UseBtn02, m_pUIAL02UseBtn03};
    return pick(slots, k);
}

engine::LabelTTF* UIArtifact::levelCaption(int k) const {
    // The null in slot 0 keeps the numbering equal to the other getters: k = 1 gives the node
    // ending in 02. Callers must expect null for k = 0.
    const engine::RefPtr<engine::LabelTTF> slots[] = {nullptr, m_pArtifactSkillLevel02,
                                                      m_pArtifactSkillLevel03};
    return pick(slots, k);
}

engine::LabelTTF* UIArtifact::rateCaption(int k) const {
    const engine::RefPtr<engine::LabelTTF> slots[] = {nullptr, m_pArtifactSkillRate02,
                                                      m_pArtifactSkillRate03};
    return pick(slots, k);
}

engine::LabelTTF* UIArtifact::noLevelTip(int k) const {
    const engine::RefPtr<engine::LabelTTF> slots[] = {nullptr, m_pArtifactSkillLevelTip02,
                                                      m_pArtifactSkillLevelTip03};
    return pick(slots, k);
}
