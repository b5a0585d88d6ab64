#include "app/About.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "base/Labels.h"
#include "base/Look.h"
#include "base/Placement.h"

namespace fivaro {
namespace {

constexpr int BoxWidth = 305;
constexpr int BoxHeight = 255;

} // namespace

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmAbout");
    setWindowTitle(tr("About Fivaro..."));
    setFont(look::SystemFont());
    setFixedSize(BoxWidth, BoxHeight);

    auto* panel1 = new QFrame(this);
    panel1->setObjectName("Panel1");
    panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel1->setGeometry(rect());

    auto* panel2 = new QFrame(panel1);
    panel2->setObjectName("Panel2");
    panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel2->setGeometry(18, 21, 269, 63);

    auto* title = new QLabel("Triple Fivaro!", panel2);
    title->setObjectName("Label1");
    title->setGeometry(panel2->contentsRect());
    title->setFont(look::Arial(40, look::Style::BoldItalic));
    SetTextColor(*title, look::clNavy);
    // Centred across the panel but kept to its top, so that the version below
    // the title's baseline does not run into its letters.
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* version = new QLabel(tr("Version 2.1"), panel2);
    version->setObjectName("Label2");
    version->move(180, 43);
    version->adjustSize();
    version->raise();

    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), panel1);
    ok->setObjectName("BitBtn1");
    ok->setGeometry(10, 219, 107, 26);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // A screen reader reads the box as it opens with its description, then
    // its focused button: the title and the version are told once, with the
    // box.
    setAccessibleDescription(tr("%1 %2").arg(title->text(), version->text()));

    OpenAtOffsetFromParent(*this, {136, 63});
}

} // namespace fivaro
