#pragma once

#include "tests/edit/EditFixture.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CMainFrame;

// The main window on a fresh database, the clock and the prompts in the test's hands.
class CaptureFixture : public EditFixture {
protected:
    CaptureFixture();
    ~CaptureFixture() override;

    // A window on the file, as a new start of the program makes it; the one before is closed
    // and the connection with it, as when the program ends.
    CMainFrame& Restart();
    CMainFrame& Frame() { return *m_frame; }
    void SetNow(const QDateTime& now);

    // The Start timer / Stop timer command, as the tool bar button gives it.
    void ToggleTimer();

    // The sheet the next opening shows, read as "H:MM day description" (the day as the user's
    // short date), then confirmed (or cancelled) as `accept` says.
    void ReadNextSheet(QStringList& seen, bool accept = true);

private:
    std::unique_ptr<CMainFrame> m_frame;
};
