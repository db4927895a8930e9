/*
 * Builds the about box as one centred column of pictures and texts, then runs it modally. Three
 * small helpers make the widgets, each with the dialog as parent, so they are destroyed with it.
 * The web and mail addresses come from the same constants for the labels and for the buttons'
 * targets, so what is shown and what is opened cannot differ.
 */
#include "app/shell/CAboutDlg.h"

#include "app/shell/MakerInfo.h"
#include "app/shell/ProgramIcon.h"
#include "platform/Prompts.h"
#include "platform/ResourceIcon.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QLabel* Picture(QWidget* parent, const QPixmap& picture) {
    auto* label = new QLabel(parent);
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The text can be selected with the mouse, which lets the user copy an address even where no
// browser or mail program opens. The object name is set only when one is passed, so that the label
// can be found by it.
QLabel* Text(QWidget* parent, const QString& text, const char* name = nullptr) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPushButton* Button(QWidget* parent, const QString& text, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // A push button in a dialog is an auto-default one unless told otherwise, and would take the
    // Enter key once it had the focus. Switched off, Enter stays with OK.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(parent) {
    setWindowTitle(tr("About Kairova"));
    // Wide enough for the slogan on one line.
    setMinimumWidth(300);

    auto* visit = Button(this, tr("Visit website"), "visitWebsite");
    auto* email = Button(this, tr("Email us"), "emailUs");
    connect(visit, &QPushButton::clicked, this, &CAboutDlg::OnVisitWebsite);
    connect(email, &QPushButton::clicked, this, &CAboutDlg::OnEmailUs);
    // Created without a parent; addLayout below hands it to the dialog's main layout, which then
    // owns it.
    auto* contactButtons = new QHBoxLayout;
    contactButtons->addWidget(visit);
    contactButtons->addWidget(email);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(close, &QDialogButtonBox::accepted, this, &CAboutDlg::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Picture(this, ResourcePixmap(QStringLiteral(":/kairova/logo.png"))));
    layout->addWidget(Text(this, tr("Maximize efficiency of your time spending.")));
    // The program icon in its 32-pixel place, from the size that suits the screen's density.
    layout->addWidget(Picture(this, ProgramIcon().pixmap(QSize(32, 32), devicePixelRatioF())));
    layout->addWidget(Text(this, tr("Version 1.00 Build 608")));
    layout->addWidget(Picture(this, ResourcePixmap(QStringLiteral(":/kairova/icons/contact.png"))));
    layout->addWidget(Text(this, tr("Copyright \u00a9 Velmorand. Your time records stay on this computer, "
                                    "in one database file.")));
    layout->addWidget(Text(this, tr("Contact:")));
    layout->addWidget(Text(this, QString::fromLatin1(kMakerWebSite), "webSite"));
    layout->addWidget(Text(this, QString::fromLatin1(kMakerMailAddress), "mailAddress"));
    layout->addLayout(contactButtons);
    layout->addWidget(close);
}

// Centres the dialog on the top-level window that holds the parent, or on the screen's free area
// when there is no parent. The dialog's own centre is subtracted because move() sets the top left
// corner: with the area's centre at (500, 400) and a dialog of 301 by 201, whose centre is (150,
// 100), it goes to (350, 300).
void CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area = owner ? owner->frameGeometry() : screen()->availableGeometry();
    move(area.center() - rect().center());
}

// The shell reports nothing when it cannot open a target, and neither does the about box.
void CAboutDlg::OnVisitWebsite() {
    Prompts::OpenUrl(QUrl(QString::fromLatin1(kMakerWebSite)));
}

void CAboutDlg::OnEmailUs() {
    // The mailto scheme makes the desktop start a message to the address instead of opening a
    // page.
    Prompts::OpenUrl(QUrl(QStringLiteral("mailto:") + QString::fromLatin1(kMakerMailAddress)));
}

// The dialog lives on the stack for the length of the modal run, and its result is dropped because
// there is nothing to apply.
void CAboutDlg::OnAbout(QWidget* parent) {
    CAboutDlg dialog(parent);
    Prompts::RunModal(dialog);
}
