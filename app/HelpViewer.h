#pragma once

#include <QLocale>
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

    // Beside the game where the screen has room, else over it, never larger
    // than the screen.
    void PlaceBeside(const QWidget& game);

    // The first readable file of that name beside the executable or in the
    // installed data folders; empty when there is none. The manual in the
    // player's language, FIVARO_de.HLP beside FIVARO.HLP, comes first, chosen
    // by the locale as the interface's catalogue is.
    static QString FindHelpFile(const QString& fileName);
    static QString FindHelpFile(const QString& fileName, const QStringList& folders,
                                const QLocale& locale = QLocale());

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
