/*
 * Runs the main window under several locales and reads its texts as a player would see them. A
 * test loads the translators first and creates the window afterwards, so that its texts are made
 * in that language. English must come out exactly as written in the source, while every German
 * menu text must differ from its English counterpart. Translators belong to the application and
 * outlive a window, so the fixture removes them after each test.
 */
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>

#include <memory>
#include <vector>

#include "app/Translations.h"
#include "tests/support/GameTexts.h"
#include "tests/support/MainWindowFixture.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

// The window in the language of a locale. The translators installed for it
// go again afterwards, so that every other test reads English.
class Translation : public MainWindowTest {
protected:
    void Load(const QLocale& locale) { LoadTranslations(locale); }

    // Finds the translators as direct children of the application object, which relies on
    // LoadTranslations giving them that parent.
    static std::vector<QTranslator*> Installed() {
        const QList<QTranslator*> translators =
            qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
        return {translators.begin(), translators.end()};
    }

    // The window goes first, since removing a translator sends a language change to the widgets
    // that still exist.
    void TearDown() override {
        window.reset();
        for (QTranslator* translator : Installed()) {
            QCoreApplication::removeTranslator(translator);
            // Deleting the translator also takes it off the application's children, so Installed
            // does not find it in the next test.
            const std::unique_ptr<QTranslator> gone(translator);
        }
        MainWindowTest::TearDown();
    }

    // Lists each menu's title followed by its items, without separators, which is the order
    // EnglishMenu is written in. Every entry of the menu bar must have a menu, as it is used
    // unchecked.
    QStringList MenuTexts() const {
        QStringList texts;
        for (QAction* action : window->menuBar()->actions()) {
            texts << action->text();
            for (QAction* item : action->menu()->actions())
                if (!item->isSeparator())
                    texts << item->text();
        }
        return texts;
    }
};

const QStringList EnglishMenu{"&File",
                              "&New Game",
                              "&Continue Last Game",
                              "&High Scores",
                              "&Statistics...",
                              "Game &Review...",
                              "E&xit",
                              "&Options",
                              "&Undo",
                              "&ROLL selected dice",
                              "&KEEP selected dice",
                              "&Scoring suggestions",
                              "&Quick Roll",
                              "&Hint",
                              "Computer &Opponents...",
                              "&Help",
                              "&Contents",
                              "&About Fivaro"};

} // namespace

TEST_F(Translation, EnglishNeedsNoCatalogueAndReadsAsWritten) {
    for (const char* name : {"C", "en_US", "en_GB"}) {
        SCOPED_TRACE(name);
        Load(QLocale(name));
        EXPECT_TRUE(QCoreApplication::translate("fivaro::TfrmFivaro", "&Roll #%1") == "&Roll #%1");
        // The window from the previous locale is dropped so that the texts compared are made after
        // this Load.
        window.reset();
        StartGameWith({"Ann", "Bob"});
        EXPECT_EQ(MenuTexts(), EnglishMenu);
        EXPECT_EQ(Text("lblFullHouse"), "Full house");
        EXPECT_EQ(RollButton().text(), "&Roll #1");
        DoubleClick("Chance1");
        EXPECT_EQ(BoxTexts().back(), NotRolledText);
    }
}

TEST_F(Translation, GermanReadsGermanEverywhereThePlayerLooks) {
    Load(QLocale("de_DE"));
    ASSERT_FALSE(Installed().empty()) << "the German catalogue is built into the program";
    StartGameWith({"Ann", "Bob"});
    const QStringList menu = MenuTexts();
    // The sizes must agree before the loop below uses one index for both lists.
    ASSERT_EQ(menu.size(), EnglishMenu.size());
    // A text the catalogue lacks falls back to its English source, so it would show here as equal.
    for (qsizetype i = 0; i < menu.size(); ++i)
        EXPECT_NE(menu[i], EnglishMenu[i]) << menu[i].toStdString();
    EXPECT_EQ(menu.first(), "&Datei");
    EXPECT_EQ(window->windowTitle(), "Triple Fivaro");
    EXPECT_EQ(Text("lblFullHouse"), "Full House");
    EXPECT_EQ(Text("lblThreeKind"), "Dreierpasch");
    EXPECT_EQ(Text("Label1"), "Am Zug:");
    EXPECT_EQ(RollButton().text(), "&Wurf 1");

    DoubleClick("Chance1");
    EXPECT_EQ(BoxTexts().back(), "Du hast noch gar nicht gewürfelt!  Eintragen kannst du erst, "
                                 "wenn du gewürfelt hast!");
    // Still nothing has been rolled, so this also shows that the message about the wrong card
    // takes precedence over the one about not having rolled.
    SelectTab(1);
    DoubleClick("Chance1");
    EXPECT_EQ(BoxTexts().back(), "Das ist nicht deine Karte!  Bitte wähle deine eigene Karte, "
                                 "bevor du deinen Wurf einträgst.");
}
