#include "base/Spoken.h"

#include <QAccessible>
#include <QWidget>

namespace fivaro {

void SetSpokenName(QWidget& widget, const QString& name) {
    if (widget.accessibleName() != name)
        widget.setAccessibleName(name);
}

void Announce(QObject& object) {
    QAccessibleEvent event(&object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace fivaro
