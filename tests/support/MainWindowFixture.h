#pragma once

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Dice.h"
#include "base/Labels.h"
#include "base/MessageBoxes.h"
#include "dice/Mhdc200.h"
#include "scorecard/ScoreCellLabel.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/WatchedMessageBoxes.h"

namespace fivaro::testing {

inline const std::string BlackText = "#000000";
inline const std::string RedText = "#ff0000";

// The words that name the grid's labels, row by row.
inline const QStringList CellWords{"Ones",  "Twos",      "Threes",   "Fours",     "Fives",
                                   "Sixes", "ThreeKind", "FourKind", "FullHouse", "SmStr",
                                   "LgStr", "Fv",        "Chance"};
inline const QStringList TotalWords{"USTotal",     "Bonus",    "USGTotal",   "LSTotal",
                                    "USTotalXfer", "ULSTotal", "ComboTotal", "BonusFV"};

inline QStringList CellNames() {
    QStringList names;
    for (const QString& word : CellWords)
        for (int column = 1; column <= 3; ++column)
            names << word + QString::number(column);
    return names;
}

// Every total label: eight rows of three and the grand total.
inline QStringList TotalNames() {
    QStringList names;
    for (const QString& word : TotalWords)
        for (int column = 1; column <= 3; ++column)
            names << word + QString::number(column);
    names << "GrandTotal";
    return names;
}

inline QStringList CategoryLabelNames() {
    QStringList names;
    for (const QString& word : CellWords)
        names << "lbl" + word;
    return names;
}

// The real main window with a seeded generator, a settings file in a fresh
// folder and scripted boxes and dialogs; the helpers act as a player would.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(configDir.isValid());
        qputenv("XDG_CONFIG_HOME", configDir.path().toUtf8());
        // The game records too, never the real ones, on a disk of their own
        // when a test gives the settings one.
        ASSERT_TRUE(dataDir.isValid());
        qputenv("XDG_DATA_HOME", dataDir.path().toUtf8());
    }

    QString SettingsPath() const { return configDir.path() + "/FV.INI"; }
    QString RecordsPath() const { return dataDir.path() + "/triple-fivaro/games.sqlite"; }

    void WriteSettings(const QByteArray& text) {
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QByteArray SettingsText() const {
        QFile file(SettingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void CreateWindow(std::uint32_t seed = 20261222) {
        window = std::make_unique<TfrmFivaro>(
            FivaroServices{boxes, dialogs, SettingsFile(SettingsPath()), FaceGenerator(seed)});
        window->show();
    }

    // Like CreateWindow, with every box passed through `watchedBoxes` first.
    void CreateWatchedWindow(std::uint32_t seed = 20261222) {
        window = std::make_unique<TfrmFivaro>(FivaroServices{
            watchedBoxes, dialogs, SettingsFile(SettingsPath()), FaceGenerator(seed)});
        window->show();
    }

    // Scripts the New Game dialog to take these names, then runs the start-up sequence.
    void StartGameWith(const QStringList& names) {
        if (!window)
            CreateWindow();
        dialogs.Then([names](QDialog& dialog) { EnterPlayers(dialog, names); });
        window->FormActivate();
    }

    static void EnterPlayers(QDialog& dialog, const QStringList& names) {
        ASSERT_TRUE(EnterPlayerNames(dialog, names)) << "the New Game dialog has no name box";
    }

    template <typename T> T& Find(const QString& name) const {
        T* child = window->findChild<T*>(name);
        if (!child)
            throw std::runtime_error("no control " + name.toStdString());
        return *child;
    }

    QPushButton& RollButton() const { return Find<QPushButton>("RollBtn"); }
    TMhDice& Die(int number) const { return Find<TMhDice>(QString("MhDice%1").arg(number)); }
    QAction& Action(const QString& name) const { return Find<QAction>(name); }
    ScoreCellLabel& Cell(const QString& name) const { return Find<ScoreCellLabel>(name); }
    QTabBar& Tabs() const { return Find<QTabBar>("tsPlayers"); }
    QString LabelText(const QString& name) const { return Find<QLabel>(name).text(); }

    void Roll() { QTest::mouseClick(&RollButton(), Qt::LeftButton); }
    void ClickDie(int number) { QTest::mouseClick(&Die(number), Qt::LeftButton); }
    void DoubleClick(const QString& cell) { QTest::mouseDClick(&Cell(cell), Qt::LeftButton); }
    void Trigger(const QString& action) { Action(action).trigger(); }
    void SelectTab(int index) { Tabs().setCurrentIndex(index); }

    bool Selected(int number) const { return Die(number).TopSideColor() == QColor(0, 128, 128); }

    // Gives the dice the faces that the next entry reads.
    void SetFaces(const DiceFaces& faces) {
        for (int number = 1; number <= 5; ++number)
            Die(number).setValue(faces[static_cast<std::size_t>(number - 1)]);
    }

    // One turn of the current player: the first roll, the dice set to these
    // faces and the entry in the cell, confirmed where the game asks.
    void PlayTurn(const QString& cell, const DiceFaces& faces) {
        Roll();
        SetFaces(faces);
        if (Tabs().count() > 1)
            boxes.Answer(true);
        DoubleClick(cell);
    }

    // Texts and colours as std::string, so that a failing check prints them readably.
    std::string Text(const QString& label) const { return LabelText(label).toStdString(); }
    std::string ColourOf(const QString& label) const {
        return TextColor(Find<QLabel>(label)).name().toStdString();
    }
    bool IsRed(const QString& label) const { return ColourOf(label) == RedText; }

    // The category captions shown red, in the order of the card.
    std::vector<std::string> RedCategories() const {
        std::vector<std::string> red;
        for (const QString& label : CategoryLabelNames())
            if (IsRed(label))
                red.push_back(label.toStdString());
        return red;
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const QString& text : boxes.Texts())
            texts.push_back(text.toStdString());
        return texts;
    }

    // What the player sees of the game, one line per thing, for comparing the
    // window before and after an action. The Undo command is left out.
    std::vector<std::string> Scene() const {
        std::vector<std::string> lines;
        const auto add = [&lines](const QString& line) { lines.push_back(line.toStdString()); };
        add(QString("rolls %1, %2 %3")
                .arg(QString::number(window->Rolls()), RollButton().text(),
                     RollButton().isEnabled() ? "enabled" : "disabled"));
        for (int number = 1; number <= 5; ++number)
            add(QString("die %1: %2 %3 %4")
                    .arg(QString::number(number), QString::number(Die(number).Value()),
                         Die(number).isHidden() ? "hidden" : "shown",
                         Selected(number) ? "selected" : "unselected"));
        for (int tab = 0; tab < Tabs().count(); ++tab)
            add(QString("tab %1: %2%3")
                    .arg(QString::number(tab), Tabs().tabText(tab),
                         tab == Tabs().currentIndex() ? " (on view)" : ""));
        add("current " + LabelText("txtCurrentPlayer") + ", next " + LabelText("txtNextUp"));
        // The colour of an empty cell never shows.
        for (const QString& name : CellNames() + TotalNames())
            add(name + " " + LabelText(name) +
                (LabelText(name).isEmpty() ? "" : " " + TextColor(Find<QLabel>(name)).name()));
        for (const QString& name : CategoryLabelNames())
            add(name + " " + TextColor(Find<QLabel>(name)).name());
        return lines;
    }

    QTemporaryDir configDir;
    QTemporaryDir dataDir;
    ScriptedMessageBoxes boxes;
    ScriptedModalRunner dialogs;
    WatchedMessageBoxes watchedBoxes{boxes};
    std::unique_ptr<TfrmFivaro> window;
};

} // namespace fivaro::testing
