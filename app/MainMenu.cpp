#include "app/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace fivaro {
namespace {

QMenu* AddMenu(QMenuBar& bar, const char* name, const char* caption) {
    QMenu* menu = bar.addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* AddItem(QMenu& menu, const char* name, const char* caption) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(name);
    return action;
}

QAction* AddCheckItem(QMenu& menu, const char* name, const char* caption, bool checked) {
    QAction* action = AddItem(menu, name, caption);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

void AddSeparator(QMenu& menu, const char* name) {
    menu.addSeparator()->setObjectName(name);
}

} // namespace

MainMenuActions BuildMainMenu(QMenuBar& bar) {
    bar.setObjectName("MainMenu1");
    MainMenuActions actions;

    QMenu* file = AddMenu(bar, "File1", "&File");
    actions.NewGame1 = AddItem(*file, "NewGame1", "&New Game");
    actions.HighScores1 = AddItem(*file, "HighScores1", "&High Scores");
    AddSeparator(*file, "N1");
    actions.Options1 = AddItem(*file, "Options1", "E&xit");

    QMenu* options = AddMenu(bar, "Options2", "&Options");
    actions.Undo1 = AddItem(*options, "Undo1", "&Undo");
    actions.Undo1->setEnabled(false);
    AddSeparator(*options, "N4");
    actions.ROLLselecteddice1 =
        AddCheckItem(*options, "ROLLselecteddice1", "&ROLL selected dice", true);
    actions.KEEPselecteddice1 =
        AddCheckItem(*options, "KEEPselecteddice1", "&KEEP selected dice", false);
    AddSeparator(*options, "N2");
    actions.Scoringsuggestions1 =
        AddCheckItem(*options, "Scoringsuggestions1", "&Scoring suggestions", true);
    actions.QuickRoll1 = AddCheckItem(*options, "QuickRoll1", "&Quick Roll", false);
    AddSeparator(*options, "N5");
    actions.Hint1 = AddItem(*options, "Hint1", "&Hint");

    QMenu* help = AddMenu(bar, "Help1", "&Help");
    actions.Contents1 = AddItem(*help, "Contents1", "&Contents");
    AddSeparator(*help, "N3");
    actions.AboutFivaro1 = AddItem(*help, "AboutFivaro1", "&About Fivaro");
    return actions;
}

} // namespace fivaro
