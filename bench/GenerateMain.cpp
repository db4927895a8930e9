/*
 * Turns the two command-line arguments into one GenerateDatabase call. Exit status 2 means bad
 * arguments, 1 that generation failed and 0 success.
 */
#include "bench/Generator.h"
#include "platform/core/Clock.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

// kairova-generate <N> <file>: a realistic database of N time entries ending today.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    bool ok = false;
    // Without exactly two arguments ok stays false, so one check covers a wrong count and a
    // non-number.
    const int entries = args.size() == 3 ? args[1].toInt(&ok) : 0;
    if (!ok || entries < 0) {
        err << "usage: kairova-generate <N> <file>\n";
        return 2;
    }
    if (!BenchData::GenerateDatabase(args[2], entries, Clock::Now().date())) {
        err << "kairova-generate: cannot make " << args[2] << " (it must not exist yet)\n";
        return 1;
    }
    return 0;
}
