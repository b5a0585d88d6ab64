#include "scorecard/ScoreCellLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <optional>
#include <string_view>

#include "base/OnceAGameHint.h"
#include "base/Spoken.h"
#include "scorecard/CardWords.h"

namespace fivaro {
namespace {

// Thick enough to stand out on the white, the checkered and the aqua column,
// drawn in the cell's own pixels so that it stays as sharp at any scale.
constexpr int FocusFrameWidth = 2;

std::optional<CardMove> MoveFor(const QKeyEvent& event) {
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    switch (event.key()) {
    case Qt::Key_Up:
        return CardMove::Up;
    case Qt::Key_Down:
        return CardMove::Down;
    case Qt::Key_Left:
        return CardMove::Left;
    case Qt::Key_Right:
        return CardMove::Right;
    case Qt::Key_Home:
        return control ? CardMove::CardStart : CardMove::LineStart;
    case Qt::Key_End:
        return control ? CardMove::CardEnd : CardMove::LineEnd;
    case Qt::Key_PageUp:
        return CardMove::ColumnTop;
    case Qt::Key_PageDown:
        return CardMove::ColumnBottom;
    default:
        return std::nullopt;
    }
}

bool IsEnterKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.isAutoRepeat() || modifiers != Qt::NoModifier)
        return false;
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter ||
           event.key() == Qt::Key_Space;
}

// A screen reader sees a cell that takes the focus and offers the entry as its
// action. The entry may ask a question in a modal box: it runs once the
// screen reader's call has been answered, or the reader would wait on the
// game while the game waits for the reader to press Yes.
class CellAccessible : public QAccessibleWidget {
public:
    explicit CellAccessible(ScoreCellLabel* cell) : QAccessibleWidget(cell, QAccessible::Cell) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Only one cell at a time is in the Tab order, yet every cell takes the focus.
        state.focusable = true;
        return state;
    }

    QStringList actionNames() const override {
        return {ScoreCellLabel::EnterRollAction, setFocusAction()};
    }

    QString localizedActionDescription(const QString& action) const override {
        if (action == ScoreCellLabel::EnterRollAction)
            return ScoreCellLabel::tr("Scores the dice in this cell, as a double click does");
        return QAccessibleWidget::localizedActionDescription(action);
    }

    void doAction(const QString& action) override {
        auto* cell = static_cast<ScoreCellLabel*>(widget());
        if (action == ScoreCellLabel::EnterRollAction)
            QMetaObject::invokeMethod(cell, &ScoreCellLabel::EnterRoll, Qt::QueuedConnection);
        else if (action == setFocusAction())
            cell->setFocus(Qt::OtherFocusReason);
    }
};

} // namespace

const QString ScoreCellLabel::EnterRollAction = "Enter roll";

ScoreCellLabel::ScoreCellLabel(Category category, Column column, QWidget* parent)
    : PlainTextLabel(parent), category_(category), column_(column) {
    InstallAccessibleInterface<ScoreCellLabel, CellAccessible>();
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    // The card decides which one cell the Tab key reaches; a click never
    // focuses a cell, so a mouse player sees no frame.
    setFocusPolicy(Qt::NoFocus);
    connect(&OnceAGameHint::CellHint(), &OnceAGameHint::Changed, this, &ScoreCellLabel::UpdateHint);
    UpdateAccessibleName();
}

void ScoreCellLabel::SetScoreText(const QString& text) {
    // setText leaves an unchanged label alone; clear() would repaint an empty
    // cell on every showing of the card.
    setText(text);
    UpdateAccessibleName();
}

void ScoreCellLabel::SetSuggested(bool suggested) {
    suggested_ = suggested;
    UpdateAccessibleName();
}

void ScoreCellLabel::EnterRoll() {
    emit DoubleClicked(this);
}

// The colour is set apart from the text, and red marks a bonus Fivaro.
void ScoreCellLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        UpdateAccessibleName();
}

// Spoken as "Aces, double column, empty", "Aces, double column, empty,
// suggested" or "Fives, triple column, 25, bonus Fivaro".
void ScoreCellLabel::UpdateAccessibleName() {
    const QString category = CategoryName(category_);
    const QString column = ColumnWord(column_);
    QString name;
    if (!text().isEmpty() && TextColor(*this) == look::clRed)
        name = tr("%1, %2 column, %3, bonus Fivaro").arg(category, column, text());
    else if (!text().isEmpty())
        name = tr("%1, %2 column, %3").arg(category, column, text());
    else if (suggested_)
        name = tr("%1, %2 column, empty, suggested").arg(category, column);
    else
        name = tr("%1, %2 column, empty").arg(category, column);
    SetSpokenName(*this, name);
    UpdateHint();
}

// Only an open cell says how to score in it, and only once a game.
void ScoreCellLabel::UpdateHint() {
    const QString hint = text().isEmpty() && OnceAGameHint::CellHint().Given(*this)
                             ? tr("Double-click, or press Enter or Space, to score the dice here")
                             : QString();
    if (accessibleDescription() != hint)
        setAccessibleDescription(hint);
}

void ScoreCellLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        EnterRoll();
    QLabel::mouseDoubleClickEvent(event);
}

void ScoreCellLabel::keyPressEvent(QKeyEvent* event) {
    if (IsEnterKey(*event)) {
        EnterRoll();
        return;
    }
    if (const std::optional<CardMove> move = MoveFor(*event)) {
        emit MoveRequested(this, *move);
        return;
    }
    QLabel::keyPressEvent(event);
}

void ScoreCellLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    // The cell that takes the focus with the hint gives it; no other cell does.
    OnceAGameHint::CellHint().FocusTaken(*this, *event);
    emit FocusTaken(this);
    update();
}

void ScoreCellLabel::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    update();
}

void ScoreCellLabel::paintEvent(QPaintEvent* event) {
    PlainTextLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Four filled bands rather than a stroked rectangle, whose joins would
    // leave the corners open.
    QPainter painter(this);
    const int w = width(), h = height(), band = FocusFrameWidth;
    for (const QRect& side : {QRect(0, 0, w, band), QRect(0, h - band, w, band),
                              QRect(0, 0, band, h), QRect(w - band, 0, band, h)})
        painter.fillRect(side, look::clBlack);
}

} // namespace fivaro
