#pragma once

#include <QTabBar>

#include <vector>

namespace fivaro {

// The player tabs `tsPlayers` below the card. A caption is the name, or the
// name with the player's total, "Ann (12)". When eight players share the
// strip a caption can be wider than its tab: each tab gets its share of the
// strip, and the name is shortened to it, never the total, so that the
// standings stay in sight. The tab's text stays the
// whole caption, for screen readers and tests.
//
// The tabs are drawn here, flat: grey tabs hanging from the bottom edge of the
// card, the selected one silver and bold, of a piece with the card above it.
class PlayerTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit PlayerTabBar(QWidget* parent);

    // What the tab shows: its caption, with the name shortened to fit.
    QString DrawnText(int index) const;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFont TabFont(int index) const;
    // Room beside a caption: narrower on a crowded strip, so that more of each name shows.
    int Padding() const;
    QString Fitted(int index) const;
    QSize SizeFor(const QString& caption) const;
    std::vector<int> TabWidths() const;
};

} // namespace fivaro
