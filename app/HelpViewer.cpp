#include "app/HelpViewer.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextBrowser>

#include <algorithm>

#include "base/Placement.h"
#include "base/Spoken.h"

namespace fivaro {
namespace {

// Our own help file is a few dozen kilobytes; anything this large is not it,
// and laying it out would freeze the window.
constexpr qint64 MaxHelpFileBytes = 4 * 1024 * 1024;
const QSize WantedSize(560, 600);

} // namespace

HelpViewer::HelpViewer(QWidget* parent) : QMainWindow(parent, Qt::Window) {
    setObjectName("HelpViewer");
    setWindowTitle(tr("Triple Fivaro Help"));
    resize(WantedSize);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName("HelpText");
    // The manual's links all stay inside it; nothing is fetched from elsewhere.
    browser_->setOpenExternalLinks(false);
    browser_->document()->setDocumentMargin(10);
    setCentralWidget(browser_);
    // Without a name a screen reader calls the text only by its role.
    browser_->setAccessibleName(tr("Manual"));
    browser_->installEventFilter(this);

    auto* closeAction = new QAction(tr("Close"), this);
    closeAction->setObjectName("CloseHelp");
    closeAction->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);
}

void HelpViewer::PlaceBeside(const QWidget& game) {
    setGeometry(BesideWindow(game, WantedSize));
}

// Qt gives screen readers the text but not its links. Tab and Shift+Tab
// select the next link and say nothing of it, so the link is told here, once
// the browser has selected it.
bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == browser_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            QMetaObject::invokeMethod(this, &HelpViewer::AnnounceSelectedLink,
                                      Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void HelpViewer::AnnounceSelectedLink() {
    const QTextCursor cursor = browser_->textCursor();
    if (cursor.hasSelection() && cursor.charFormat().isAnchor())
        Announce(*browser_, tr("%1, link").arg(cursor.selectedText()));
}

QString HelpViewer::FindHelpFile(const QString& fileName) {
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList folders{programFolder};
    folders << QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    folders << programFolder + "/../share/triple-fivaro";
    return FindHelpFile(fileName, folders);
}

QString HelpViewer::FindHelpFile(const QString& fileName, const QStringList& folders,
                                 const QLocale& locale) {
    // "FIVARO.HLP" in German is "FIVARO_de_DE.HLP" or "FIVARO_de.HLP", as the
    // catalogues are named.
    const QFileInfo plain(fileName);
    QStringList names;
    for (QString language : locale.uiLanguages()) {
        language.replace('-', '_');
        for (; !language.isEmpty();
             language.truncate(std::max<qsizetype>(language.lastIndexOf('_'), 0)))
            names << plain.completeBaseName() + '_' + language + '.' + plain.suffix();
    }
    names << fileName;
    for (const QString& name : names)
        for (const QString& folder : folders) {
            const QFileInfo candidate(QDir(folder).filePath(name));
            if (candidate.isFile() && candidate.isReadable())
                return QDir::cleanPath(candidate.absoluteFilePath());
        }
    return {};
}

QString HelpViewer::OpenErrorText(const QString& fileName) {
    return tr("Unable to open the help file %1.").arg(fileName);
}

bool HelpViewer::Open(const QString& path, const QString& topic) {
    // Opening a named pipe would wait for a writer and freeze the game.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(MaxHelpFileBytes + 1);
    // A zero byte is valid UTF-8 but never part of a text file.
    if (bytes.isEmpty() || bytes.size() > MaxHelpFileBytes || bytes.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString html = utf8.decode(bytes);
    if (utf8.hasError())
        return false;

    browser_->setHtml(html);
    browser_->scrollToAnchor(topic);
    return true;
}

} // namespace fivaro
