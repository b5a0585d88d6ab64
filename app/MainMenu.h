#pragma once

#include <vector>

#include "options/Options.h"

class QAction;
class QMenuBar;

namespace fivaro {

// The check item of an on/off option.
struct OptionItem {
    Option option;
    QAction* action = nullptr;
};

// The commands of the menu bar `MainMenu1`; each action's objectName is its name.
struct MainMenuActions {
    QAction* NewGame1 = nullptr;
    QAction* ContinueGame1 = nullptr;
    QAction* HighScores1 = nullptr;
    QAction* Statistics1 = nullptr;
    QAction* GameReview1 = nullptr;
    QAction* Options1 = nullptr; // File > Exit
    QAction* Undo1 = nullptr;
    QAction* ROLLselecteddice1 = nullptr;
    QAction* KEEPselecteddice1 = nullptr;
    // In menu order.
    std::vector<OptionItem> optionItems;
    QAction* Hint1 = nullptr;
    QAction* ComputerOpponents1 = nullptr;
    QAction* Contents1 = nullptr;
    QAction* AboutFivaro1 = nullptr;
};

// Builds the File, Options and Help menus, the selection modes with their
// design-time checks; the window checks the on/off options' items.
MainMenuActions BuildMainMenu(QMenuBar& bar);

} // namespace fivaro
