#pragma once

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/MainMenu.h"
#include "game/GameHost.h"
#include "records/FinishedGame.h"
#include "records/GameRecords.h"
#include "rules/CategoryScoring.h"
#include "rules/FaceGenerator.h"
#include "storage/SettingsFile.h"

class QFrame;
class QLabel;
class QPushButton;

namespace fivaro {

class ComputerTurns;
class DiceControls;
class Game;
class GameRecorder;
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
    // The record of every game, read where the environment says when the services are made.
    QString recordsPath = GameRecords::DefaultPath();
};

// The main window: the dice table, the Roll button, the player panel, the
// scorecard with the player tabs, and the menu. The game itself is a Game;
// the window forwards the player's input to it, shows what the game reports
// and opens the windows the game asks for.
class TfrmFivaro : public QMainWindow, private GameHost {
    Q_OBJECT
public:
    explicit TfrmFivaro(FivaroServices services, QWidget* parent = nullptr);
    ~TfrmFivaro() override;

    // The start-up sequence: reads the options and asks for the players.
    void FormActivate();
    // For the program's end from outside (a signal, the session): the totals
    // of a finished game still showing its result reach the table first.
    void RecordFinishedGameNow();
    void EndNow();

    // What the dice and the roll are showing, for the view and for tests.
    int Rolls() const;
    DiceFaces DiceValues() const;
    bool IsRolling() const;
    const Game& CurrentGame() const { return *game_; }
    // Where File > Statistics takes the finished games from: the game
    // records, or what a test gives.
    void SetFinishedGames(std::function<std::vector<FinishedGame>()> source);
    // Where Game Review takes a game's record from, by its id.
    void SetRecordedGames(std::function<std::optional<RecordedGame>(qint64)> source);
    // The computer players' moves, which a test may take without waiting for their moments.
    ComputerTurns& Computers() { return *computers_; }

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

    // The game's input, forwarded.
    void RollBtnClick();
    void ScoreBtnClick(ScoreCellLabel* cell);
    void Undo1Click();
    void tsPlayersChange(int index);

    // What the game asks of the window.
    Options ReadOptions() override;
    std::optional<QString> WriteOptions(const Options& options,
                                        const std::vector<Option>& which) override;
    bool EnterPlayers(int seats) override;
    std::optional<OpponentsChoice> ChooseOpponents(const OpponentsChoice& current) override;
    void ShowHighScores() override;
    void ShowStatistics() override;
    bool ShowReview() override;
    // The review of one recorded game, over the window given.
    void ReviewGame(qint64 id, QWidget& over);
    void ShowAbout() override;
    std::optional<QString> ShowHelp() override;
    void ShowWinner(const QString& name, std::int16_t score) override;
    void ShowTie(const QStringList& names, std::int16_t score) override;
    std::optional<QString> RecordHighScores(const std::vector<PlayerFinal>& finals) override;
    void Quit() override;

    // Options.
    void ShowOptions();
    void ROLLselecteddice1Click();
    void KEEPselecteddice1Click();
    void Hint1Click();
    void ComputerOpponents1Click();

    // The other commands.
    void NewGame1Click();
    void ContinueGame1Click();
    void HighScores1Click();
    void Statistics1Click();
    void GameReview1Click();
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
    // Where the statistics find their games: the records, unless a test says otherwise.
    std::function<std::vector<FinishedGame>()> finishedGames_;
    std::function<std::optional<RecordedGame>(qint64)> recordedGame_;

    std::unique_ptr<DiceControls> dice_;
    std::unique_ptr<Game> game_;
    // Made after the game and gone before it.
    std::unique_ptr<GameRecorder> recorder_;
    std::unique_ptr<ComputerTurns> computers_;
    std::unique_ptr<PlayerTabs> tabs_;

    // Whether the Roll button had the focus when the roll began.
    bool rollFromButton_ = false;
};

} // namespace fivaro
