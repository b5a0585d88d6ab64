#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QFocusEvent;

namespace fivaro {

// How to use a control of one kind (a die, a cell of the card), as a screen
// reader says it with the control's description. A player hears it the first
// time a control of that kind has the focus in a game: said again on every
// die and every cell reached, it would take minutes of a game to repeat what
// the player knows. The control that first takes the focus with the hint
// keeps it until another control of the kind takes the focus; from then on
// no control of the kind gives it until the next game.
class OnceAGameHint : public QObject {
    Q_OBJECT
public:
    // The hint of one kind of control, one for the whole program.
    static OnceAGameHint& CellHint();
    static OnceAGameHint& DieHint();
    static OnceAGameHint& RollHint();

    // Gives a control with no other say in its hint this one, under the
    // rules above, for a kind of one control: a description until it has
    // been heard and the focus has left the control, none after.
    void Attach(QWidget& control, const QString& hint);

    // Whether the control is to give the hint: while it has not been heard in
    // this game, or while the control gave it last. A control may lose the
    // focus and take it back as it is reached: it is still read as one.
    bool Given(const QWidget& control) const { return !heard_ || holder_ == &control; }

    // A control of the kind has taken the focus: with the hint, the hint is
    // heard. A window that becomes active gives the focus to a control of its
    // own for a moment, before the program moves it on (to the card, as a
    // game begins): the hint waits for a control the player reaches.
    void FocusTaken(const QWidget& control, const QFocusEvent& event);

    // The control gives the hint no more, if it held it.
    void Release(const QWidget& control);

    // A new game begins: every hint is given again.
    static void GiveAllAgain();

signals:
    // The controls of the kind set their descriptions anew.
    void Changed();

private:
    OnceAGameHint() = default;

    bool heard_ = false;
    QPointer<const QWidget> holder_;
};

} // namespace fivaro
