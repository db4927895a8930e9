#include "ui/main/CMainFrame.h"

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) { setWindowTitle(QStringLiteral("Kairova")); }
