#pragma once

#include <boost/describe/class.hpp>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <string>

#include <fmt/format.h>

namespace quillmoor {

/// Names one board cell: `x` is the column from the left, `y` the row from the bottom.
/// Any pair is a value, inside the grid or not, so steps and differences are indexes too.
/// Arithmetic wraps around on overflow.
struct BoardIndex {
    std::int32_t x = 0;
    std::int32_t y = 0;

    static const BoardIndex Zero;
    static const BoardIndex One;
    /// Holds (1, 1), like `One`: the diagonal-fall prediction multiplies a side step by it and
    /// relies on the step keeping its direction.
    static const BoardIndex NegativeOne;
    static const BoardIndex Up;
    static const BoardIndex Down;
    static const BoardIndex Left;
    static const BoardIndex Right;

    constexpr BoardIndex() = default;
    constexpr BoardIndex(std::int32_t column, std::int32_t row) : x(column), y(row) {}
    /// Truncates each component toward zero.
    explicit BoardIndex(glm::vec2 vector)
        : x(static_cast<std::int32_t>(vector.x)), y(static_cast<std::int32_t>(vector.y)) {}
    explicit operator glm::vec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    /// Component 0 is `x`, 1 is `y`; any other throws std::out_of_range.
    std::int32_t operator[](int component) const;
    std::int32_t& operator[](int component);

    /// The same for every index; see std::hash below.
    constexpr std::size_t GetHashCode() const { return 0; }
    /// "(x, y)".
    std::string ToString() const;

    constexpr bool operator==(const BoardIndex&) const = default;

    friend constexpr BoardIndex operator+(BoardIndex a, BoardIndex b) {
        return {Add(a.x, b.x), Add(a.y, b.y)};
    }
    friend constexpr BoardIndex operator-(BoardIndex a, BoardIndex b) {
        return {Sub(a.x, b.x), Sub(a.y, b.y)};
    }
    friend constexpr BoardIndex operator-(BoardIndex a) { return {Sub(0, a.x), Sub(0, a.y)}; }
    friend constexpr BoardIndex operator*(BoardIndex a, BoardIndex b) {
        return {Mul(a.x, b.x), Mul(a.y, b.y)};
    }
    friend constexpr BoardIndex operator*(BoardIndex a, std::int32_t k) { return {Mul(a.x, k), Mul(a.y, k)}; }
    friend constexpr BoardIndex operator*(std::int32_t k, BoardIndex a) { return a * k; }
    /// Truncates toward zero; a zero divisor gives 0 in that component rather than failing.
    friend constexpr BoardIndex operator/(BoardIndex a, BoardIndex b) {
        return {Div(a.x, b.x), Div(a.y, b.y)};
    }
    friend constexpr BoardIndex operator/(BoardIndex a, std::int32_t k) { return {Div(a.x, k), Div(a.y, k)}; }

private:
    // Unsigned arithmetic wraps by definition, and converting back is modular.
    static constexpr std::int32_t Add(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }
    static constexpr std::int32_t Sub(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    }
    static constexpr std::int32_t Mul(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    }
    static constexpr std::int32_t Div(std::int32_t a, std::int32_t b) {
        if (b == 0) {
            return 0;
        }
        if (b == -1) {
            return Sub(0, a); // the one quotient that overflows wraps like the others
        }
        return a / b;
    }
};

inline constexpr BoardIndex BoardIndex::Zero{0, 0};
inline constexpr BoardIndex BoardIndex::One{1, 1};
inline constexpr BoardIndex BoardIndex::NegativeOne{1, 1};
inline constexpr BoardIndex BoardIndex::Up{0, 1};
inline constexpr BoardIndex BoardIndex::Down{0, -1};
inline constexpr BoardIndex BoardIndex::Left{-1, 0};
inline constexpr BoardIndex BoardIndex::Right{1, 0};

BOOST_DESCRIBE_STRUCT(BoardIndex, (), (x, y))

} // namespace quillmoor

/// Every index hashes to 0: hashed containers keyed by cells tell them apart by equality alone,
/// which keeps their behaviour independent of the hash function.
template <>
struct std::hash<quillmoor::BoardIndex> {
    std::size_t operator()(const quillmoor::BoardIndex& index) const noexcept { return index.GetHashCode(); }
};

template <>
struct fmt::formatter<quillmoor::BoardIndex> : fmt::formatter<std::string> {
    auto format(const quillmoor::BoardIndex& index, fmt::format_context& context) const {
        return fmt::formatter<std::string>::format(index.ToString(), context);
    }
};
