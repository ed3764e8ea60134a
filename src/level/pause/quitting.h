#pragma once

class GameplayPopupBaseController;

// The steps that the windows of the quit chain share.
namespace Quitting {

// Goes back to the level, with no new boosters.
void ResumeLevel();
// Takes the heart and ends the level.
void LeaveLevel();
// After a question that the back key raised.
void ResumeFromEscape();
void LoseDeclinedLevel();
// Closes the window, and goes back to wherever the player began to give up.
void KeepPlaying(GameplayPopupBaseController& window);

void TrackQuit(bool inWorldTour);
// The golden box's first try, the winning streak and the drawn ingredient.
void ForfeitStakes();
// From then on the level gives no golden star.
void MarkLevelLost();

}  // namespace Quitting
