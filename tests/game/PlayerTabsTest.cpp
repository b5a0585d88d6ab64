/*
 * Adds and clears players on a list and checks that the tab bar follows, with captions that match
 * the names and tab data that points at the score cards. The fixture joins one list and one bar
 * through the tabs object, so a test acts on the list and reads the outcome from the list, the
 * tabs or the bar. A spy counts changes of the current tab, which must stay silent while players
 * are added or cleared.
 */
#include <QApplication>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include "game/PlayerList.h"
#include "game/PlayerTabs.h"

using namespace fivaro;

namespace {

class PlayerTabsTest : public ::testing::Test {
protected:
    PlayerList players;
    QTabBar bar;
    PlayerTabs tabs{bar, players};
    QSignalSpy tabChanges{&bar, &QTabBar::currentChanged};
};

QString Letters(int count) {
    return QString(count, u'a');
}

} // namespace

TEST_F(PlayerTabsTest, EachNameGetsAFreshCardOnANewTabAtTheRightEnd) {
    players.Add("Ann");
    // Ann's card is marked before Bob joins, so a card copied from hers would differ from the
    // fresh one expected for him below.
    players.Card(0).Ones[0] = 3;
    players.Add("Bob");

    ASSERT_EQ(players.Count(), 2);
    EXPECT_EQ(players.Caption(0), "Ann");
    EXPECT_EQ(players.Caption(1), "Bob");
    EXPECT_EQ(players.Card(0).Name, "Ann");
    EXPECT_EQ(players.Card(1), NewPlayerCard("Bob"));
    // QTabBar by itself announces the first tab as current, so a count of zero shows that the
    // signal was held back.
    EXPECT_EQ(tabChanges.count(), 0) << "no tab change handler may run while players are entered";
    ASSERT_EQ(bar.count(), 2);
    EXPECT_EQ(tabs.Caption(1), "Bob");
    // Addresses are compared, not contents: the first tab must still point at Ann's card after
    // Bob's was added.
    EXPECT_EQ(bar.tabData(0).value<TPlayerScores*>(), &players.Card(0))
        << "each tab carries its card";
}

TEST_F(PlayerTabsTest, CaptionsShowNamesLiterally) {
    const QString names[] = {"&Ann",  "Bob && Cid", "<b>Dee</b>", "  ",
                             " Eve ", "דנה",        "Zoë 🎲",      "&"};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        players.Add(name);
        const int last = players.Count() - 1;
        EXPECT_EQ(players.Caption(last), name);
        EXPECT_EQ(tabs.Caption(last), name);
        EXPECT_EQ(players.Card(last).Name, name.toStdString());

        players.SetCaption(last, name + " (12)");
        EXPECT_EQ(tabs.Caption(last), name + " (12)");
    }
}

// A name set into other text cannot turn it around: a right-to-left name, or
// one with a directional control, is isolated; any other stays as typed.
TEST_F(PlayerTabsTest, ATotalStaysAfterTheNameWhateverItsDirection) {
    struct Case {
        QString name;
        QString caption;
    };
    // The isolates U+2068 and U+2069 close around the name alone, leaving the total outside. A
    // name ending in its own "(2)" still gets the total added, so that caption ends in "(2) (7)".
    const Case cases[] = {
        {"Ann", "Ann (7)"},
        {"Zoë 🎲 (2)", "Zoë 🎲 (2) (7)"},
        {"Hal\u202E", "\u2068Hal\u202E\u2069 (7)"},
        {"a\u200Fb", "\u2068a\u200Fb\u2069 (7)"},
        {"דנה", "\u2068דנה\u2069 (7)"},
        {"سارة", "\u2068سارة\u2069 (7)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        players.Clear();
        players.Add(c.name);
        EXPECT_EQ(players.Caption(0), c.name) << "a name alone is left alone";
        players.Card(0).TotalScore = 7;
        players.ShowTotal(0);
        EXPECT_EQ(tabs.Caption(0), c.caption);
    }
}

TEST_F(PlayerTabsTest, AnAmpersandInANameIsNoShortcut) {
    players.Add("Ann");
    players.Add("&Bob");
    players.Add("Cid & Dee");
    // Qt offers shortcuts only to the active window, so on a hidden bar the keys below would prove
    // nothing.
    bar.show();
    QApplication::setActiveWindow(&bar);

    for (Qt::Key key : {Qt::Key_B, Qt::Key_D}) {
        QTest::keyClick(&bar, key, Qt::AltModifier);
        EXPECT_EQ(bar.currentIndex(), 0);
    }
}

TEST_F(PlayerTabsTest, LongNamesAreCutTo255CharactersWithoutSplittingOne) {
    struct Case {
        const char* label;
        QString entered;
        QString kept;
    };
    // Length counts code points, not UTF-16 units: 254 letters and one emoji make 255 and stay.
    // The family is five code points with its joiners, so 252 + 5 = 257 is too long and the whole
    // group goes.
    const Case cases[] = {
        {"plain letters", Letters(300), Letters(255)},
        {"two-byte letter last", Letters(254) + "äb", Letters(254) + "ä"},
        {"emoji last", Letters(254) + "🎲b", Letters(254) + "🎲"},
        {"emoji just past the end", Letters(255) + "🎲", Letters(255)},
        {"exactly 255 with an emoji", Letters(254) + "🎲", Letters(254) + "🎲"},
        // What a player sees as one character is kept whole or not at all.
        {"flag across the end", Letters(254) + "🇩🇪", Letters(254)},
        {"accent past the end", Letters(254) + "e\u0301", Letters(254)},
        {"accent just inside", Letters(253) + "e\u0301", Letters(253) + "e\u0301"},
        {"family across the end", Letters(252) + "👨‍👩‍👧", Letters(252)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        players.Clear();
        players.Add(c.entered);
        EXPECT_EQ(players.Caption(0), c.kept);
        EXPECT_EQ(players.Card(0).Name, c.kept.toStdString());
    }
}

TEST_F(PlayerTabsTest, ContainsFindsTheSamePlayerByItsFirst255Characters) {
    players.Add("Bob");
    players.Add(Letters(300));
    players.Add("A&B");
    struct Case {
        QString name;
        bool found;
    };
    // The 300 letters are kept as 255, and a sought name is cut alike: 256 letters match, 254 do
    // not. Case is ignored, a trailing blank is not.
    const Case cases[] = {
        {"Bob", true},         {"BOB", true}, {"bOb", true},        {"Bob ", false},
        {"Bo", false},         {"", false},   {Letters(256), true}, {Letters(255), true},
        {Letters(254), false}, {"a&b", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(players.Contains(c.name), c.found);
    }
}

// One after the other on a list of two seats, each refusal leaving the list as it was.
TEST_F(PlayerTabsTest, APersonJoinsUnderANameNoPlayerHasWhileASeatIsFree) {
    const int seats = 2;
    struct Case {
        QString name;
        NameRefusal refusal;
        int count;
    };
    // The order matters, as the seats fill up on the way. "bob" on a full list is refused as
    // Taken, so a name in use outweighs the lack of a seat.
    const Case cases[] = {
        {"", NameRefusal::NoName, 0},        {"Ann", NameRefusal::None, 1},
        {"ANN", NameRefusal::Taken, 1},      {"Bob", NameRefusal::None, 2},
        {"Cid", NameRefusal::NoSeatLeft, 2}, {"bob", NameRefusal::Taken, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(players.AddPerson(c.name, seats), c.refusal);
        EXPECT_EQ(players.Count(), c.count);
        EXPECT_EQ(players.SeatsFull(seats), c.count == seats);
    }
    EXPECT_FALSE(players.IsComputer(1));
    EXPECT_EQ(bar.count(), 2);
}

TEST_F(PlayerTabsTest, ClearDiscardsEveryTabAndCardQuietly) {
    players.Add("Ann");
    players.Add("Bob");
    bar.setCurrentIndex(1);
    // Selecting the second tab has itself sent a signal, which must not be counted against Clear.
    tabChanges.clear();

    players.Clear();

    EXPECT_EQ(players.Count(), 0);
    EXPECT_EQ(bar.count(), 0);
    EXPECT_EQ(tabChanges.count(), 0);
    players.Add("Cid");
    EXPECT_EQ(players.Card(0).Name, "Cid");
}
