#pragma once

#include <QString>

class QTabBar;

namespace fivaro {

class PlayerList;

// Shows the player list on the tab strip: a tab per player in turn order, its
// caption the player's, and the player's card as the tab's data.
//
// A QTabBar always has a current tab once it has any: adding the first tab
// makes it current, and it cannot be unset while tabs exist. Tabs are added,
// removed and selected by the game with the bar's signals blocked, so only the
// player's own choice of a tab raises a change.
class PlayerTabs {
public:
    PlayerTabs(QTabBar& tabs, PlayerList& players);

    // Captions are exactly what the player sees: an ampersand is an
    // ampersand, never a mnemonic.
    QString Caption(int index) const;
    void Select(int index);

private:
    void Add(int index);
    void ShowCaption(int index);
    void Clear();

    QTabBar& tabs_;
    PlayerList& players_;
};

} // namespace fivaro
