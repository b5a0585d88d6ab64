#include "base/Look.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QPointer>
#include <QToolTip>

#include <algorithm>
#include <initializer_list>
#include <iterator>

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
    // The colours of the style's light palette, written out: the style's own
    // palette follows the desktop's light or dark appearance, so that a dark
    // desktop theme would make "our own" palette dark as well.
    struct Colours {
        QPalette::ColorRole role;
        QColor normal;
        QColor disabled;
    };
    const QColor black(0x00, 0x00, 0x00), white(0xff, 0xff, 0xff), grey(0xef, 0xef, 0xef);
    const QColor greyedText(0xbe, 0xbe, 0xbe);
    const Colours colours[] = {
        {QPalette::WindowText, black, greyedText},
        {QPalette::Button, grey, grey},
        {QPalette::Light, white, white},
        {QPalette::Midlight, QColor(0xca, 0xca, 0xca), QColor(0xca, 0xca, 0xca)},
        {QPalette::Dark, QColor(0x9f, 0x9f, 0x9f), greyedText},
        {QPalette::Mid, QColor(0xb8, 0xb8, 0xb8), QColor(0xb8, 0xb8, 0xb8)},
        {QPalette::Text, black, greyedText},
        {QPalette::BrightText, white, white},
        {QPalette::ButtonText, black, greyedText},
        {QPalette::Base, white, grey},
        {QPalette::Window, grey, grey},
        {QPalette::Shadow, QColor(0x76, 0x76, 0x76), QColor(0xb1, 0xb1, 0xb1)},
        {QPalette::Highlight, QColor(0x30, 0x8c, 0xc6), QColor(0x91, 0x91, 0x91)},
        {QPalette::HighlightedText, white, white},
        {QPalette::Link, QColor(0x00, 0x00, 0xff), QColor(0x00, 0x00, 0xff)},
        {QPalette::LinkVisited, QColor(0xff, 0x00, 0xff), QColor(0xff, 0x00, 0xff)},
        {QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7), QColor(0xf7, 0xf7, 0xf7)},
        {QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc), QColor(0xff, 0xff, 0xdc)},
        {QPalette::ToolTipText, black, black},
        {QPalette::PlaceholderText, QColor(0, 0, 0, 0x80), QColor(0, 0, 0, 0x80)},
    };
    // Every role but NoRole, which paints nothing.
    static_assert(std::size(colours) == QPalette::NColorRoles - 1);
    QPalette palette;
    for (const Colours& colour : colours) {
        palette.setColor(QPalette::Active, colour.role, colour.normal);
        palette.setColor(QPalette::Inactive, colour.role, colour.normal);
        palette.setColor(QPalette::Disabled, colour.role, colour.disabled);
    }
    palette.setBrush(QPalette::All, QPalette::NoRole, QBrush());
    return palette;
}

namespace {

// The widget classes for which a desktop theme may set a palette of its own.
constexpr const char* ThemedClasses[] = {
    "QToolButton", "QAbstractButton", "QCheckBox",         "QRadioButton",
    "QHeaderView", "QComboBox",       "QAbstractItemView", "QMessageBoxLabel",
    "QTabBar",     "QLabel",          "QGroupBox",         "QMenu",
    "QMenuBar",    "QTextEdit",       "QTextControl",      "QLineEdit"};

bool OwnPaletteHolds(const QPalette& own) {
    return QApplication::palette() == own && QToolTip::palette() == own &&
           std::all_of(std::begin(ThemedClasses), std::end(ThemedClasses),
                       [&own](const char* widgetClass) {
                           return QApplication::palette(widgetClass) == own;
                       });
}

void SetOwnPalette(const QPalette& own) {
    QApplication::setPalette(own);
    for (const char* widgetClass : ThemedClasses)
        QApplication::setPalette(own, widgetClass);
    QToolTip::setPalette(own);
}

// A theme hands its palettes over again whenever the desktop's theme or its
// settings change, and Qt gives the tooltips theirs anew; the theme may set
// the application's and the widget classes' palettes itself. Each time, the
// own palette is set again, once the change has been made.
class PaletteKeeper : public QObject {
public:
    explicit PaletteKeeper(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool handedOver =
            event->type() == QEvent::ThemeChange ||
            (watched == qApp && event->type() == QEvent::ApplicationPaletteChange);
        if (handedOver && !setting_ && !OwnPaletteHolds(own_)) {
            // Setting a palette sends the change events again.
            setting_ = true;
            SetOwnPalette(own_);
            setting_ = false;
        }
        return false;
    }

private:
    const QPalette own_ = OwnPalette();
    bool setting_ = false;
};

} // namespace

void UseOwnPalette() {
    SetOwnPalette(OwnPalette());
    static QPointer<PaletteKeeper> keeper;
    if (!keeper) {
        keeper = new PaletteKeeper(qApp);
        qApp->installEventFilter(keeper);
    }
}

} // namespace fivaro::look
