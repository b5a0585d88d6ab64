#pragma once

#include <QDialog>

#include <array>

#include "rules/HighScores.h"

class QLabel;
class QPushButton;

namespace fivaro {

class HighScoreRow;
class MessageBoxes;
class SettingsFile;

// The high-score dialog: shows the ten rows exactly as the settings file holds
// them and can clear them. It neither ranks nor stores scores; the merge after
// a game is the high-score table's.
class TfrmTop10 : public QDialog {
    Q_OBJECT
public:
    TfrmTop10(SettingsFile& settings, MessageBoxes& boxes, QWidget* parent = nullptr);

    // Fills the thirty labels from the file.
    void RefillHighScores();

private:
    void ClearBtnClick();

    SettingsFile& settings_;
    MessageBoxes& boxes_;

    std::array<QLabel*, HighScoreRows> Player{};
    std::array<QLabel*, HighScoreRows> Score{};
    std::array<QLabel*, HighScoreRows> Date{};
    std::array<HighScoreRow*, HighScoreRows> rows_{};
    QPushButton* ClearBtn = nullptr;
    QPushButton* OkBtn = nullptr;
};

} // namespace fivaro
