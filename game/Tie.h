#pragma once

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

namespace fivaro {

// Announces the players who share the highest final total.
class TfrmTie : public QDialog {
    Q_OBJECT
public:
    // The names come joined as the dialog reads them ("Ann, Bob and Cid").
    TfrmTie(const QString& names, std::int16_t score, QWidget* parent);

    // The names joined with the words of the player's language.
    static QString JoinNames(const std::vector<std::string>& names);
};

} // namespace fivaro
