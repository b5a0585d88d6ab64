#include "app/MainMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace fivaro {
namespace {

// Captions are marked where they stand and translated here.
QString Caption(const char* caption) {
    // The context must match the one in the QT_TRANSLATE_NOOP marks below; under another, the
    // lookup finds nothing and the English caption comes back.
    return QCoreApplication::translate("fivaro::MainMenu", caption);
}

QMenu* AddMenu(QMenuBar& bar, const char* name, const char* caption) {
    QMenu* menu = bar.addMenu(Caption(caption));
    menu->setObjectName(name);
    // The entry in the bar is an action of its own, separate from the menu, so it is named as
    // well.
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* AddItem(QMenu& menu, const char* name, const char* caption) {
    QAction* action = menu.addAction(Caption(caption));
    action->setObjectName(name);
    return action;
}

QAction* AddCheckItem(QMenu& menu, const char* name, const char* caption, bool checked) {
    QAction* action = AddItem(menu, name, caption);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

// The desktop's own keys for the command, shown beside its caption; the
// caption's Alt key stays as it is. Some key schemes name no key for a
// command (qt6ct's and the toolkit's fallback name none for Quit), and the
// command then takes the key every desktop's conventions give it.
void AddStandardKey(QAction& action, QKeySequence::StandardKey key, const QKeySequence& usual) {
    const QList<QKeySequence> desktops = QKeySequence::keyBindings(key);
    action.setShortcuts(desktops.isEmpty() ? QList<QKeySequence>{usual} : desktops);
}

void AddSeparator(QMenu& menu, const char* name) {
    menu.addSeparator()->setObjectName(name);
}

struct OptionCheckItem {
    const char* name;
    const char* caption;
    Option option;
};

// The check items of the on/off options, in menu order; the window wires
// each to its option and checks it as the game holds it.
constexpr OptionCheckItem OptionCheckItems[] = {
    {"Scoringsuggestions1", QT_TRANSLATE_NOOP("fivaro::MainMenu", "&Scoring suggestions"),
     Option::Suggestions},
    {"QuickRoll1", QT_TRANSLATE_NOOP("fivaro::MainMenu", "&Quick Roll"), Option::QuickRoll},
};

} // namespace

MainMenuActions BuildMainMenu(QMenuBar& bar) {
    bar.setObjectName("MainMenu1");
    MainMenuActions actions;

    QMenu* file = AddMenu(bar, "File1", QT_TRANSLATE_NOOP("fivaro::MainMenu", "&File"));
    actions.NewGame1 =
        AddItem(*file, "NewGame1", QT_TRANSLATE_NOOP("fivaro::MainMenu", "&New Game"));
    AddStandardKey(*actions.NewGame1, QKeySequence::New, Qt::CTRL | Qt::Key_N);
    // Enabled while a game cut short can be taken up again.
    actions.ContinueGame1 = AddItem(*file, "ContinueGame1",
                                    QT_TRANSLATE_NOOP("fivaro::MainMenu", "&Continue Last Game"));
    actions.ContinueGame1->setEnabled(false);
    actions.HighScores1 =
        AddItem(*file, "HighScores1", QT_TRANSLATE_NOOP("fivaro::MainMenu", "&High Scores"));
    actions.Statistics1 =
        AddItem(*file, "Statistics1", QT_TRANSLATE_NOOP("fivaro::MainMenu", "&Statistics..."));
    actions.GameReview1 =
        AddItem(*file, "GameReview1", QT_TRANSLATE_NOOP("fivaro::MainMenu", "Game &Review..."));
    AddSeparator(*file, "N1");
    actions.Options1 = AddItem(*file, "Options1", QT_TRANSLATE_NOOP("fivaro::MainMenu", "E&xit"));
    AddStandardKey(*actions.Options1, QKeySequence::Quit, Qt::CTRL | Qt::Key_Q);

    QMenu* options = AddMenu(bar, "Options2", QT_TRANSLATE_NOOP("fivaro::MainMenu", "&Options"));
    actions.Undo1 = AddItem(*options, "Undo1", QT_TRANSLATE_NOOP("fivaro::MainMenu", "&Undo"));
    actions.Undo1->setEnabled(false);
    AddStandardKey(*actions.Undo1, QKeySequence::Undo, Qt::CTRL | Qt::Key_Z);
    AddSeparator(*options, "N4");
    actions.ROLLselecteddice1 =
        AddCheckItem(*options, "ROLLselecteddice1",
                     QT_TRANSLATE_NOOP("fivaro::MainMenu", "&ROLL selected dice"), true);
    actions.KEEPselecteddice1 =
        AddCheckItem(*options, "KEEPselecteddice1",
                     QT_TRANSLATE_NOOP("fivaro::MainMenu", "&KEEP selected dice"), false);
    // One mode or the other: shown as a pair of radio items. The group only
    // draws them so; the commands set the checks themselves, as before.
    auto* rollMode = new QActionGroup(options);
    rollMode->setObjectName("RollMode");
    rollMode->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    rollMode->addAction(actions.ROLLselecteddice1);
    rollMode->addAction(actions.KEEPselecteddice1);
    AddSeparator(*options, "N2");
    for (const OptionCheckItem& item : OptionCheckItems)
        actions.optionItems.push_back(
            {item.option, AddCheckItem(*options, item.name, item.caption, false)});
    AddSeparator(*options, "N5");
    actions.Hint1 = AddItem(*options, "Hint1", QT_TRANSLATE_NOOP("fivaro::MainMenu", "&Hint"));
    actions.ComputerOpponents1 =
        AddItem(*options, "ComputerOpponents1",
                QT_TRANSLATE_NOOP("fivaro::MainMenu", "Computer &Opponents..."));

    QMenu* help = AddMenu(bar, "Help1", QT_TRANSLATE_NOOP("fivaro::MainMenu", "&Help"));
    actions.Contents1 =
        AddItem(*help, "Contents1", QT_TRANSLATE_NOOP("fivaro::MainMenu", "&Contents"));
    AddStandardKey(*actions.Contents1, QKeySequence::HelpContents, Qt::Key_F1);
    AddSeparator(*help, "N3");
    actions.AboutFivaro1 =
        AddItem(*help, "AboutFivaro1", QT_TRANSLATE_NOOP("fivaro::MainMenu", "&About Fivaro"));
    return actions;
}

} // namespace fivaro
