#pragma once

#include <map>

// Moves every entry of `rows` numbered after `row` up one, as the rows below a row taken out.
template <typename Row>
void MoveUpBelow(std::map<int, Row>& rows, int row) {
    std::map<int, Row> below;
    for (auto it = rows.upper_bound(row); it != rows.end();) {
        auto node = rows.extract(it++);
        --node.key();
        below.insert(std::move(node));
    }
    rows.merge(below);
}
