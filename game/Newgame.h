#pragma once

#include <QDialog>

#include "rules/PlayerNames.h"

class QKeyEvent;
class QLineEdit;

namespace fivaro {

class MessageBoxes;
class PlayerList;

// The New Game dialog: the players type their names one by one onto the tabs.
// It closes with Accepted when a game is to start with the players on the tabs,
// and with Rejected only after the user has confirmed quitting the game.
class TfrmNewGame : public QDialog {
    Q_OBJECT
public:
    // Takes at most `seats` people: the computer players fill the other seats.
    TfrmNewGame(PlayerList& players, MessageBoxes& boxes, QWidget* parent, int seats = MaxPlayers);

    void AddNewPlayer();
    void StartGameBtnClick();
    void CancelBtnClick();

    // Esc and closing the window from outside end up here; they must ask the
    // quit question just as the Cancel button does.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlayerNameKeyUp(const QKeyEvent& event);
    void CloseToStartGame();

    PlayerList& players_;
    int seats_;
    MessageBoxes& boxes_;
    QLineEdit* playerName_ = nullptr;
};

} // namespace fivaro
