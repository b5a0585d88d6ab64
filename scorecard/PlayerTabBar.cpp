#include "scorecard/PlayerTabBar.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <utility>
#include <vector>

#include "base/Bidi.h"
#include "base/FittedCaption.h"
#include "base/Look.h"
#include "base/Spoken.h"
#include "rules/FairShares.h"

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

// A tab as a screen reader sees it: the caption without the directional
// isolates of a name, selected while it is the current tab, and focused only
// while the strip itself has the focus. Qt's own tabs claim the focus whenever
// they are current, wherever the focus is, so that two controls claim it.
class PlayerTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PlayerTabAccessible(PlayerTabBar* bar, int index) : bar_(bar), index_(index) {}

    int Index() const { return index_; }

    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isValid())
            return {};
        return WithoutIsolates(Unescaped(bar_->tabText(index_)));
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect tab = bar_->tabRect(index_);
        return {bar_->mapToGlobal(tab.topLeft()), tab.size()};
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid())
            return state;
        const bool current = index_ == bar_->currentIndex();
        state.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
        state.disabled = !bar_->isEnabled() || !bar_->isTabEnabled(index_);
        state.focusable = bar_->focusPolicy() != Qt::NoFocus;
        state.focused = current && bar_->hasFocus();
        state.selectable = true;
        state.selected = current;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && isValid())
            bar_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<PlayerTabBar> bar_;
    int index_;
};

// The strip: its tabs first, then its own widgets (the scroll buttons). Each
// tab keeps one interface, so that a screen reader meets the same object again.
class PlayerTabBarAccessible : public QAccessibleWidget {
public:
    explicit PlayerTabBarAccessible(PlayerTabBar* bar)
        : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~PlayerTabBarAccessible() override {
        for (QAccessible::Id id : std::as_const(tabs_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Bar().count() + QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0)
            return nullptr;
        if (index >= Bar().count())
            return QAccessibleWidget::child(index - Bar().count());
        if (const auto known = tabs_.constFind(index); known != tabs_.cend())
            return QAccessible::accessibleInterface(*known);
        auto* tab = new PlayerTabAccessible(&Bar(), index);
        tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && child->role() == QAccessible::PageTab && child->parent() == this)
            return static_cast<const PlayerTabAccessible*>(child)->Index();
        const int widget = QAccessibleWidget::indexOfChild(child);
        return widget < 0 ? -1 : widget + Bar().count();
    }

    QAccessibleInterface* focusChild() const override {
        return Bar().hasFocus() ? child(Bar().currentIndex()) : nullptr;
    }

private:
    PlayerTabBar& Bar() const { return *static_cast<PlayerTabBar*>(widget()); }

    mutable QHash<int, QAccessible::Id> tabs_;
};

} // namespace

PlayerTabBar::PlayerTabBar(QWidget* parent) : QTabBar(parent) {
    InstallAccessibleInterface<PlayerTabBar, PlayerTabBarAccessible>();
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

// Qt takes the room a strip lacks equally from every tab, down to the
// least each may have: a single long name kept most of its width while every
// other tab fell to a letter. Here each tab gets its share of the strip before
// any is cut, and the tabs together are never wider than the strip while
// their least widths fit it.
std::vector<int> PlayerTabBar::TabWidths() const {
    std::vector<int> wanted, least;
    for (int index = 0; index < count(); ++index) {
        wanted.push_back(SizeFor(Unescaped(tabText(index))).width());
        least.push_back(minimumTabSizeHint(index).width());
    }
    return FairShares(wanted, least, width());
}

QSize PlayerTabBar::tabSizeHint(int index) const {
    return {TabWidths()[static_cast<std::size_t>(index)], TabHeight};
}

// However many tabs share the strip, each keeps room for the start of the
// name, an ellipsis and the whole total.
QSize PlayerTabBar::minimumTabSizeHint(int index) const {
    const QString caption = Unescaped(tabText(index));
    return SizeFor(ShortestCaption(caption)).boundedTo(SizeFor(caption));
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
