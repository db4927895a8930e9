#pragma once

#include <QString>

// What the main list reads of its rows: the text of a cell and the status that colours a row's
// text (0 N/A, 1 Completed, 2 In process, 3 Failed). A row or column that holds nothing reads as
// an empty text and status 0.
class ListCells {
public:
    virtual QString CellText(int row, int column) const = 0;
    virtual int RowStatus(int row) const = 0;

protected:
    ~ListCells() = default;
};
