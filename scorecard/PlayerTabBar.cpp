#include "scorecard/PlayerTabBar.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <algorithm>

#include "base/FittedCaption.h"
#include "base/Look.h"

namespace fivaro {
namespace {

constexpr int TabHeight = 17;
constexpr int Border = 1;
constexpr int RoomyTabs = 4;
constexpr int RoomyPadding = 8;
constexpr int CrowdedPadding = 3;
const QColor TabColor{0xa8, 0xa8, 0xa8};
const QColor BorderColor{0x80, 0x80, 0x80};

// Tab texts double an ampersand so that it shows and is no mnemonic.
QString Unescaped(const QString& text) {
    return QString(text).replace("&&", "&");
}

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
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
}

QFont PlayerTabBar::TabFont(int index) const {
    return index == currentIndex() ? Bold(font()) : font();
}

int PlayerTabBar::Padding() const {
    return count() > RoomyTabs ? CrowdedPadding : RoomyPadding;
}

// Every tab is as wide as its caption in bold, so that selecting a tab never
// moves the others.
QSize PlayerTabBar::SizeFor(const QString& caption) const {
    const int text = QFontMetrics(Bold(font())).horizontalAdvance(caption);
    return {text + 2 * (Padding() + Border), TabHeight};
}

QSize PlayerTabBar::tabSizeHint(int index) const {
    return SizeFor(Unescaped(tabText(index)));
}

// However many tabs share the strip, each keeps room for the start of the
// name, an ellipsis and the whole total.
QSize PlayerTabBar::minimumTabSizeHint(int index) const {
    return SizeFor(ShortestCaption(Unescaped(tabText(index)))).boundedTo(tabSizeHint(index));
}

QString PlayerTabBar::Fitted(int index) const {
    const int room = tabRect(index).width() - 2 * (Padding() + Border);
    return FittedCaption(Unescaped(tabText(index)), QFontMetrics(TabFont(index)), room);
}

QString PlayerTabBar::DrawnText(int index) const {
    return Fitted(index);
}

void PlayerTabBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto draw = [&](int index) {
        const QRect tab = tabRect(index);
        const bool selected = index == currentIndex();
        painter.fillRect(tab, selected ? look::clSilver : TabColor);
        // No line along the top: the tab hangs from the card above it.
        painter.fillRect(tab.left(), tab.top(), Border, tab.height(), BorderColor);
        painter.fillRect(tab.right(), tab.top(), Border, tab.height(), BorderColor);
        painter.fillRect(tab.left(), tab.bottom(), tab.width(), Border, BorderColor);
        painter.setFont(TabFont(index));
        painter.setPen(look::clBlack);
        const QRect text = tab.adjusted(Padding() + Border, 0, -(Padding() + Border), -Border);
        painter.drawText(text, Qt::AlignCenter, Fitted(index));
        if (selected && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = tab.adjusted(2, 1, -2, -2);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    };
    // The selected tab is drawn last, over the edges of its neighbours.
    for (int index = 0; index < count(); ++index)
        if (index != currentIndex())
            draw(index);
    if (currentIndex() >= 0)
        draw(currentIndex());
}

} // namespace fivaro
