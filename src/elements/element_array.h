// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

// An element array: every index in [first, last] has an element. An operation
// on any other index is refused (returns false) and changes nothing.
template <class T>
class ElementArray {
public:
    ElementArray() = default;
    explicit ElementArray(int size) : items_(size, nullptr) {}
    void set(int i, T* e) { items_.at(i) = e; }
    int size() const { return int(items_.size()); }
    bool has(int i) const { return i >= 0 && i < size() && items_[i]; }
    T* operator()(int i) const { return has(i) ? items_[i] : nullptr; }
    template <class F>
    bool apply(int i, F&& f) const {
        if (!has(i)) return false;
        f(*items_[i]);
        return true;
    }

private:
    std::vector<T*> items_;
};
