#pragma once

#include "app/settings/AppSettings.h"
#include "platform/core/Clock.h"

#include <QDateTime>
#include <QString>

// What each page of the time-entry sheet holds for one entry. A page that starts over for
// another entry assigns a new value, so nothing of the previous entry stays behind.

struct TimeEntryRequired {
    int m_changed = 0;
    QString m_personId = QStringLiteral("1");
    QString m_roleId = QStringLiteral("1");
    QString m_entryId;
    int m_isNew = 1;
    unsigned m_hours = 0;
    unsigned m_minutes = 0;
    QString m_role;
    QString m_keyPerson;
    QDateTime m_date = Clock::Now();
    unsigned m_importance = AppSettings.defaultImportance;
    unsigned m_urgency = AppSettings.defaultUrgency;
    QString m_description;
    // The cleaned names the resolved identifiers stand for: a box whose text no longer matches
    // (emptied, or retyped and confirmed without leaving it) gives its identifier up again.
    QString m_roleIdFor;
    QString m_personIdFor;
};

struct TimeEntryOptional {
    int m_changed = 0;
    QString m_subcategoryId = QStringLiteral("1");
    QString m_categoryId = QStringLiteral("1");
    QString m_entryId;
    QString m_category;
    QString m_subcategory;
    QString m_note;
    int m_status = 0;
    // The cleaned names the resolved identifiers stand for (see TimeEntryRequired).
    QString m_categoryIdFor;
    QString m_subcategoryIdFor;
};
