#pragma once
// What the scripted sequences ask of their checkpoint dialogue (the
// dialogue window's class implements it): the pages of a checkpoint, and
// stopping its automatic confirmation when the sequence is skipped.
class UIMainAnalogyDialogue {
public:
    virtual ~UIMainAnalogyDialogue() = default;
    // Shows the next page of the checkpoint's dialogue and starts the
    // automatic confirmation.
    virtual void showAnalogyAnimation(int checkpointId) = 0;
    virtual void sotpConfirmBtn() = 0;
};
