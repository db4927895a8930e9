#pragma once

#include <QDateTime>
#include <QString>

class QLocale;

// Writes a date in a picture of the handheld's date-picture syntax (d, M, y, w, q, g, h, H, m, s, t
// runs; text between apostrophes copied as it stands). Names and AM/PM designators come from QLocale().
class DateText {
public:
    DateText() = default;

    // A valid value is taken and marks the date as set; an invalid one keeps the previous date
    // and clears the mark.
    void SetDate(const QDateTime& value);
    // The day alone, at midnight. Kept apart from QDateTime: in a time zone whose summer time
    // starts at midnight that local midnight does not exist and its QDateTime is invalid.
    void SetDate(const QDate& value);
    bool HasDate() const { return m_hasDate; }

    // The date in `picture`; an empty picture gives an empty text. Unknown run lengths give "???".
    QString Format(const QString& picture);

    // The letters that make fields: d, M, y, w, q, g, h, H, m, s, t.
    static bool IsPictureLetter(QChar c);

private:
    QString RunText(const QLocale& locale, QChar letter, int length) const;

    QDate m_date = QDate(1899, 12, 30);
    QTime m_time = QTime(0, 0);
    bool m_hasDate = false;
};
