#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Placement.h"
#include "expert/ComputerPlayers.h"
#include "review/Review.h"
#include "review/ReviewJob.h"
#include "rules/CategoryScoring.h"
#include "stats/LineGraph.h"
#include "tests/support/RecordedActions.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

using namespace std::chrono_literals;

// A turn of the Expert computer on `card`: each die it rolls again shows the
// next of `rerolls`.
void ExpertTurn(RecordedGame& game, int seat, TPlayerScores& card, DiceFaces faces,
                std::vector<int> rerolls) {
    game.actions.push_back(RolledAction(seat, faces));
    for (int rollsMade = 1;; ++rollsMade) {
        const ExpertStep step = ComputerStep(Strength::Expert, card, faces, rollsMade);
        if (step.kind == ExpertStep::Enter) {
            game.actions.push_back(EntryAction(seat, faces, step.category, step.column));
            EnterRoll(card, step.category, step.column, faces);
            return;
        }
        for (std::size_t die = 0; die < faces.size(); ++die)
            if (step.reroll[die]) {
                faces[die] = rerolls.front();
                rerolls.erase(rerolls.begin());
            }
        game.actions.push_back(RolledAction(seat, faces, step.reroll));
    }
}

// Two turns each of Ann, who throws five sixes away in Aces, and of the
// Expert computer.
RecordedGame SmallGame() {
    RecordedGame game{.id = 7, .seats = {{"Ann", {}}, {"Expert", Strength::Expert}}, .actions = {}};
    game.actions.push_back({.options = Options{}});
    TPlayerScores expert = NewPlayerCard("");
    game.actions.push_back(RolledAction(0, {6, 6, 6, 6, 6}));
    game.actions.push_back(EntryAction(0, {6, 6, 6, 6, 6}, Category::Aces, Column::Single));
    ExpertTurn(game, 1, expert, {2, 3, 3, 5, 1}, {3, 3, 4, 3, 2, 6, 1, 3, 3, 5});
    game.actions.push_back(RolledAction(0, {1, 2, 3, 4, 6}));
    game.actions.push_back(RolledAction(0, {1, 2, 3, 4, 5}, {false, false, false, false, true}));
    game.actions.push_back(
        EntryAction(0, {1, 2, 3, 4, 5}, Category::LargeStraight, Column::Triple));
    ExpertTurn(game, 1, expert, {4, 4, 6, 1, 2}, {4, 4, 4, 5, 2, 4, 6, 6, 1, 4});
    return game;
}

double Figure(const QString& shown) {
    return QLocale().toDouble(shown);
}

class ReviewWindow : public ::testing::Test {
protected:
    void Open(const RecordedGame& game, ReviewFunction review = {},
              std::chrono::milliseconds delay = TfrmReview::ProgressDelay) {
        dialog = std::make_unique<TfrmReview>(game, true, nullptr, std::move(review), delay);
        // Before the first event is processed, so that none of them is missed.
        const ReviewJob* job = dialog->findChild<ReviewJob*>();
        reviewed = std::make_unique<QSignalSpy>(job, &ReviewJob::Reviewed);
        refused = std::make_unique<QSignalSpy>(job, &ReviewJob::Refused);
        progressed = std::make_unique<QSignalSpy>(job, &ReviewJob::Progressed);
        dialog->show();
        dialog->activateWindow();
        QCoreApplication::processEvents();
    }

    // Opens the window on the small game and waits for its review.
    void OpenReviewed() {
        Open(SmallGame());
        ASSERT_TRUE(!reviewed->isEmpty() || reviewed->wait(60'000));
    }

    template <class Child> Child& Find(const char* name) const {
        Child* child = dialog->findChild<Child*>(name);
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }
    QTableView& Players() const { return Find<QTableView>("PlayerTable"); }
    QTableView& Decisions() const { return Find<QTableView>("DecisionTable"); }
    QTableWidget& Card() const { return Find<QTableWidget>("CardTable"); }
    QPushButton& Cancel() const { return Find<QPushButton>("CancelBtn"); }
    QProgressBar& Progress() const { return Find<QProgressBar>("ReviewProgressBar"); }

    static QString Cell(const QTableView& table, int row, int column, int role = Qt::DisplayRole) {
        return table.model()->index(row, column).data(role).toString();
    }

    // The row as a screen reader reads it whole: every cell of it.
    static std::string RowHeard(QTableView& table, int row) {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&table);
        QStringList cells;
        for (int column = 0; column < view->tableInterface()->columnCount(); ++column)
            cells << view->tableInterface()->cellAt(row, column)->text(QAccessible::Name);
        return cells.join(' ').toStdString();
    }

    std::unique_ptr<TfrmReview> dialog;
    std::unique_ptr<QSignalSpy> reviewed, refused, progressed;
};

// Every row adds up as it is shown: start + luck - lost + rounding = final.
TEST_F(ReviewWindow, EveryPlayersFiguresAddUpAsShown) {
    OpenReviewed();
    EXPECT_EQ(dialog->objectName(), "frmReview");
    QStringList headings;
    for (int column = 0; column < Players().model()->columnCount(); ++column)
        headings << Players().model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{"Player", "Start", "Luck", "Lost", "Rounding", "Final"}));
    ASSERT_EQ(Players().model()->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        double sum = Figure(Cell(Players(), row, 1)) + Figure(Cell(Players(), row, 2)) -
                     Figure(Cell(Players(), row, 3)) + Figure(Cell(Players(), row, 4));
        EXPECT_NEAR(sum, Figure(Cell(Players(), row, 5)), 1e-6);
    }
    EXPECT_EQ(Cell(Players(), 0, 0), "Ann");
    EXPECT_EQ(Cell(Players(), 1, 0), "Expert");
    EXPECT_EQ(Cell(Players(), 1, 3), "0.0") << "the expert loses nothing against itself";
    EXPECT_GT(Figure(Cell(Players(), 0, 3)), 5) << "five sixes in Aces";
    EXPECT_EQ(RowHeard(Players(), 0).substr(0, 10), "Ann start ");
    EXPECT_NE(RowHeard(Players(), 0).find(" final "), std::string::npos);
}

// A screen smaller than the window's own size (the tests' screen is 800 by
// 600) gets the whole window within it, room for a frame kept.
TEST_F(ReviewWindow, OpensWithinASmallScreen) {
    OpenReviewed();
    const QRect area = dialog->screen()->availableGeometry();
    ASSERT_LT(area.width(), 1200) << "the test needs a screen smaller than the window";
    EXPECT_LE(dialog->width(), area.width() - FrameAllowance.left() - FrameAllowance.right());
    EXPECT_LE(dialog->height(), area.height() - FrameAllowance.top() - FrameAllowance.bottom());
}

// One line a player, from the start at turn 0 to the final figure, every
// point of it in the tables.
TEST_F(ReviewWindow, TheGraphHasEachPlayersExpectedFinalScoreTurnByTurn) {
    OpenReviewed();
    const std::vector<GraphSeries>& series = Find<LineGraph>("ReviewGraph").Series();
    ASSERT_EQ(series.size(), 2u);
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const GraphSeries& line = series[static_cast<std::size_t>(row)];
        EXPECT_EQ(line.name, Cell(Players(), row, 0));
        ASSERT_EQ(line.values.size(), 3u) << "the start and two turns";
        EXPECT_NEAR(line.values.front(), Figure(Cell(Players(), row, 1)), 0.05);
        EXPECT_NEAR(line.values.back(), Figure(Cell(Players(), row, 5)), 0.05);
        Players().setCurrentIndex(Players().model()->index(row, 0));
        // The last decision of the first turn is its entry.
        int entry = 0;
        while (Cell(Decisions(), entry + 1, 0) == "1")
            ++entry;
        EXPECT_NEAR(line.values[1], Figure(Cell(Decisions(), entry, 6)), 0.05);
    }
    EXPECT_NE(series[0].colour, series[1].colour);
}

TEST_F(ReviewWindow, TheChosenPlayersDecisionsSayWhatTheExpertWouldHaveDone) {
    OpenReviewed();
    ASSERT_EQ(Players().currentIndex().row(), 0) << "the first person is chosen";
    ASSERT_EQ(Decisions().model()->rowCount(), 3);
    EXPECT_EQ(Cell(Decisions(), 0, 0), "1");
    EXPECT_EQ(Cell(Decisions(), 0, 1), "1");
    EXPECT_EQ(Cell(Decisions(), 0, 2), "6 6 6 6 6");
    EXPECT_EQ(Cell(Decisions(), 0, 3), "Enter 0 in Aces, single column.");
    EXPECT_TRUE(Cell(Decisions(), 0, 4).startsWith("Enter "))
        << Cell(Decisions(), 0, 4).toStdString();
    EXPECT_EQ(Cell(Decisions(), 1, 2), "1 2 3 4 6");
    EXPECT_EQ(Cell(Decisions(), 1, 3), "Mark the die showing 6 and roll.");
    // The costly entry stands out, to the eye and to the ear.
    EXPECT_TRUE(Decisions().model()->index(0, 5).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(Cell(Decisions(), 0, 5, Qt::AccessibleTextRole).endsWith(", costly"));

    Players().setCurrentIndex(Players().model()->index(1, 0));
    for (int row = 0; row < Decisions().model()->rowCount(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Cell(Decisions(), row, 5), "0.0");
        EXPECT_EQ(Cell(Decisions(), row, 3), Cell(Decisions(), row, 4));
    }
}

TEST_F(ReviewWindow, ChoosingADecisionShowsTheCardAsItStood) {
    OpenReviewed();
    const auto aces = [this] { return Card().item(0, 0)->text(); };
    EXPECT_EQ(aces(), "") << "the first decision, on an empty card";
    EXPECT_EQ(Card().item(0, 0)->data(Qt::AccessibleTextRole).toString(),
              "Aces, single column, empty");
    QTest::keyClick(&Decisions(), Qt::Key_Down);
    EXPECT_EQ(aces(), "0");
    EXPECT_EQ(Card().item(0, 0)->data(Qt::AccessibleTextRole).toString(), "Aces, single column, 0");
    EXPECT_EQ(Card().item(static_cast<int>(Category::LargeStraight) - 1, 2)->text(), "");
}

// Once the review is done the players' table has the focus; Tab goes on to
// the decisions, the card and Close, and Down in the players' table chooses
// whose decisions are shown.
TEST_F(ReviewWindow, TheKeyboardGoesFromThePlayersToTheDecisionsTheCardAndClose) {
    OpenReviewed();
    ASSERT_EQ(QApplication::focusWidget(), &Players());
    QTest::keyClick(&Players(), Qt::Key_Down);
    EXPECT_EQ(Find<QLabel>("lblDecisions").text(),
              "Decisions of Expert: 0 lost more than 5 points each (in bold).");
    QWidget* const order[] = {&Decisions(), &Card(), &Find<QPushButton>("CloseBtn")};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

// A review that takes its time shows how far it is, and stops when told to:
// by Cancel, or by closing the window. The review here goes on one decision
// each time the test lets it.
TEST_F(ReviewWindow, CancelOrClosingStopsALongReview) {
    struct Case {
        const char* what;
        std::function<void()> stop;
    };
    const Case cases[] = {
        {"Cancel", [this] { QTest::mouseClick(&Cancel(), Qt::LeftButton); }},
        {"Close", [this] { QTest::keyClick(dialog.get(), Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSemaphore step, ended;
        std::atomic<bool> toldToStop = false;
        const ReviewFunction review = [&](const std::vector<PlayedTurns>&,
                                          const ReviewProgress& goOn) -> std::optional<GameReview> {
            for (int reviewed = 1; step.tryAcquire(1, 60'000); ++reviewed)
                if (!goOn(reviewed, 100)) {
                    toldToStop = true;
                    break;
                }
            ended.release();
            return std::nullopt;
        };
        Open(SmallGame(), review, 0ms);
        QCoreApplication::processEvents();
        ASSERT_TRUE(Progress().isVisible());
        ASSERT_TRUE(Cancel().isVisible());
        step.release();
        ASSERT_TRUE(progressed->wait(60'000));
        EXPECT_EQ(Progress().value(), 1);
        EXPECT_EQ(Progress().maximum(), 100);

        c.stop();
        step.release();
        ASSERT_TRUE(ended.tryAcquire(1, 60'000));
        EXPECT_TRUE(toldToStop);
        EXPECT_FALSE(Progress().isVisible());
        EXPECT_EQ(Players().model(), nullptr) << "no figures";
        dialog.reset();
    }
}

TEST_F(ReviewWindow, ARecordTheRulesRefuseIsSaidSo) {
    RecordedGame game = SmallGame();
    // An entry without a roll.
    game.actions.push_back(EntryAction(0, {2, 2, 2, 2, 2}, Category::Twos, Column::Single));
    Open(game);
    ASSERT_TRUE(!refused->isEmpty() || refused->wait(60'000));
    EXPECT_EQ(Find<QLabel>("lblStatus").text(),
              "This game cannot be reviewed: its record holds a move the rules refuse.");
}

} // namespace
