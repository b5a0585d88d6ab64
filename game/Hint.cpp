#include "game/Hint.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace fivaro {
namespace {

const char* const Counts[] = {"", "one", "two", "three", "four", "five"};
const char* const Columns[] = {"single", "double", "triple"};

// "1", "1 and 3", "1, 3 and 6": the faces in ascending order.
QString Faces(std::vector<int> faces) {
    std::sort(faces.begin(), faces.end());
    QStringList words;
    for (int face : faces)
        words << QString::number(face);
    const QString last = words.takeLast();
    return words.isEmpty() ? last : words.join(", ") + " and " + last;
}

QString Caption(Category category) {
    const std::string_view caption = CategoryCaption(category);
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

QString StepText(const ExpertStep& step, const DiceFaces& dice) {
    if (step.kind == ExpertStep::Enter)
        return QString("Enter %1 in %2, %3 column.")
            .arg(QString::number(step.entryScore), Caption(step.category),
                 Columns[static_cast<int>(step.column) - 1]);
    std::vector<int> rolled;
    for (std::size_t die = 0; die < dice.size(); ++die)
        if (step.reroll[die])
            rolled.push_back(dice[die]);
    if (rolled.size() == dice.size())
        return "Roll all five dice again.";
    if (rolled.size() == 1)
        return QString("Roll the die showing %1 again.").arg(rolled.front());
    return QString("Roll the %1 dice showing %2 again.").arg(Counts[rolled.size()], Faces(rolled));
}

} // namespace

QString HintText(const ExpertAdvice& advice, const DiceFaces& dice) {
    return StepText(advice.best, dice) +
           "\n\nExpected final score: " + QString::number(std::lround(advice.best.expectedFinal)) +
           ".";
}

QString RollFirstText() {
    return "Roll the dice first: there is nothing to advise on before the first roll of a turn.";
}

} // namespace fivaro
