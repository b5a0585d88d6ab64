#include "app/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace fivaro {
namespace {

QMessageBox::StandardButton Show(QMessageBox::Icon icon, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons) {
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(icon, title, text, buttons, parent);
    // Names and texts are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void QtMessageBoxes::Information(const QString& text) {
    Show(QMessageBox::Information, "Information", text, QMessageBox::Ok);
}

void QtMessageBoxes::Error(const QString& text) {
    Show(QMessageBox::Critical, "Error", text, QMessageBox::Ok);
}

bool QtMessageBoxes::Confirm(const QString& text) {
    return Show(QMessageBox::Question, "Confirm", text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void QtMessageBoxes::Hint(const QString& text) {
    Show(QMessageBox::Information, "Hint", text, QMessageBox::Ok);
}

bool QtMessageBoxes::AskInformation(const QString& text) {
    return Show(QMessageBox::Information, "Information", text,
                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace fivaro
