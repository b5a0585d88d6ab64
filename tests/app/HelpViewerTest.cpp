#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/HelpViewer.h"

using namespace fivaro;

namespace {

class HelpViewerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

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
    for (int i = 0; i < 200; ++i)
        html += "<p>More filler.</p>";
    html += "</body></html>";

    HelpViewer viewer;
    ASSERT_TRUE(viewer.Open(Write("FIVARO.HLP", html), "Contents"));
    viewer.show();

    auto* browser = viewer.findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->cursorForPosition(QPoint(10, 10)).block().text(), "The contents");
}

TEST_F(HelpViewerTest, IsAWindowOfItsOwnThatEscAndControlWClose) {
    const QKeyCombination closers[] = {QKeyCombination(Qt::Key_Escape),
                                       QKeyCombination(Qt::ControlModifier, Qt::Key_W)};
    HelpViewer viewer;
    ASSERT_TRUE(viewer.Open(Write("FIVARO.HLP", "<p>Help.</p>"), "Contents"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&viewer);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Window);
    for (const QKeyCombination closer : closers) {
        SCOPED_TRACE(QKeySequence(closer).toString().toStdString());
        viewer.show();
        viewer.activateWindow();
        QApplication::setActiveWindow(&viewer);
        auto* browser = viewer.findChild<QTextBrowser*>();
        browser->setFocus();
        ASSERT_TRUE(viewer.isVisible());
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
    const Case cases[] = {
        {"a missing file", dir.filePath("missing.hlp")},
        {"an empty file", Write("empty.hlp", {})},
        {"a program", Write("program.hlp", QByteArray::fromHex("7f454c46020101000000"))},
        {"text that is not UTF-8", Write("latin1.hlp", "<p>M\xe4rz</p>")},
        {"a file far too large", Write("huge.hlp", huge)},
        {"a folder", QFileInfo(Write("folder.hlp/inside", "x")).absolutePath()},
        {"a named pipe", dir.filePath("pipe.hlp")},
    };
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe.hlp")).constData(), 0600), 0);
    HelpViewer viewer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(viewer.Open(c.path, "Contents"));
    }
}

TEST_F(HelpViewerTest, FindsTheFirstFolderThatHoldsTheFile) {
    const QStringList folders{dir.filePath("program"), dir.filePath("data"), dir.filePath("share")};
    struct Case {
        const char* what;
        QStringList files;
        QString found;
    };
    const Case cases[] = {
        {"beside the program", {"program/FIVARO.HLP", "share/FIVARO.HLP"}, "program/FIVARO.HLP"},
        {"only in a data folder", {"share/FIVARO.HLP"}, "share/FIVARO.HLP"},
        {"a folder of that name is passed over",
         {"program/FIVARO.HLP/x", "data/FIVARO.HLP"},
         "data/FIVARO.HLP"},
        {"nowhere", {"program/OTHER.HLP"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& folder : folders)
            QDir(folder).removeRecursively();
        for (const QString& file : c.files)
            Write(file, "<p>help</p>");
        const QString expected = c.found.isEmpty() ? QString() : dir.filePath(c.found);
        EXPECT_EQ(HelpViewer::FindHelpFile("FIVARO.HLP", folders), expected);
    }
}
