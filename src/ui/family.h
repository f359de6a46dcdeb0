#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace ui {

// Controls numbered First to Last, each built in place from its number.
template <class T, int First, int Last>
class Family {
public:
    template <class Make>
    explicit Family(const Make& make) : Family(make, std::make_integer_sequence<int, size>())
    {
    }

    T& operator[](int number) { return members_.at(static_cast<std::size_t>(number - First)); }
    auto begin() { return members_.begin(); }
    auto end() { return members_.end(); }

private:
    static constexpr int size = Last - First + 1;

    template <class Make, int... Offsets>
    Family(const Make& make, std::integer_sequence<int, Offsets...> /*offsets*/)
        : members_{make(First + Offsets)...}
    {
    }

    std::array<T, size> members_;
};

} // namespace ui
