#pragma once

#include "platform/CDialog.h"

// The about box: logo, version, notice and the maker's addresses, with buttons that open the
// web site and start a message.
class CAboutDlg : public CDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // The "About Kairova..." command.
    static void OnAbout(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;

private:
    void OnVisitWebsite();
    void OnEmailUs();
};
