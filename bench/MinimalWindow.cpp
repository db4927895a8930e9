// The start-up baseline: a minimal Qt Widgets program that paints one window with a line of text
// (as every real window has), writes "window painted <ns>" with the monotonic clock in nanoseconds
// when each paint was done, and ends a second after it began.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {
class CPaintedWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Hello"));
        painter.end();
        // steady_clock is CLOCK_MONOTONIC on Linux, the clock the benchmark reads before the start.
        const long long paintedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count();
        std::fprintf(stderr, "window painted %lld\n", paintedNs);
        std::fflush(stderr);
    }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    CPaintedWindow window;
    window.resize(240, 320);
    window.show();
    QTimer::singleShot(1000, [] { QApplication::exit(0); });
    return QApplication::exec();
}
