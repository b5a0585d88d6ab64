#include "app/Dice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>

#include <chrono>
#include <utility>

#include "app/Announcer.h"
#include "app/GameRecorder.h"
#include "app/HelpViewer.h"
#include "base/Bidi.h"
#include "base/Labels.h"
#include "base/Look.h"
#include "base/OnceAGameHint.h"
#include "base/Placement.h"
#include "base/Spoken.h"
#include "dice/DiceControls.h"
#include "dice/Mhdc200.h"
#include "game/ComputerTurns.h"
#include "game/Game.h"
#include "game/PlayerTabs.h"
#include "game/Questions.h"
#include "scorecard/ScoreCellLabel.h"
#include "scorecard/ScorecardPanel.h"

namespace fivaro {
namespace {

using look::Style;

constexpr int ClientWidth = 646;
constexpr int ClientHeight = 448;

// The dice on the table: three on the upper row, two set between them below.
constexpr std::array<QPoint, 5> DicePositions{QPoint{44, 8}, QPoint{106, 58}, QPoint{232, 57},
                                              QPoint{169, 8}, QPoint{294, 8}};

// The player panel's values are set from several handlers; a screen reader
// hears each with the caption it stands under ("Current player: Ann (12)"),
// read from the label's text whenever asked, so it never goes stale. QLabel
// itself announces every change of its text.
constexpr char SpokenCaption[] = "fivaroSpokenCaption";

class CaptionedValueAccessible : public QAccessibleWidget {
public:
    CaptionedValueAccessible(QLabel* label, QString caption)
        : QAccessibleWidget(label, QAccessible::StaticText), caption_(std::move(caption)) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const QString value = static_cast<QLabel*>(widget())->text();
        return value.isEmpty() ? QString() : WithoutIsolates(caption_ + ": " + value);
    }

private:
    QString caption_;
};

QAccessibleInterface* CaptionedValueFactory(const QString& className, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    const QVariant caption = object->property(SpokenCaption);
    if (!label || className != QLatin1String("QLabel") || !caption.isValid())
        return nullptr;
    return new CaptionedValueAccessible(label, caption.toString());
}

// Must run before anything asks for the label's accessible interface, which
// is made once. The factory is installed with every label, as
// InstallAccessibleInterface in base/Spoken.h says why.
void SpeakWithCaption(QLabel& label, const QString& caption) {
    QAccessible::installFactory(CaptionedValueFactory);
    label.setProperty(SpokenCaption, caption);
}

} // namespace

TfrmFivaro::TfrmFivaro(FivaroServices services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      services_(std::move(services)) {
    setObjectName("frmFivaro");
    setWindowTitle(tr("Triple Fivaro"));
    setFont(look::SystemFont());

    menu_ = BuildMainMenu(*menuBar());
    menuBar()->setFont(QFont());

    auto* area = new QWidget(this);
    area->setObjectName("ClientArea");
    area->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(area);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    BuildTable(*area);
    BuildPlayerPanel(*area);
    pnlScoreCard = new ScorecardPanel(area);
    pnlScoreCard->setGeometry(10, 135, 612, 300);

    dice_ = std::make_unique<DiceControls>(MhDice, *pnlTable,
                                           [this](int pass) { emit PassRolled(pass); });
    game_ = std::make_unique<Game>(*dice_, services_.faces, services_.boxes, services_.dialogs,
                                   static_cast<GameHost&>(*this));
    recorder_ = std::make_unique<GameRecorder>(services_.recordsPath, game_->Ask());
    game_->SetLog(*recorder_);
    finishedGames_ = [this] { return recorder_->FinishedGames(); };
    recordedGame_ = [this](qint64 id) { return recorder_->Game(id); };
    computers_ = std::make_unique<ComputerTurns>(*game_);
    computers_->WaitForSpeech(&SpeechToCome);
    // While another copy of the game holds the settings file's lock, the
    // window keeps painting and answering the window manager. The wait counts
    // as an open box, the same guard every box and dialog already has: the
    // game then refuses whatever the loop delivers (a computer's timed step,
    // a close request, a screen reader's action), so no input is taken and no
    // second change starts inside this one. The mouse and keys stay queued
    // for after the change, as they did while the window slept.
    services_.settings.SetLockPause([this](std::chrono::milliseconds pause) {
        const Questions::Scope open(game_->Ask());
        PauseInEventLoop(pause);
    });
    tabs_ = std::make_unique<PlayerTabs>(pnlScoreCard->Tabs(), game_->Players());

    setTabOrder(RollBtn, MhDice[0]);
    for (std::size_t i = 1; i < MhDice.size(); ++i)
        setTabOrder(MhDice[i - 1], MhDice[i]);

    ConnectGame();
    ConnectCommands();
    FormCreate();

    // Opens in the middle of the screen, with or without a window manager.
    adjustSize();
    CentreOnScreen(*this);
}

TfrmFivaro::~TfrmFivaro() = default;

void TfrmFivaro::BuildTable(QWidget& area) {
    pnlTable = new QFrame(&area);
    pnlTable->setObjectName("pnlTable");
    pnlTable->setGeometry(38, 3, 414, 129);
    pnlTable->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlTable->setLineWidth(5);
    pnlTable->setAutoFillBackground(true);
    QPalette green = pnlTable->palette();
    green.setColor(QPalette::Window, look::clGreen);
    pnlTable->setPalette(green);

    for (std::size_t i = 0; i < MhDice.size(); ++i) {
        auto* die = new TMhDice(pnlTable);
        die->setObjectName(QString("MhDice%1").arg(i + 1));
        die->SetNumber(static_cast<int>(i + 1));
        die->move(DicePositions[i]);
        connect(die, &TMhDice::Click, this, [this, i] { game_->ToggleDie(static_cast<int>(i)); });
        MhDice[i] = die;
    }

    RollBtn = new QPushButton(&area);
    RollBtn->setObjectName("RollBtn");
    RollBtn->setGeometry(463, 4, 138, 46);
    RollBtn->setFont(look::Arial(19, Style::Bold));
    RollBtn->setAutoDefault(false);
    // Heard before the turn's news each time the turn comes back, the hint
    // would hold that news back by seconds: once a game is enough.
    OnceAGameHint::RollHint().Attach(*RollBtn,
                                     tr("Rolls the dice; the third roll is the last of a turn"));
}

void TfrmFivaro::BuildPlayerPanel(QWidget& area) {
    Panel1 = new QFrame(&area);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(463, 53, 138, 80);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

    PlacedLabel(Panel1, "Label1", {7, 1, 126, 20}, look::Arial(16, Style::Bold),
                tr("Current Player:"), Qt::AlignLeft | Qt::AlignVCenter);
    txtCurrentPlayer = PlacedCaptionLabel(Panel1, "txtCurrentPlayer", {7, 19, 125, 16},
                                          look::Arial(13, Style::Bold));
    lblNextUp = PlacedLabel(Panel1, "lblNextUp", {6, 42, 126, 16}, look::Arial(13, Style::Italic),
                            tr("Next Up:"), Qt::AlignLeft | Qt::AlignVCenter);
    txtNextUp =
        PlacedCaptionLabel(Panel1, "txtNextUp", {7, 58, 125, 18}, look::Arial(13, Style::Italic));
    Panel1->setAccessibleName(tr("Players"));
    SpeakWithCaption(*txtCurrentPlayer, tr("Current player"));
    SpeakWithCaption(*txtNextUp, tr("Next up"));
}

// The window shows what the game reports, and nothing else sets these controls.
void TfrmFivaro::ConnectGame() {
    AnnounceTurns(*game_, *this);
    AnnounceComputerMoves(*computers_, *this);
    AnnounceEntries(*game_, *this);
    AnnounceCardOwner(*game_, *pnlScoreCard, *this);
    // A computer's rolls are told with its entry, in one line.
    const auto tellFacesOfPeople = [this] {
        dice_->TellFaces(game_->CurrentPhase() != Phase::ComputerTurn);
    };
    connect(game_.get(), &Game::GameStarted, this, tellFacesOfPeople);
    connect(game_.get(), &Game::TurnPassed, this, tellFacesOfPeople);
    // The player tabs hold the focus while computers play, and a screen
    // reader reads the tab that comes on view as the turn passes: what the
    // computers tell next waits for that as well.
    connect(game_.get(), &Game::TabSelected, this, [this](int index) {
        if (pnlScoreCard->Tabs().hasFocus())
            CountAsSpoken(game_->Players().Caption(index));
    });
    // Every game and every person's turn begins at the Roll button, so that
    // Space (or Alt+R) plays turn after turn.
    connect(game_.get(), &Game::TurnPassed, RollBtn, [this] {
        if (RollBtn->isEnabled())
            RollBtn->setFocus();
    });
    // A focus left on the card after an entry would read the next player's
    // card as it comes on view: until the Roll button takes it, it waits on
    // the player tabs, from where the person may look at any card.
    connect(game_.get(), &Game::PersonEntered, this, [this] {
        if (qobject_cast<ScoreCellLabel*>(focusWidget()))
            pnlScoreCard->Tabs().setFocus();
    });
    // A screen reader tells how to use a die and a cell once in every game.
    connect(game_.get(), &Game::GameStarted, this, &OnceAGameHint::GiveAllAgain);
    connect(game_.get(), &Game::GameStarted, this, [this] {
        RollBtn->setFocus();
        emit GameStarted();
    });
    connect(game_.get(), &Game::RollButtonChanged, RollBtn, [this](int roll, bool enabled) {
        // Disabled for a computer's turn, the button would hand its focus on
        // to the card, the computer's: it goes to the player tabs instead.
        if (!enabled && RollBtn->hasFocus() && game_->CurrentPhase() == Phase::ComputerTurn)
            pnlScoreCard->Tabs().setFocus();
        RollBtn->setText(tr("&Roll #%1").arg(roll));
        RollBtn->setEnabled(enabled);
    });
    connect(game_.get(), &Game::RollEnded, this, [this] {
        if (rollFromButton_ && RollBtn->isEnabled())
            RollBtn->setFocus();
        rollFromButton_ = false;
    });
    connect(game_.get(), &Game::UndoAvailableChanged, menu_.Undo1, &QAction::setEnabled);
    connect(game_.get(), &Game::ContinueAvailableChanged, menu_.ContinueGame1,
            &QAction::setEnabled);
    connect(game_.get(), &Game::OptionsChanged, this, &TfrmFivaro::ShowOptions);
    connect(game_.get(), &Game::TabSelected, this, [this](int index) { tabs_->Select(index); });
    connect(game_.get(), &Game::CardShown, this, [this](int index, const CardTotals& totals) {
        pnlScoreCard->ShowCard(game_->Players().Card(index), totals);
        // On the screen at once: what the card changed is painted now, and
        // only that. Only paint requests are delivered, no pending input: a
        // queued click must not be handled in the middle of an entry or a
        // change of turn.
        QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    });
    connect(game_.get(), &Game::CurrentPlayerChanged, this,
            [this](const QString& current, const QString& next) {
                txtCurrentPlayer->setText(current);
                txtNextUp->setText(next);
                if (!current.isEmpty())
                    lblNextUp->setVisible(game_->Players().Count() > 1);
            });
    connect(game_.get(), &Game::SuggestionsChanged, pnlScoreCard,
            &ScorecardPanel::ShowScoringSuggestions);
}

void TfrmFivaro::ConnectCommands() {
    connect(RollBtn, &QPushButton::clicked, this, &TfrmFivaro::RollBtnClick);
    connect(menu_.ROLLselecteddice1, &QAction::triggered, this,
            &TfrmFivaro::ROLLselecteddice1Click);
    connect(menu_.KEEPselecteddice1, &QAction::triggered, this,
            &TfrmFivaro::KEEPselecteddice1Click);
    for (const OptionItem& item : menu_.optionItems)
        connect(item.action, &QAction::triggered, this,
                [this, option = item.option] { game_->ToggleOption(option); });
    connect(menu_.Hint1, &QAction::triggered, this, &TfrmFivaro::Hint1Click);
    connect(menu_.ComputerOpponents1, &QAction::triggered, this,
            &TfrmFivaro::ComputerOpponents1Click);
    connect(menu_.Undo1, &QAction::triggered, this, &TfrmFivaro::Undo1Click);
    connect(menu_.NewGame1, &QAction::triggered, this, &TfrmFivaro::NewGame1Click);
    connect(menu_.ContinueGame1, &QAction::triggered, this, &TfrmFivaro::ContinueGame1Click);
    connect(menu_.HighScores1, &QAction::triggered, this, &TfrmFivaro::HighScores1Click);
    connect(menu_.Statistics1, &QAction::triggered, this, &TfrmFivaro::Statistics1Click);
    connect(menu_.GameReview1, &QAction::triggered, this, &TfrmFivaro::GameReview1Click);
    connect(menu_.Options1, &QAction::triggered, this, &TfrmFivaro::Options1Click);
    connect(menu_.Contents1, &QAction::triggered, this, &TfrmFivaro::Contents1Click);
    connect(menu_.AboutFivaro1, &QAction::triggered, this, &TfrmFivaro::AboutFivaro1Click);
    connect(pnlScoreCard, &ScorecardPanel::CellDoubleClicked, this, &TfrmFivaro::ScoreBtnClick);
    connect(&pnlScoreCard->Tabs(), &QTabBar::currentChanged, this, &TfrmFivaro::tsPlayersChange);
    // Reads the totals and the bonus progress that a screen reader otherwise
    // reaches only by reviewing the screen, from anywhere in the window.
    auto* totals = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    totals->setObjectName("ReadTotals");
    connect(totals, &QShortcut::activated, this, [this] {
        const QString text = TotalsSaid(*game_);
        if (!text.isEmpty())
            Announce(*this, text);
    });
}

void TfrmFivaro::FormCreate() {
    menu_.Undo1->setEnabled(game_->CanUndo());
    menu_.ContinueGame1->setEnabled(game_->CanContinueGame());
    ShowOptions();
    game_->PrepareDice();
}

int TfrmFivaro::Rolls() const {
    return game_->Dice().RollCount();
}

DiceFaces TfrmFivaro::DiceValues() const {
    return game_->Dice().DiceValues();
}

bool TfrmFivaro::IsRolling() const {
    return game_->CurrentPhase() == Phase::Rolling;
}

// The start-up sequence runs from the event loop, not inside the activation,
// so that the dialog it opens starts from a settled window. Showing the window
// asks for it too: without a window manager nothing ever activates it.
void TfrmFivaro::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        game_->PlayerEntryPending())
        QMetaObject::invokeMethod(this, &TfrmFivaro::FormActivate, Qt::QueuedConnection);
}

void TfrmFivaro::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (game_->PlayerEntryPending())
        QMetaObject::invokeMethod(this, &TfrmFivaro::FormActivate, Qt::QueuedConnection);
}

void TfrmFivaro::FormActivate() {
    // Once the window is closing, a late activation must not ask for players again.
    if (!isHidden())
        game_->ChoosePlayers();
}

void TfrmFivaro::RecordFinishedGameNow() {
    game_->RecordFinishedGameNow();
}

void TfrmFivaro::EndNow() {
    game_->EndNow();
}

void TfrmFivaro::closeEvent(QCloseEvent* event) {
    if (!game_->RequestClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (helpViewer_)
        helpViewer_->close();
}

} // namespace fivaro
