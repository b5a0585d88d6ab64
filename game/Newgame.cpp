#include "game/Newgame.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QValidator>

#include "base/Look.h"
#include "base/MessageBoxes.h"
#include "base/Placement.h"
#include "base/Spoken.h"
#include "game/PlayerList.h"
#include "rules/PlayerNames.h"

namespace fivaro {
namespace {

// A single-line box still takes line breaks and other control characters from a
// paste or from setText, and merely shows them as blanks. They cannot be typed
// and have no place on a tab. They are dropped rather than turned into blanks:
// blanks count in a name, and a line copied from a list ends in a break that
// was never meant to make "Bob" into "Bob ".
class NameCharacters : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& cursor) const override {
        QString kept;
        kept.reserve(input.size());
        int keptCursor = cursor;
        for (int i = 0; i < input.size(); ++i) {
            if (IsLineBreakOrControl(input[i])) {
                if (i < cursor)
                    --keptCursor;
            } else {
                kept += input[i];
            }
        }
        input = kept;
        cursor = keptCursor;
        return Acceptable;
    }

private:
    static bool IsLineBreakOrControl(QChar c) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
        }
    }
};

QPushButton* AddButton(const QString& text, const QString& name, int x, int y, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(x, y, 121, 25);
    // Enter belongs to the name box: it must never click a button as well.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

TfrmNewGame::TfrmNewGame(PlayerList& players, MessageBoxes& boxes, QWidget* parent, int seats)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      players_(players), seats_(seats), boxes_(boxes) {
    setObjectName("frmNewGame");
    setWindowTitle(tr("Begin a New Game..."));
    setFont(look::MsSansSerif(11, look::Style::Bold));
    setFixedSize(386, 150);

    auto* helpText = new QLabel(
        tr("To begin this game, type the names of each person who wants to play in the box below "
           "(press Enter after typing each name).  You will see their name appear on the tabbed "
           "scorepad.  When you have entered all players, press the \"Start Game\" button. "),
        this);
    helpText->setObjectName("lblHelpText");
    helpText->setTextFormat(Qt::PlainText);
    helpText->setWordWrap(true);
    helpText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    helpText->setFont(look::Arial(13));
    helpText->setGeometry(8, 8, 370, 69);

    auto* nameLabel = new QLabel(tr("Player Name:"), this);
    nameLabel->setObjectName("lblPlayerName");
    nameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nameLabel->setGeometry(8, 85, 130, 20);

    playerName_ = new QLineEdit(this);
    playerName_->setObjectName("PlayerName");
    playerName_->setFont(look::MsSansSerif(11));
    playerName_->setGeometry(144, 85, 183, 20);
    playerName_->setValidator(new NameCharacters(playerName_));
    playerName_->installEventFilter(this);
    // A screen reader names the box by its label.
    nameLabel->setBuddy(playerName_);

    auto* startGameBtn = AddButton(tr("&Start Game"), "StartGameBtn", 8, 117, this);
    auto* cancelBtn = AddButton(tr("&Cancel"), "CancelBtn", 132, 117, this);
    auto* helpBtn = AddButton(tr("&Help"), "HelpBtn", 257, 117, this);
    connect(startGameBtn, &QPushButton::clicked, this, &TfrmNewGame::StartGameBtnClick);
    connect(cancelBtn, &QPushButton::clicked, this, &TfrmNewGame::CancelBtnClick);

    setTabOrder(playerName_, startGameBtn);
    setTabOrder(startGameBtn, cancelBtn);
    setTabOrder(cancelBtn, helpBtn);
    playerName_->setFocus();

    // A dialog centres itself over its parent unless it has been placed; this
    // one opens in the middle of the screen.
    CentreOnScreen(*this);
}

void TfrmNewGame::AddNewPlayer() {
    switch (players_.AddPerson(playerName_->text(), seats_)) {
    case NameRefusal::NoName:
        return;
    case NameRefusal::Taken:
        boxes_.Error(tr("There is already a player with that name!"));
        break;
    case NameRefusal::None: {
        // The tab that shows the new player is far from the name box.
        const int count = players_.Count();
        Announce(*this, tr("%1 is player %2")
                            .arg(QString::fromStdString(players_.Card(count - 1).Name),
                                 QString::number(count)));
        break;
    }
    case NameRefusal::NoSeatLeft:
        break;
    }

    if (players_.SeatsFull(seats_)) {
        CloseToStartGame();
    } else {
        playerName_->clear();
        playerName_->setFocus();
    }
}

void TfrmNewGame::StartGameBtnClick() {
    if (!players_.Contains(playerName_->text())) {
        AddNewPlayer();
        if (players_.SeatsFull(seats_))
            return; // that name took the last seat, which has started the game already
    }
    if (players_.Count() > 0)
        CloseToStartGame();
    else
        boxes_.Error(tr("You must first enter at least one player name!"));
}

void TfrmNewGame::CancelBtnClick() {
    if (boxes_.Confirm(tr("Do you want to quit the game?")))
        QDialog::reject();
}

void TfrmNewGame::reject() {
    CancelBtnClick();
}

bool TfrmNewGame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == playerName_ && event->type() == QEvent::KeyRelease)
        PlayerNameKeyUp(static_cast<const QKeyEvent&>(*event));
    return QDialog::eventFilter(watched, event);
}

void TfrmNewGame::PlayerNameKeyUp(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        AddNewPlayer();
}

void TfrmNewGame::CloseToStartGame() {
    accept();
}

} // namespace fivaro
