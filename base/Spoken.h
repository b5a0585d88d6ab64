#pragma once

#include <QAccessible>
#include <QString>

class QObject;
class QWidget;

namespace fivaro {

// Qt tells screen readers of every accessible name that is set, changed or
// not, and they read it out again: a name is set only when it changes.
void SetSpokenName(QWidget& widget, const QString& name);

// Has screen readers read a control's name again, changed or not: how the game
// tells a player who cannot see the window what has just happened.
void Announce(QObject& object);

// Has Qt give screen readers an Interface for every widget of class Widget
// (not of classes derived from it); called from the widget's constructor,
// before anything asks for its interface, which Qt makes once.
template <class Widget, class Interface> void InstallAccessibleInterface() {
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(
             [](const QString& className, QObject* object) -> QAccessibleInterface* {
                 auto* widget = qobject_cast<Widget*>(object);
                 if (widget && className == QLatin1String(Widget::staticMetaObject.className()))
                     return new Interface(widget);
                 return nullptr;
             }),
         true);
}

} // namespace fivaro
