#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "rules/PlayerScores.h"

class QTabBar;

namespace fivaro {

// The player list: the tabs of the strip in turn order, each carrying its
// player's card as the tab's data. The list owns the cards; a card lives as
// long as its tab.
//
// A QTabBar always has a current tab once it has any: adding the first tab
// makes it current, and it cannot be unset while tabs exist. Adding and
// clearing therefore run with the bar's signals blocked, so no tab change
// handler runs while the players are being entered or discarded, but
// Bar().currentIndex() reads 0 from the first Add on.
class PlayerTabs {
public:
    explicit PlayerTabs(QTabBar& tabs);

    int Count() const;
    TPlayerScores& Card(int index);
    const TPlayerScores& Card(int index) const;

    // Whether a tab's caption names the same player; a name counts by its
    // first MaxNameLength characters, as it would be entered.
    bool Contains(const QString& name) const;

    // A new card for the name, cut to MaxNameLength characters, and its tab at
    // the right end of the strip with the cut name as its caption.
    void Add(const QString& name);

    // Captions are exactly what the player sees: an ampersand is an
    // ampersand, never a mnemonic.
    QString Caption(int index) const;
    void SetCaption(int index, const QString& caption);

    // Removes every tab together with its card.
    void Clear();

    QTabBar& Bar() { return tabs_; }

private:
    QTabBar& tabs_;
    std::vector<std::unique_ptr<TPlayerScores>> cards_;
};

} // namespace fivaro
