/// The randomised tests run fixed seeds. To hunt with others, or for longer:
///   QUORIX_FAULT_SEED=500 QUORIX_FAULT_SCALE=10 build/faults_tests --gtest_filter='*Monkey*'
#pragma once

#include <cstdlib>

#include "engine/core/text.h"

namespace quorix::hunt {

inline int NumberFromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    return text ? TryParseInt(text).value() : 1;
}

/// A test with several cases counts up from it.
inline int FirstSeed() {
    return NumberFromEnvironment("QUORIX_FAULT_SEED");
}

/// Of gestures or cases.
inline int Scaled(int count) {
    return count * NumberFromEnvironment("QUORIX_FAULT_SCALE");
}

}  // namespace quorix::hunt
