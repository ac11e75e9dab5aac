#include <gtest/gtest.h>

#include "platform/control.h"

namespace {

using namespace forms;

TEST(StyleLabel, GivesTheCaptionAndTheWholeStyleWhatItDoesNotNameBeingTheToolkitsDefault) {
    const Label fresh;
    Label label;
    label.ForeColor = rgb(0, 0, 255);
    label.Font = {"Tahoma", 18, true};
    label.WordWrap = true;
    Label& styled = styleLabel(label, "Выход", {.Alignment = TextAlign::Center, .BackStyle = BackMode::Transparent,
                                                .BackColor = rgb(0, 0, 0)});
    EXPECT_EQ(&styled, &label);
    EXPECT_EQ(label.Caption, "Выход");
    EXPECT_EQ(label.Alignment, TextAlign::Center);
    EXPECT_EQ(label.BackStyle, BackMode::Transparent);
    EXPECT_EQ(label.BackColor, rgb(0, 0, 0));
    // The colour and font it does not name go back to a fresh label's.
    EXPECT_EQ(label.ForeColor, fresh.ForeColor);
    EXPECT_EQ(label.Font, fresh.Font);
    // Neither the place nor the word wrap is part of a style.
    EXPECT_TRUE(label.WordWrap);
}

}  // namespace
