/*
 * Turns the JSON that Timewarrior exports into entries, all or nothing. Each interval is checked
 * field by field in the order of the list, and the first fault drops the entries gathered so far
 * and returns a message naming the interval. Intervals still running have no end to measure, so
 * they are counted and left out. A finished one takes its roles from the tags and its description
 * from the annotation, and EntriesOfInterval makes the entries from it.
 */
#include "data/TimewarriorReader.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

namespace {

// Must equal the context given to QT_TRANSLATE_NOOP below, or the reasons would not be found in
// the translations.
const char kContext[] = "TimewarriorReader";
// The quotes make T and Z plain letters, so the Z says nothing to Qt about the zone.
const QLatin1String kTimeFormat("yyyyMMdd'T'HHmmss'Z'");

QDateTime UtcTime(const QJsonValue& value) {
    QDateTime time = QDateTime::fromString(value.toString(), kTimeFormat);
    // Sets the zone without moving the clock: 20261225T083000Z is first read as 08:30 local time
    // and becomes 08:30 UTC. A missing or non-text value stays invalid.
    time.setTimeZone(QTimeZone::utc());
    return time;
}

// The line of the character at `offset`, from 1.
int LineAt(const QByteArray& text, qsizetype offset) {
    return int(text.left(offset).count('\n')) + 1;
}

// The tags of an interval once each (Timewarrior keeps them apart by letter case, a role does not).
bool ReadTags(const QJsonValue& value, QStringList& tags) {
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    for (const QJsonValue& tag : value.toArray()) {
        if (!tag.isString() || tag.toString().isEmpty())
            return false;
        // The first spelling stays: "Work" and then "work" give the one role "Work".
        if (!tags.contains(tag.toString(), Qt::CaseInsensitive))
            tags << tag.toString();
    }
    return true;
}

}  // namespace

ImportedEntries ReadTimewarrior(const QByteArray& json) {
    ImportedEntries read;
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    if (parse.error != QJsonParseError::NoError) {
        read.error = QCoreApplication::translate("TimewarriorReader", "Line %1: this is no JSON (%2).")
                         .arg(LineAt(json, parse.offset))
                         .arg(parse.errorString());
        return read;
    }
    if (!document.isArray()) {
        read.error = QCoreApplication::translate("TimewarriorReader",
                                                 "Line 1: a Timewarrior export is a list of intervals.");
        return read;
    }
    const QJsonArray intervals = document.array();
    for (qsizetype i = 0; i < intervals.size(); ++i) {
        // Intervals are numbered from 1 in messages. `why` is only marked for translation where it
        // is written and is translated here.
        const auto fail = [&](const char* field, const char* why) {
            read.error = QCoreApplication::translate("TimewarriorReader", "Interval %1, field \"%2\": %3")
                             .arg(i + 1)
                             .arg(QLatin1String(field), QCoreApplication::translate(kContext, why));
            read.entries.clear();
            return read;
        };
        if (!intervals[i].isObject()) {
            read.error = QCoreApplication::translate("TimewarriorReader", "Interval %1: this is no interval.")
                             .arg(i + 1);
            read.entries.clear();
            return read;
        }
        const QJsonObject interval = intervals[i].toObject();
        const QDateTime start = UtcTime(interval.value(QLatin1String("start")));
        if (!start.isValid())
            return fail("start",
                        QT_TRANSLATE_NOOP("TimewarriorReader", "not a time such as 20261225T083000Z."));
        // Only an absent end makes an interval open; one that is present but unreadable, such as
        // null, is a fault.
        if (!interval.contains(QLatin1String("end"))) {
            ++read.openIntervals;
            continue;
        }
        const QDateTime end = UtcTime(interval.value(QLatin1String("end")));
        if (!end.isValid())
            return fail("end",
                        QT_TRANSLATE_NOOP("TimewarriorReader", "not a time such as 20261225T083000Z."));
        // Equal times are refused too, so an interval lasts at least a second.
        if (end <= start)
            return fail("end", QT_TRANSLATE_NOOP("TimewarriorReader", "the interval ends before it starts."));
        if (IsTooLong(start, end))
            return fail("end", QT_TRANSLATE_NOOP("TimewarriorReader", "the interval is longer than a year."));
        NamedEntry what;
        if (!ReadTags(interval.value(QLatin1String("tags")), what.roles))
            return fail("tags", QT_TRANSLATE_NOOP("TimewarriorReader", "not a list of names."));
        const QJsonValue annotation = interval.value(QLatin1String("annotation"));
        if (!annotation.isUndefined() && !annotation.isString())
            return fail("annotation", QT_TRANSLATE_NOOP("TimewarriorReader", "not a text."));
        // Without an annotation the roles "Work" and "Client" give "Work Client"; without tags
        // either, the description stays empty.
        what.description = annotation.toString().isEmpty() ? what.roles.join(u' ') : annotation.toString();
        for (NamedEntry& entry : EntriesOfInterval(what, start, end))
            read.entries.push_back(std::move(entry));
    }
    return read;
}
