#include "scorecard/PlayerTabBar.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTextBoundaryFinder>

#include <algorithm>

#include "base/Look.h"

namespace fivaro {
namespace {

const QString Ellipsis = QStringLiteral("\u2026");
constexpr int RoomyTabs = 4;
constexpr int RoomyPadding = 8;
constexpr int CrowdedPadding = 3;

// A caption split into the name and the total that follows it, " (12)".
struct Caption {
    QString name;
    QString total;
};

Caption Split(const QString& caption) {
    static const QRegularExpression total(QStringLiteral(" \\(-?[0-9]+\\)$"));
    const QRegularExpressionMatch match = total.match(caption);
    if (!match.hasMatch())
        return {caption, {}};
    return {caption.left(match.capturedStart()), match.captured()};
}

// Tab texts double an ampersand so that it shows and is no mnemonic.
QString Unescaped(const QString& text) {
    return QString(text).replace("&&", "&");
}
QString Escaped(const QString& text) {
    return QString(text).replace(u'&', QStringLiteral("&&"));
}

} // namespace

PlayerTabBar::PlayerTabBar(QWidget* parent) : QTabBar(parent) {
    setObjectName("tsPlayers");
    setFont(look::MsSansSerif(11));
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(true);
    // Lets Qt shrink the tabs when they do not fit; the shortening itself is ours.
    setElideMode(Qt::ElideRight);
    setShape(QTabBar::RoundedSouth);
    SetPadding(RoomyPadding);
}

// The tabs hang from the bottom edge of the card; the selected one is of a
// piece with the silver card above it. A crowded strip has narrower margins
// beside the captions, so that more of each name shows.
void PlayerTabBar::SetPadding(int pixels) {
    if (pixels == padding_)
        return;
    padding_ = pixels;
    setStyleSheet(QString("QTabBar::tab { height: 17px; padding: 0 %1px; background: #a8a8a8;"
                          " border: 1px solid #808080; border-top: none; }"
                          "QTabBar::tab:selected { background: #c0c0c0; font-weight: bold; }")
                      .arg(pixels));
}

void PlayerTabBar::tabInserted(int index) {
    QTabBar::tabInserted(index);
    SetPadding(count() > RoomyTabs ? CrowdedPadding : RoomyPadding);
}

void PlayerTabBar::tabRemoved(int index) {
    QTabBar::tabRemoved(index);
    SetPadding(count() > RoomyTabs ? CrowdedPadding : RoomyPadding);
}

QFont PlayerTabBar::TabFont(int index) const {
    QFont tabFont = font();
    tabFont.setBold(index == currentIndex());
    return tabFont;
}

QString PlayerTabBar::Fitted(int index, const QStyleOptionTab& option) const {
    const QString caption = Unescaped(tabText(index));
    const QFontMetrics metrics(TabFont(index));
    const int room = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this).width();
    if (metrics.horizontalAdvance(caption) <= room)
        return caption;
    const Caption parts = Split(caption);
    const int nameRoom = room - metrics.horizontalAdvance(parts.total);
    QString name = metrics.elidedText(parts.name, Qt::ElideRight, nameRoom);
    if (name.isEmpty())
        name = Ellipsis;
    return name + parts.total;
}

QString PlayerTabBar::DrawnText(int index) const {
    QStyleOptionTab option;
    initStyleOption(&option, index);
    return Fitted(index, option);
}

// However many tabs share the strip, each keeps room for the start of the
// name, an ellipsis and the whole total, in bold should it be selected.
QSize PlayerTabBar::minimumTabSizeHint(int index) const {
    const QString caption = Unescaped(tabText(index));
    const Caption parts = Split(caption);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, parts.name);
    const qsizetype first = std::max<qsizetype>(graphemes.toNextBoundary(), 0);
    const QString shortest = parts.name.left(first) + Ellipsis + parts.total;
    QFont bold = font();
    bold.setBold(true);
    QSize size = tabSizeHint(index);
    const int frame = size.width() - QFontMetrics(TabFont(index)).horizontalAdvance(caption);
    size.setWidth(std::min(size.width(), frame + QFontMetrics(bold).horizontalAdvance(shortest)));
    return size;
}

void PlayerTabBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    const auto draw = [&](int index) {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        option.text = Escaped(Fitted(index, option));
        painter.drawControl(QStyle::CE_TabBarTab, option);
    };
    // The selected tab is drawn last, over the edges of its neighbours.
    for (int index = 0; index < count(); ++index)
        if (index != currentIndex())
            draw(index);
    if (currentIndex() >= 0)
        draw(currentIndex());
}

} // namespace fivaro
