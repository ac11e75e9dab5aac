#pragma once
// A property whose write has an effect: a timer's Enabled restarts its countdown,
// a window's Visible shows it in front, an unstretched image takes its
// picture's size. Reads convert to the plain value.
#include <functional>
#include <utility>

namespace forms {

template <class T>
class Property {
public:
    using Check = std::function<void(const T&)>;   // may throw before the value changes
    using Changed = std::function<void(const T&)>;  // runs after every write

    Property() = default;
    Property(T initial) : value_(std::move(initial)) {}  // NOLINT(google-explicit-constructor)
    Property(const Property&) = delete;

    Property& operator=(const T& value) {
        if (check_) check_(value);
        value_ = value;
        if (changed_) changed_(value_);
        return *this;
    }
    Property& operator=(const Property& other) { return *this = T(other.value_); }

    operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor)
    const T& get() const { return value_; }

    // Design-time value: set without running the hooks.
    void init(T value) { value_ = std::move(value); }
    void onCheck(Check check) { check_ = std::move(check); }
    void onChanged(Changed changed) { changed_ = std::move(changed); }

private:
    T value_{};
    Check check_;
    Changed changed_;
};

}  // namespace forms
