#pragma once
// Fixed 1-based arrays of the records: at(i) and operator[] refuse an index outside 1..N
// by throwing std::out_of_range, so nothing is ever written past the end.
#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <cstring>
#include <QString>
#include "foundation/cp1252.h"

template <typename T, std::size_t N>
struct Array1 {
    std::array<T, N> data{};

    static constexpr int size() { return static_cast<int>(N); }
    static constexpr bool valid(int i) { return i >= 1 && i <= static_cast<int>(N); }

    T &at(int i) { check(i); return data[static_cast<std::size_t>(i - 1)]; }
    const T &at(int i) const { check(i); return data[static_cast<std::size_t>(i - 1)]; }
    T &operator[](int i) { return at(i); }
    const T &operator[](int i) const { return at(i); }

    void fill(const T &v) { data.fill(v); }
    auto begin() { return data.begin(); }
    auto end() { return data.end(); }
    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }
    bool operator==(const Array1 &) const = default;

private:
    static void check(int i)
    {
        if (!valid(i))
            throw std::out_of_range("index " + std::to_string(i) + " outside 1.." + std::to_string(N));
    }
};

// A fixed char[n] text field: at most N bytes (Windows-1252), zero-terminated when shorter.
template <std::size_t N>
struct FixText {
    std::array<char, N> bytes{};
    static constexpr int capacity() { return static_cast<int>(N); }
    bool operator==(const FixText &) const = default;

    QString text() const { return cp1252::decode(bytes.data(), static_cast<qsizetype>(strnlen(bytes.data(), N))); }
    // Takes the text cut to N bytes.
    void setText(const QString &t)
    {
        const QByteArray b = cp1252::encode(t);
        bytes.fill(0);
        std::memcpy(bytes.data(), b.constData(), std::min<std::size_t>(N, static_cast<std::size_t>(b.size())));
    }
    void clear() { bytes.fill(0); }
};
