// The main of every test program: the component types of what the program links are
// registered once, before any test makes an engine, as the game's own main does.
#include "harness/linked_types.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    testing_support::RegisterLinkedTypes(engine::ComponentRegistry::Get());
    return RUN_ALL_TESTS();
}
