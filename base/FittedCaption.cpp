#include "base/FittedCaption.h"

#include <QFontMetrics>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace fivaro {
namespace {

const QString Ellipsis = QStringLiteral("\u2026");
constexpr QChar FirstStrongIsolate = u'\u2068';
constexpr QChar PopDirectionalIsolate = u'\u2069';

// A caption split into the name, the isolates around it and the total, " (12)".
struct Parts {
    QString open, name, close, total;

    QString Joined(const QString& shownName) const { return open + shownName + close + total; }
};

Parts Split(const QString& caption) {
    static const QRegularExpression total(QStringLiteral(" \\(-?[0-9]+\\)$"));
    Parts parts;
    const QRegularExpressionMatch match = total.match(caption);
    parts.name = match.hasMatch() ? caption.left(match.capturedStart()) : caption;
    if (match.hasMatch())
        parts.total = match.captured();
    if (parts.name.size() >= 2 && parts.name.front() == FirstStrongIsolate &&
        parts.name.back() == PopDirectionalIsolate) {
        parts.open = FirstStrongIsolate;
        parts.close = PopDirectionalIsolate;
        parts.name = parts.name.mid(1, parts.name.size() - 2);
    }
    return parts;
}

QString FirstLetter(const QString& name) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    return name.left(std::max<qsizetype>(graphemes.toNextBoundary(), 0));
}

} // namespace

QString FittedCaption(const QString& caption, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(caption) <= width)
        return caption;
    const Parts parts = Split(caption);
    const int nameRoom = width - metrics.horizontalAdvance(parts.total);
    QString name = metrics.elidedText(parts.name, Qt::ElideRight, nameRoom);
    // Never less than the first letter: a caption with no letter of the name
    // tells nobody whose it is.
    // (Cut too short, the text may hold only the ellipsis and a joiner.)
    if (std::none_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); }))
        name = FirstLetter(parts.name) + Ellipsis;
    return parts.Joined(name);
}

QString ShortestCaption(const QString& caption) {
    const Parts parts = Split(caption);
    return parts.Joined(FirstLetter(parts.name) + Ellipsis);
}

QFont FontShowing(const QFont& font, const QString& text) {
    if (!font.italic())
        return font;
    // The italic face itself, not the fonts Qt falls back to for its missing
    // letters: which of those a machine has, and whether their upright face is
    // slanted for the italic, depends on its fonts.
    const QRawFont italicFace = QRawFont::fromFont(font);
    for (const char32_t c : text.toUcs4())
        if (QChar::isLetter(c) && !italicFace.supportsCharacter(c)) {
            QFont upright = font;
            upright.setItalic(false);
            return upright;
        }
    return font;
}

} // namespace fivaro
