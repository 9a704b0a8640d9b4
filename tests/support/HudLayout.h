#pragma once
// A small heads-up display layout for tests over a game scene with its HUD:
// the layer with some of the members the HUD's set-up uses (no dungeon
// layer, which the set-up would put on the UI stack).
#include <string>

#include "support/LayoutSource.h"
#include "support/TempDir.h"

namespace testsupport {

inline const char kHudLayoutPath[] = "package/20130603/Files/Main/UIMain_0316.ccbi";
// Where low-definition devices read it.
inline const char kHudLayoutMiniPath[] = "package/20130603/Files_mini/Main/UIMain_0316.ccbi";

inline const char kHudLayout[] = R"(
node UIMain_0316
  size contentSize 1280 720
  node CCLayer root UIHeadLayer2
  node CCLayer root UIHeadLayer3
  node CCLayer root SocialBtnLayer
  node CCLayer root autofindwabaolayer
    node CCSpriteButton root autofindwabaobtn
      blockControl ccControl "onclickautofindwabaobtn:" root 32
    node CCSpriteButton root autofindwabaoclosebtn
      blockControl ccControl "onClickautofindwabaoclosebtn:" root 32
  node CCLayer root quicklayer
    node CCSpriteButton root quickbutton1
      blockControl ccControl "quickbutton1:" root 32
    node CCSpriteButton root quickbutton2
      blockControl ccControl "quickbutton2:" root 32
    node CCSpriteButton root quickbutton3
      blockControl ccControl "quickbutton3:" root 32
    node CCSpriteButton root quickbutton4
      blockControl ccControl "quickbutton4:" root 32
    node CCSpriteButton root quickbutton5
      blockControl ccControl "quickbutton5:" root 32
    node CCSpriteButton root quickbutton6
      blockControl ccControl "quickbutton6:" root 32
    node CCSpriteButton root quickbutton7
      blockControl ccControl "quickbutton7:" root 32
    node CCSpriteButton root quickbutton8
      blockControl ccControl "quickbutton8:" root 32
    node CCSpriteButton root quickbuttonBangPai
      blockControl ccControl "quickbuttonBangPai:" root 32
    node CCSpriteButton root quickbuttonshopx
      blockControl ccControl "onclickshopxbutton:" root 32
  node CCLayer root zhengchanglayer
  node CCLayer root teamlayer
    node CCSprite root FarawayIcon01
    node CCSprite root FarawayIcon02
    node CCSprite root FarawayIcon03
  node CCScrollView root tasklayer
    size contentSize 300 200
  node CCSpriteButton root missionbtn
    blockControl ccControl "missionbtn:" root 32
  node CCSpriteButton root teambtn
    blockControl ccControl "teambtn:" root 32
)";

// Writes the HUD layout where the game looks for it, in both definitions.
inline void writeHudLayout(const TempDir& folder, const std::string& source = kHudLayout) {
    writeLayoutSource(folder, kHudLayoutPath, source);
    writeLayoutSource(folder, kHudLayoutMiniPath, source);
}

} // namespace testsupport
