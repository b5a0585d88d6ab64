#include "base/OnceAGameHint.h"

#include <QFocusEvent>

#include <utility>

namespace fivaro {

// Never destroyed: controls may ask for their hint until the program ends,
// also while static objects are being destroyed.
OnceAGameHint& OnceAGameHint::CellHint() {
    static auto* hint = new OnceAGameHint;
    return *hint;
}

OnceAGameHint& OnceAGameHint::DieHint() {
    static auto* hint = new OnceAGameHint;
    return *hint;
}

OnceAGameHint& OnceAGameHint::RollHint() {
    static auto* hint = new OnceAGameHint;
    return *hint;
}

namespace {

// Tells the hint of the focus its control takes, and sets the control's
// description as the hint has it.
class AttachedHint : public QObject {
public:
    AttachedHint(OnceAGameHint& hint, QWidget& control, QString text)
        : QObject(&control), hint_(hint), control_(control), text_(std::move(text)) {
        control.installEventFilter(this);
        connect(&hint, &OnceAGameHint::Changed, this, &AttachedHint::Update);
        Update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &control_)
            return false;
        if (event->type() == QEvent::FocusIn)
            hint_.FocusTaken(control_, static_cast<const QFocusEvent&>(*event));
        // The only control of its kind would otherwise hold the hint for good.
        else if (event->type() == QEvent::FocusOut &&
                 static_cast<const QFocusEvent&>(*event).reason() != Qt::ActiveWindowFocusReason)
            hint_.Release(control_);
        return false;
    }

private:
    void Update() {
        const QString description = hint_.Given(control_) ? text_ : QString();
        if (control_.accessibleDescription() != description)
            control_.setAccessibleDescription(description);
    }

    OnceAGameHint& hint_;
    QWidget& control_;
    const QString text_;
};

} // namespace

void OnceAGameHint::Attach(QWidget& control, const QString& hint) {
    new AttachedHint(*this, control, hint);
}

void OnceAGameHint::FocusTaken(const QWidget& control, const QFocusEvent& event) {
    if (heard_) {
        if (holder_ && holder_ != &control) {
            holder_ = nullptr;
            emit Changed();
        }
        return;
    }
    if (event.reason() == Qt::ActiveWindowFocusReason || control.accessibleDescription().isEmpty())
        return;
    heard_ = true;
    holder_ = &control;
    emit Changed();
}

void OnceAGameHint::Release(const QWidget& control) {
    if (holder_ != &control)
        return;
    holder_ = nullptr;
    emit Changed();
}

void OnceAGameHint::GiveAllAgain() {
    for (OnceAGameHint* hint : {&CellHint(), &DieHint(), &RollHint()}) {
        if (!hint->heard_)
            continue;
        hint->heard_ = false;
        hint->holder_ = nullptr;
        emit hint->Changed();
    }
}

} // namespace fivaro
