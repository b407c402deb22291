#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/Clock.h"
#include "framework/Runtime.h"
#include "framework/String.h"
#include "framework/Testing.h"

namespace testsupport {

// Milliseconds since the epoch of a UTC moment.
std::int64_t UtcMs(int year, int month, int day, int hour, int minute, int second, int ms = 0);

// A clock that reads what the test sets; each reading can advance it.
class FakeClock {
public:
    explicit FakeClock(std::int64_t startMs);
    ~FakeClock();
    void set(std::int64_t ms) { now_ = ms; }
    void advance(std::int64_t ms) { now_ += ms; }
    void stepPerReading(std::int64_t ms) { step_ = ms; }
    std::int64_t now() const { return now_; }

private:
    std::int64_t now_;
    std::int64_t step_ = 0;
};

// A fresh runtime for each test: no windows, no application object, no intercepted URLs kept.
class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<std::string> urls; // every URL handed to ShowURL
};

std::string str(const framework::String& s);

} // namespace testsupport
