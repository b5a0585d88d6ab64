#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <stdexcept>

#include "app/Dice.h"
#include "base/MessageBoxes.h"
#include "base/ModalRunner.h"
#include "bench/SampleSettings.h"
#include "dice/Mhdc200.h"
#include "scorecard/GridPicture.h"
#include "scorecard/LogoPicture.h"
#include "scorecard/ScoreCellLabel.h"
#include "scorecard/ScorecardPanel.h"

// The real main window driven offscreen as a player would drive it, for the
// benchmarks: scripted message boxes and dialogs instead of modal loops, a
// seeded generator and a settings file in a folder of its own.
namespace fivaro::bench {

inline const QString SatisfiedQuestion = "Are you satisfied with your scoring choice?";
inline const QString PlayAgainQuestion = "Would you like to play again?";
inline const QString SamePlayersQuestion = "Do you want to play with the same players?";

// Answers each question by its text. Any other box means the script went astray:
// it is kept, and the benchmark reports it as an error.
class AnsweringBoxes : public MessageBoxes {
public:
    std::map<QString, bool> answers{
        {SatisfiedQuestion, true}, {PlayAgainQuestion, true}, {SamePlayersQuestion, true}};
    std::map<QString, int> asked;
    QStringList unexpected;

    void Information(const QString& text) override { unexpected << text; }
    void Error(const QString& text) override { unexpected << text; }
    bool Confirm(const QString& text) override { return Answer(text); }
    bool AskInformation(const QString& text) override { return Answer(text); }
    void Hint(const QString& text) override { unexpected << text; }

private:
    bool Answer(const QString& text) {
        ++asked[text];
        const auto answer = answers.find(text);
        if (answer == answers.end()) {
            unexpected << text;
            return false;
        }
        return answer->second;
    }
};

// The New Game dialog takes the names typed one by one; a result dialog is
// closed with its button.
class ScriptedDialogs : public ModalRunner {
public:
    QStringList players;
    QStringList problems;

    int Run(QDialog& dialog) override {
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        if (dialog.objectName() == "frmNewGame")
            EnterPlayers(dialog);
        else if (auto* button = dialog.findChild<QPushButton*>())
            QTest::mouseClick(button, Qt::LeftButton);
        else
            problems << "no button on " + dialog.objectName();
        dialog.hide();
        return dialog.result();
    }

private:
    void EnterPlayers(QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>("PlayerName");
        if (!edit) {
            problems << "no name box";
            return;
        }
        for (const QString& name : players) {
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
        }
        if (dialog.isVisible())
            QTest::mouseClick(dialog.findChild<QPushButton*>("StartGameBtn"), Qt::LeftButton);
    }
};

// Counts the paint events the application delivers, in all and for the
// pictures that paint themselves, so that a figure can say what it redrew.
// With FIVARO_BENCH_PAINTS=1 it also lists every counted paint on stderr.
class PaintCounter : public QObject {
public:
    PaintCounter() : trace_(Tracing()) { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    static bool Tracing() { return qEnvironmentVariable("FIVARO_BENCH_PAINTS") == "1"; }

    // Off while a benchmark does untimed work.
    bool active = true;
    long total = 0;
    long grids = 0;
    long logos = 0;
    long dice = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (active && event->type() == QEvent::Paint) {
            ++total;
            if (trace_) {
                const QRect area = static_cast<QPaintEvent*>(event)->rect();
                qDebug("paint %s %s %d,%d %dx%d", watched->metaObject()->className(),
                       qPrintable(watched->objectName()), area.x(), area.y(), area.width(),
                       area.height());
            }
            if (dynamic_cast<GridPicture*>(watched))
                ++grids;
            else if (dynamic_cast<LogoPicture*>(watched))
                ++logos;
            else if (dynamic_cast<TMhDice*>(watched))
                ++dice;
        }
        return false;
    }

private:
    bool trace_;
};

// Where the benchmarks keep their settings files: FIVARO_BENCH_DIR when set,
// else the system's temporary folder. The file system matters: every write
// of the settings file is an atomic replace that syncs to disk.
inline QString ScratchRoot() {
    const QString chosen = qEnvironmentVariable("FIVARO_BENCH_DIR");
    if (chosen.isEmpty())
        return QDir::tempPath();
    QDir().mkpath(chosen);
    return chosen;
}

class ScratchSettings {
public:
    explicit ScratchSettings(const std::string& content = SampleSettings())
        : folder_(ScratchRoot() + "/fivaro-bench-XXXXXX") {
        if (!folder_.isValid())
            throw std::runtime_error("no scratch folder under " + ScratchRoot().toStdString());
        Write(content);
    }

    QString Path() const { return folder_.path() + "/FV.INI"; }

    void Write(const std::string& content) const {
        QFile file(Path());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(content.data(), static_cast<qint64>(content.size())) !=
                static_cast<qint64>(content.size()))
            throw std::runtime_error("cannot write " + Path().toStdString());
    }

private:
    QTemporaryDir folder_;
};

// One main window with a game going on.
class GameSession {
public:
    explicit GameSession(const QStringList& players, std::uint32_t seed = 20261222) {
        dialogs_.players = players;
        window_ = std::make_unique<TfrmFivaro>(
            FivaroServices{boxes_, dialogs_, SettingsFile(settings_.Path()), FaceGenerator(seed)});
        if (PaintCounter::Tracing())
            QObject::connect(window_.get(), &TfrmFivaro::PassRolled,
                             [](int pass) { qDebug("pass %d rolled", pass); });
        window_->show();
        window_->FormActivate();
        panel_ = &Find<ScorecardPanel>("pnlScoreCard");
        rollButton_ = &Find<QPushButton>("RollBtn");
        // The first paint of the window belongs to no action.
        QCoreApplication::processEvents();
    }

    TfrmFivaro& Window() { return *window_; }
    ScorecardPanel& Panel() { return *panel_; }
    AnsweringBoxes& Boxes() { return boxes_; }

    template <typename T> T& Find(const QString& name) const {
        T* child = window_->findChild<T*>(name);
        if (!child)
            throw std::runtime_error("no control " + name.toStdString());
        return *child;
    }

    // Sets a checkable option from the menu, as a player would, when it is not
    // already as wanted.
    void SetOption(const QString& action, bool checked) {
        QAction& item = Find<QAction>(action);
        if (item.isChecked() != checked)
            item.trigger();
        if (item.isChecked() != checked)
            throw std::runtime_error("option " + action.toStdString() + " did not change");
    }

    bool CanRoll() const { return rollButton_->isEnabled(); }
    void Roll() { QTest::mouseClick(rollButton_, Qt::LeftButton); }

    // The first open cell of the card on view, in the card's own order.
    ScoreCellLabel* NextOpenCell() const {
        for (ScoreCellLabel* cell : panel_->Cells())
            if (cell->text().isEmpty())
                return cell;
        return nullptr;
    }

    void ScoreNextOpenCell() {
        ScoreCellLabel* cell = NextOpenCell();
        if (!cell)
            throw std::runtime_error("no open cell on the card on view");
        QTest::mouseDClick(cell, Qt::LeftButton);
    }

    // Rolls once and enters the roll, ending the game when it is the last entry.
    void PlayTurn() {
        Roll();
        ScoreNextOpenCell();
    }

    // Whatever went astray so far; empty while the script holds.
    QString Problem() const { return (boxes_.unexpected + dialogs_.problems).join("; "); }

private:
    ScratchSettings settings_;
    AnsweringBoxes boxes_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<TfrmFivaro> window_;
    ScorecardPanel* panel_ = nullptr;
    QPushButton* rollButton_ = nullptr;
};

} // namespace fivaro::bench
