#include "scorecard/CardWords.h"

#include <QCoreApplication>

#include <array>

namespace fivaro {
namespace {

constexpr std::array<const char*, ColumnCount> Columns{
    QT_TRANSLATE_NOOP("fivaro::Column", "single"),
    QT_TRANSLATE_NOOP("fivaro::Column", "double"),
    QT_TRANSLATE_NOOP("fivaro::Column", "triple"),
};

} // namespace

QString CategoryName(Category category) {
    // The rules mark their captions for the catalogue in this context.
    return QCoreApplication::translate("fivaro::Category", FactsOf(category).caption);
}

QString ColumnWord(Column column) {
    return QCoreApplication::translate("fivaro::Column",
                                       Columns[static_cast<std::size_t>(column) - 1]);
}

} // namespace fivaro
