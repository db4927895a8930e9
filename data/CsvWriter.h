#pragma once

#include <QString>
#include <QStringList>

// One record of comma-separated values as RFC 4180 writes it, ending in CRLF: a field that holds
// the separator, a quote, a line break or a space at either end is put in quotes, its quotes
// doubled. CsvReader reads it back field for field.
QString CsvRecord(const QStringList& fields, QChar separator = u',');
