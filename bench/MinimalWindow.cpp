// The start-up baseline: a minimal Qt Widgets program that paints one window with a line of text
// (as every real window has), says so and ends.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {
class CPaintOnce : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Hello"));
        if (m_done)
            return;
        m_done = true;
        QTimer::singleShot(0, [] {
            std::fputs("window painted\n", stderr);
            std::fflush(stderr);
            QApplication::exit(0);
        });
    }

private:
    bool m_done = false;
};
}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    CPaintOnce window;
    window.resize(240, 320);
    window.show();
    return QApplication::exec();
}
