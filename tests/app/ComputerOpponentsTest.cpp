/*
 * Plays the main window with computer players at the table, who take the seats after the people.
 * Their number and strength come from the settings, written before the game starts or stored by
 * the Computer Opponents dialog. Work for a dialog is queued first, and the command or window call
 * that opens the dialog then runs it. The computers' turns are stepped by hand, so the tests can
 * look at the board between one player and the next. The last test builds the dialog alone and
 * reads it as a screen reader would.
 */
#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QSpinBox>

#include <gtest/gtest.h>

#include "game/ComputerTurns.h"
#include "game/Game.h"
#include "game/Opponents.h"
#include "tests/support/GameTexts.h"
#include "tests/support/MainWindowFixture.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

class ComputerOpponents : public MainWindowTest {
protected:
    // Works the Computer Opponents dialog as a player would.
    void Choose(int opponents, int strength, QDialogButtonBox::StandardButton button) {
        // Queued before the trigger below, since the dialog is worked while that call runs. The
        // values are captured by copy because the queue holds the closure.
        dialogs.Then([=](QDialog& dialog) {
            dialog.findChild<QSpinBox*>("OpponentCount")->setValue(opponents);
            dialog.findChild<QComboBox*>("OpponentStrength")->setCurrentIndex(strength);
            QTest::mouseClick(dialog.findChild<QDialogButtonBox*>("Buttons")->button(button),
                              Qt::LeftButton);
        });
        Trigger("ComputerOpponents1");
    }

    QStringList Captions() const {
        QStringList captions;
        for (int i = 0; i < Tabs().count(); ++i)
            captions << Tabs().tabText(i);
        return captions;
    }
};

} // namespace

TEST_F(ComputerOpponents, OkStoresBothKeysAndCancelNothingAndOtherKeysStay) {
    WriteSettings("[Options]\r\nQuickRoll=1\r\n[Other]\r\nKey=kept\r\n");
    StartGameWith({"Ann"});
    // The same values as the OK below, so only the button can make the difference. Both keys start
    // with "Computer", so one search covers them.
    Choose(3, 1, QDialogButtonBox::Cancel);
    EXPECT_FALSE(SettingsText().contains("Computer"));
    Choose(3, 1, QDialogButtonBox::Ok);
    // The whole text is compared: the new keys go at the end of their own section, before [Other],
    // and the line ends stay.
    EXPECT_EQ(SettingsText(), "[Options]\r\nQuickRoll=1\r\nComputerOpponents=3\r\n"
                              "ComputerStrength=1\r\n[Other]\r\nKey=kept\r\n");
    EXPECT_EQ(Captions(), QStringList{"Ann"}) << "in force from the next new players";
}

TEST_F(ComputerOpponents, TheyJoinAfterThePeopleAndPlayTheirTurnsThroughTheBoard) {
    WriteSettings("[Options]\r\nComputerOpponents=2\r\nComputerStrength=0\r\n");
    StartGameWith({"Ann"});
    ASSERT_EQ(Captions(), (QStringList{"Ann", "Computer", "Computer 2"}));

    PlayTurn("Chance1", {1, 2, 3, 4, 5});
    EXPECT_EQ(Text("txtCurrentPlayer"), "Computer");
    EXPECT_EQ(Tabs().currentIndex(), 1) << "its card is shown";
    EXPECT_FALSE(RollButton().isEnabled()) << "the Roll button is not the person's now";
    // Emptied here so that the checks below, up to the count of questions, see only what comes
    // after Ann's entry.
    boxes.Clear();
    DoubleClick("Ones1");
    EXPECT_TRUE(boxes.shown.empty()) << "the cells take no entry, and say nothing";

    SelectTab(0); // a person may look at another card meanwhile
    ComputerTurns& computers = window->Computers();
    // Ends as soon as the label names another player; "Computer 2" is not equal to "Computer". The
    // limit of ten steps turns a stuck computer into a failed check instead of an endless loop.
    for (int step = 0; Text("txtCurrentPlayer") == "Computer" && step < 10; ++step)
        computers.StepNow();
    EXPECT_EQ(Text("txtCurrentPlayer"), "Computer 2");
    EXPECT_EQ(boxes.Count(SatisfiedText), 0) << "no question for a computer's entry";
    EXPECT_TRUE(Tabs().tabText(1).startsWith("Computer (")) << Tabs().tabText(1).toStdString();
    for (int step = 0; Text("txtCurrentPlayer") == "Computer 2" && step < 10; ++step)
        computers.StepNow();
    EXPECT_TRUE(LabelText("txtCurrentPlayer").startsWith("Ann"));
    EXPECT_TRUE(RollButton().isEnabled());
    EXPECT_EQ(RollButton().text(), "&Roll #1");
    EXPECT_FALSE(Action("Undo1").isEnabled()) << "a computer's entry is never taken back";
}

TEST_F(ComputerOpponents, WithSevenOpponentsOnePersonFillsTheLastSeat) {
    WriteSettings("[Options]\r\nComputerOpponents=7\r\n");
    bool closedByItself = false;
    dialogs.Then([&](QDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("PlayerName");
        name->setText("Ann");
        QTest::keyClick(name, Qt::Key_Return);
        // Read straight after Return, with no button clicked: one person and seven computers fill
        // all eight seats.
        closedByItself = dialog.result() == QDialog::Accepted;
    });
    CreateWindow();
    window->FormActivate();
    EXPECT_TRUE(closedByItself);
    EXPECT_EQ(Tabs().count(), 8);
    EXPECT_EQ(Tabs().tabText(0), "Ann");
    EXPECT_EQ(Tabs().tabText(7), "Computer 7");
}

// A screen reader finds no value in a closed list and reads it by its label:
// the label carries the strength, also after another is chosen.
TEST(ComputerOpponentsDialog, TheStrengthsLabelSaysTheStrengthChosen) {
    TfrmOpponents dialog(1, Strength::Medium, nullptr);
    auto* strength = dialog.findChild<QComboBox*>("OpponentStrength");
    ASSERT_NE(strength, nullptr);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(strength);
    ASSERT_NE(list, nullptr);
    // Asks for the relation afresh at each call, so the second check sees the changed text. With
    // no label or several, it returns their number, such as "labels: 0", which then shows in the
    // failure.
    const auto label = [&] {
        const auto labels = list->relations(QAccessible::Label);
        return labels.size() == 1 ? labels.front().first->text(QAccessible::Name).toStdString()
                                  : "labels: " + std::to_string(labels.size());
    };
    EXPECT_EQ(label(), "Strength: Medium");
    strength->setCurrentIndex(2);
    EXPECT_EQ(label(), "Strength: Expert");
}
