/*
 * Spells out the nodes and button selectors of three views as macro lists that take other macros
 * as parameters, so one edit reaches each place that expands them. A MEMBERS list calls the macro
 * given for a node's kind with its name; passing the UIARTIFACT_SLOT_ macros turns it into member
 * declarations, so B(UIArtifactBtn1) becomes engine::RefPtr<CCSpriteButton> m_pUIArtifactBtn1;. A
 * SELECTORS list calls X with a handler name and the selector text that goes with it. Nothing is
 * generated until a view expands a list, and a renamed entry has to stay in step with the layout
 * and with code that uses the m_p member.
 */
#pragma once
// The node lists of the artifact window and its two sub-pages, each stated
// once: the views declare their members and binding rows from them, and
// fixtures write layouts holding every node from the same lists.
//
// Members: B button, S sprite, L label, N plain node, Y layer, I item slot,
// E edit box. Selectors: X(handler name, layout selector).

// The member each kind declares (expanded in the views, which include the
// node classes).
#define UIARTIFACT_SLOT_B(Name) engine::RefPtr<CCSpriteButton> m_p##Name;
// Like the other slot macros, this one pastes the node name onto m_p, so the name must be a single
// identifier. It brings its own semicolon, so a list expanded with it stands bare in a class body:
// S(UIAL01LuckBar) gives engine::RefPtr<engine::Sprite> m_pUIAL01LuckBar;.
#define UIARTIFACT_SLOT_S(Name) engine::RefPtr<engine::Sprite> m_p##Name;
// The letter in the list, not the node's name, fixes the member's type: UIAL01SkillItem01 is
// listed under L and so becomes an engine::LabelTTF.
#define UIARTIFACT_SLOT_L(Name) engine::RefPtr<engine::LabelTTF> m_p##Name;
#define UIARTIFACT_SLOT_N(Name) engine::RefPtr<engine::Node> m_p##Name;
// The two sub-page lists take no Y parameter, so a layer added there first needs the parameter in
// the list and an argument at each expansion.
#define UIARTIFACT_SLOT_Y(Name) engine::RefPtr<engine::Layer> m_p##Name;
#define UIARTIFACT_SLOT_I(Name) engine::RefPtr<UIItemAction> m_p##Name;
// UIArtifactLHTextboxBtn is the one E entry, and only UIARTIFACTLH_MEMBERS has the parameter for
// it. It is an edit box despite its ending, so no selector is listed for it.
#define UIARTIFACT_SLOT_E(Name) engine::RefPtr<CustomEditBox> m_p##Name;

// The arguments are matched by position, in the order B, S, L, N, Y, I; two swapped ones would
// still expand, but with the wrong type for each name. Nothing separates the entries, so the
// macros passed in must bring their own semicolon or comma. Some names form sets 01 to 03, such as
// UIAL02Itmeicon and UIAL02UseBtn, but ArtifactSkillRate and ArtifactSkillLevelTip start at 02.
// Each line but the last needs its backslash, and a // comment inside would swallow the entries
// after it, since lines are joined before comments are removed.
#define UIARTIFACT_MEMBERS(B, S, L, N, Y, I)                                                                 \
    B(UIArtifactCloseBtn)                                                                                    \
    B(UIArtifactBtn1)                                                                                        \
    B(UIArtifactBtn2)                                                                                        \
    Y(UIArtifactLayer01)                                                                                     \
    Y(UIArtifactLayer02)                                                                                     \
    S(UIArtifactLayer01InfoAvatar1)                                                                          \
    L(UIAL01NameLabel)                                                                                       \
    B(UIAL01InfoBtn1)                                                                                        \
    B(UIAL01InfoBtn2)                                                                                        \
    B(UIAL01InfoStopBtn)                                                                                     \
    N(ArtifactBtnNode)                                                                                       \
    B(UIAL01InfoDirectBtn1)                                                                                  \
    B(UIAL01InfoDirectBtn2)                                                                                  \
    L(UIAL01Label1)                                                                                          \
    L(UIAL01Label2)                                                                                          \
    L(UIAL01Label3)                                                                                          \
    L(UIAL01Label4)                                                                                          \
    L(UIAL01Label5)                                                                                          \
    L(UIAL01Label6)                                                                                          \
    L(UIAL01Label7)                                                                                          \
    L(UIAL01Label8)                                                                                          \
    L(UIAL01Label9)                                                                                          \
    L(UIAL01Label10)                                                                                         \
    L(UIAL01Label11)                                                                                         \
    L(UIAL01Label12)                                                                                         \
    L(UIAL01SkillItem01)                                                                                     \
    I(UIAL01IconBtn02)                                                                                       \
    B(UIAL01BuyBtn01)                                                                                        \
    S(HorseStrengthLuckBackground)                                                                           \
    S(UIAL01LuckBar)                                                                                         \
    L(UIAL01Odds)                                                                                            \
    L(UIAL01LuckNum)                                                                                         \
    L(UIAL01Time)                                                                                            \
    B(UIAL01CheckBtn1)                                                                                       \
    L(UIAL01LabelConsumeNum)                                                                                 \
    S(UIAL02ExpBackground)                                                                                   \
    S(UIAL02ExpBar)                                                                                          \
    L(UIAL02ExpNum)                                                                                          \
    B(UIAL02UseBtn04)                                                                                        \
    L(UIArtifactLHTxt001)                                                                                    \
    B(UIAL02Itmeicon01)                                                                                      \
    B(UIAL02Itmeicon02)                                                                                      \
    B(UIAL02Itmeicon03)                                                                                      \
    L(UIAL02SkillIconID01)                                                                                   \
    L(UIAL02SkillIconID02)                                                                                   \
    L(UIAL02SkillIconID03)                                                                                   \
    L(UIAL02SkillIconExptxt01)                                                                               \
    L(UIAL02SkillIconExptxt02)                                                                               \
    L(UIAL02SkillIconExptxt03)                                                                               \
    L(UIAL02Number01)                                                                                        \
    L(UIAL02Number02)                                                                                        \
    L(UIAL02Number03)                                                                                        \
    B(UIAL02UseBtn01)                                                                                        \
    B(UIAL02UseBtn02)                                                                                        \
    B(UIAL02UseBtn03)                                                                                        \
    L(ArtifactSkillLevel01)                                                                                  \
    L(ArtifactSkillLevel02)                                                                                  \
    L(ArtifactSkillLevel03)                                                                                  \
    L(ArtifactSkillRate02)                                                                                   \
    L(ArtifactSkillRate03)                                                                                   \
    L(ArtifactSkillLevelTip02)                                                                               \
    L(ArtifactSkillLevelTip03)

// Each B entry of UIARTIFACT_MEMBERS has one line here, 17 in all, so a new button that reacts to
// presses needs an entry in both lists. The first argument is also the node name in this list, so
// one macro can reach both the handler and the m_p member from it. The selector has to be written
// out, since it does not always follow from the name: UIAL01InfoBtn1 goes with
// "onClickHUIAL01InfoBtn1:". The closing colon is part of the text. The order differs from the
// member list, so the two must not be paired by position.
#define UIARTIFACT_SELECTORS(X)                                                                              \
    X(UIArtifactCloseBtn, "onClickUIArtifactCloseBtn:")                                                      \
    X(UIArtifactBtn1, "onClickUIArtifactBtn1:")                                                              \
    X(UIArtifactBtn2, "onClickUIArtifactBtn2:")                                                              \
    X(UIAL01InfoDirectBtn1, "onClickUIAL01InfoDirectBtn1:")                                                  \
    X(UIAL01InfoDirectBtn2, "onClickUIAL01InfoDirectBtn2:")                                                  \
    X(UIAL01InfoBtn1, "onClickHUIAL01InfoBtn1:")                                                             \
    X(UIAL01InfoBtn2, "onClickUIAL01InfoBtn2:")                                                              \
    X(UIAL01InfoStopBtn, "onClickUIAL01InfoStopBtn:")                                                        \
    X(UIAL01BuyBtn01, "onClickUIAL01BuyBtn01:")                                                              \
    X(UIAL01CheckBtn1, "onClickUIAL01CheckBtn1:")                                                            \
    X(UIAL02UseBtn04, "onClickUIAL02UseBtn04:")                                                              \
    X(UIAL02Itmeicon01, "onClickUIAL02Itmeicon01:")                                                          \
    X(UIAL02UseBtn01, "onClickUIAL02UseBtn01:")                                                              \
    X(UIAL02Itmeicon02, "onClickUIAL02Itmeicon02:")                                                          \
    X(UIAL02UseBtn02, "onClickUIAL02UseBtn02:")                                                              \
    X(UIAL02Itmeicon03, "onClickUIAL02Itmeicon03:")                                                          \
    X(UIAL02UseBtn03, "onClickUIAL02UseBtn03:")

// UIAL02UseBtn01 is also an entry of UIARTIFACT_MEMBERS, so the two lists cannot be expanded into
// one class: m_pUIAL02UseBtn01 would be declared twice. In the selector list below, the same
// button goes by UIArtifactCKUseBtn01, so there the first argument is a handler name only, and
// pasting it onto m_p would name a member that this list does not declare. The text
// "onClickUIAL02UseBtn01:" stands in both selector lists, so it tells which handler is meant only
// together with the view it belongs to.
#define UIARTIFACTCK_MEMBERS(B, L)                                                                           \
    B(UIArtifactCKclose)                                                                                     \
    L(UIAL02Label1)                                                                                          \
    L(UIAL02Label2)                                                                                          \
    L(UIAL02Label3)                                                                                          \
    L(UIAL02Label4)                                                                                          \
    L(UIAL02Label5)                                                                                          \
    L(UIAL02Label6)                                                                                          \
    L(UIAL02Label7)                                                                                          \
    L(UIAL02Label8)                                                                                          \
    L(UIAL02Label9)                                                                                          \
    L(UIAL02Label10)                                                                                         \
    L(UIAL02Label11)                                                                                         \
    L(UIAL02Label12)                                                                                         \
    B(UIAL02UseBtn01)

// The attribute page's own "UIAL02UseBtn01" closes it; its handler is named
// apart from the artifact page's feed button of the same node name.
#define UIARTIFACTCK_SELECTORS(X)                                                                            \
    X(UIArtifactCKclose, "onClickUIArtifactCKclose:")                                                        \
    X(UIArtifactCKUseBtn01, "onClickUIAL02UseBtn01:")

// Takes its kinds in the order B, S, L, I, E, without N or Y, so an expansion copied from
// UIARTIFACT_MEMBERS passes six arguments and does not compile. UIArtifactLHTxt001 shares the
// prefix of these names but is listed in UIARTIFACT_MEMBERS, so it becomes a member of the view
// that expands that list, not of this one.
#define UIARTIFACTLH_MEMBERS(B, S, L, I, E)                                                                  \
    B(UIArtifactLHUseBtn01)                                                                                  \
    B(UIArtifactLHclose)                                                                                     \
    B(UIArtifactLHItmeicon01)                                                                                \
    L(UIArtifactLHSkillName01)                                                                               \
    L(UIArtifactLHSkillNum01)                                                                                \
    L(UIArtifactLHSkillNum02)                                                                                \
    I(UIArtifactLHItmeicon02)                                                                                \
    B(UIArtifactLHLeftBtn)                                                                                   \
    B(UIArtifactLHRightBtn)                                                                                  \
    S(UIArtifactLHStrip01)                                                                                   \
    L(UIArtifactLHMiddle_jbxx_exp)                                                                           \
    L(UIArtifactLHExptxt01)                                                                                  \
    E(UIArtifactLHTextboxBtn)

// Covers the five B entries of UIARTIFACTLH_MEMBERS. Here each handler name equals the node name,
// and each selector is "onClick", the name and a colon: UIArtifactLHLeftBtn goes with
// "onClickUIArtifactLHLeftBtn:". The label, sprite, item and edit box entries have no line, so
// input on them has to be wired by other means than this list.
#define UIARTIFACTLH_SELECTORS(X)                                                                            \
    X(UIArtifactLHUseBtn01, "onClickUIArtifactLHUseBtn01:")                                                  \
    X(UIArtifactLHclose, "onClickUIArtifactLHclose:")                                                        \
    X(UIArtifactLHItmeicon01, "onClickUIArtifactLHItmeicon01:")                                              \
    X(UIArtifactLHLeftBtn, "onClickUIArtifactLHLeftBtn:")                                                    \
    X(UIArtifactLHRightBtn, "onClickUIArtifactLHRightBtn:")
