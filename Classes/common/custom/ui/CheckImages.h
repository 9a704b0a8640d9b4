#pragma once
// The common tick box: a sprite button whose normal, highlighted and disabled
// pictures show it ticked or not.
class CCSpriteButton;

// "ui_CommonSelecticon02.png" ticked, "ui_CommonSelecticon01.png" not; a
// missing button or picture changes nothing.
void setCheckImages(CCSpriteButton* button, bool ticked);
