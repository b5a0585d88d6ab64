/*
 * Wraps names that could disturb the direction of surrounding text, and strips such wrapping again
 * for speech.
 */
#include "base/Bidi.h"

#include <QList>

namespace fivaro {
namespace {

constexpr char16_t FirstStrongIsolate = u'\u2068';
constexpr char16_t PopDirectionalIsolate = u'\u2069';

bool MovesText(char32_t c) {
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirPDF:
    case QChar::DirRLI:
    case QChar::DirLRI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

} // namespace

QString IsolatedName(const QString& name) {
    // Goes by whole code points, since a right-to-left letter beyond U+FFFF takes two QChars that
    // have no direction of their own. One hit is enough to wrap the name.
    for (const char32_t c : name.toUcs4())
        if (MovesText(c))
            return FirstStrongIsolate + name + PopDirectionalIsolate;
    return name;
}

QString WithoutIsolates(const QString& text) {
    QString spoken = text;
    // Also drops isolates that were part of the name itself.
    spoken.removeIf([](QChar c) { return c.unicode() >= u'\u2066' && c.unicode() <= u'\u2069'; });
    return spoken;
}

} // namespace fivaro
