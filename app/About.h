#pragma once

#include <QDialog>

namespace fivaro {

// The About box: the game's title and version.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent);
};

} // namespace fivaro
