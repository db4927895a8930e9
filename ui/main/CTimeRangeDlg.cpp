/*
 * Lays out two check boxes with a date picker each and carries their state to and from the public
 * members. A picker shows just the day of its value, and reading it back joins the chosen day to
 * the time the value already had. Both dates are transferred whether or not their box is on, so a
 * caller has to look at the flags before using them.
 */
#include "ui/main/CTimeRangeDlg.h"

#include "platform/core/Clock.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The locale's short date with a four-letter year, as the lists write dates.
QString PickerFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // The test is needed because "yyyy" contains "yy" twice: without it "dd/MM/yyyy" would end in
    // eight letters, while "M/d/yy" rightly becomes "M/d/yyyy".
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

QDateEdit* MakePicker(QWidget* parent, const QString& name) {
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(PickerFormat());
    return picker;
}

// The picker holds the day; the value keeps its time of day.
void ReadPicker(const QDateEdit& picker, QDateTime& value) {
    // A value of 5 March 14:30 with the picker on 9 March becomes 9 March 14:30; an invalid value
    // has no time to keep and gets midnight.
    value = QDateTime(picker.date(), value.isValid() ? value.time() : QTime(0, 0));
}

}  // namespace

// The clock is read once and m_to copies m_from, so both ends start equal. This relies on m_from
// being declared before m_to.
CTimeRangeDlg::CTimeRangeDlg(QWidget* parent) : CDialog(parent), m_from(Clock::Now()), m_to(m_from) {
    setObjectName(QStringLiteral("timeRangeDialog"));
    setWindowTitle(tr("Select range of time"));
    SetTitleBand(tr("Select Time Range"));

    m_fromCheck = new QCheckBox(tr("From date:"), this);
    m_fromCheck->setObjectName(QStringLiteral("fromCheck"));
    m_toCheck = new QCheckBox(tr("To date:"), this);
    m_toCheck->setObjectName(QStringLiteral("toCheck"));
    m_fromEdit = MakePicker(this, QStringLiteral("fromDate"));
    m_toEdit = MakePicker(this, QStringLiteral("toDate"));
    // Each check box names the date beside it.
    m_fromEdit->setAccessibleName(m_fromCheck->text());
    m_toEdit->setAccessibleName(m_toCheck->text());

    auto* okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(okButton, &QPushButton::clicked, this, &CTimeRangeDlg::accept);
    connect(cancelButton, &QPushButton::clicked, this, &CTimeRangeDlg::reject);

    // Made without a parent, because the dialog's own layout is the vertical one below, which
    // takes this grid over in addLayout.
    auto* grid = new QGridLayout;
    grid->addWidget(m_fromCheck, 0, 0);
    grid->addWidget(m_fromEdit, 0, 1);
    grid->addWidget(m_toCheck, 1, 0);
    grid->addWidget(m_toEdit, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, kTitleBandHeight + 8, 8, 8);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
    // Tab visits both boxes and then both dates, not row by row as the grid reads. Each call links
    // one pair, so the calls must follow that order.
    setTabOrder(m_fromCheck, m_toCheck);
    setTabOrder(m_toCheck, m_fromEdit);
    setTabOrder(m_fromEdit, m_toEdit);
    resize(240, 150);
}

bool CTimeRangeDlg::DoDataExchange(bool save) {
    if (save) {
        m_fromEnabled = m_fromCheck->isChecked();
        m_toEnabled = m_toCheck->isChecked();
        ReadPicker(*m_fromEdit, m_from);
        ReadPicker(*m_toEdit, m_to);
    } else {
        m_fromCheck->setChecked(m_fromEnabled);
        m_toCheck->setChecked(m_toEnabled);
        m_fromEdit->setDate(m_from.date());
        m_toEdit->setDate(m_to.date());
    }
    return true;
}
