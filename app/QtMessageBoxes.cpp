/*
 * Shows the game's messages and questions as message boxes. The public methods differ in icon,
 * title and buttons and leave the rest to Show, which returns the button chosen; the two questions
 * reduce that to a bool.
 */
#include "app/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include "app/ExecModalRunner.h"

namespace fivaro {
namespace {

QString Title(const char* title) {
    return QCoreApplication::translate("fivaro::MessageBoxes", title);
}

QMessageBox::StandardButton Show(QMessageBox::Icon icon, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons) {
    // An open modal dialog comes first, so that the box belongs to it and not to the window it
    // blocks. With no active window either, the parent is null and the box stands alone.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(icon, title, text, buttons, parent);
    // Names and texts are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(ExecGivingFocusBack(box));
}

} // namespace

void QtMessageBoxes::Information(const QString& text) {
    Show(QMessageBox::Information, Title(QT_TRANSLATE_NOOP("fivaro::MessageBoxes", "Information")),
         text, QMessageBox::Ok);
}

void QtMessageBoxes::Error(const QString& text) {
    Show(QMessageBox::Critical, Title(QT_TRANSLATE_NOOP("fivaro::MessageBoxes", "Error")), text,
         QMessageBox::Ok);
}

bool QtMessageBoxes::Confirm(const QString& text) {
    // Closing the box or pressing Esc counts as No, the only rejecting button, and so gives false.
    return Show(QMessageBox::Question, Title(QT_TRANSLATE_NOOP("fivaro::MessageBoxes", "Confirm")),
                text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtMessageBoxes::Hint(const QString& text) {
    Show(QMessageBox::Information, Title(QT_TRANSLATE_NOOP("fivaro::MessageBoxes", "Hint")), text,
         QMessageBox::Ok);
}

bool QtMessageBoxes::AskInformation(const QString& text) {
    return Show(QMessageBox::Information,
                Title(QT_TRANSLATE_NOOP("fivaro::MessageBoxes", "Information")), text,
                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace fivaro
