#include "scorecard/CardWords.h"

#include <QCoreApplication>

#include <array>

namespace fivaro {
namespace {

// The captions as the rules give them, marked here for the catalogue.
constexpr std::array<const char*, CategoryCount> Captions{
    QT_TRANSLATE_NOOP("fivaro::Category", "Aces"),
    QT_TRANSLATE_NOOP("fivaro::Category", "Twos"),
    QT_TRANSLATE_NOOP("fivaro::Category", "Threes"),
    QT_TRANSLATE_NOOP("fivaro::Category", "Fours"),
    QT_TRANSLATE_NOOP("fivaro::Category", "Fives"),
    QT_TRANSLATE_NOOP("fivaro::Category", "Sixes"),
    QT_TRANSLATE_NOOP("fivaro::Category", "3 of a kind"),
    QT_TRANSLATE_NOOP("fivaro::Category", "4 of a kind"),
    QT_TRANSLATE_NOOP("fivaro::Category", "Full house"),
    QT_TRANSLATE_NOOP("fivaro::Category", "Small Straight"),
    QT_TRANSLATE_NOOP("fivaro::Category", "Large Straight"),
    QT_TRANSLATE_NOOP("fivaro::Category", "Fivaro!"),
    QT_TRANSLATE_NOOP("fivaro::Category", "Chance"),
};

constexpr std::array<const char*, ColumnCount> Columns{
    QT_TRANSLATE_NOOP("fivaro::Column", "single"),
    QT_TRANSLATE_NOOP("fivaro::Column", "double"),
    QT_TRANSLATE_NOOP("fivaro::Column", "triple"),
};

} // namespace

QString CategoryName(Category category) {
    return QCoreApplication::translate("fivaro::Category",
                                       Captions[static_cast<std::size_t>(category) - 1]);
}

QString ColumnWord(Column column) {
    return QCoreApplication::translate("fivaro::Column",
                                       Columns[static_cast<std::size_t>(column) - 1]);
}

} // namespace fivaro
