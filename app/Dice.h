#pragma once

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

#include "app/MainMenu.h"
#include "rules/CategoryScoring.h"
#include "rules/FaceGenerator.h"
#include "storage/SettingsFile.h"

class QFrame;
class QLabel;
class QPushButton;

namespace fivaro {

class DiceControls;
class Game;
class HelpViewer;
class MessageBoxes;
class ModalRunner;
class PlayerTabs;
class ScoreCellLabel;
class ScorecardPanel;
class TMhDice;

// What the main window reaches outside itself through; tests pass doubles.
struct FivaroServices {
    MessageBoxes& boxes;
    ModalRunner& dialogs;
    SettingsFile settings;
    FaceGenerator faces;
};

// The main window: the dice table, the Roll button, the player panel, the
// scorecard with the player tabs, and the menu. The game itself is a Game;
// the window forwards the player's input to it, asks the questions and shows
// the messages, and shows what the game reports.
class TfrmFivaro : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmFivaro(FivaroServices services, QWidget* parent = nullptr);
    ~TfrmFivaro() override;

    // The start-up sequence: reads the options and asks for the players.
    void FormActivate();

    // What the dice and the roll are showing, for the view and for tests.
    int Rolls() const;
    DiceFaces DiceValues() const;
    bool IsRolling() const { return rolling_; }
    const Game& CurrentGame() const { return *game_; }

signals:
    // A pass of a roll has given the dice their new faces and painted them.
    void PassRolled(int pass);
    // A game has begun, the first or the next.
    void GameStarted();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildTable(QWidget& area);
    void BuildPlayerPanel(QWidget& area);
    void ConnectGame();
    void ConnectCommands();
    void FormCreate();

    // The game's input and what it answers.
    void RollBtnClick();
    void ScoreBtnClick(ScoreCellLabel* cell);
    void Undo1Click();
    void tsPlayersChange(int index);
    void StartGame();
    void CheckEndOfGame();
    // Merges the final totals into the high-score table; the error of a refused write.
    std::optional<QString> UpdateHighScores();
    void NewGame();

    // Options.
    void ReadOptions();
    void WriteOption(const QString& key, std::int16_t value);
    void ROLLselecteddice1Click();
    void KEEPselecteddice1Click();
    void Scoringsuggestions1Click();
    void QuickRoll1Click();
    void Hint1Click();

    // The other commands.
    void NewGame1Click();
    void HighScores1Click();
    void Options1Click();
    void Contents1Click();
    void AboutFivaro1Click();

    FivaroServices services_;

    QFrame* pnlTable = nullptr;
    std::array<TMhDice*, 5> MhDice{};
    QPushButton* RollBtn = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* txtCurrentPlayer = nullptr;
    QLabel* lblNextUp = nullptr;
    QLabel* txtNextUp = nullptr;
    ScorecardPanel* pnlScoreCard = nullptr;
    MainMenuActions menu_;
    // A window of its own, made on the first request and closed with the game.
    std::unique_ptr<HelpViewer> helpViewer_;

    std::unique_ptr<DiceControls> dice_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<PlayerTabs> tabs_;

    bool PlayerEntryPending = true;

    // A roll lets pending input run between its passes; these keep that input
    // from interleaving with the roll.
    bool rolling_ = false;
    bool closeAfterRoll_ = false;
    bool activating_ = false;
};

} // namespace fivaro
