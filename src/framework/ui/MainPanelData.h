#pragma once

// What the menus remember while a level is played.
struct MainPanelData {
    bool GameIsOpen = false;            // the home page has been seen: skip the title view
    bool IsUnLastChapterLevel = false;  // a chapter's last big level was just won: move on to the next chapter
    bool IsVictory = false;
    bool DontMoveMainPanelLevel = false;  // the player left from the pause screen: keep the level strip where it was
    bool IsEnterEventPanel = false;       // the Event tab was the open one
};
