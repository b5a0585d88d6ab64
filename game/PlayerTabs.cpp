/*
 * Keeps a tab bar in step with the player list. The list's signals drive it: each one leads to a
 * private method that fetches the current caption or card from the list and changes the bar, so a
 * player's index in the list is also the index of the tab.
 */
#include "game/PlayerTabs.h"

#include <QSignalBlocker>
#include <QTabBar>

#include "game/PlayerList.h"

namespace fivaro {
namespace {

// The tab bar reads a single ampersand as a mnemonic marker and would grab
// Alt+letter as a shortcut for it.
QString EscapeMnemonics(const QString& text) {
    // Works on a copy, since replace changes the string in place. "Tom & Ann" becomes "Tom &&
    // Ann", which the bar draws with one ampersand.
    return QString(text).replace(u'&', QStringLiteral("&&"));
}
QString UnescapeMnemonics(const QString& text) {
    return QString(text).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace

PlayerTabs::PlayerTabs(QTabBar& tabs, PlayerList& players) : tabs_(tabs), players_(players) {
    // The bar is the context object, so these connections end with the bar or the list, but not
    // with this object. The lambdas capture this, which must therefore outlive the signals.
    QObject::connect(&players_, &PlayerList::Added, &tabs_, [this](int index) { Add(index); });
    QObject::connect(&players_, &PlayerList::CaptionChanged, &tabs_,
                     [this](int index) { ShowCaption(index); });
    QObject::connect(&players_, &PlayerList::Cleared, &tabs_, [this] { Clear(); });
}

QString PlayerTabs::Caption(int index) const {
    return UnescapeMnemonics(tabs_.tabText(index));
}

void PlayerTabs::Select(int index) {
    const QSignalBlocker quiet(tabs_);
    tabs_.setCurrentIndex(index);
}

void PlayerTabs::Add(int index) {
    const QSignalBlocker quiet(tabs_);
    tabs_.insertTab(index, EscapeMnemonics(players_.Caption(index)));
    // The tab holds a plain pointer to a card that the list owns, so it is valid only while the
    // player stays on the list.
    tabs_.setTabData(index, QVariant::fromValue(&players_.Card(index)));
}

void PlayerTabs::ShowCaption(int index) {
    tabs_.setTabText(index, EscapeMnemonics(players_.Caption(index)));
}

void PlayerTabs::Clear() {
    const QSignalBlocker quiet(tabs_);
    while (tabs_.count() > 0)
        tabs_.removeTab(tabs_.count() - 1);
}

} // namespace fivaro
