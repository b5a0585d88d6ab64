#include "game/Hint.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

#include "scorecard/CardWords.h"

namespace fivaro {
namespace {

// "1", "1 and 3", "1, 3 and 6": the faces in ascending order.
QString Faces(std::vector<int> faces) {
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

QString RerollText(const std::vector<int>& rolled) {
    switch (rolled.size()) {
    case 1:
        return QCoreApplication::translate("fivaro::Hint", "Roll the die showing %1 again.")
            .arg(rolled.front());
    case 2:
        return QCoreApplication::translate("fivaro::Hint", "Roll the two dice showing %1 again.")
            .arg(Faces(rolled));
    case 3:
        return QCoreApplication::translate("fivaro::Hint", "Roll the three dice showing %1 again.")
            .arg(Faces(rolled));
    case 4:
        return QCoreApplication::translate("fivaro::Hint", "Roll the four dice showing %1 again.")
            .arg(Faces(rolled));
    default:
        return QCoreApplication::translate("fivaro::Hint", "Roll all five dice again.");
    }
}

QString StepText(const ExpertStep& step, const DiceFaces& dice) {
    if (step.kind == ExpertStep::Enter)
        return QCoreApplication::translate("fivaro::Hint", "Enter %1 in %2, %3 column.")
            .arg(QString::number(step.entryScore), CategoryName(step.category),
                 ColumnWord(step.column));
    std::vector<int> rolled;
    for (std::size_t die = 0; die < dice.size(); ++die)
        if (step.reroll[die])
            rolled.push_back(dice[die]);
    return RerollText(rolled);
}

} // namespace

QString HintText(const ExpertAdvice& advice, const DiceFaces& dice) {
    return QCoreApplication::translate("fivaro::Hint", "%1\n\nExpected final score: %2.")
        .arg(StepText(advice.best, dice), QString::number(std::lround(advice.best.expectedFinal)));
}

QString RollFirstText() {
    return QCoreApplication::translate(
        "fivaro::Hint",
        "Roll the dice first: there is nothing to advise on before the first roll of a "
        "turn.");
}

} // namespace fivaro
