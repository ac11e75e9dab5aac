#pragma once
// A forms runtime on the headless backend: no video, a clock the test moves
// by whole quanta, message boxes answered at once and recorded.
#include <gtest/gtest.h>

#include <memory>

#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"
#include "state/program.h"

class HeadlessTest : public ::testing::Test {
protected:
    HeadlessTest() {
        auto backend = std::make_unique<forms::HeadlessBackend>();
        headless = backend.get();
        runtime = std::make_unique<forms::Runtime>(std::move(backend));
        runtime->appPath = TORVASK_GAME_DIR;
        runtime->title = torvask::kProgramTitle;
    }

    forms::Runtime& rt() { return *runtime; }
    void tick(int quanta = 1) { runtime->advance(quanta); }

    forms::HeadlessBackend* headless;
    std::unique_ptr<forms::Runtime> runtime;
};
