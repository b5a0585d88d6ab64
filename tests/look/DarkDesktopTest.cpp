#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QTextBrowser>
#include <QToolTip>

#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "app/Application.h"
#include "app/HelpViewer.h"
#include "base/Look.h"
#include "game/Tie.h"
#include "stats/LineGraph.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ReviewedGame.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

// The palette the desktop handed the program, before the program set its own.
QPalette DesktopPalette;

class ProgramSetUp : public ::testing::Environment {
public:
    void SetUp() override {
        DesktopPalette = QApplication::palette("QLabel");
        SetUpApplication();
    }
};
[[maybe_unused]] const auto* const Registered =
    ::testing::AddGlobalTestEnvironment(new ProgramSetUp);

double Luminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// One piece of text as a widget paints it: the pen it is drawn with and where.
struct DrawnText {
    QString text;
    QColor pen;
    QRectF box;
};

// A paint engine that paints nothing and keeps every piece of text drawn
// through it, with the pen and the place it was drawn at.
class TextRecorder : public QPaintEngine {
public:
    std::vector<DrawnText> texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyPen)
            pen_ = state.pen().color();
        if (state.state() & DirtyTransform)
            transform_ = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        if (item.text().trimmed().isEmpty())
            return;
        const QRectF box(p.x(), p.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        texts.push_back({item.text(), pen_, transform_.mapRect(box)});
    }
    Type type() const override { return User; }

private:
    QColor pen_;
    QTransform transform_;
};

class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable TextRecorder engine;

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return size_.width() * 254 / 960;
        case PdmHeightMM:
            return size_.height() * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
};

// What the text stands on: the colour that fills most of a narrow ring around
// its box on the window's picture. (Within the box, a short bold word may
// cover more pixels than the ground between its letters.)
QColor Background(const QImage& image, const QRect& box) {
    std::map<QRgb, int> counts;
    const QRect ring = box.adjusted(-2, -1, 2, 1).intersected(image.rect());
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        for (int x = ring.left(); x <= ring.right(); ++x)
            if (!box.contains(x, y))
                ++counts[image.pixel(x, y)];
    if (counts.empty())
        return {};
    return QColor(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                      return a.second < b.second;
                  })->first);
}

// Texts a player cannot act on (a disabled command) may stand back.
QStringList DisabledTexts(const QWidget& widget) {
    QStringList texts;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget);
        button && !button->isEnabled())
        texts << QString(button->text()).remove('&');
    for (const QAction* action : widget.actions())
        if (!action->isEnabled())
            texts << QString(action->text()).remove('&')
                  << action->shortcut().toString(QKeySequence::NativeText);
    return texts;
}

// Every text keeps 3:1 against what it stands on, whatever the desktop's
// theme; a desktop's light text on the card's white and aqua cells or its dark
// buttons under black captions stays below 2:1. The card's own colours fall
// short in two pairs that no theme touches, the green headings on the card's
// silver (2.8:1) and the red bonus Fivaros on the double column's lime (2.9:1).
constexpr double LeastContrast = 3.0;

bool CardsOwnPair(const QColor& pen, const QColor& ground) {
    return (pen == look::clGreen && ground == look::clSilver) ||
           (pen == look::clRed && ground == look::clLime);
}

// Paints every visible widget of the window alone through the recorder and
// checks each text against what it stands on in the window's picture.
void ExpectReadable(QWidget& window) {
    SCOPED_TRACE(window.objectName().toStdString() + " " + window.metaObject()->className());
    QCoreApplication::processEvents();
    const QImage picture = window.grab().toImage();
    int seen = 0;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(&window) || widget->size().isEmpty())
            continue;
        RecordingDevice device(widget->size());
        widget->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
        const QStringList disabled = DisabledTexts(*widget);
        const QPoint offset = widget->mapTo(&window, QPoint());
        for (const DrawnText& drawn : device.engine.texts) {
            // A caption may come in pieces, split at its underlined Alt key.
            if (std::any_of(disabled.begin(), disabled.end(),
                            [&](const QString& text) { return text.contains(drawn.text); }))
                continue;
            const QRect box = drawn.box.translated(offset).toAlignedRect();
            const QColor ground = Background(picture, box);
            if (!ground.isValid())
                continue;
            ++seen;
            if (CardsOwnPair(drawn.pen, ground))
                continue;
            const double contrast = Contrast(drawn.pen, ground);
            EXPECT_GE(contrast, LeastContrast)
                << widget->objectName().toStdString() << " (" << widget->metaObject()->className()
                << ") \"" << drawn.text.toStdString() << "\" in " << drawn.pen.name().toStdString()
                << " on " << ground.name().toStdString();
        }
    }
    EXPECT_GT(seen, 0) << "no text was drawn";
}

void ExpectMenusReadable(QMenuBar& bar) {
    for (QAction* entry : bar.actions()) {
        QMenu* menu = entry->menu();
        if (!menu)
            continue;
        menu->popup(bar.mapToGlobal(bar.actionGeometry(entry).bottomLeft()));
        QCoreApplication::processEvents();
        ExpectReadable(*menu);
        menu->hide();
    }
}

class DarkDesktop : public MainWindowTest {};

TEST_F(DarkDesktop, TheThemeReallyHandsTheProgramADarkPalette) {
    EXPECT_LT(Luminance(DesktopPalette.color(QPalette::Window)), 0.1);
    EXPECT_GT(Luminance(DesktopPalette.color(QPalette::WindowText)), 0.7);
}

TEST_F(DarkDesktop, EveryTextOfTheWindowAndItsDialogsStandsOutFromItsBackground) {
    CreateWindow();
    dialogs.Then([](QDialog& dialog) {
        ExpectReadable(dialog);
        EnterPlayers(dialog, {"Ann"});
    });
    window->FormActivate();
    Roll();
    ExpectReadable(*window);
    ExpectMenusReadable(*window->menuBar());

    // A whole game: every total, every bonus and the Grand Total on the card,
    // then the winner, with the scoring suggestions on.
    const DiceFaces fivaro{6, 6, 6, 6, 6};
    dialogs.Then([](QDialog& dialog) {
        ExpectReadable(dialog);
        dialog.accept();
    });
    boxes.Answer(false);
    for (const QString& cell : CellNames()) {
        if (cell == CellNames().back()) {
            Roll();
            SetFaces(fivaro);
            ExpectReadable(*window);
        }
        PlayTurn(cell, cell.startsWith("Fv") || cell.startsWith("Chance")
                           ? fivaro
                           : DiceFaces{6, 6, 6, 5, 5});
        if (cell == CellNames()[CellNames().size() - 2])
            ExpectReadable(*window);
    }
}

TEST_F(DarkDesktop, TheOtherDialogsAndBoxesStandOutToo) {
    StartGameWith({"Ann", "Bob"});
    // Games to show, so that the graph draws its axes, its ticks and its legend.
    window->SetFinishedGames([] {
        const QDateTime evening(QDate(2026, 12, 26), QTime(19, 0), Qt::UTC);
        return std::vector<FinishedGame>{
            {1, evening, {{"Ann", std::nullopt, 300}, {"Computer", Strength::Easy, 260}}},
            {2, evening.addSecs(1800), {{"Ann", std::nullopt, 250}}},
        };
    });
    for (const char* command : {"HighScores1", "Statistics1", "AboutFivaro1"}) {
        dialogs.Then([](QDialog& dialog) {
            ExpectReadable(dialog);
            dialog.accept();
        });
        Trigger(command);
    }
    // A review with its figures, its graph, a costly decision in bold and the card.
    window->SetRecordedGames([](qint64 id) { return OneTurnOfAnn(id); });
    dialogs.Then([](QDialog& dialog) {
        ASSERT_TRUE(HasItsReview(dialog));
        ExpectReadable(dialog);
        dialog.accept();
    });
    Trigger("GameReview1");
    TfrmTie tie("Ann and Bob", 300, window.get());
    tie.show();
    ExpectReadable(tie);

    QMessageBox box(QMessageBox::Question, "Confirm", "Are you sure you want to quit?",
                    QMessageBox::Yes | QMessageBox::No, window.get());
    box.show();
    ExpectReadable(box);

    for (const char* manual : {"FIVARO.HLP", "FIVARO_de.HLP"}) {
        HelpViewer help;
        ASSERT_TRUE(help.Open(QString(FIVARO_HELP_FILES) + "/" + manual, "Contents"));
        help.show();
        ExpectReadable(help);
    }
}

// The lines of a graph stand out from its ground as its texts do.
TEST_F(DarkDesktop, TheGraphsLinesStandOutFromItsGround) {
    CreateWindow();
    LineGraph graph;
    const QColor ground = graph.palette().color(QPalette::Base);
    for (int series = 0; series < 6; ++series) {
        SCOPED_TRACE(series);
        EXPECT_GE(Contrast(LineGraph::SeriesColour(series), ground), LeastContrast);
        EXPECT_NE(LineGraph::SeriesColour(series), LineGraph::SeriesColour(series + 1));
    }
}

// A theme hands its palettes over again when the desktop's theme changes or
// its settings are read anew: to the application, to the widget classes, and
// through Qt, which gives the tooltips theirs on every change of theme.
TEST_F(DarkDesktop, TheOwnPaletteHoldsWhenTheThemeHandsItsPalettesOverAgain) {
    StartGameWith({"Ann"});
    const std::pair<const char*, std::function<void()>> handovers[] = {
        {"the application's palette set again", [] { QApplication::setPalette(DesktopPalette); }},
        {"the classes' palettes set again on a change of theme",
         [] {
             for (const char* widgetClass : {"QLabel", "QAbstractButton", "QMenu", "QTextEdit"})
                 QApplication::setPalette(DesktopPalette, widgetClass);
             QWindowSystemInterface::handleThemeChange<
                 QWindowSystemInterface::SynchronousDelivery>();
         }},
    };
    for (const auto& [handover, handOver] : handovers) {
        SCOPED_TRACE(handover);
        handOver();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::palette("QLabel"), look::OwnPalette());
        EXPECT_EQ(QToolTip::palette(), look::OwnPalette());
        ExpectReadable(*window);
    }
}

// Its caption drawn in the colour the style gives a disabled button, so that
// a player sees there is no roll left.
TEST_F(DarkDesktop, TheRollButtonLooksDisabledWhenNoRollIsLeft) {
    StartGameWith({"Ann"});
    const auto captionPen = [this] {
        RecordingDevice device(RollButton().size());
        RollButton().render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
        return device.engine.texts.empty() ? QColor() : device.engine.texts.front().pen;
    };
    const QColor enabled = captionPen();
    // With no die marked, all five roll each time.
    Trigger("KEEPselecteddice1");
    for (int roll = 0; roll < 3; ++roll)
        Roll();
    ASSERT_FALSE(RollButton().isEnabled());
    const QColor disabled = captionPen();
    const QColor face = RollButton().grab().toImage().pixelColor(RollButton().rect().center());
    EXPECT_GE(Contrast(enabled, face), 7.0);
    EXPECT_LT(Contrast(disabled, face), Contrast(enabled, face) / 2);
}

} // namespace
