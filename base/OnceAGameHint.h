#pragma once

#include <QObject>

namespace fivaro {

// How to use a control of one kind (a die, a cell of the card), as a screen
// reader says it with the control's description. A player hears it the first
// time a control of that kind has the focus in a game: said again on every
// die and every cell reached, it would take minutes of a game to repeat what
// the player knows. The control that first takes the focus with the hint
// keeps it while it has the focus; once it loses it, no control of the kind
// gives the hint until the next game.
class OnceAGameHint : public QObject {
    Q_OBJECT
public:
    // The hint of one kind of control, one for the whole program.
    static OnceAGameHint& CellHint();
    static OnceAGameHint& DieHint();

    // Whether a control of the kind is to give the hint: while it has not been
    // heard in this game, or while the control that gave it keeps the focus.
    bool Given(bool focused) const { return !heard_ || focused; }

    // A control has taken the focus with the hint.
    void Heard();

    // A new game begins: every hint is given again.
    static void GiveAllAgain();

signals:
    // The controls of the kind set their descriptions anew.
    void Changed();

private:
    OnceAGameHint() = default;

    bool heard_ = false;
};

} // namespace fivaro
