/*
 * Checks the CSV writer and reader against each other and the reader alone against fixed bytes,
 * both well formed and broken. ReadAll turns a whole input into a list of records and puts a
 * failure in as a last, marked record, so one comparison covers either outcome.
 */
#include "data/CsvReader.h"
#include "data/CsvWriter.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Every record of `bytes`, or the error text as the last element.
QList<QStringList> ReadAll(const QByteArray& bytes, QChar separator = u',') {
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    CsvReader reader(in, separator);
    QList<QStringList> records;
    QStringList fields;
    // Next refills the same `fields` on each call, so they are copied into the list before the
    // next one. An error ends the reading at once, but the records before it stay in the result.
    for (CsvReader::Result r; (r = reader.Next(fields)) != CsvReader::End;) {
        if (r == CsvReader::Error)
            return records << QStringList{QStringLiteral("ERROR"), reader.ErrorText()};
        records << fields;
    }
    return records;
}

TEST(Csv, WhatIsWrittenReadsBackFieldForField) {
    const QList<QStringList> records = {
        {QStringLiteral("id"), QStringLiteral("description"), QStringLiteral("note")},
        {QStringLiteral("1"), QStringLiteral("Team, meeting"), QString()},
        {QStringLiteral("2"), QStringLiteral("The \"big\" one"),
         QStringLiteral("line one\r\nline two\nthree")},
        {QString(), QStringLiteral(" spaced "), QStringLiteral("\"")},
        {QStringLiteral("Café ß 東京 \U0001F600"), QStringLiteral("a\tb"), QStringLiteral(",")},
        {QString(200000, u'é'), QStringLiteral("after a long field")},  // across many read chunks
    };
    QString text;
    // Records are joined with nothing between them, since CsvRecord ends each with its own CRLF.
    for (const QStringList& r : records) text += CsvRecord(r);
    EXPECT_EQ(ReadAll(text.toUtf8()), records);
    // A round trip alone would not show the exact form: only fields that need quotes get them, and
    // a quote inside is doubled.
    EXPECT_EQ(CsvRecord({QStringLiteral("a,b"), QStringLiteral("say \"hi\""), QStringLiteral("c")}),
              QStringLiteral("\"a,b\",\"say \"\"hi\"\"\",c\r\n"));
}

TEST(Csv, ReadsTheCommonShapesOfAFile) {
    const struct {
        const char* bytes;
        QList<QStringList> records;
    } cases[] = {
        {"a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},  // no line break after the last record
        {"\xEF\xBB\xBF"
         "a,b\n",
         {{"a", "b"}}},  // a byte order mark
        {"a,,\n", {{"a", "", ""}}},
        {"\"\"\n", {{""}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(ReadAll(c.bytes), c.records);
    }
    // With a tab as separator the comma is plain text, and a tab inside quotes stays in its field.
    EXPECT_EQ(ReadAll("a\tb,c\t\"d\te\"\n", u'\t'), (QList<QStringList>{{"a", "b,c", "d\te"}}));
}

TEST(Csv, RefusesWhatIsNoSuchTextNamingLineAndField) {
    const struct {
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"a,b\nc,\"open\nstill open", "Line 2, field 2: a quote is not closed."},
        {"a,b\nc,d\"e\n", "Line 2, field 2: a quote stands inside a field that does not start with one."},
        {"\"a\"b,c\n", "Line 1, field 1: text follows the closing quote."},
        {"a,b\nc,\xFF\xFE\n", "Line 2, field 2: the file is not UTF-8 text."},
        {QByteArray("a,b\nc\0d\n", 8), "Line 2, field 1: the file is not UTF-8 text."},
        {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", "Line 1, field 1: the file is not UTF-8 text."},
        {"a,b\n\x89PNG\r\n", "Line 2, field 1: the file is not UTF-8 text."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const QList<QStringList> records = ReadAll(c.bytes);
        // last() must not be called on an empty list, so this stops the test first.
        ASSERT_FALSE(records.isEmpty());
        EXPECT_EQ(records.last(), (QStringList{QStringLiteral("ERROR"), QString::fromUtf8(c.error)}));
    }
}

TEST(Csv, RefusesARecordBeyondTheLongestTaken) {
    // The quoted field alone has as many characters as a record may hold, so the "a" before it
    // takes the record over the limit.
    const QByteArray huge = "a,\"" + QByteArray(CsvReader::kMostRecordChars, 'x') + "\"\n";
    EXPECT_EQ(
        ReadAll(huge).last(),
        (QStringList{QStringLiteral("ERROR"), QStringLiteral("Line 1, field 2: the record is too long.")}));
}

}  // namespace
