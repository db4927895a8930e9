#pragma once

#include <QApplication>
#include <QEvent>

// The application of the widget test programs. It knows when a show, paint or resize event is
// being handled, so that the scripted prompts can fail a prompt opened inside one: on the
// desktop its modal loop would run there, while Qt is still walking the widgets.
class CTestApplication : public QApplication {
public:
    CTestApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The outermost show, paint or resize event being handled; QEvent::None outside them.
    static QEvent::Type WidgetEventInHand() { return s_inHand; }

private:
    static inline QEvent::Type s_inHand = QEvent::None;
};
