#pragma once

#include <QDateTime>
#include <QString>

// Writes a date in a picture of the handheld's date-picture syntax (d, M, y, w, q, g, h, H, m, s, t
// runs; text between apostrophes copied as it stands). Names and AM/PM designators come from QLocale().
class DateText {
public:
    DateText() = default;

    // A valid value is taken and marks the date as set; an invalid one keeps the previous date
    // and clears the mark.
    void SetDate(const QDateTime& value);
    bool HasDate() const { return m_hasDate; }

    // The date in `picture`; an empty picture gives an empty text. Unknown run lengths give "???".
    QString Format(const QString& picture);

private:
    QString RunText(QChar letter, int length) const;

    // Only the fields are formatted; a UTC value needs no time-zone look-up to make.
    QDateTime m_date = QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    bool m_hasDate = false;
};
