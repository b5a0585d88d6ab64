/*
 * Opens the statistics window on a few fixed games and checks it as a user meets it: cell texts,
 * the graph's series, keyboard focus, what a screen reader is given, closing and the review
 * button. The fixture owns the window and Open replaces it; the other helpers look up child
 * widgets by object name in the current window, so Open must come first in a test. Key presses
 * move the chosen row, and the graph and the review button follow it.
 */
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stats/LineGraph.h"
#include "stats/Statistics.h"

using namespace fivaro;

namespace {

FinishedSeat Person(const char* name, int total) {
    return {name, std::nullopt, total};
}

// Ann (as "ann" the second time) wins the first game and loses the second
// to an Easy computer; Bob's second game is his alone.
std::vector<FinishedGame> ThreeGames() {
    const QDateTime evening(QDate(2026, 12, 26), QTime(19, 0), Qt::UTC);
    return {
        {1, evening, {Person("Ann", 300), Person("Bob", 200)}},
        {2, evening.addSecs(1800), {Person("ann", 250), {"Computer", Strength::Easy, 260}}},
        {3, evening.addSecs(3600), {Person("Bob", 150)}},
    };
}

// Ann's row carries the spelling last played and a mean of 550 / 2 = 275. Bob has two games but
// only one with others, hence 0 of 1. The computer's row comes after the people and is named with
// its strength.
const std::vector<std::vector<std::string>> ThreeGamesShown{
    {"ann", "2", "1 of 2", "275.0", "300", "250"},
    {"Bob", "2", "0 of 1", "175.0", "200", "150"},
    {"Computer (Easy)", "1", "1 of 1", "260.0", "260", "260"},
};

class StatisticsWindow : public ::testing::Test {
protected:
    // The new window is built before the old one is destroyed, and references taken from the old
    // one dangle afterwards. Activating it and processing events lets the keyboard focus settle,
    // which the focus checks rely on.
    void Open(const std::vector<FinishedGame>& games) {
        dialog = std::make_unique<TfrmStatistics>(games);
        dialog->show();
        dialog->activateWindow();
        QCoreApplication::processEvents();
    }

    QTableView& Table() const { return *dialog->findChild<QTableView*>("PlayerTable"); }
    const LineGraph& Graph() const { return *dialog->findChild<LineGraph*>("TotalsGraph"); }
    QPushButton& CloseButton() const { return *dialog->findChild<QPushButton*>("CloseBtn"); }

    std::vector<std::vector<std::string>> Shown() const {
        std::vector<std::vector<std::string>> rows;
        const QAbstractItemModel& model = *Table().model();
        for (int row = 0; row < model.rowCount(); ++row) {
            rows.emplace_back();
            for (int column = 0; column < model.columnCount(); ++column)
                rows.back().push_back(model.index(row, column).data().toString().toStdString());
        }
        return rows;
    }

    // What the graph draws: each series' name and values.
    std::vector<std::pair<std::string, std::vector<double>>> Graphed() const {
        std::vector<std::pair<std::string, std::vector<double>>> graphed;
        for (const GraphSeries& series : Graph().Series())
            graphed.emplace_back(series.name.toStdString(), series.values);
        return graphed;
    }

    // The row a screen reader is on, as it reads a row whole: every cell of it.
    std::string RowHeard() const {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&Table());
        QAccessibleInterface* focused = table->focusChild();
        // A table without a focused cell gives nothing to read a row from; the text returned
        // instead then shows up in the failed comparison.
        if (!focused || !focused->tableCellInterface())
            return "no cell has the focus";
        const int row = focused->tableCellInterface()->rowIndex();
        QStringList cells;
        // Cells are asked for their accessible name, which can say more than the display text: "2
        // games" where the cell shows "2".
        for (int column = 0; column < table->tableInterface()->columnCount(); ++column)
            cells << table->tableInterface()->cellAt(row, column)->text(QAccessible::Name);
        return cells.join(' ').toStdString();
    }

    std::unique_ptr<TfrmStatistics> dialog;
};

TEST_F(StatisticsWindow, ShowsARowOfFiguresPerPlayerUnderTheColumnsHeadings) {
    Open(ThreeGames());
    EXPECT_EQ(dialog->objectName(), "frmStatistics");
    QStringList headings;
    for (int column = 0; column < Table().model()->columnCount(); ++column)
        headings << Table().model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{"Player", "Games", "Won", "Mean", "Best", "Worst"}));
    EXPECT_EQ(Shown(), ThreeGamesShown);
}

TEST_F(StatisticsWindow, TheChosenRowsTotalsAreGraphedWithTheirRunningMean) {
    Open(ThreeGames());
    struct Step {
        const char* what;
        Qt::Key key;
        std::vector<double> totals, means;
    };
    // The steps build on each other: a key press starts from the row the step before it left. The
    // first step presses nothing, which Key_unknown stands for, and expects Ann's 300 and 250 with
    // the means 300 and 550 / 2 = 275.
    const Step steps[] = {
        {"the first row as the window opens", Qt::Key_unknown, {300, 250}, {300, 275}},
        {"Down", Qt::Key_Down, {200, 150}, {200, 175}},
        {"Down again", Qt::Key_Down, {260}, {260}},
        {"Up", Qt::Key_Up, {200, 150}, {200, 175}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.key != Qt::Key_unknown)
            QTest::keyClick(&Table(), step.key);
        EXPECT_EQ(Graphed(), (std::vector<std::pair<std::string, std::vector<double>>>{
                                 {"Total", step.totals}, {"Running mean", step.means}}));
        // The highlight and the keyboard position must agree, or the graph could show another row
        // than the one marked.
        ASSERT_EQ(Table().selectionModel()->selectedRows().size(), 1);
        EXPECT_EQ(Table().selectionModel()->selectedRows().front().row(),
                  Table().currentIndex().row());
    }
    // The two lines differ in style as well as colour, so they can be told apart without seeing
    // colour.
    const std::vector<GraphSeries>& series = Graph().Series();
    EXPECT_NE(series[0].colour, series[1].colour);
    EXPECT_NE(series[0].style, series[1].style);
}

TEST_F(StatisticsWindow, WithoutGamesOneLineSaysSoAndTheGraphIsEmpty) {
    Open({});
    EXPECT_EQ(Shown(), (std::vector<std::vector<std::string>>{
                           {"No finished games yet.", "", "", "", "", ""}}));
    EXPECT_EQ(Table().columnSpan(0, 0), Table().model()->columnCount());
    EXPECT_TRUE(Graph().Series().empty());
    // The notice is 22 characters long; whatever the other cells of the row add after it is left
    // open.
    EXPECT_EQ(RowHeard().substr(0, 22), "No finished games yet.");
}

// The table has the focus as the window opens, and a screen reader reads
// the row it is on whole, each figure with its word.
TEST_F(StatisticsWindow, TheKeyboardGoesFromRowToRowAndOnToClose) {
    Open(ThreeGames());
    ASSERT_EQ(QApplication::focusWidget(), &Table());
    EXPECT_EQ(RowHeard(), "ann 2 games won 1 of 2 mean 275.0 best 300 worst 250");
    QTest::keyClick(&Table(), Qt::Key_Down);
    EXPECT_EQ(RowHeard(), "Bob 2 games won 0 of 1 mean 175.0 best 200 worst 150");
    QTest::keyClick(&Table(), Qt::Key_Down);
    EXPECT_EQ(RowHeard(), "Computer (Easy) 1 game won 1 of 1 mean 260.0 best 260 worst 260");

    // Tab must leave the table at once instead of walking through its cells.
    QTest::keyClick(&Table(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &CloseButton());
    QTest::keyClick(&CloseButton(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &Table());
}

TEST_F(StatisticsWindow, CloseAndEscCloseTheWindow) {
    struct Case {
        const char* what;
        std::function<void()> close;
        int result;
    };
    // The lambdas fetch their widget when called, so they act on the window the loop has just
    // opened.
    const Case cases[] = {
        {"Close", [this] { QTest::mouseClick(&CloseButton(), Qt::LeftButton); }, QDialog::Accepted},
        {"Esc", [this] { QTest::keyClick(&Table(), Qt::Key_Escape); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(ThreeGames());
        c.close();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), c.result);
    }
}

// The button that reviews the chosen row's last game is there once the
// window is given a way to review, and only for a row of figures.
TEST_F(StatisticsWindow, ReviewLastGameReviewsTheChosenRowsLastGame) {
    Open(ThreeGames());
    auto& review = *dialog->findChild<QPushButton*>("ReviewBtn");
    EXPECT_TRUE(review.isHidden());
    std::vector<qint64> reviewed;
    dialog->SetReview([&](qint64 game) { reviewed.push_back(game); });
    EXPECT_FALSE(review.isHidden());
    // The first click comes without a key press, on the row chosen at opening. The last games of
    // the rows are 2 for Ann, 3 for Bob, who played it alone, and 2 for the computer.
    for (Qt::Key key : {Qt::Key_unknown, Qt::Key_Down, Qt::Key_Down}) {
        if (key != Qt::Key_unknown)
            QTest::keyClick(&Table(), key);
        QTest::mouseClick(&review, Qt::LeftButton);
    }
    EXPECT_EQ(reviewed, (std::vector<qint64>{2, 3, 2}));

    // The reference review belongs to the window replaced here, so the button is looked up again
    // below.
    Open({});
    dialog->SetReview([&](qint64 game) { reviewed.push_back(game); });
    EXPECT_FALSE(dialog->findChild<QPushButton*>("ReviewBtn")->isEnabled());
}

} // namespace
