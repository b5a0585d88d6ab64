#include "game/PlayerTabs.h"

#include <QSignalBlocker>
#include <QTabBar>

#include "rules/PlayerNames.h"

namespace fivaro {
namespace {

// The tab bar reads a single ampersand as a mnemonic marker and would grab
// Alt+letter as a shortcut for it.
QString EscapeMnemonics(const QString& text) {
    return QString(text).replace(u'&', QStringLiteral("&&"));
}
QString UnescapeMnemonics(const QString& text) {
    return QString(text).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace

PlayerTabs::PlayerTabs(QTabBar& tabs) : tabs_(tabs) {}

int PlayerTabs::Count() const {
    return tabs_.count();
}

TPlayerScores& PlayerTabs::Card(int index) {
    return *tabs_.tabData(index).value<TPlayerScores*>();
}

const TPlayerScores& PlayerTabs::Card(int index) const {
    return *tabs_.tabData(index).value<TPlayerScores*>();
}

bool PlayerTabs::Contains(const QString& name) const {
    const std::string wanted = CutName(name.toStdString());
    for (int i = 0; i < Count(); ++i)
        if (SameName(Caption(i).toStdString(), wanted))
            return true;
    return false;
}

void PlayerTabs::Add(const QString& name) {
    auto& card =
        cards_.emplace_back(std::make_unique<TPlayerScores>(NewPlayerCard(name.toStdString())));
    const QSignalBlocker quiet(tabs_);
    const int index = tabs_.addTab(EscapeMnemonics(QString::fromStdString(card->Name)));
    tabs_.setTabData(index, QVariant::fromValue(card.get()));
}

QString PlayerTabs::Caption(int index) const {
    return UnescapeMnemonics(tabs_.tabText(index));
}

void PlayerTabs::SetCaption(int index, const QString& caption) {
    tabs_.setTabText(index, EscapeMnemonics(caption));
}

void PlayerTabs::Clear() {
    const QSignalBlocker quiet(tabs_);
    while (tabs_.count() > 0)
        tabs_.removeTab(tabs_.count() - 1);
    cards_.clear();
}

} // namespace fivaro
