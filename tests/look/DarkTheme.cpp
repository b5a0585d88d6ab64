// A desktop theme as a platform theme plugin hands it to every Qt program: a
// dark palette for the whole application and for each widget class a theme
// may style apart, as the dark themes of the common desktops do, word that
// the desktop is dark (which the styles' own palettes follow), and the
// desktop's keyboard scheme (GNOME's).
#include <QPalette>

#include <iterator>
#include <utility>

#include <qpa/qplatformtheme.h>
#include <qpa/qplatformthemeplugin.h>

namespace {

// Every colour set, as a theme sets them, so that nothing of the style's own
// palette is left: a dark grey window, light text, darker fields.
QPalette DarkPalette() {
    const QColor window(0x35, 0x35, 0x35), text(0xee, 0xee, 0xec), base(0x2d, 0x2d, 0x2d);
    const QColor dim(0x91, 0x91, 0x90);
    const std::pair<QPalette::ColorRole, QColor> colours[] = {
        {QPalette::WindowText, text},
        {QPalette::Button, window},
        {QPalette::Light, window.lighter(130)},
        {QPalette::Midlight, window.lighter(115)},
        {QPalette::Dark, window.darker(150)},
        {QPalette::Mid, window.darker(120)},
        {QPalette::Text, text},
        {QPalette::BrightText, Qt::white},
        {QPalette::ButtonText, text},
        {QPalette::Base, base},
        {QPalette::Window, window},
        {QPalette::Shadow, Qt::black},
        {QPalette::Highlight, QColor(0x15, 0x53, 0x9e)},
        {QPalette::HighlightedText, Qt::white},
        {QPalette::Link, QColor(0x8a, 0xb4, 0xf8)},
        {QPalette::LinkVisited, QColor(0xc5, 0x8a, 0xf9)},
        {QPalette::AlternateBase, window},
        {QPalette::NoRole, window},
        {QPalette::ToolTipBase, base},
        {QPalette::ToolTipText, text},
        {QPalette::PlaceholderText, dim},
    };
    static_assert(std::size(colours) == QPalette::NColorRoles);
    QPalette palette;
    for (const auto& [role, colour] : colours)
        palette.setColor(role, colour);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, dim);
    return palette;
}

class DarkTheme : public QPlatformTheme {
public:
    const QPalette* palette(Palette) const override { return &palette_; }
    Appearance appearance() const override { return Appearance::Dark; }
    QVariant themeHint(ThemeHint hint) const override {
        if (hint == KeyboardScheme)
            return int(GnomeKeyboardScheme);
        return QPlatformTheme::themeHint(hint);
    }

private:
    QPalette palette_ = DarkPalette();
};

class DarkThemePlugin : public QPlatformThemePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "DarkTheme.json")
public:
    QPlatformTheme* create(const QString& key, const QStringList&) override {
        return key == QLatin1String("fivaro-dark") ? new DarkTheme : nullptr;
    }
};

} // namespace

#include "DarkTheme.moc"
