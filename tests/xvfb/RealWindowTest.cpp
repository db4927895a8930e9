#include "app/CMainApp.h"
#include "tests/support/AccessibleNodes.h"
#include "tests/support/WidgetEvents.h"
#include "tests/ui/MainViewFixture.h"
#include "ui/main/CEntryLineEdit.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CMainView.h"
#include "ui/main/CModeBar.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/Commands.h"

#include <QAccessible>
#include <QAction>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using RealWindow = MainViewFixture;

// Waits, within a generous limit, for the X server's events to have their effect.
bool WaitFor(const std::function<bool()>& done) {
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Notices a key that no control uses, typed after the others: the X server hands the keys over in
// order, so once the program has it, it has had every key before it.
class CLastKeySeen : public QObject {
public:
    static constexpr Qt::Key kKey = Qt::Key_Pause;
    CLastKeySeen() { QApplication::instance()->installEventFilter(this); }
    bool m_seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == kKey)
            m_seen = true;
        return false;
    }
};

// Keys typed on the X server, as a user types them (xdotool's key names); back once the program
// has had them all.
void TypeKeys(const QStringList& keys) {
    static CLastKeySeen last;
    last.m_seen = false;
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys +
                                                               QStringList{QStringLiteral("Pause")}),
              0);
    ASSERT_TRUE(WaitFor([] { return last.m_seen; }));
}

QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? TabStopName(focus, focus->window()) : QStringLiteral("(none)");
}

}  // namespace

// The sheet runs in its own modal loop, opened by the frame's New as a user opens it; the keys go
// through the X server while it is up.
TEST_F(RealWindow, NewEntrySheetStartsInTheFirstFieldTabWalksTheFieldsBeforeTheButtonsAndEnterSaves) {
    CMainFrame frame;
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QStringList visited;
    bool closedByEnter = false;
    QTimer::singleShot(0, [&] {
        QWidget* sheet = QApplication::activeModalWidget();
        ASSERT_TRUE(sheet && WaitFor([&] { return QApplication::activeWindow() == sheet; }));
        visited << FocusName();
        for (int i = 0; i < 13; ++i) {
            TypeKeys({QStringLiteral("Tab")});
            visited << FocusName();
        }
        // On to the minutes, which a saved entry needs, then Enter in that field.
        TypeKeys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
                  QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("3"), QStringLiteral("0"),
                  QStringLiteral("Return")});
        closedByEnter = WaitFor([&] { return !sheet->isVisible(); });
        if (!closedByEnter)
            TypeKeys({QStringLiteral("Escape")});
    });
    frame.Action(ID_FILE_NEW)->trigger();
    // The date field steps through its day, month and year.
    EXPECT_EQ(visited, QStringList({"role", "importance", "urgency", "description", "keyPerson", "hours",
                                    "minutes", "date", "date", "date", "OK", "Cancel", "pages", "role"}));
    EXPECT_TRUE(closedByEnter);
    EXPECT_EQ(m_env.Query("SELECT Duration FROM TimeRegister"), "30");
    frame.close();
}

// The desktop's own keys: Ctrl+Z and Ctrl+Y in the list undo and redo the window's change; in the
// one-line entry they undo and redo its typing, Ctrl+Y too, which this desktop's text fields do not
// know themselves.
TEST_F(RealWindow, UndoKeysActOnTheWindowButATextFieldKeepsThemForItsTyping) {
    CMainFrame frame;
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    const QString kCount = QStringLiteral("SELECT COUNT(*) FROM TimeRegister");
    QLineEdit& line = *frame.EntryLine();
    line.setText(QStringLiteral("0:30 Write"));
    QTest::keyClick(&line, Qt::Key_Return);
    ASSERT_EQ(m_env.Query(kCount), "1");
    frame.View()->List()->setFocus();
    TypeKeys({QStringLiteral("ctrl+z")});
    EXPECT_EQ(m_env.Query(kCount), "0");

    line.setFocus();
    line.insert(QStringLiteral("abc"));
    TypeKeys({QStringLiteral("ctrl+z")});
    EXPECT_EQ(line.text(), "");
    TypeKeys({QStringLiteral("ctrl+y")});
    EXPECT_EQ(line.text(), "abc");
    EXPECT_EQ(m_env.Query(kCount), "0");

    frame.View()->List()->setFocus();
    TypeKeys({QStringLiteral("ctrl+y")});
    EXPECT_EQ(m_env.Query(kCount), "1");
    TypeKeys({QStringLiteral("ctrl+z"), QStringLiteral("ctrl+shift+z")});
    EXPECT_EQ(m_env.Query(kCount), "1");
    EXPECT_EQ(frame.Action(ID_EDIT_UNDO)->text(), "&Undo new entry 'Write'");
    frame.close();
}

// On the 1600 x 1000 desktop of the X server the first window is a share of it, and the size and
// place the window manager gave it come back at the next start.
TEST_F(RealWindow, MainWindowOpensAtAShareOfTheDesktopAndAgainAsItWasClosed) {
    const QString programFolder = m_env.Dir() + QStringLiteral("/bin");
    const QRect moved(100, 50, 900, 700);
    {
        CMainApp app(programFolder);
        ASSERT_TRUE(app.InitInstance());
        CMainFrame& frame = *app.MainFrame();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        EXPECT_EQ(frame.geometry(), QRect(480, 100, 640, 800));
        frame.setGeometry(moved);
        ASSERT_TRUE(WaitFor([&] { return frame.geometry() == moved; }));
        frame.close();
    }
    CMainApp app(programFolder);
    ASSERT_TRUE(app.InitInstance());
    CMainFrame& frame = *app.MainFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    EXPECT_EQ(frame.geometry(), moved);
    frame.close();
}

namespace {

// What the widgets' events of one kind are about while it lives, as "<role> <name>" of the node;
// the events are recorded instead of going on to the bus.
class CHeard {
public:
    CHeard() { QAccessible::installUpdateHandler(&CHeard::Record); }
    ~CHeard() {
        QAccessible::installUpdateHandler(nullptr);
        s_heard.clear();
    }
    static QStringList Of(QAccessible::Event type) { return s_heard.value(type); }
    static QString Node(QAccessible::Role role, const QString& name) {
        return QStringLiteral("%1 %2").arg(int(role)).arg(name);
    }

private:
    static void Record(QAccessibleEvent* event) {
        if (QAccessibleInterface* node = event->accessibleInterface())
            s_heard[event->type()] << Node(node->role(), AccessibleName(*node));
    }
    static inline QHash<QAccessible::Event, QStringList> s_heard;
};

}  // namespace

// With a screen reader listening, its press on the mode bar's button pops the real menu, its press
// on a menu item ends the menu and changes the working mode, and the bar tells it the text that
// changed and, when the bar takes the focus, the button that has it.
TEST_F(RealWindow, ModeBarTellsAScreenReaderWhatChanged) {
    // The run by check-accessibility-bus gives Qt an accessibility bus and tells it to use it.
    if (qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        GTEST_SKIP() << "no accessibility bus";
    ASSERT_TRUE(WaitFor(&QAccessible::isActive)) << "Qt found no accessibility bus";
    CMainFrame frame;
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&frame);
    CHeard heard;
    QTimer pressItem;
    pressItem.setInterval(20);
    QObject::connect(&pressItem, &QTimer::timeout, [&pressItem] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        pressItem.stop();
        // Should the press not end the menu, this does, instead of a wait for a user.
        QTimer::singleShot(10000, menu, &QMenu::hide);
        PressNode(FindNode(QAccessible::queryAccessibleInterface(menu), QAccessible::MenuItem, "People"));
    });
    pressItem.start();
    PressNode(FindNode(window, QAccessible::ButtonMenu, "Working mode"));
    ASSERT_TRUE(WaitFor([] { return CurrentMode == WorkingMode::People; }));
    EXPECT_TRUE(
        CHeard::Of(QAccessible::NameChanged).contains(CHeard::Node(QAccessible::StaticText, "People")))
        << CHeard::Of(QAccessible::NameChanged).join(u'|').toStdString();
    frame.ModeBar()->setFocus(Qt::TabFocusReason);
    const QStringList focus = CHeard::Of(QAccessible::Focus);
    ASSERT_FALSE(focus.isEmpty());
    EXPECT_EQ(focus.last(), CHeard::Node(QAccessible::ButtonMenu, "Working mode"))
        << focus.join(u'|').toStdString();
    frame.close();
}
