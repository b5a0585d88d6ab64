/*
 * Asks for the number of computer players and their strength. The constructor fills both inputs
 * with the values it is given, and the two getters read whatever the inputs show at that moment.
 * The dialog stores nothing itself and Cancel does not put the inputs back, so a caller should
 * read the getters only after the dialog was accepted.
 */
#include "game/Opponents.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include "base/Look.h"
#include "rules/PlayerNames.h"

namespace fivaro {

TfrmOpponents::TfrmOpponents(int opponents, Strength strength, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("frmOpponents");
    setWindowTitle(tr("Computer Opponents"));
    setFont(look::MsSansSerif(11));

    count_ = new QSpinBox(this);
    count_->setObjectName("OpponentCount");
    // One seat is left for a person. The range comes before the value because a spin box clamps a
    // value to the range it has at that time.
    count_->setRange(0, MaxPlayers - 1);
    count_->setValue(opponents);

    strength_ = new QComboBox(this);
    strength_->setObjectName("OpponentStrength");
    // In the order of the strengths, so that an item's index is its strength.
    strength_->addItems({tr("Easy"), tr("Medium"), tr("Expert")});
    // Must follow addItems: an empty combo box has no item to select.
    strength_->setCurrentIndex(static_cast<int>(strength));

    auto* form = new QFormLayout(this);
    auto* explanation =
        new QLabel(tr("The computer players join every new game after the people."), this);
    explanation->setWordWrap(true);
    form->addRow(explanation);
    form->addRow(tr("&Number of computer players:"), count_);
    form->addRow(tr("&Strength:"), strength_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("Buttons");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    // The dialog takes the size its layout asks for and cannot be resized, so longer translations
    // still fit.
    form->setSizeConstraint(QLayout::SetFixedSize);
}

int TfrmOpponents::Opponents() const {
    return count_->value();
}

Strength TfrmOpponents::ChosenStrength() const {
    return static_cast<Strength>(strength_->currentIndex());
}

} // namespace fivaro
