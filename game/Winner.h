#pragma once

#include <QDialog>

#include <cstdint>

namespace fivaro {

// Announces the one player with the highest final total.
class TfrmWinner : public QDialog {
    Q_OBJECT
public:
    TfrmWinner(const QString& name, std::int16_t score, QWidget* parent);
};

} // namespace fivaro
