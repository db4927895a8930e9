#pragma once

#include "analysis/AnalysisRow.h"

#include <QString>

// The text of column `column` of an analysis row of `kind`, as the Analysis list shows it, with
// the columns of the kind's column set (ListColumnsOf). The list, its export and the command
// line's report all take their cells from here.
QString AnalysisCellText(int kind, const AnalysisRow& row, int column);
