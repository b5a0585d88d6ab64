#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

class QTextBrowser;

namespace fivaro {

// The game's own help window: shows the help file, an HTML document, and
// jumps to a topic by its anchor name. It is a window of its own beside the
// game, not tied to it, so the desktop and screen readers list it as a window;
// Esc and Ctrl+W close it.
class HelpViewer : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // The first readable file of that name beside the executable or in the
    // installed data folders; empty when there is none.
    static QString FindHelpFile(const QString& fileName);
    static QString FindHelpFile(const QString& fileName, const QStringList& folders);

    // The message shown when the help file cannot be found or opened.
    static QString OpenErrorText(const QString& fileName);

    // Loads the file and shows the topic; false when the file is missing,
    // unreadable or no help file of ours (not UTF-8 text, or far too large).
    bool Open(const QString& path, const QString& topic);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AnnounceSelectedLink();

    QTextBrowser* browser_ = nullptr;
};

} // namespace fivaro
