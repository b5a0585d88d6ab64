#pragma once

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

#include "app/MainMenu.h"
#include "rules/CategoryScoring.h"
#include "rules/FaceGenerator.h"
#include "rules/PlayerScores.h"
#include "storage/SettingsFile.h"

class QFrame;
class QLabel;
class QPushButton;

namespace fivaro {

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
// scorecard with the player tabs, and the menu. It owns the game's state.
class TfrmFivaro : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmFivaro(FivaroServices services, QWidget* parent = nullptr);
    ~TfrmFivaro() override;

    // The start-up sequence: reads the options and asks for the players.
    void FormActivate();

    // What the dice and the roll are showing, for the view and for tests.
    int Rolls() const { return RollCount; }
    DiceFaces DiceValues() const;
    bool IsRolling() const { return rolling_; }

signals:
    // A pass of a roll has given the dice their new faces and painted them.
    void PassRolled(int pass);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildTable(QWidget& area);
    void BuildPlayerPanel(QWidget& area);
    void ConnectCommands();
    void FormCreate();

    // Dice and rolling.
    void RollBtnClick();
    void ToggleDie(TMhDice& die);
    void DeselectAllDice();
    void ShowDice();
    void HideDice();
    int SelectedDiceCount() const;
    void UpdateRollButton();
    void RollAllDice();
    void RollPasses(bool allDice);

    // Options.
    void ReadOptions();
    void WriteOption(const QString& key, std::int16_t value);
    void ROLLselecteddice1Click();
    void KEEPselecteddice1Click();
    void Scoringsuggestions1Click();
    void QuickRoll1Click();
    void ShowScoringSuggestions();

    // The scorecard and the turns.
    void ShowCard(TPlayerScores& card);
    void ClearScoringSuggestions();
    void ResetCards();
    void tsPlayersChange(int index);
    void StartGame();
    void ShowCurrentPlayer();
    void EndTurn();
    bool CheckEndOfGame();
    // Merges the final totals into the high-score table; the error of a refused write.
    std::optional<QString> UpdateHighScores();
    void NewGame();

    // Scoring and undo.
    void ScoreBtnClick(ScoreCellLabel* cell);
    void ScoreChosenCell();
    void SaveUndoSnapshot();
    void RestoreUndoSnapshot();
    void Undo1Click();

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
    std::unique_ptr<PlayerTabs> players_;
    HelpViewer* helpViewer_ = nullptr;

    int RollCount = 0;
    bool RollSelected = true;
    std::int16_t RollSteps = 7;
    bool PlayerEntryPending = true;
    TPlayerScores UndoSnapshot;
    int UndoRollCount = 0;
    QString undoCaption_;
    // The tab whose player's turn it is; -1 between games.
    int currentPlayer_ = -1;

    // A roll lets pending input run between its passes; these keep that input
    // from interleaving with the roll.
    bool rolling_ = false;
    bool closeAfterRoll_ = false;
    bool activating_ = false;
};

} // namespace fivaro
