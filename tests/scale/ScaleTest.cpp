#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Look.h"
#include "scorecard/GridPicture.h"
#include "stats/LineGraph.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ReviewedGame.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

// Set for the process that measures the window at another factor for this
// run, naming the file it writes the measures to.
constexpr char ReferenceFileVariable[] = "FIVARO_SCALE_REFERENCE";

// Every named control shown on the window, by its parent's name and its own,
// and where it lies on the window in device pixels.
using Geometry = std::map<std::string, QRectF>;

std::set<std::string> Names(const Geometry& geometry) {
    std::set<std::string> names;
    for (const auto& entry : geometry)
        names.insert(entry.first);
    return names;
}

class ScaledWindow : public MainWindowTest {
protected:
    // A game under way: two players, the dice rolled once.
    void SetUp() override {
        MainWindowTest::SetUp();
        StartGameWith({"Ann", "Bob"});
        Roll();
    }

    qreal Factor() const { return window->devicePixelRatioF(); }

    QRectF OnWindow(const QWidget& widget, const QRectF& rect) const {
        const QPointF topLeft = widget.mapTo(window.get(), rect.topLeft());
        return {topLeft * Factor(), rect.size() * Factor()};
    }

    Geometry DeviceGeometry() const {
        Geometry geometry{{window->objectName().toStdString(), OnWindow(*window, window->rect())}};
        for (const QWidget* control : window->findChildren<QWidget*>())
            if (!control->objectName().isEmpty() && control->isVisibleTo(window.get()))
                geometry[(control->parentWidget()->objectName() + "/" + control->objectName())
                             .toStdString()] = OnWindow(*control, control->rect());
        return geometry;
    }

    static void WriteGeometry(const QString& path, const Geometry& geometry) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&file);
        for (const auto& [name, rect] : geometry)
            out << QString::fromStdString(name) << ' ' << rect.x() << ' ' << rect.y() << ' '
                << rect.width() << ' ' << rect.height() << '\n';
    }

    // Runs this very test in a process of its own at the factor and reads what it measured.
    static Geometry MeasuredAt(qreal factor) {
        QTemporaryDir folder;
        const QString path = folder.filePath("geometry.txt");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", QString::number(factor));
        environment.insert(ReferenceFileVariable, path);
        QProcess child;
        child.setProcessEnvironment(environment);
        const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
        child.start(QCoreApplication::applicationFilePath(),
                    {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
        if (!child.waitForFinished(120'000) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0) {
            ADD_FAILURE() << "the run at factor " << factor << " failed:\n"
                          << child.readAllStandardOutput().toStdString();
            return {};
        }
        Geometry geometry;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        QTextStream in(&file);
        for (QString line; in.readLineInto(&line);) {
            const QStringList fields = line.split(' ');
            if (fields.size() == 5)
                geometry[fields[0].toStdString()] =
                    QRectF(fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble(),
                           fields[4].toDouble());
        }
        return geometry;
    }
};

// A scaled run compares itself with the window measured at factor 1; the
// plain run, at factor 1, with the window measured at factor 2.
TEST_F(ScaledWindow, EveryNamedControlKeepsItsPlaceScaledByTheFactor) {
    const Geometry own = DeviceGeometry();
    // Started so by MeasuredAt, the run at the other factor only measures.
    if (const QString path = qEnvironmentVariable(ReferenceFileVariable); !path.isEmpty()) {
        WriteGeometry(path, own);
        return;
    }
    // A run registered for a factor must really run at it.
    if (const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR"); !factor.isEmpty()) {
        ASSERT_DOUBLE_EQ(Factor(), factor.toDouble());
    }

    const bool plain = Factor() == 1;
    const qreal factor = plain ? 2 : Factor();
    const Geometry other = MeasuredAt(plain ? 2 : 1);
    const Geometry& unscaledGeometry = plain ? own : other;
    const Geometry& scaledGeometry = plain ? other : own;
    ASSERT_GT(unscaledGeometry.size(), 100u);
    EXPECT_EQ(Names(scaledGeometry), Names(unscaledGeometry));
    for (const auto& [name, unscaled] : unscaledGeometry) {
        SCOPED_TRACE(name);
        const auto found = scaledGeometry.find(name);
        if (found == scaledGeometry.end())
            continue;
        const QRectF& actual = found->second;
        EXPECT_NEAR(actual.left(), unscaled.left() * factor, 1);
        EXPECT_NEAR(actual.top(), unscaled.top() * factor, 1);
        EXPECT_NEAR(actual.right(), unscaled.right() * factor, 1);
        EXPECT_NEAR(actual.bottom(), unscaled.bottom() * factor, 1);
    }
}

// A picture stretched from a bitmap blends colours at every edge; a painted
// one fills each device pixel inside a cell with the cell's own colours.
TEST_F(ScaledWindow, TheGridCellsKeepPureColoursInEveryDevicePixel) {
    using Section = GridPicture::Section;
    const QImage image = window->grab().toImage();
    ASSERT_EQ(image.size(), (QSizeF(window->size()) * Factor()).toSize());

    const std::vector<QColor> single{look::clWhite}, checker{look::clLime, look::clAqua},
        triple{look::clAqua};
    // The rows of categories, which are empty while nobody has scored.
    const struct {
        const char* grid;
        Section section;
        int rows;
    } grids[] = {{"Image1", Section::Upper, 6}, {"Image2", Section::Lower, 7}};
    for (const auto& grid : grids) {
        const auto& picture = Find<QWidget>(grid.grid);
        for (int row = 0; row < grid.rows; ++row)
            for (Column column : AllColumns) {
                SCOPED_TRACE(QString("%1 row %2 column %3")
                                 .arg(grid.grid)
                                 .arg(row)
                                 .arg(static_cast<int>(column))
                                 .toStdString());
                const auto& allowed = column == Column::Single   ? single
                                      : column == Column::Double ? checker
                                                                 : triple;
                const QRectF cell =
                    OnWindow(picture, GridPicture::CellRect(grid.section, row, column));
                int stray = 0;
                // Only the pixels wholly inside the cell.
                for (int y = int(std::ceil(cell.top())); y < int(std::floor(cell.bottom())); ++y)
                    for (int x = int(std::ceil(cell.left())); x < int(std::floor(cell.right()));
                         ++x)
                        stray += std::find(allowed.begin(), allowed.end(),
                                           image.pixelColor(x, y)) == allowed.end();
                EXPECT_EQ(stray, 0);
            }
    }
}

// The focus frame is two logical pixels of black along the cell's edge: every
// device pixel wholly inside that band is black, and the next one inwards
// keeps the column's own colours, on the checkered column as on the others.
TEST_F(ScaledWindow, TheFocusedCellIsFramedSharply) {
    window->activateWindow();
    QCoreApplication::processEvents();
    const std::pair<const char*, std::vector<QColor>> cells[] = {
        {"Fives1", {look::clWhite}},
        {"Fives2", {look::clLime, look::clAqua}},
        {"LgStr3", {look::clAqua}},
    };
    for (const auto& [name, inside] : cells) {
        SCOPED_TRACE(name);
        Cell(name).setFocus();
        ASSERT_TRUE(Cell(name).hasFocus());
        const QImage image = window->grab().toImage();
        const QRectF cell = OnWindow(Cell(name), Cell(name).rect());
        const qreal band = 2 * Factor();
        const QRectF inner = cell.adjusted(band, band, -band, -band);
        // The pixels wholly inside the band, and those wholly inside the
        // cell's inner part but within a pixel of the band.
        const QRectF nextInwards = inner.adjusted(1, 1, -1, -1);
        int notBlack = 0, notInside = 0, seen = 0;
        for (int y = int(cell.top()); y < int(std::ceil(cell.bottom())); ++y)
            for (int x = int(cell.left()); x < int(std::ceil(cell.right())); ++x) {
                const QRectF pixel(x, y, 1, 1);
                const QColor colour = image.pixelColor(x, y);
                if (cell.contains(pixel) && !inner.intersects(pixel)) {
                    notBlack += colour != look::clBlack;
                    ++seen;
                } else if (inner.contains(pixel) && !nextInwards.contains(pixel)) {
                    notInside += std::find(inside.begin(), inside.end(), colour) == inside.end();
                }
            }
        ASSERT_GT(seen, 0);
        EXPECT_EQ(notBlack, 0);
        EXPECT_EQ(notInside, 0);
    }
}

// The controls that paint their whole rectangle: the parts of the window, and
// on the card its cells, its totals, the logo and the tab strip. The layout
// lets the dice's corners and some captions' line boxes touch, so those are
// left out.
TEST_F(ScaledWindow, TheWindowsPartsAndTheCardsCellsLieApart) {
    std::vector<const QWidget*> parts;
    for (const char* name : {"pnlTable", "RollBtn", "Panel1", "pnlScoreCard"})
        parts.push_back(&Find<QWidget>(name));
    std::vector<const QWidget*> card;
    for (const QString& name : CellNames() + TotalNames() + QStringList{"Image3", "tsPlayers"})
        card.push_back(&Find<QWidget>(name));
    for (const auto* group : {&parts, &card})
        for (std::size_t i = 0; i < group->size(); ++i)
            for (std::size_t j = i + 1; j < group->size(); ++j) {
                const QWidget& a = *(*group)[i];
                const QWidget& b = *(*group)[j];
                EXPECT_FALSE(a.geometry().intersects(b.geometry()))
                    << a.objectName().toStdString() << " and " << b.objectName().toStdString();
            }
}

TEST_F(ScaledWindow, EveryTextFitsItsControl) {
    const auto expectFits = [](const QString& what, const QString& text, const QFont& font,
                               const QRect& room) {
        const QFontMetricsF metrics(font);
        EXPECT_LE(metrics.horizontalAdvance(text), room.width()) << what.toStdString();
        // The line's box may reach past a short label; its letters may not.
        EXPECT_LE(metrics.tightBoundingRect(text).height(), room.height()) << what.toStdString();
    };
    // A score cell's widest caption, on view.
    PlayTurn("Fv1", {6, 6, 6, 6, 6});
    SelectTab(0);
    ASSERT_EQ(Text("Fv1"), "50");
    for (const PlainTextLabel* label : window->findChildren<PlainTextLabel*>())
        if (label->isVisibleTo(window.get()) && !label->ShownText().isEmpty())
            expectFits(label->objectName(), label->ShownText(), label->font(),
                       label->contentsRect());
    const QPushButton& roll = RollButton();
    expectFits("RollBtn", QString(roll.text()).remove('&'), roll.font(), roll.contentsRect());
    for (int tab = 0; tab < Tabs().count(); ++tab)
        expectFits(Tabs().tabText(tab), Tabs().tabText(tab), Tabs().font(), Tabs().tabRect(tab));
}

// Across the left edge of a die the table meets the die's left side through
// the outline, one logical pixel wide, which touches at most the factor
// rounded up plus one device pixels. A die stretched from a bitmap drawn at
// factor 1 smears the two pixels it touched there over twice the factor.
TEST_F(ScaledWindow, TheDiceEdgesStaySharp) {
    const QImage image = window->grab().toImage();
    const QColor table = look::clGreen, leftSide = Die(1).LeftSideColor();
    const int allowed = int(std::ceil(Factor())) + 1;
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        const QRectF scan = OnWindow(Die(number), QRectF(0, 40, 12, 1));
        const int y = int(scan.top());
        int lastTable = -1, firstSide = -1;
        for (int x = int(scan.left()); x < int(scan.right()) && firstSide < 0; ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour == table)
                lastTable = x;
            else if (colour == leftSide)
                firstSide = x;
        }
        ASSERT_GE(lastTable, 0);
        ASSERT_GT(firstSide, lastTable);
        EXPECT_LE(firstSide - lastTable - 1, allowed);
        EXPECT_GE(firstSide - lastTable - 1, int(Factor()));
    }
}

// The graphs of the Statistics and Game Review windows are painted at the
// screen's resolution: the x axis, one logical pixel of the text's colour,
// fills whole device rows, with the graph's ground right above and below it.
// A graph stretched from a picture drawn at factor 1 would blend the axis
// into its ground.
class ScaledGraph : public ScaledWindow,
                    public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ScaledGraph, ItsAxisIsSharp) {
    const auto [command, graphName] = GetParam();
    window->SetFinishedGames([] {
        const QDateTime evening(QDate(2026, 12, 26), QTime(19, 0), Qt::UTC);
        return std::vector<FinishedGame>{{1, evening, {{"Ann", std::nullopt, 310}}},
                                         {2, evening.addSecs(60), {{"Ann", std::nullopt, 390}}}};
    });
    window->SetRecordedGames([](qint64 id) { return OneTurnOfAnn(id); });
    QImage image;
    QColor axis, ground;
    dialogs.Then([&, graphName = graphName](QDialog& dialog) {
        if (dialog.objectName() == "frmReview") {
            ASSERT_TRUE(HasItsReview(dialog));
        }
        auto* graph = dialog.findChild<LineGraph*>(graphName);
        ASSERT_NE(graph, nullptr);
        image = graph->grab().toImage();
        axis = graph->palette().color(QPalette::Text);
        ground = graph->palette().color(QPalette::Base);
        ASSERT_EQ(image.size(), (QSizeF(graph->size()) * Factor()).toSize());
        dialog.accept();
    });
    Trigger(command);
    ASSERT_FALSE(image.isNull());

    // Down from the middle of the plot, halfway between the ticks of games 1
    // and 2 (of turns 0 and 1), where only the lines of the series cross, in
    // colours of their own.
    const int x = image.width() / 2;
    int y = image.height() / 2;
    while (y < image.height() && image.pixelColor(x, y) != axis)
        ++y;
    ASSERT_LT(y, image.height()) << "no axis";
    const int highest = y;
    while (y < image.height() && image.pixelColor(x, y) == axis)
        ++y;
    const int rows = y - highest;
    EXPECT_GE(rows, int(std::floor(Factor())));
    EXPECT_LE(rows, int(std::ceil(Factor())));
    EXPECT_EQ(image.pixelColor(x, highest - 1), ground);
    EXPECT_EQ(image.pixelColor(x, y), ground);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScaledGraph,
                         ::testing::Values(std::pair("Statistics1", "TotalsGraph"),
                                           std::pair("GameReview1", "ReviewGraph")),
                         [](const auto& info) { return std::string(info.param.second); });

} // namespace
