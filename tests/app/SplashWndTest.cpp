/*
 * Puts the start-up splash over a small real window and checks that the first press closes it
 * without reaching that window, that a second one is not opened beside it, and that it goes away
 * on its own. The splash is found through the static CSplashWnd::Current(), which all tests share,
 * so the fixture closes what a test leaves open. The press test depends on its order: show the
 * window, show the splash, activate the window, then press.
 */
#include "app/shell/CSplashWnd.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

const QString kLogo = QStringLiteral(":/kairova/logo.png");

// A stand-in for the main window that counts its paints.
class CPaintCounter : public QWidget {
public:
    CPaintCounter() {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_button = new QPushButton("Under the splash", this));
        layout->addWidget(m_edit = new QLineEdit(this));
        m_help = new QAction("Help", this);
        m_help->setShortcut(QKeySequence(Qt::Key_F1));
        addAction(m_help);
        resize(240, 320);
        // Showing creates the native window; until then windowHandle() is null and no input could
        // be sent.
        show();
    }
    // Shortcuts fire only in the active window. The splash goes up over the shown main window, as
    // at start-up, which takes the focus back where the platform gave it to the splash.
    void Activate() {
        activateWindow();
        m_edit->setFocus();
        // Activation is granted asynchronously by the platform, so this runs the event loop until
        // it has happened.
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == this; }));
    }
    void Click(Qt::MouseButton button) {
        // The event goes to the native window, so the button's centre is mapped to window
        // coordinates.
        QTest::mouseClick(windowHandle(), button, {}, m_button->mapTo(this, m_button->rect().center()));
    }
    void PressF1() { QTest::keyClick(windowHandle(), Qt::Key_F1); }
    QPushButton* m_button;
    QLineEdit* m_edit;
    QAction* m_help;
    int m_paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++m_paints; }
};

class SplashWndTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (CSplashWnd* splash = CSplashWnd::Current())
            splash->HideSplashScreen();
        // Deferred deletions otherwise wait for an event loop, and none runs here. The test's own
        // windows are already destroyed, so any window still visible was left behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* window : QApplication::topLevelWidgets())
            EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
    }
};

TEST_F(SplashWndTest, FirstPressClosesItAndIsSwallowed) {
    struct Case {
        const char* what;
        std::function<void(CPaintCounter&)> press;
    };
    // Input goes in through the window system, as the platform delivers it, so shortcuts and
    // the event filter see what they see in a running program.
    const Case cases[] = {
        {"click", [](CPaintCounter& main) { main.Click(Qt::LeftButton); }},
        {"right click", [](CPaintCounter& main) { main.Click(Qt::RightButton); }},
        {"key", [](CPaintCounter& main) { QTest::keyClick(main.windowHandle(), Qt::Key_A); }},
        {"shortcut", [](CPaintCounter& main) { main.PressF1(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPaintCounter main;
        // Both spies count from before the splash until the end of the case.
        QSignalSpy clicked(main.m_button, &QPushButton::clicked);
        QSignalSpy triggered(main.m_help, &QAction::triggered);
        CSplashWnd::ShowSplashScreen(kLogo, 800, &main);
        ASSERT_NE(CSplashWnd::Current(), nullptr);
        EXPECT_EQ(CSplashWnd::Current()->size(), QSize(128, 32));
        main.Activate();
        // Taken after Activate(), whose event loop may itself paint the window.
        const int paints = main.m_paints;

        c.press(main);
        EXPECT_EQ(CSplashWnd::Current(), nullptr);
        EXPECT_GT(main.m_paints, paints) << "the main window is repainted at once";
        EXPECT_EQ(clicked.count(), 0);
        EXPECT_EQ(triggered.count(), 0);
        // The edit has the focus, so a key that got through would have left its letter here.
        EXPECT_EQ(main.m_edit->text(), "");

        // Once it is gone, presses reach the program again.
        main.Activate();
        // The same inputs now have to arrive, which shows that the zeros above came from the
        // splash and not from a badly aimed click. A total of 1 means that only this round
        // counted.
        main.Click(Qt::LeftButton);
        main.PressF1();
        EXPECT_EQ(clicked.count(), 1);
        EXPECT_EQ(triggered.count(), 1);
        // Finishes pending deletions while `main` still exists, so the next case starts without
        // remains of this one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SplashWndTest, ShowsOneAtATimeAndOnlyWithItsPicture) {
    CPaintCounter main;
    CSplashWnd::ShowSplashScreen(":/kairova/missing.png", 800, &main);
    // A picture that cannot be loaded gives no splash at all, not an empty one.
    EXPECT_EQ(CSplashWnd::Current(), nullptr);

    CSplashWnd::ShowSplashScreen(kLogo, 800, &main);
    CSplashWnd* first = CSplashWnd::Current();
    ASSERT_NE(first, nullptr);
    CSplashWnd::ShowSplashScreen(kLogo, 800, &main);
    EXPECT_EQ(CSplashWnd::Current(), first);
    // The splash is a child of the window it covers, so a second one would be found here even if
    // Current() did not report it.
    EXPECT_EQ(main.findChildren<CSplashWnd*>().size(), 1);
}

TEST_F(SplashWndTest, ClosesByItselfAfterItsTime) {
    CPaintCounter main;
    CSplashWnd::ShowSplashScreen(kLogo, 800, &main);
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    QSignalSpy destroyed(CSplashWnd::Current(), &QObject::destroyed);
    // Returns as soon as the splash is destroyed; the 30 seconds are only an upper limit for slow
    // machines. Waiting for destruction, not just hiding, lets the checks below expect no child
    // left.
    EXPECT_TRUE(destroyed.wait(30000));
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_TRUE(main.findChildren<CSplashWnd*>().isEmpty());
}

}  // namespace
