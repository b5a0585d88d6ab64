/*
 * Formats whole tenths as localized text, the one path every figure here takes.
 */
#include "review/ReviewNumbers.h"

#include <QLocale>

#include <cmath>

namespace fivaro {

QString TenthsText(long tenths) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<double>(tenths) / 10, 'f', 1);
}

QString ChangeInTenthsText(long tenths) {
    const QString text = TenthsText(tenths);
    return tenths > 0 ? QLocale().positiveSign() + text : text;
}

QString PointsText(double points) {
    // Halves round away from zero: 12.25 points become 123 tenths.
    return TenthsText(std::lround(points * 10));
}

} // namespace fivaro
