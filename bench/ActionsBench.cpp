// The window's actions as a player sees them, each from the input to the
// redrawn window, and the costs behind them: the settings file and the
// self-painted pictures.

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTabBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "base/Look.h"
#include "bench/BenchSupport.h"
#include "records/GameRecords.h"
#include "rules/PlayerScores.h"
#include "rules/Totals.h"
#include "storage/HighScoreTable.h"
#include "storage/SettingsFile.h"

namespace fivaro::bench {
namespace {

using benchmark::kMicrosecond;
using benchmark::kMillisecond;

// A roll from the click on Roll until the table, the button and every die
// are redrawn. KEEP selected dice with none marked lets every roll of a turn
// roll all five dice; once the three rolls are used up an untimed entry passes
// the turn (and at the end of the card starts the next game).
void RollBenchmark(benchmark::State& state, bool quickRoll) {
    Guarded(state, [&] {
        GameSession session({"Ann"});
        session.SetOption("KEEPselecteddice1", true);
        session.SetOption("QuickRoll1", quickRoll);
        PaintCounter paints;
        for (auto _ : state) {
            if (!session.CanRoll()) {
                Untimed untimed(state, &paints);
                session.ScoreNextOpenCell();
                QCoreApplication::processEvents();
            }
            session.Roll();
        }
        ReportPaints(state, paints);
        CheckSession(state, session);
    });
}

void BM_RollOnePass(benchmark::State& state) {
    state.SetLabel("roll, one pass (Quick Roll), table repainted");
    RollBenchmark(state, true);
}
BENCHMARK(BM_RollOnePass)->Unit(kMicrosecond)->UseRealTime();

void BM_RollSevenPasses(benchmark::State& state) {
    state.SetLabel("roll, whole roll of 7 passes");
    RollBenchmark(state, false);
}
BENCHMARK(BM_RollSevenPasses)->Unit(kMillisecond)->UseRealTime();

// Every cell filled, with scores that differ from the other variant's in
// every cell, so that showing one after the other changes every text.
TPlayerScores FullCard(int variant) {
    TPlayerScores card;
    ClearScores(card);
    for (Category category : AllCategories)
        for (Column column : AllColumns) {
            const int seed = static_cast<int>(category) * 3 + static_cast<int>(column);
            card.Score(category, column) = static_cast<std::int16_t>(
                category == Category::Fivaro ? *FixedScore(category) * ((seed + variant) % 2)
                                             : (seed * 7 + variant * 5) % 30 + 1);
        }
    return card;
}

// The labels only: the repaint they ask for is left to the event loop, which
// the tab change and the entry below include.
void BM_ShowCardFull(benchmark::State& state) {
    state.SetLabel("ShowCard of a full card (labels only, no paint)");
    Guarded(state, [&] {
        GameSession session({"Ann"});
        std::array<TPlayerScores, 2> cards{FullCard(0), FullCard(1)};
        std::size_t next = 0;
        for (auto _ : state) {
            session.Panel().ShowCard(cards[next], ComputeTotals(cards[next]));
            next ^= 1;
        }
        QCoreApplication::processEvents();
        CheckSession(state, session);
    });
}
BENCHMARK(BM_ShowCardFull)->Unit(kMicrosecond)->UseRealTime();

// From the double click on an open cell to the redrawn card, in a one-player
// game (no question asked). An untimed Undo takes the entry back, so that
// every iteration scores the same roll into the same cell. The second variant
// times the handler alone, up to and with its own repaint(); the difference is
// what the event loop repaints after it.
void EntryBenchmark(benchmark::State& state, bool withPendingPaints) {
    Guarded(state, [&] {
        GameSession session({"Ann"});
        session.Roll();
        QAction& undo = session.Find<QAction>("Undo1");
        PaintCounter paints;
        for (auto _ : state) {
            session.ScoreNextOpenCell();
            if (withPendingPaints)
                QCoreApplication::processEvents();
            Untimed untimed(state, &paints);
            QCoreApplication::processEvents();
            undo.trigger();
            QCoreApplication::processEvents();
            if (session.Window().Rolls() != 1 || !session.Panel().Cells().front()->text().isEmpty())
                throw std::runtime_error("Undo did not take the entry back");
        }
        ReportPaints(state, paints);
        CheckSession(state, session);
    });
}

void BM_ScoringEntry(benchmark::State& state) {
    state.SetLabel("scoring entry, double click to redrawn card");
    EntryBenchmark(state, true);
}
BENCHMARK(BM_ScoringEntry)->Unit(kMicrosecond)->UseRealTime();

void BM_ScoringEntryHandler(benchmark::State& state) {
    state.SetLabel("  of which the handler with its own repaint()");
    EntryBenchmark(state, false);
}
BENCHMARK(BM_ScoringEntryHandler)->Unit(kMicrosecond)->UseRealTime();

// A click on the other player's tab until the card and the tabs are redrawn;
// both cards hold thirty entries.
void BM_TabChange(benchmark::State& state) {
    state.SetLabel("tab change, click to redrawn card (2 players)");
    Guarded(state, [&] {
        GameSession session({"Ann", "Bob"});
        for (int turn = 0; turn < 2 * 30; ++turn)
            session.PlayTurn();
        QCoreApplication::processEvents();
        QTabBar& tabs = session.Find<QTabBar>("tsPlayers");
        long changes = 0;
        QObject::connect(&tabs, &QTabBar::currentChanged, [&changes] { ++changes; });
        PaintCounter paints;
        for (auto _ : state) {
            const int other = 1 - tabs.currentIndex();
            QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(other).center());
            QCoreApplication::processEvents();
        }
        if (changes != static_cast<long>(state.iterations()))
            state.SkipWithError("a click on a tab did not change the tab");
        ReportPaints(state, paints);
        CheckSession(state, session);
    });
}
BENCHMARK(BM_TabChange)->Unit(kMicrosecond)->UseRealTime();

// What the main window's own repaint() in the entry costs by itself.
void BM_WindowRepaint(benchmark::State& state) {
    state.SetLabel("whole main window repaint()");
    Guarded(state, [&] {
        GameSession session({"Ann"});
        session.Roll();
        PaintCounter paints;
        for (auto _ : state)
            session.Window().repaint();
        ReportPaints(state, paints);
        CheckSession(state, session);
    });
}
BENCHMARK(BM_WindowRepaint)->Unit(kMicrosecond)->UseRealTime();

// One repaint of the scorecard panel with all on it, the part of the window
// that an entry and a tab change redraw.
void BM_ScorecardRepaint(benchmark::State& state) {
    state.SetLabel("  of which the scorecard panel repaint()");
    Guarded(state, [&] {
        GameSession session({"Ann"});
        session.Roll();
        PaintCounter paints;
        for (auto _ : state)
            session.Panel().repaint();
        ReportPaints(state, paints);
        CheckSession(state, session);
    });
}
BENCHMARK(BM_ScorecardRepaint)->Unit(kMicrosecond)->UseRealTime();

const std::vector<PlayerFinal> EightFinals{{"Ann", 1480}, {"Bob", 1320}, {"Cy", 1275},
                                           {"Di", 990},   {"Ed", 860},   {"Flo", 745},
                                           {"Gus", 610},  {"Hal", 402}};

// The end of an eight-player game merged into a table that is already full.
// Every iteration starts from the same file, rewritten untimed.
void BM_UpdateHighScoresFullTable(benchmark::State& state) {
    state.SetLabel("UpdateHighScores, 8 finals into a full table");
    Guarded(state, [&] {
        const std::string content = SampleSettings();
        ScratchSettings scratch(content);
        SettingsFile settings(scratch.Path());
        const QDate today(2025, 3, 14);
        for (auto _ : state) {
            {
                Untimed untimed(state);
                scratch.Write(content);
            }
            if (auto error = UpdateHighScores(settings, EightFinals, today)) {
                state.SkipWithError(error->toStdString().c_str());
                break;
            }
        }
    });
}
BENCHMARK(BM_UpdateHighScoresFullTable)->Unit(kMillisecond)->UseRealTime();

// The one read of the three options the window's ReadOptions makes when a
// game is about to start.
void BM_ReadOptions(benchmark::State& state) {
    state.SetLabel("reading all options at start-up (one read)");
    Guarded(state, [&] {
        ScratchSettings scratch(SampleSettings(1, 0, 1));
        const SettingsFile settings(scratch.Path());
        const QStringList keys{"Suggestions", "KeepSelected", "QuickRoll"};
        for (auto _ : state)
            benchmark::DoNotOptimize(settings.ReadOptions(keys).ReadInt("QuickRoll", 0));
    });
}
BENCHMARK(BM_ReadOptions)->Unit(kMicrosecond)->UseRealTime();

// The unit costs behind the two above: every read opens and parses the whole
// file, every write reads, parses, writes, syncs and replaces it.
void BM_SettingsOneRead(benchmark::State& state) {
    state.SetLabel("  one settings read (open + parse the file)");
    Guarded(state, [&] {
        ScratchSettings scratch;
        const SettingsFile settings(scratch.Path());
        const QString section = "Top10", key = "Score10";
        for (auto _ : state)
            benchmark::DoNotOptimize(settings.ReadSection(section, {key}).ReadInt(key, 0));
    });
}
BENCHMARK(BM_SettingsOneRead)->Unit(kMicrosecond)->UseRealTime();

void BM_SettingsOneWrite(benchmark::State& state) {
    state.SetLabel("  one settings write (read, parse, save, sync, rename)");
    Guarded(state, [&] {
        ScratchSettings scratch;
        SettingsFile settings(scratch.Path());
        const QString key = "QuickRoll";
        std::int16_t value = 0;
        for (auto _ : state) {
            if (auto error = settings.WriteOption(key, value)) {
                state.SkipWithError(error->toStdString().c_str());
                break;
            }
            value ^= 1;
        }
    });
}
BENCHMARK(BM_SettingsOneWrite)->Unit(kMicrosecond)->UseRealTime();

// What every roll and entry adds to the game's own time: the action stored in
// the game records, in a transaction of its own, in a file that grows with
// every iteration as the records of a long game do.
void BM_RecordAction(benchmark::State& state) {
    state.SetLabel("storing one action in the game records (one transaction)");
    Guarded(state, [&] {
        QTemporaryDir folder;
        GameRecords records(folder.path() + "/games.sqlite");
        const std::optional<qint64> game =
            records.Open().opening == GameRecords::Opening::Opened
                ? records.BeginGame({{"Ann", std::nullopt}}, Options{},
                                    QDateTime::currentDateTime())
                : std::nullopt;
        if (!game) {
            state.SkipWithError("the records could not be written");
            return;
        }
        RecordedAction roll{.kind = ActionKind::Roll,
                            .seat = 0,
                            .rolled = {true, false, true, false, true},
                            .faces = {6, 2, 6, 3, 6}};
        for (auto _ : state) {
            roll.at = QDateTime::currentDateTime();
            if (!records.Append(*game, roll)) {
                state.SkipWithError("a write was refused");
                break;
            }
        }
    });
}
BENCHMARK(BM_RecordAction)->Unit(kMicrosecond)->UseRealTime();

// The pictures that paint themselves: their paint event alone, rendered into
// an image as into the backing store, against a widget of the same size whose
// paint event draws a pixmap made once from the same picture.
enum class Picture { UpperGrid, LowerGrid, Logo, Die };

std::unique_ptr<QWidget> MakePicture(Picture picture) {
    switch (picture) {
    case Picture::UpperGrid:
        return std::make_unique<GridPicture>(GridPicture::Upper, nullptr);
    case Picture::LowerGrid:
        return std::make_unique<GridPicture>(GridPicture::Lower, nullptr);
    case Picture::Logo:
        return std::make_unique<LogoPicture>(nullptr);
    case Picture::Die:
        break;
    }
    auto die = std::make_unique<TMhDice>();
    die->setValue(5);
    return die;
}

class CachedPicture : public QWidget {
public:
    explicit CachedPicture(QWidget& original) : pixmap_(original.size()) {
        setFixedSize(original.size());
        pixmap_.fill(Qt::transparent);
        original.render(&pixmap_, {}, {}, QWidget::RenderFlags());
    }

    const QPixmap& Pixmap() const { return pixmap_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, pixmap_);
    }

private:
    QPixmap pixmap_;
};

bool IsBlank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

void BM_PaintPicture(benchmark::State& state, const char* label, Picture picture, bool cached) {
    state.SetLabel(label);
    Guarded(state, [&] {
        std::unique_ptr<QWidget> original = MakePicture(picture);
        std::unique_ptr<CachedPicture> copy;
        QWidget* painted = original.get();
        if (cached) {
            copy = std::make_unique<CachedPicture>(*original);
            painted = copy.get();
        }
        QImage target(painted->size(), QImage::Format_ARGB32_Premultiplied);
        for (auto _ : state) {
            target.fill(Qt::transparent);
            painted->render(&target, {}, {}, QWidget::RenderFlags());
        }
        if (IsBlank(target))
            state.SkipWithError("the picture painted nothing");
    });
}
BENCHMARK_CAPTURE(BM_PaintPicture, UpperGrid, "paint: upper grid picture, as now",
                  Picture::UpperGrid, false)
    ->Unit(kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PaintPicture, UpperGridCached, "  upper grid from a cached pixmap",
                  Picture::UpperGrid, true)
    ->Unit(kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PaintPicture, LowerGrid, "paint: lower grid picture, as now",
                  Picture::LowerGrid, false)
    ->Unit(kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PaintPicture, LowerGridCached, "  lower grid from a cached pixmap",
                  Picture::LowerGrid, true)
    ->Unit(kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PaintPicture, Logo, "paint: logo, as now", Picture::Logo, false)
    ->Unit(kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PaintPicture, LogoCached, "  logo from a cached pixmap", Picture::Logo, true)
    ->Unit(kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PaintPicture, Die, "paint: one die, as now", Picture::Die, false)
    ->Unit(kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PaintPicture, DieCached, "  one die from a cached pixmap", Picture::Die, true)
    ->Unit(kMicrosecond)
    ->UseRealTime();

// Of a die's paint: the outline and the two side shapes, which depend on no
// property of the die and yet are cut out of the rounded body on every paint
// (the same geometry as dice/Mhdc200.cpp).
void BM_DieShapes(benchmark::State& state) {
    state.SetLabel("  of which the die's side shapes (path intersections)");
    const QRectF body(2, 2, 60, 60);
    const QRectF face(9, 16, 46, 46);
    const auto polygon = [](std::initializer_list<QPointF> corners) {
        QPainterPath path;
        path.addPolygon(QPolygonF(corners));
        path.closeSubpath();
        return path;
    };
    for (auto _ : state) {
        QPainterPath outline;
        outline.addRoundedRect(body, 9, 9);
        QPainterPath left = outline.intersected(
            polygon({body.topLeft(), face.topLeft(), face.bottomLeft(), body.bottomLeft()}));
        QPainterPath top = outline.intersected(
            polygon({body.topLeft(), body.topRight(), face.topRight(), face.topLeft()}));
        benchmark::DoNotOptimize(left);
        benchmark::DoNotOptimize(top);
    }
}
BENCHMARK(BM_DieShapes)->Unit(kMicrosecond)->UseRealTime();

// Of the logo's paint: the title turned into outlines, on every paint (the
// same words and fonts as scorecard/LogoPicture.cpp).
void BM_LogoWords(benchmark::State& state) {
    state.SetLabel("  of which the logo's title as outlines (addText)");
    const QFont small = look::TimesNewRoman(30, look::Style::BoldItalic);
    const QFont large = look::TimesNewRoman(50, look::Style::BoldItalic);
    for (auto _ : state) {
        QPainterPath triple, fivaro;
        triple.addText(QPointF(86, 31), small, QStringLiteral("Triple"));
        fivaro.addText(QPointF(100, 69), large, QStringLiteral("Fivaro"));
        benchmark::DoNotOptimize(triple);
        benchmark::DoNotOptimize(fivaro);
    }
}
BENCHMARK(BM_LogoWords)->Unit(kMicrosecond)->UseRealTime();

} // namespace
} // namespace fivaro::bench
