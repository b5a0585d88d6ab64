#include "storage/Top10.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include "base/Labels.h"
#include "base/Look.h"
#include "base/MessageBoxes.h"
#include "base/Placement.h"
#include "storage/HighScoreRow.h"
#include "storage/HighScoreTable.h"

namespace fivaro {
namespace {

// Only marked for extraction here; ClearBtnClick translates it with tr(). The context must be the
// full class name, since that is where tr() looks the text up.
constexpr char ClearQuestion[] = QT_TRANSLATE_NOOP(
    "fivaro::TfrmTop10", "Are you sure you want to delete all previous high scores?");

constexpr int ClientWidth = 347;
constexpr int ClientHeight = 295;
constexpr int PanelHeight = 41;
// The tops are 16 pixels apart except from 96 to 111, so the fifth and sixth rows overlap by one
// pixel. The last row ends at 175 + 16 = 191, inside the table's height of 195.
constexpr std::array<int, HighScoreRows> RowTops{32, 48, 64, 80, 96, 111, 127, 143, 159, 175};
constexpr int RowHeight = 16;

constexpr char ReadWithItsRowProperty[] = "fivaroReadWithItsRow";

// A cell of the table is read with its row, which a screen reader reaches as
// one list item. It does not come upon the cell itself: it would read a
// date, or a name of three words, as loose text of the dialog as it opens.
class CellAccessible : public QAccessibleWidget {
public:
    explicit CellAccessible(QWidget* cell) : QAccessibleWidget(cell, QAccessible::StaticText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* CellFactory(const QString&, QObject* object) {
    if (!object->isWidgetType() || !object->property(ReadWithItsRowProperty).isValid())
        return nullptr;
    return new CellAccessible(static_cast<QWidget*>(object));
}

// Marked before it has a text: Qt makes a label's interface for good when
// it tells screen readers of the label's first text.
QLabel* ReadWithItsRow(QLabel* cell, const QString& text = {}) {
    cell->setProperty(ReadWithItsRowProperty, true);
    cell->setText(text);
    return cell;
}

// A cell of the table: the texts come from the settings file, which anyone can
// edit, so they are never read as markup and never resize the row.
QLabel* AddCell(QWidget* parent, const QString& name, int left, int width, int top,
                Qt::Alignment align) {
    QLabel* label = PlacedLabel(parent, name, QRect(left, top, width, RowHeight), look::Arial(13),
                                {}, align | Qt::AlignVCenter);
    SetTextColor(*label, look::clBlack);
    return ReadWithItsRow(label);
}

// A name too long for its cell keeps its start, in whichever direction it
// is written, and ends in an ellipsis; it is never cut within a letter. The
// label keeps the whole name, which a screen reader hears with the row.
class NameCell : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Takes the place of QLabel's own painting: the text is shortened afresh for each paint, and
    // text() is left untouched.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(TextColor(*this));
        const QRect room = contentsRect();
        painter.drawText(room, static_cast<int>(alignment()),
                         fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
    }
};

QLabel* AddNameCell(QWidget* parent, const QString& name, int top) {
    auto* label = new NameCell(parent);
    label->setObjectName(name);
    label->setGeometry(67, top, 89, RowHeight);
    label->setFont(look::Arial(13));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTextColor(*label, look::clBlack);
    return ReadWithItsRow(label);
}

QFrame* AddPanel(QWidget* parent, const QRect& geometry, int bevel) {
    auto* panel = new QFrame(parent);
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(bevel);
    return panel;
}

// A small waste bin, drawn on a 16-unit grid so that it stays crisp at any size.
QPixmap WasteBin(int size, qreal pixelRatio, const QColor& outline, const QColor& fill) {
    // Sized in device pixels: size 16 at ratio 2 gives 32 x 32. The ratio is set before the
    // painter is opened, so the drawing below still works in 16 logical units.
    QPixmap pixmap(QSize(size, size) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    // A new pixmap's contents are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    QPen pen(outline, 1.0);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);

    painter.setBrush(fill);
    QPainterPath body;
    body.moveTo(3.5, 5.5);
    body.lineTo(12.5, 5.5);
    body.lineTo(11.5, 14.5);
    body.lineTo(4.5, 14.5);
    body.closeSubpath();
    painter.drawPath(body);
    for (qreal x : {6.5, 8.0, 9.5})
        painter.drawLine(QPointF(x, 7.5), QPointF(x, 12.5));

    painter.setBrush(outline);
    painter.drawRect(QRectF(2.5, 3.5, 11, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(6.5, 1.5, 3, 2));
    return pixmap;
}

QIcon ClearIcon() {
    QIcon icon;
    // One pixmap for ordinary and one for high-density screens. The disabled ones are given too,
    // as Qt would otherwise derive them from the normal ones.
    for (qreal ratio : {1.0, 2.0}) {
        icon.addPixmap(WasteBin(16, ratio, QColor(64, 64, 64), QColor(210, 210, 210)),
                       QIcon::Normal);
        icon.addPixmap(WasteBin(16, ratio, QColor(160, 160, 160), QColor(235, 235, 235)),
                       QIcon::Disabled);
    }
    return icon;
}

} // namespace

TfrmTop10::TfrmTop10(SettingsFile& settings, MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent), settings_(settings), boxes_(boxes) {
    setObjectName("frmTop10");
    setWindowTitle(tr("High Scores!"));
    setFixedSize(ClientWidth, ClientHeight);
    OpenAtOffsetFromParent(*this, {158, 33});
    setFont(look::SystemFont());
    // Installed with every dialog, as InstallAccessibleInterface says why.
    QAccessible::installFactory(CellFactory);

    QFrame* Panel1 = AddPanel(this, QRect(0, 0, ClientWidth, PanelHeight), 2);
    Panel1->setObjectName("Panel1");
    QLabel* title = PlacedLabel(Panel1, {}, Panel1->rect(), look::Arial(29, look::Style::Bold),
                                tr("Fivaro Hall Of Fame"), Qt::AlignHCenter | Qt::AlignVCenter);
    SetTextColor(*title, look::clRed);

    auto* tableArea = new QWidget(this);
    tableArea->setGeometry(0, PanelHeight, ClientWidth, ClientHeight - 2 * PanelHeight);
    QFrame* table = AddPanel(tableArea, QRect(10, 9, 327, 195), 1);

    for (auto [text, left] : {std::pair{QT_TR_NOOP("Player"), 69},
                              {QT_TR_NOOP("Score"), 167},
                              {QT_TR_NOOP("Date"), 258}}) {
        auto* heading = new QLabel(tr(text), table);
        heading->setFont(look::Arial(16, look::Style::Bold));
        SetTextColor(*heading, look::clBlue);
        heading->adjustSize();
        heading->move(left, 5);
    }
    auto* bar = new QFrame(table);
    bar->setGeometry(13, 25, 301, 5);
    bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->setLineWidth(1);

    for (int row = 0; row < HighScoreRows; ++row) {
        const int top = RowTops[static_cast<std::size_t>(row)];
        const QString number = QString::number(row + 1);
        ReadWithItsRow(PlacedLabel(table, {}, QRect(14, top, 35, RowHeight), look::SystemFont(), {},
                                   Qt::AlignHCenter | Qt::AlignVCenter),
                       number);
        const auto i = static_cast<std::size_t>(row);
        Player[i] = AddNameCell(table, "Player" + number, top);
        Score[i] = AddCell(table, "Score" + number, 158, 63, top, Qt::AlignHCenter);
        Date[i] = AddCell(table, "Date" + number, 226, 96, top, Qt::AlignHCenter);
    }
    // Over the cells, and in the Tab order before the buttons.
    for (int row = 0; row < HighScoreRows; ++row)
        rows_[static_cast<std::size_t>(row)] = new HighScoreRow(
            row + 1, QRect(12, RowTops[static_cast<std::size_t>(row)], 312, RowHeight), table);

    QFrame* Panel2 =
        AddPanel(this, QRect(0, ClientHeight - PanelHeight, ClientWidth, PanelHeight), 1);
    Panel2->setObjectName("Panel2");

    ClearBtn = new QPushButton(ClearIcon(), tr("Clear High Scores"), Panel2);
    ClearBtn->setObjectName("ClearBtn");
    ClearBtn->setGeometry(11, 4, 161, 33);
    // Enter closes the dialog; clearing the table takes a deliberate press.
    ClearBtn->setAutoDefault(false);
    connect(ClearBtn, &QPushButton::clicked, this, &TfrmTop10::ClearBtnClick);

    OkBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), Panel2);
    OkBtn->setObjectName("OkBtn");
    OkBtn->setGeometry(176, 4, 161, 33);
    OkBtn->setDefault(true);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    OkBtn->setFocus();

    RefillHighScores();
}

void TfrmTop10::RefillHighScores() {
    const std::vector<HighScoreRowText> rows = HighScoreDisplayRows(settings_);
    // Bounded by both sizes, so extra rows are ignored and, if fewer come back, the remaining
    // cells keep their text. The arrays share one length, so checking Player covers the others.
    for (std::size_t i = 0; i < rows.size() && i < Player.size(); ++i) {
        Player[i]->setText(rows[i].Name);
        Score[i]->setText(rows[i].Score);
        Date[i]->setText(rows[i].Date);
        rows_[i]->Show(rows[i]);
    }
}

void TfrmTop10::ClearBtnClick() {
    if (!boxes_.Confirm(tr(ClearQuestion)))
        return;
    // A returned value is the error message. It is shown and the refill skipped, so the table
    // stays as it was.
    if (auto error = ClearHighScores(settings_)) {
        boxes_.Error(*error);
        return;
    }
    RefillHighScores();
}

} // namespace fivaro
