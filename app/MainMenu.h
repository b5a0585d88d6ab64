#pragma once

class QAction;
class QMenuBar;

namespace fivaro {

// The commands of the menu bar `MainMenu1`; each action's objectName is its name.
struct MainMenuActions {
    QAction* NewGame1 = nullptr;
    QAction* HighScores1 = nullptr;
    QAction* Options1 = nullptr; // File > Exit
    QAction* Undo1 = nullptr;
    QAction* ROLLselecteddice1 = nullptr;
    QAction* KEEPselecteddice1 = nullptr;
    QAction* Scoringsuggestions1 = nullptr;
    QAction* QuickRoll1 = nullptr;
    QAction* Hint1 = nullptr;
    QAction* ComputerOpponents1 = nullptr;
    QAction* Contents1 = nullptr;
    QAction* AboutFivaro1 = nullptr;
};

// Builds the File, Options and Help menus with their design-time checks.
MainMenuActions BuildMainMenu(QMenuBar& bar);

} // namespace fivaro
