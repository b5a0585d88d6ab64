/*
 * Turns the expert's advice into the sentences a player reads as a hint. HintText is the full
 * message: it takes the best step's wording from StepText and adds the expected final score and
 * likely range. StepText words either an entry or a roll, and a roll depends on whether marked
 * dice are the ones rolled or the ones kept. The functions hold no state, and the wording goes
 * through Qt's translation.
 */
#include "game/Hint.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

#include "rules/RollRules.h"
#include "scorecard/CardWords.h"

namespace fivaro {
namespace {

// ROLL selected dice: the dice to roll again are the ones to mark.
QString MarkToRollText(const std::vector<int>& rolled) {
    if (rolled.size() == DiceCount)
        return QCoreApplication::translate("fivaro::Hint", "Mark all five dice and roll.");
    if (rolled.size() == 1)
        return QCoreApplication::translate("fivaro::Hint", "Mark the die showing %1 and roll.")
            .arg(rolled.front());
    return QCoreApplication::translate("fivaro::Hint", "Mark the dice showing %1 and roll.")
        .arg(FaceList(rolled));
}

// KEEP selected dice: the dice that stay are the ones to mark.
QString MarkToKeepText(const std::vector<int>& kept) {
    // Must come before the wording with faces, since FaceList needs at least one.
    if (kept.empty())
        return QCoreApplication::translate(
            "fivaro::Hint", "Roll all five dice again: leave them unmarked and roll.");
    if (kept.size() == 1)
        return QCoreApplication::translate("fivaro::Hint",
                                           "Keep the die showing %1: mark it and roll.")
            .arg(kept.front());
    return QCoreApplication::translate("fivaro::Hint",
                                       "Keep the dice showing %1: mark them and roll.")
        .arg(FaceList(kept));
}

QString EntryText(const ExpertStep& step) {
    const QString score = QString::number(step.entryScore);
    if (step.bonusFivaro > 0)
        return QCoreApplication::translate("fivaro::Hint",
                                           "Enter %1 in %2, %3 column, with a bonus Fivaro of %4.")
            .arg(score, CategoryName(step.category), ColumnWord(step.column),
                 QString::number(step.bonusFivaro));
    return QCoreApplication::translate("fivaro::Hint", "Enter %1 in %2, %3 column.")
        .arg(score, CategoryName(step.category), ColumnWord(step.column));
}

// Halves round away from zero: 212.5 is shown as 213.
QString Rounded(double score) {
    return QString::number(std::lround(score));
}

} // namespace

// The list must not be empty, as its last word is taken unchecked. It is a copy, so sorting leaves
// the caller's order alone.
QString FaceList(std::vector<int> faces) {
    std::sort(faces.begin(), faces.end());
    QStringList words;
    for (int face : faces)
        words << QString::number(face);
    // Faces 5, 2, 2 become "2, 2 and 5"; a single face stands alone, without the "and".
    const QString last = words.takeLast();
    return words.isEmpty()
               ? last
               : QCoreApplication::translate("fivaro::Hint", "%1 and %2")
                     .arg(words.join(QCoreApplication::translate("fivaro::Hint", ", ")), last);
}

QString StepText(const ExpertStep& step, const DiceFaces& dice, bool rollSelected) {
    if (step.kind == ExpertStep::Enter)
        return EntryText(step);
    // With dice 6 2 6 3 6 and the second and fourth to reroll, rolled is 2, 3 and kept is 6, 6, 6.
    std::vector<int> rolled, kept;
    for (std::size_t die = 0; die < dice.size(); ++die)
        (step.reroll[die] ? rolled : kept).push_back(dice[die]);
    return rollSelected ? MarkToRollText(rolled) : MarkToKeepText(kept);
}

QString HintText(const ExpertAdvice& advice, const DiceFaces& dice, bool rollSelected) {
    // One arg call fills all four places together, so text already inserted is not searched for
    // place markers again.
    return QCoreApplication::translate(
               "fivaro::Hint",
               "%1\n\nExpected final score: %2.\nNine games in ten from here end between %3 and "
               "%4.")
        .arg(StepText(advice.best, dice, rollSelected), Rounded(advice.best.expectedFinal),
             Rounded(advice.likelyLow), Rounded(advice.likelyHigh));
}

QString RollFirstText() {
    return QCoreApplication::translate(
        "fivaro::Hint",
        "Roll the dice first: there is nothing to advise on before the first roll of a "
        "turn.");
}

} // namespace fivaro
