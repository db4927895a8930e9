#include "app/shell/CSplashWnd.h"

#include "platform/ResourceIcon.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>

namespace {
CSplashWnd* SplashWnd = nullptr;
}  // namespace

void CSplashWnd::ShowSplashScreen(const QString& picture, int ms, QWidget* parent) {
    if (SplashWnd)
        return;
    const QPixmap pixmap = ResourcePixmap(picture);
    if (pixmap.isNull())
        return;
    SplashWnd = new CSplashWnd(pixmap, ms, parent);
    SplashWnd->show();
    SplashWnd->repaint();
}

CSplashWnd* CSplashWnd::Current() {
    return SplashWnd;
}

CSplashWnd::CSplashWnd(const QPixmap& picture, int ms, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_picture(picture) {
    // The splash never takes the focus from the main window; the program-wide filter sees the keys.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    setFixedSize(m_picture.deviceIndependentSize().toSize());
    const QWidget* owner = parent ? parent->window() : nullptr;
    const QRect area = owner && owner->isVisible() ? owner->frameGeometry() : screen()->availableGeometry();
    move(area.center() - rect().center());

    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CSplashWnd::HideSplashScreen);
    m_timer.start(ms);
    // Stands in for the message pre-filter: every event of the program passes here first.
    qApp->installEventFilter(this);
}

CSplashWnd::~CSplashWnd() {
    if (SplashWnd == this)
        SplashWnd = nullptr;
}

void CSplashWnd::HideSplashScreen() {
    if (SplashWnd != this)
        return;
    m_timer.stop();
    qApp->removeEventFilter(this);
    SplashWnd = nullptr;
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    close();
    if (owner)
        owner->repaint();
}

bool CSplashWnd::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Claimed, so that no shortcut (F1, Delete, ...) fires; the key press that follows closes
            // the splash.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            HideSplashScreen();
            return true;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}
