#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

// The splash window: a picture shown while the main window is created. It closes by itself after
// its time or at the first key or mouse press anywhere in the program, which it swallows. At most
// one exists at a time; it deletes itself once hidden.
class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    // Shows `picture` (a resource path) for `ms` milliseconds over `parent`. Does nothing while a
    // splash window is up, or when the picture cannot be loaded.
    static void ShowSplashScreen(const QString& picture, int ms, QWidget* parent);

    // The splash window that is up, or nullptr.
    static CSplashWnd* Current();

    // Hides the window, ends it and repaints the owner's window at once.
    void HideSplashScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CSplashWnd(const QPixmap& picture, int ms, QWidget* parent);
    ~CSplashWnd() override;

    QPixmap m_picture;
    QTimer m_timer;
};
