#include "game/Opponents.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include <cstddef>

#include "base/Look.h"
#include "base/Spoken.h"
#include "options/Options.h"

namespace fivaro {
namespace {

// The strengths as the list offers them, weakest first: an item's place in
// the list says its strength.
struct StrengthItem {
    Strength strength;
    const char* caption;
};
constexpr StrengthItem StrengthItems[] = {
    {Strength::Easy, QT_TRANSLATE_NOOP("fivaro::TfrmOpponents", "Easy")},
    {Strength::Medium, QT_TRANSLATE_NOOP("fivaro::TfrmOpponents", "Medium")},
    {Strength::Expert, QT_TRANSLATE_NOOP("fivaro::TfrmOpponents", "Expert")},
};

} // namespace

TfrmOpponents::TfrmOpponents(int opponents, Strength strength, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("frmOpponents");
    setWindowTitle(tr("Computer Opponents"));
    setFont(look::MsSansSerif(11));

    count_ = new QSpinBox(this);
    count_->setObjectName("OpponentCount");
    count_->setRange(0, MaxComputerOpponents);
    count_->setValue(opponents);

    strength_ = new QComboBox(this);
    strength_->setObjectName("OpponentStrength");
    for (const StrengthItem& item : StrengthItems) {
        strength_->addItem(tr(item.caption));
        if (item.strength == strength)
            strength_->setCurrentIndex(strength_->count() - 1);
    }

    auto* form = new QFormLayout(this);
    auto* explanation =
        new QLabel(tr("The computer players join every new game after the people."), this);
    explanation->setWordWrap(true);
    form->addRow(explanation);
    form->addRow(tr("&Number of computer players:"), count_);
    form->addRow(tr("&Strength:"), strength_);
    // A screen reader reads a list by its label alone: it finds no value in a
    // closed one. The label carries the strength chosen, and each strength the
    // player moves to is told as it is chosen.
    auto* strengthLabel = qobject_cast<QLabel*>(form->labelForField(strength_));
    const auto tellStrength = [this, strengthLabel] {
        SetSpokenName(*strengthLabel, tr("Strength: %1").arg(strength_->currentText()));
    };
    tellStrength();
    connect(strength_, &QComboBox::currentIndexChanged, this, [this, tellStrength] {
        tellStrength();
        if (strength_->hasFocus())
            Announce(*this, strength_->currentText());
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("Buttons");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    form->setSizeConstraint(QLayout::SetFixedSize);
}

int TfrmOpponents::Opponents() const {
    return count_->value();
}

Strength TfrmOpponents::ChosenStrength() const {
    return StrengthItems[static_cast<std::size_t>(strength_->currentIndex())].strength;
}

} // namespace fivaro
