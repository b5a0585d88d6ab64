#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QPaintEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

#include "app/Dice.h"
#include "bench/SampleSettings.h"
#include "dice/Mhdc200.h"
#include "scorecard/GridPicture.h"
#include "scorecard/LogoPicture.h"
#include "scorecard/ScoreCellLabel.h"
#include "scorecard/ScorecardPanel.h"
#include "tests/support/GameTexts.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ScriptedModalRunner.h"

// The real main window driven offscreen as a player would drive it, for the
// benchmarks: scripted message boxes and dialogs instead of modal loops, a
// seeded generator and a settings file in a folder of its own.
namespace fivaro::bench {

using testing::ScriptedMessageBoxes;
using testing::ScriptedModalRunner;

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
        // Every question is answered Yes, every result dialog closed with OK;
        // any other box or dialog means the script went astray.
        boxes_.standing = {{testing::SatisfiedText, true},
                           {testing::PlayAgainText, true},
                           {testing::SamePlayersText, true}};
        dialogs_.Then([this, players](QDialog& dialog) {
            if (!testing::EnterPlayerNames(dialog, players))
                problems_ << "no name box";
        });
        dialogs_.standing = [this](QDialog& dialog) {
            if (auto* ok = dialog.findChild<QPushButton*>("BitBtn1"))
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                problems_ << "no OK button on " + dialog.objectName();
        };
        boxes_.report = dialogs_.report = [this](const QString& problem) { problems_ << problem; };
        window_ = std::make_unique<TfrmFivaro>(
            FivaroServices{boxes_, dialogs_, SettingsFile(settings_.Path()), FaceGenerator(seed),
                           records_.filePath("games.sqlite")});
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
    const ScriptedMessageBoxes& Boxes() const { return boxes_; }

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

    // Whatever went astray so far; empty while the script holds. The game
    // shows no message while it is played as the script plays it.
    QString Problem() const {
        QStringList problems = problems_;
        for (const ScriptedMessageBoxes::Shown& box : boxes_.shown)
            if (box.kind == ScriptedMessageBoxes::Kind::Information ||
                box.kind == ScriptedMessageBoxes::Kind::Error)
                problems << box.text;
        return problems.join("; ");
    }

private:
    ScratchSettings settings_;
    // The games played are recorded as they would be, never in the player's own records.
    QTemporaryDir records_;
    QStringList problems_;
    ScriptedMessageBoxes boxes_;
    ScriptedModalRunner dialogs_;
    std::unique_ptr<TfrmFivaro> window_;
    ScorecardPanel* panel_ = nullptr;
    QPushButton* rollButton_ = nullptr;
};

} // namespace fivaro::bench
