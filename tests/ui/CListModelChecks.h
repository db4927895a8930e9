#pragma once

#include "ui/main/CMainListModel.h"

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>

// While it lives, every main list model that a list is given is watched by Qt's model tester: each
// change the list is told of is checked against what the model then reads, and the first fault
// ends the test program.
class CListModelChecks : public QObject {
public:
    CListModelChecks() { QCoreApplication::instance()->installEventFilter(this); }
    ~CListModelChecks() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A list that is given a model makes its selection model, a child, at once.
        if (event->type() != QEvent::ChildAdded)
            return false;
        const auto* list = qobject_cast<QAbstractItemView*>(watched);
        auto* model = list ? qobject_cast<CMainListModel*>(list->model()) : nullptr;
        if (model && !model->findChild<QAbstractItemModelTester*>())
            new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal, model);
        return false;
    }
};
