#include "game/Hint.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "rules/RollRules.h"
#include "scorecard/CardWords.h"

namespace fivaro {
namespace {


// The advice to mark the dice that roll again (ROLL selected dice), by how
// many they are, and to mark the dice that stay (KEEP selected dice), by how
// many those are; %1 stands for their faces.
constexpr std::array<const char*, DiceCount + 1> MarkToRoll{
    nullptr,
    QT_TRANSLATE_NOOP("fivaro::Hint", "Mark the die showing %1 and roll."),
    QT_TRANSLATE_NOOP("fivaro::Hint", "Mark the two dice showing %1 and roll."),
    QT_TRANSLATE_NOOP("fivaro::Hint", "Mark the three dice showing %1 and roll."),
    QT_TRANSLATE_NOOP("fivaro::Hint", "Mark the four dice showing %1 and roll."),
    QT_TRANSLATE_NOOP("fivaro::Hint", "Mark all five dice and roll."),
};
constexpr std::array<const char*, DiceCount> MarkToKeep{
    QT_TRANSLATE_NOOP("fivaro::Hint", "Roll all five dice again: leave them unmarked and roll."),
    QT_TRANSLATE_NOOP("fivaro::Hint", "Keep the die showing %1: mark it and roll."),
    QT_TRANSLATE_NOOP("fivaro::Hint", "Keep the two dice showing %1: mark them and roll."),
    QT_TRANSLATE_NOOP("fivaro::Hint", "Keep the three dice showing %1: mark them and roll."),
    QT_TRANSLATE_NOOP("fivaro::Hint", "Keep the four dice showing %1: mark them and roll."),
};

// The advice naming the dice, with their faces where it says them.
QString DiceText(const char* advice, const std::vector<int>& dice) {
    const QString text = QCoreApplication::translate("fivaro::Hint", advice);
    return text.contains("%1") ? text.arg(FaceList(dice)) : text;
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

QString StepText(const ExpertStep& step, const DiceFaces& dice, bool rollSelected) {
    if (step.kind == ExpertStep::Enter)
        return EntryText(step);
    std::vector<int> rolled, kept;
    for (std::size_t die = 0; die < dice.size(); ++die)
        (step.reroll[die] ? rolled : kept).push_back(dice[die]);
    return rollSelected ? DiceText(MarkToRoll[rolled.size()], rolled)
                        : DiceText(MarkToKeep[kept.size()], kept);
}

QString Rounded(double score) {
    return QString::number(std::lround(score));
}

} // namespace

QString FaceList(std::vector<int> faces) {
    std::sort(faces.begin(), faces.end());
    QStringList words;
    for (int face : faces)
        words << QString::number(face);
    const QString last = words.takeLast();
    return words.isEmpty()
               ? last
               : QCoreApplication::translate("fivaro::Hint", "%1 and %2")
                     .arg(words.join(QCoreApplication::translate("fivaro::Hint", ", ")), last);
}

QString HintText(const ExpertAdvice& advice, const DiceFaces& dice, bool rollSelected) {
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
