#include <QAction>

#include "app/About.h"
#include "app/Dice.h"
#include "app/HelpViewer.h"
#include "base/MessageBoxes.h"
#include "base/ModalRunner.h"
#include "storage/Top10.h"

namespace fivaro {
namespace {

const QString QuitText = "Are you sure you want to quit?";
const QString HelpFileName = "FIVARO.HLP";
const QString HelpTopic = "Contents";

} // namespace

// The commands that would tear the game down are held off while a roll runs.

void TfrmFivaro::NewGame1Click() {
    if (rolling_)
        return;
    NewGame();
}

void TfrmFivaro::HighScores1Click() {
    TfrmTop10 dialog(services_.settings, services_.boxes, this);
    services_.dialogs.Run(dialog);
}

void TfrmFivaro::Options1Click() {
    if (rolling_)
        return;
    if (services_.boxes.Confirm(QuitText))
        close();
}

void TfrmFivaro::Contents1Click() {
    if (!helpViewer_)
        helpViewer_ = new HelpViewer(this);
    const QString path = HelpViewer::FindHelpFile(HelpFileName);
    if (path.isEmpty() || !helpViewer_->Open(path, HelpTopic)) {
        services_.boxes.Error(HelpViewer::OpenErrorText(HelpFileName));
        return;
    }
    helpViewer_->show();
    helpViewer_->raise();
    helpViewer_->activateWindow();
}

void TfrmFivaro::AboutFivaro1Click() {
    TfrmAbout about(this);
    services_.dialogs.Run(about);
}

} // namespace fivaro
