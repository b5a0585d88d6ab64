#include "base/Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <QToolTip>

#include <initializer_list>

namespace fivaro::look {
namespace {

// Asking for a family the machine lacks sends Qt to fontconfig for fallbacks,
// which costs more than loading the font itself. Each of the layouts' families
// is therefore settled once, to the first one installed.
QStringList Installed(std::initializer_list<const char*> families) {
    for (const char* family : families)
        if (QFontDatabase::hasFamily(family))
            return {family};
    QStringList all;
    for (const char* family : families)
        all << family;
    return all;
}

} // namespace

QFont Font(const QStringList& families, int pixels, Style style) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(style == Style::Bold || style == Style::BoldItalic);
    font.setItalic(style == Style::Italic || style == Style::BoldItalic);
    return font;
}

QFont Arial(int pixels, Style style) {
    static const QStringList families = Installed({"Arial", "Liberation Sans"});
    return Font(families, pixels, style);
}

QFont TimesNewRoman(int pixels, Style style) {
    static const QStringList families = Installed({"Times New Roman", "Liberation Serif"});
    return Font(families, pixels, style);
}

QFont SystemFont() {
    static const QStringList families = Installed({"DejaVu Sans", "Liberation Sans"});
    return Font(families, 13, Style::Bold);
}

QFont MsSansSerif(int pixels, Style style) {
    static const QStringList families =
        Installed({"MS Sans Serif", "DejaVu Sans", "Liberation Sans"});
    return Font(families, pixels, style);
}

QPalette OwnPalette() {
    QPalette palette = QApplication::style()->standardPalette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(group, colorRole, palette.brush(group, colorRole));
        }
    return palette;
}

void UseOwnPalette() {
    const QPalette own = OwnPalette();
    QApplication::setPalette(own);
    // The widget classes for which a desktop theme may set a palette of its own.
    for (const char* widgetClass :
         {"QToolButton", "QAbstractButton", "QCheckBox", "QRadioButton", "QHeaderView", "QComboBox",
          "QAbstractItemView", "QMessageBoxLabel", "QTabBar", "QLabel", "QGroupBox", "QMenu",
          "QMenuBar", "QTextEdit", "QTextControl", "QLineEdit"})
        QApplication::setPalette(own, widgetClass);
    QToolTip::setPalette(own);
}

} // namespace fivaro::look
