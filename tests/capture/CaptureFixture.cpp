/*
 * Runs the main window for the capture tests and lets them replace it, set the clock, press the
 * timer button and read the entry sheet. The constructor opens the first window through Restart,
 * so the frame exists before a test body starts.
 */
#include "tests/capture/CaptureFixture.h"

#include "data/CAdoConnection.h"
#include "data/ShortDate.h"
#include "platform/core/Clock.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/list/Commands.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>

CaptureFixture::CaptureFixture() {
    Restart();
}

CaptureFixture::~CaptureFixture() {
    m_frame.reset();
}

CMainFrame& CaptureFixture::Restart() {
    // The old window goes before its connection is closed, and both before the new window is
    // built. On the first call there is none to destroy.
    m_frame.reset();
    AppDatabase.Close();
    m_frame = std::make_unique<CMainFrame>();
    return *m_frame;
}

void CaptureFixture::SetNow(const QDateTime& now) {
    Clock::SetNow(now);
}

void CaptureFixture::ToggleTimer() {
    m_frame->Action(ID_TIMER)->trigger();
}

void CaptureFixture::ReadNextSheet(QStringList& seen, bool accept) {
    // This runs only when the sheet opens, so `seen` must outlive that moment. One minute without
    // a description reads "0:01 3/14/2024 ", trailing space included.
    m_prompts.OnDialog([&seen, accept](QDialog& sheet) {
        CTimeRegister1& page = RequiredPage(sheet);
        seen << QStringLiteral("%1:%2 %3 %4")
                    .arg(Control<QLineEdit>(page, "hours")->text(),
                         Control<QLineEdit>(page, "minutes")->text().rightJustified(2, u'0'),
                         ShortDateText(Control<QDateEdit>(page, "date")->date()),
                         Control<QLineEdit>(page, "description")->text());
        if (accept)
            PressOk(sheet);
        else
            sheet.reject();
    });
}
