#include "base/Spoken.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <array>
#include <utility>

#include "base/Bidi.h"
#include "rules/SpeakingTime.h"

namespace fivaro {
namespace {

constexpr char AnnouncementProperty[] = "fivaroAnnouncement";

// A screen reader reads a notification's name when it appears, some time
// later and from the live object: a notification that took the next text
// before it had been read would be read with that text. Announcements take
// turns over a few of them, more than ever come in one go.
constexpr std::size_t NotificationCount = 6;

// A notification stands beside the windows, as the desktop's own do: one
// inside a dialog would be read after the whole dialog, as if the player had
// just come to it.
class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget* note)
        : QAccessibleWidget(note, QAccessible::Notification) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(qApp);
    }
};

QAccessibleInterface* NotificationFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !object->property(AnnouncementProperty).isValid())
        return nullptr;
    return new NotificationAccessible(static_cast<QWidget*>(object));
}

// The notifications of one window, owned by it: invisible widgets of one pixel
// in its corner that take no input. A window that is not active, one whose
// box has just closed, is about to be activated again, and a screen reader
// then reads the window and its focus afresh, which would cut short what it
// was saying: the announcements wait for the window to be active.
class Notifications : public QObject {
public:
    explicit Notifications(QWidget& window) : QObject(&window), window_(window) {
        setObjectName("fivaroNotifications");
        // Installed with every window, as InstallAccessibleInterface says why.
        QAccessible::installFactory(NotificationFactory);
        for (QWidget*& note : notes_) {
            note = new QWidget(&window);
            note->setObjectName("Announcement");
            note->setProperty(AnnouncementProperty, true);
            note->setGeometry(0, 0, 1, 1);
            note->setAttribute(Qt::WA_TransparentForMouseEvents);
            note->setFocusPolicy(Qt::NoFocus);
            note->hide();
        }
        window.installEventFilter(this);
    }

    static Notifications& Of(QWidget& window) {
        auto* notes =
            window.findChild<Notifications*>("fivaroNotifications", Qt::FindDirectChildrenOnly);
        return notes ? *notes : *new Notifications(window);
    }

    void Post(const QString& text) {
        waiting_ << text;
        if (window_.isActiveWindow())
            ShowWaitingLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::WindowActivate && !waiting_.isEmpty())
            ShowWaitingLater();
        return QObject::eventFilter(watched, event);
    }

private:
    // Once the handler, or the activation, has run to its end.
    void ShowWaitingLater() {
        QMetaObject::invokeMethod(this, &Notifications::ShowWaiting, Qt::QueuedConnection);
    }

    void ShowWaiting() {
        for (const QString& text : std::exchange(waiting_, {})) {
            QWidget* note = notes_[next_];
            next_ = (next_ + 1) % notes_.size();
            // Hidden first: only a notification that appears is read.
            note->hide();
            note->setAccessibleName(text);
            note->show();
        }
    }

    QWidget& window_;
    std::array<QWidget*, NotificationCount> notes_{};
    std::size_t next_ = 0;
    QStringList waiting_;
};

using SpeechClock = std::chrono::steady_clock;

// When the last text announced will have been said, at the earliest.
SpeechClock::time_point speechEnds;

} // namespace

void SetSpokenName(QWidget& widget, const QString& name) {
    const QString spoken = WithoutIsolates(name);
    if (widget.accessibleName() != spoken)
        widget.setAccessibleName(spoken);
}

void Announce(QWidget& anchor, const QString& text) {
    CountAsSpoken(text);
    Notifications::Of(*anchor.window()).Post(WithoutIsolates(text));
}

void CountAsSpoken(const QString& text) {
    if (QAccessible::isActive())
        speechEnds = std::max(speechEnds, SpeechClock::now()) +
                     SpeakingTime(WithoutIsolates(text).toStdString());
}

std::chrono::milliseconds SpeechToCome() {
    if (!QAccessible::isActive())
        return {};
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(speechEnds - SpeechClock::now());
    return std::max(left, std::chrono::milliseconds{});
}

} // namespace fivaro
