#pragma once

#include "tests/ui/MainViewFixture.h"

#include <QString>

#include <functional>

class CMainView;
class CScriptedPrompts;
class QDialog;

// MainViewFixture's database with one record of each kind (an entry of Monday 12 January 2004
// with its role, person, category and subcategory), and the program's windows shown in turn.
class WindowsFixture : public MainViewFixture {
public:
    using DialogVisit = std::function<void(const QString& where, QDialog& shown, CScriptedPrompts& prompts)>;

protected:
    void SetUp() override;

    // Puts `view` in every working mode (the analysis with its importance levels) and calls
    // `visit` in each, with the mode's name.
    static void VisitEveryMode(CMainView& view, const std::function<void(const QString& mode)>& visit);

    // Each dialog the program shows, made as the program makes it and run through the prompts, is
    // handed to `visit` in each of its states (the time-entry sheet on each page) while it is up.
    // The visit may act on the dialog and script the prompts that brings; one that closes the
    // dialog ends its states. `where` names the dialog and the state.
    static void VisitEveryDialog(const DialogVisit& visit);
};
