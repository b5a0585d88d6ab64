#pragma once

#include <QDialog>

#include "expert/ComputerPlayers.h"

class QComboBox;
class QSpinBox;

namespace fivaro {

// Options > Computer Opponents: how many computer players join every new
// game after the people, and how well all of them play. OK accepts the
// choice, Cancel leaves it as it was.
class TfrmOpponents : public QDialog {
    Q_OBJECT
public:
    TfrmOpponents(int opponents, Strength strength, QWidget* parent);

    int Opponents() const;
    Strength ChosenStrength() const;

private:
    QSpinBox* count_ = nullptr;
    QComboBox* strength_ = nullptr;
};

} // namespace fivaro
