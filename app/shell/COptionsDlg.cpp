/*
 * Edits a working copy of the options and touches AppSettings only after OK. The numbers are
 * copied in the constructor and the check box values in OnInitDialog; DoDataExchange then moves
 * them between members and widgets in the direction its argument gives. OnOptions calls
 * ApplyOptions for an accepted dialog, which compares the copy with AppSettings to decide on a
 * list rebuild, takes the values over and saves them. Cancel simply lets the copy go.
 */
#include "app/shell/COptionsDlg.h"

#include "app/settings/AppSettings.h"
#include "app/settings/AppState.h"
#include "platform/CSpinEdit.h"
#include "platform/IdleTime.h"
#include "platform/Prompts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The timer's questions wait at most this long.
constexpr int kMostAwayMinutes = 240;
// Both limits have to stay below 256, because ApplyOptions narrows the values to uint8_t: 240
// fits, but 300 would be kept as 44.
constexpr int kMostForgottenHours = 72;

// One function serves both directions, so a box and its member are paired in a single place: true
// reads the box, false fills it.
void ExchangeCheck(bool save, QCheckBox* check, bool& value) {
    if (save)
        value = check->isChecked();
    else
        check->setChecked(value);
}
}  // namespace

// The widgets are made in the initializer list, which works because the CDialog base is already
// built and can be their parent. Their order on screen comes from the layouts below, not from this
// list.
COptionsDlg::COptionsDlg(QWidget* parent)
    : CDialog(parent),
      m_maxGraphItems(AppSettings.maxGraphItems),
      m_defaultImportance(AppSettings.defaultImportance),
      m_defaultUrgency(AppSettings.defaultUrgency),
      m_awayMinutes(AppSettings.awayMinutes),
      m_forgottenHours(AppSettings.forgottenHours),
      m_alterColorCheck(NewCheck(tr("Uses alter-colors"), "alterColor")),
      m_colorStripsCheck(NewCheck(tr("Use color trips"), "colorStrips")),
      m_silentCheck(NewCheck(tr("Silent mode"), "silent")),
      m_autoAddNewCheck(NewCheck(tr("Auto add new record"), "autoAddNew")),
      m_weekStripCheck(NewCheck(tr("Show the week at a glance"), "weekStrip")),
      m_maxGraphItemsEdit(NewSpin("maxGraphItems")),
      m_defaultImportanceEdit(NewSpin("defaultImportance")),
      m_defaultUrgencyEdit(NewSpin("defaultUrgency")),
      m_awayMinutesEdit(NewSpin("awayMinutes")),
      m_forgottenHoursEdit(NewSpin("forgottenHours")),
      m_awayNote(new QLabel(this)) {
    setWindowTitle(tr("Options"));
    SetTitleBand(tr("Kairova Options"));

    auto* numbers = new QFormLayout;
    numbers->addRow(tr("Max graph items:"), m_maxGraphItemsEdit);
    numbers->addRow(tr("Default importance:"), m_defaultImportanceEdit);
    numbers->addRow(tr("Default urgency:"), m_defaultUrgencyEdit);
    numbers->addRow(tr("Away after (minutes):"), m_awayMinutesEdit);
    numbers->addRow(tr("Forgotten after (hours):"), m_forgottenHoursEdit);
    m_awayNote->setObjectName(QStringLiteral("awayNote"));
    m_awayNote->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &COptionsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &COptionsDlg::reject);

    auto* layout = new QVBoxLayout(this);
    // The top margin keeps the first row clear of the title band, with 6 pixels between them.
    layout->setContentsMargins(8, kTitleBandHeight + 6, 8, 8);
    for (QCheckBox* check :
         {m_alterColorCheck, m_colorStripsCheck, m_silentCheck, m_autoAddNewCheck, m_weekStripCheck})
        layout->addWidget(check);
    layout->addLayout(numbers);
    layout->addWidget(m_awayNote);
    layout->addStretch(1);
    layout->addWidget(buttons);
}

QCheckBox* COptionsDlg::NewCheck(const QString& text, const char* name) {
    auto* check = new QCheckBox(text, this);
    check->setObjectName(QString::fromLatin1(name));
    return check;
}

// Only digits can be typed, but that does not bound the number; the range is set in OnInitDialog
// and checked again in DoDataExchange.
CSpinEdit* COptionsDlg::NewSpin(const char* name) {
    auto* edit = new CSpinEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetDigitsOnly(true);
    return edit;
}

// Prepares the widgets before UpdateData(false) at the end, so the ranges are in place when the
// values are shown. The limits here repeat those in DoDataExchange, and a change to one has to be
// made in the other.
void COptionsDlg::OnInitDialog() {
    m_alterColor = AppSettings.alterColor;
    m_autoAddNew = AppSettings.autoAddNew;
    m_silent = AppSettings.silent;
    m_colorStrips = AppSettings.colorStrips;
    m_weekStrip = AppSettings.weekStrip;
    m_maxGraphItemsEdit->SetSpinRange(2, 20);
    m_defaultImportanceEdit->SetSpinRange(1, 5);
    m_defaultUrgencyEdit->SetSpinRange(1, 5);
    m_awayMinutesEdit->SetSpinRange(0, kMostAwayMinutes);
    m_forgottenHoursEdit->SetSpinRange(0, kMostForgottenHours);
    // Asked now: the desktop may have started reporting since the program started.
    const bool awayReported = IdleTime::Seconds().has_value();
    // This state is also what DoDataExchange tests to decide whether the minutes are read back.
    m_awayMinutesEdit->setEnabled(awayReported);
    m_awayNote->setText(awayReported ? tr("0 turns a question off.")
                                     : tr("Time away is not available: this desktop does not report it."));
    UpdateData(false);
}

// Check boxes cannot fail, so they are exchanged first, and their members change even if a number
// is then refused; AppSettings is still untouched at that point. The && chain stops at the first
// refusal, leaving later numbers unread. The minutes are skipped only when saving from a disabled
// box: a stored 10 is still displayed there, and goes back as 10.
bool COptionsDlg::DoDataExchange(bool save) {
    ExchangeCheck(save, m_alterColorCheck, m_alterColor);
    ExchangeCheck(save, m_autoAddNewCheck, m_autoAddNew);
    ExchangeCheck(save, m_silentCheck, m_silent);
    ExchangeCheck(save, m_colorStripsCheck, m_colorStrips);
    ExchangeCheck(save, m_weekStripCheck, m_weekStrip);
    // The numbers are checked in this order; the first one refused keeps the dialog open.
    return ExchangeUInt(save, m_maxGraphItemsEdit, m_maxGraphItems, 2, 20) &&
           ExchangeUInt(save, m_defaultImportanceEdit, m_defaultImportance, 1, 5) &&
           ExchangeUInt(save, m_defaultUrgencyEdit, m_defaultUrgency, 1, 5) &&
           // Not available, the stored value stays as it is.
           ((save && !m_awayMinutesEdit->isEnabled()) ||
            ExchangeUInt(save, m_awayMinutesEdit, m_awayMinutes, 0, kMostAwayMinutes)) &&
           ExchangeUInt(save, m_forgottenHoursEdit, m_forgottenHours, 0, kMostForgottenHours);
}

// The comparisons have to come before the assignments, which would wipe out the differences.
// ListDirty is only ever set here, so a rebuild already pending stays pending. Silent mode, auto
// add, the default importance and urgency and the timer's two limits do not ask for one.
void COptionsDlg::ApplyOptions() const {
    if (AppSettings.alterColor != m_alterColor)
        ListDirty = true;
    if (AppSettings.colorStrips != m_colorStrips)
        ListDirty = true;
    if (AppSettings.maxGraphItems != m_maxGraphItems)
        ListDirty = true;
    if (AppSettings.weekStrip != m_weekStrip)
        ListDirty = true;
    AppSettings.weekStrip = m_weekStrip;
    AppSettings.alterColor = m_alterColor;
    AppSettings.colorStrips = m_colorStrips;
    // The narrowing loses nothing for values the dialog accepted, here 20 at most. Minutes left
    // unread from a disabled box came out of a uint8_t and fit as well.
    AppSettings.maxGraphItems = static_cast<uint8_t>(m_maxGraphItems);
    AppSettings.silent = m_silent;
    AppSettings.autoAddNew = m_autoAddNew;
    AppSettings.defaultImportance = static_cast<uint8_t>(m_defaultImportance);
    AppSettings.defaultUrgency = static_cast<uint8_t>(m_defaultUrgency);
    AppSettings.awayMinutes = static_cast<uint8_t>(m_awayMinutes);
    AppSettings.forgottenHours = static_cast<uint8_t>(m_forgottenHours);
    SaveAppSettings();
}

// The dialog object outlives the modal run, so its members can still be read once the window has
// closed.
void COptionsDlg::OnOptions(QWidget* parent) {
    COptionsDlg dialog(parent);
    if (Prompts::RunModal(dialog) == QDialog::Accepted)
        dialog.ApplyOptions();
}
