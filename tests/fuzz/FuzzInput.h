#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The fuzzer's bytes as text: UTF-16 code units, so every character the program can meet is reachable.
inline QString FuzzText(const uint8_t* data, size_t size) {
    return QString(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
}
