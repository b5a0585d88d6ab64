#pragma once

#include <QString>

namespace fivaro {

// A figure of the review in points to one decimal, as the player's language
// writes it and without thousands separators, as the game shows every total.
// A change (luck, rounding) above 0 says so with its plus sign.
QString TenthsText(long tenths);
QString ChangeInTenthsText(long tenths);
QString PointsText(double points);

} // namespace fivaro
