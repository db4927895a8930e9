/*
 * Copies the cached database; an empty source path or a failed copy leaves Ok() false.
 */
#include "bench/CDatabaseCopy.h"

#include "bench/Generator.h"

#include <QFile>

CDatabaseCopy::CDatabaseCopy(int entries) {
    const QString source = BenchData::CachedDatabase(entries);
    m_ok = !source.isEmpty() && QFile::copy(source, Path());
}
