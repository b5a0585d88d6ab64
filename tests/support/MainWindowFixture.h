#pragma once

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/Dice.h"
#include "dice/Mhdc200.h"
#include "scorecard/ScoreCellLabel.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ScriptedModalRunner.h"

namespace fivaro::testing {

// The real main window with a seeded generator, a settings file in a fresh
// folder and scripted boxes and dialogs; the helpers act as a player would.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(configDir.isValid());
        qputenv("XDG_CONFIG_HOME", configDir.path().toUtf8());
    }

    QString SettingsPath() const { return configDir.path() + "/FV.INI"; }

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

    // Scripts the New Game dialog to take these names, then runs the start-up sequence.
    void StartGameWith(const QStringList& names) {
        if (!window)
            CreateWindow();
        dialogs.Then([names](QDialog& dialog) { EnterPlayers(dialog, names); });
        window->FormActivate();
    }

    static void EnterPlayers(QDialog& dialog, const QStringList& names) {
        auto* edit = dialog.findChild<QLineEdit*>("PlayerName");
        ASSERT_NE(edit, nullptr);
        for (const QString& name : names) {
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
        }
        if (dialog.isVisible())
            QTest::mouseClick(dialog.findChild<QPushButton*>("StartGameBtn"), Qt::LeftButton);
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
    void DoubleClick(const QString& cell) {
        QTest::mouseDClick(&Cell(cell), Qt::LeftButton);
    }
    void Trigger(const QString& action) { Action(action).trigger(); }
    void SelectTab(int index) { Tabs().setCurrentIndex(index); }

    bool Selected(int number) const { return Die(number).TopSideColor() == QColor(0, 128, 128); }

    QTemporaryDir configDir;
    ScriptedMessageBoxes boxes;
    ScriptedModalRunner dialogs;
    std::unique_ptr<TfrmFivaro> window;
};

} // namespace fivaro::testing
