#pragma once

#include <QTabBar>

class QStyleOptionTab;

namespace fivaro {

// The player tabs `tsPlayers` below the card. A caption is the name, or the
// name with the player's total, "Ann (12)". When eight players share the
// strip a caption can be wider than its tab: the name is shortened then, never
// the total, so that the standings stay in sight. The tab's text stays the
// whole caption, for screen readers and tests.
class PlayerTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit PlayerTabBar(QWidget* parent);

    // What the tab shows: its caption, with the name shortened to fit.
    QString DrawnText(int index) const;

protected:
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    void SetPadding(int pixels);
    QFont TabFont(int index) const;
    QString Fitted(int index, const QStyleOptionTab& option) const;

    int padding_ = 0;
};

} // namespace fivaro
