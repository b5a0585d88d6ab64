#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QStringList>

#include <gtest/gtest.h>

#include "base/Look.h"

using namespace fivaro;

// The widget tests see DejaVu and Liberation alone, as the program's packages
// bring them, however many fonts the machine has: their figures (a line's
// height, the font that supplies a letter, an italic that lacks one) hold
// only for these.
TEST(TestFonts, AreDejaVuAndLiberationAloneWhateverTheMachineHasInstalled) {
    QStringList families = QFontDatabase::families();
    // Qt's own names for the generic families, on every machine.
    families.removeIf([](const QString& family) {
        return QStringList({"Sans Serif", "Serif", "Monospace"}).contains(family);
    });
    families.sort();
    EXPECT_EQ(families.join(", ").toStdString(),
              "DejaVu Sans, DejaVu Sans Mono, DejaVu Serif, "
              "Liberation Mono, Liberation Sans, Liberation Serif");
    // Only the faces of DejaVu's core package: another package's oblique in
    // the same folder would change which italic has Arabic.
    QStringList styles = QFontDatabase::styles("DejaVu Sans");
    styles.sort();
    EXPECT_EQ(styles.join(", ").toStdString(), "Bold, Book");
}

// The layouts' families resolve to the faces the tests measure.
TEST(TestFonts, TheLayoutsFamiliesResolveToTheirTwins) {
    const struct {
        const char* name;
        QFont font;
        const char* family;
    } cases[] = {
        {"Arial", look::Arial(13), "Liberation Sans"},
        {"Arial italic", look::Arial(13, look::Style::Italic), "Liberation Sans"},
        {"Times New Roman", look::TimesNewRoman(29), "Liberation Serif"},
        {"System", look::SystemFont(), "DejaVu Sans"},
        {"MS Sans Serif", look::MsSansSerif(11), "DejaVu Sans"},
        {"the default", QFont(), "DejaVu Sans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QFontInfo(c.font).family().toStdString(), c.family);
        EXPECT_EQ(QRawFont::fromFont(c.font).familyName().toStdString(), c.family);
    }
}
