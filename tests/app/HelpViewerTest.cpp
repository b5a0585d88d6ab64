/*
 * Tests the help window and the search for its file against small files written to a temporary
 * folder, then checks the real manuals. The viewer tests write a file, open it at a topic and look
 * at the text browser inside the window. The search test rebuilds three folders for every case and
 * compares the path found. The last test needs no window: it reads both manuals as text and
 * compares their topics and links.
 */
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <tuple>

#include "app/HelpViewer.h"

using namespace fivaro;

namespace {

// The folder belongs to the fixture, so every test starts with an empty one and it is removed
// together with its contents afterwards.
class HelpViewerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Creates missing parent folders, so a path such as "folder.hlp/inside" is also a way to make
    // a folder. The file is closed on return and its bytes are written out before the caller opens
    // the path. The check is an EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    QString Write(const QString& relativePath, const QByteArray& bytes) {
        const QString path = dir.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(HelpViewerTest, OpensAtTheTopicWithTheGivenIdentifier) {
    // Enough text above the topic that the window has to scroll to reach it.
    QByteArray html = "<html><body><h1>Preface</h1>";
    for (int i = 0; i < 200; ++i)
        html += "<p>Filler paragraph.</p>";
    html += "<h1><a name=\"Contents\"></a>The contents</h1><p>Topic text.</p>";
    // Text below the topic matters too: without it scrolling would stop at the end of the
    // document, with the topic lower in the window.
    for (int i = 0; i < 200; ++i)
        html += "<p>More filler.</p>";
    html += "</body></html>";

    HelpViewer viewer;
    ASSERT_TRUE(viewer.Open(Write("FIVARO.HLP", html), "Contents"));
    viewer.show();

    auto* browser = viewer.findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    // A point near the top left corner must fall in the topic's heading, which shows that the view
    // was scrolled and not merely that the file was loaded.
    EXPECT_EQ(browser->cursorForPosition(QPoint(10, 10)).block().text(), "The contents");
}

TEST_F(HelpViewerTest, IsAWindowOfItsOwnThatEscAndControlWClose) {
    const QKeyCombination closers[] = {QKeyCombination(Qt::Key_Escape),
                                       QKeyCombination(Qt::ControlModifier, Qt::Key_W)};
    HelpViewer viewer;
    ASSERT_TRUE(viewer.Open(Write("FIVARO.HLP", "<p>Help.</p>"), "Contents"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&viewer);
    ASSERT_NE(accessible, nullptr);
    // The role tells assistive technology that this is a window in its own right, not a dialog.
    EXPECT_EQ(accessible->role(), QAccessible::Window);
    for (const QKeyCombination closer : closers) {
        SCOPED_TRACE(QKeySequence(closer).toString().toStdString());
        // The previous key closed the viewer, so each round shows it again.
        viewer.show();
        viewer.activateWindow();
        QApplication::setActiveWindow(&viewer);
        auto* browser = viewer.findChild<QTextBrowser*>();
        browser->setFocus();
        ASSERT_TRUE(viewer.isVisible());
        // The key goes to the browser, which has the focus in real use, so the test also fails if
        // the browser keeps the key to itself.
        QTest::keyClick(browser, closer.key(), closer.keyboardModifiers());
        EXPECT_FALSE(viewer.isVisible());
    }
}

TEST_F(HelpViewerTest, RefusesWhatIsNoHelpFile) {
    struct Case {
        const char* what;
        QString path;
    };
    const QByteArray huge(5 * 1024 * 1024, 'x');
    // Write runs while the table is built, so these files exist before the loop. The byte E4
    // announces a longer sequence in UTF-8, which the letter after it breaks. The folder case
    // takes the parent of a written file.
    const Case cases[] = {
        {"a missing file", dir.filePath("missing.hlp")},
        {"an empty file", Write("empty.hlp", {})},
        {"a program", Write("program.hlp", QByteArray::fromHex("7f454c46020101000000"))},
        {"text that is not UTF-8", Write("latin1.hlp", "<p>M\xe4rz</p>")},
        {"a file far too large", Write("huge.hlp", huge)},
        {"a folder", QFileInfo(Write("folder.hlp/inside", "x")).absolutePath()},
        {"a named pipe", dir.filePath("pipe.hlp")},
    };
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a viewer
    // that does not check the kind of file first would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe.hlp")).constData(), 0600), 0);
    HelpViewer viewer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(viewer.Open(c.path, "Contents"));
    }
}

TEST_F(HelpViewerTest, FindsTheFirstFolderThatHoldsTheFile) {
    const QStringList folders{dir.filePath("program"), dir.filePath("data"), dir.filePath("share")};
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale swissGerman(QLocale::German, QLocale::Switzerland);
    struct Case {
        const char* what;
        QStringList files;
        QString found;
        QLocale locale;
    };
    const QStringList both{"program/FIVARO.HLP", "program/FIVARO_de.HLP"};
    // The language outranks the folder order: a German file in the last folder wins over an
    // English one in the first. Only the language of the locale counts, so Switzerland gets the
    // "_de" file too, and English is the fallback.
    const Case cases[] = {
        {"beside the program",
         {"program/FIVARO.HLP", "share/FIVARO.HLP"},
         "program/FIVARO.HLP",
         english},
        {"only in a data folder", {"share/FIVARO.HLP"}, "share/FIVARO.HLP", english},
        {"a folder of that name is passed over",
         {"program/FIVARO.HLP/x", "data/FIVARO.HLP"},
         "data/FIVARO.HLP",
         english},
        {"nowhere", {"program/OTHER.HLP"}, "", english},
        {"in German", both, "program/FIVARO_de.HLP", german},
        {"in German, of any country", both, "program/FIVARO_de.HLP", swissGerman},
        {"in English beside a German one", both, "program/FIVARO.HLP", english},
        {"in German where only the English one is",
         {"share/FIVARO.HLP"},
         "share/FIVARO.HLP",
         german},
        {"the German one wherever it is",
         {"program/FIVARO.HLP", "share/FIVARO_de.HLP"},
         "share/FIVARO_de.HLP",
         german},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Files left from an earlier case could be found in place of the expected one.
        for (const QString& folder : folders)
            QDir(folder).removeRecursively();
        for (const QString& file : c.files)
            Write(file, "<p>help</p>");
        // An empty name has to stay empty, because joined to the temporary folder it would become
        // the path of that folder.
        const QString expected = c.found.isEmpty() ? QString() : dir.filePath(c.found);
        EXPECT_EQ(HelpViewer::FindHelpFile("FIVARO.HLP", folders, c.locale), expected);
    }
}

// The manuals themselves: each link leads to a topic of the same manual, and
// the German one has every topic of the English one, so that a topic the game
// opens exists in both.
TEST(Manuals, LinkWithinThemselvesAndTheGermanOneHasEveryTopic) {
    const auto read = [](const char* name) {
        QFile file(QString(FIVARO_HELP_FOLDER) + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return QString::fromUtf8(file.readAll());
    };
    // Returns the first capture of every match, in the order of the text. The patterns match only
    // this exact spelling of the tags, so an anchor with further attributes in front would not be
    // seen.
    const auto all = [](const QString& text, const char* pattern) {
        QStringList found;
        for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
            found << match.captured(1);
        return found;
    };
    const QString english = read("FIVARO.HLP"), german = read("FIVARO_de.HLP");
    const QStringList englishTopics = all(english, "<a name=\"([^\"]+)\">");
    const QStringList germanTopics = all(german, "<a name=\"([^\"]+)\">");
    // Keeps the loops below from passing on an empty list, for instance if the pattern matched
    // nothing.
    EXPECT_TRUE(englishTopics.contains("Contents"));
    // Checked in one direction only, so the German manual may have topics of its own.
    for (const QString& topic : englishTopics)
        EXPECT_TRUE(germanTopics.contains(topic)) << topic.toStdString();
    // Each manual is paired with its own topics, so a link that only works in the other language
    // still fails.
    for (const auto& [name, text, topics] : {std::tuple{"English", english, englishTopics},
                                             std::tuple{"German", german, germanTopics}})
        for (const QString& link : all(text, "<a href=\"#([^\"]+)\">"))
            EXPECT_TRUE(topics.contains(link)) << name << ": " << link.toStdString();
}
