/*
 * Checks each control the form lists in turn: its name is non-empty and not seen before, it
 * belongs to this form, and it has a container. Unless it is a timer or named in allowedOutside,
 * its bounds must also fit the container's usable area. That area is the form's ScaleWidth and
 * ScaleHeight, or a nested container's size less innerOffset on both sides. Failures go through
 * gtest expectations, so every control is reported, not just the first.
 */
#pragma once
// Walks a window's layout: every control named, names unique, and every
// control inside its container unless the window places it outside on purpose.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/form.h"

inline void expectSoundLayout(const forms::Form& form, const std::set<std::string>& allowedOutside = {}) {
    std::set<std::string> names;
    for (const forms::Control* control : form.allControls()) {
        // Tags every failure below with the window's caption and the control's name.
        SCOPED_TRACE(form.Caption + ": " + control->name());
        EXPECT_FALSE(control->name().empty());
        EXPECT_TRUE(names.insert(control->name()).second) << "name used twice";
        EXPECT_EQ(control->form(), &form);
        const forms::Control* container = control->container();
        // ASSERT in a void function returns from it, so a control with no container ends the walk
        // there.
        ASSERT_NE(container, nullptr);
        if (control->kind() == forms::ControlKind::Timer || allowedOutside.count(control->name())) continue;
        // A container 2000 wide with innerOffset 30 leaves 1940 for the controls inside it.
        float width = container == &form ? form.ScaleWidth : container->Width - 2 * container->innerOffset();
        float height = container == &form ? form.ScaleHeight : container->Height - 2 * container->innerOffset();
        float left = control->Left, top = control->Top, right = left + control->Width, bottom = top + control->Height;
        // A line is bounded by its end points, in either order: X1 490 and X2 10 give left 10 and
        // right 490.
        if (control->kind() == forms::ControlKind::Line) {
            const auto* line = static_cast<const forms::Line*>(control);
            left = std::min(line->X1, line->X2);
            right = std::max(line->X1, line->X2);
            top = std::min(line->Y1, line->Y2);
            bottom = std::max(line->Y1, line->Y2);
        }
        EXPECT_GE(left, 0.0f);
        EXPECT_GE(top, 0.0f);
        EXPECT_LE(right, width);
        EXPECT_LE(bottom, height);
    }
}
