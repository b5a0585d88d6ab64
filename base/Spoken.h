#pragma once

#include <QAccessible>
#include <QString>

#include <chrono>

class QWidget;

namespace fivaro {

// Qt tells screen readers of every accessible name that is set, changed or
// not, and they read it out again: a name is set only when it changes. A name
// is spoken without the directional isolates that only order it on the screen.
void SetSpokenName(QWidget& widget, const QString& name);

// Has a screen reader say text once, as news: the faces of a roll, whose turn
// it is, what a computer player did. The focus stays where it is. Screen
// readers speak the name of a notification that appears, and nothing else a
// control says of itself unless it has the focus; so the text is shown as a
// new notification in anchor's window, after the handler that called this has
// run, so that it comes after any move of the focus the same handler made and
// is not cut short by it. Texts announced one after another are each heard.
void Announce(QWidget& anchor, const QString& text);

// How long a screen reader still takes to say what has been announced, at
// the rate of SpeakingTime, one text after another; zero while none listens.
// What comes next waits for it, so that the speech keeps pace with the play.
std::chrono::milliseconds SpeechToCome();

// Counts in SpeechToCome what a screen reader says of itself, unasked, as the
// control with the focus changes under it.
void CountAsSpoken(const QString& text);

// Has Qt give screen readers an Interface for every widget of class Widget
// (not of classes derived from it); called from the widget's constructor,
// before anything asks for its interface, which Qt makes once. Qt keeps a
// factory once however often it is installed, and forgets it with the
// application, so it is installed with every widget: the program makes a
// second application where the screen is too small for the first.
template <class Widget, class Interface> void InstallAccessibleInterface() {
    QAccessible::installFactory(
        [](const QString& className, QObject* object) -> QAccessibleInterface* {
            auto* widget = qobject_cast<Widget*>(object);
            if (widget && className == QLatin1String(Widget::staticMetaObject.className()))
                return new Interface(widget);
            return nullptr;
        });
}

} // namespace fivaro
