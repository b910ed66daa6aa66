// The command line refuses values out of range with one clear line naming the flag, before
// anything converts them.
#include "engine/host/command_line.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// Runs CommandLine::Parse against both sides of its limits. A table of flag and value pairs must
// be refused, each row holding the start of its expected message; a single command line made of
// edge values must then be accepted and its numbers read back.
struct FlagCase {
    std::vector<const char*> args;
    const char* error;
};

TEST(CommandLineTest, ValuesOutOfRangeAreRefusedWithOneLine) {
    const FlagCase cases[] = {
        {{"--size", "0x720"}, "curio: --size takes WIDTHxHEIGHT, each from 1 to 16384, not \"0x720\""},
        {{"--size", "20000x100"}, "curio: --size takes WIDTHxHEIGHT"},
        {{"--size", "99999999999x100"}, "curio: --size takes WIDTHxHEIGHT"},
        {{"--dpi", "inf"}, "curio: --dpi takes a positive number up to 10000, not \"inf\""},
        {{"--dpi", "nan"}, "curio: --dpi takes a positive number"},
        {{"--dpi", "1e30"}, "curio: --dpi takes a positive number"},
        {{"--dpi", "-96"}, "curio: --dpi takes a positive number"},
        {{"--seed", "-1"}, "curio: --seed takes a whole number from 0 to 18446744073709551615, not \"-1\""},
        {{"--seed", "1e5"}, "curio: --seed takes a whole number"},
        {{"--seed", "18446744073709551616"}, "curio: --seed takes a whole number"},
        {{"--frames", "18446744073709551616"}, "curio: --frames takes a whole number from 0 to"},
        {{"--frames", "-5"}, "curio: --frames takes a whole number"},
        {{"--fixed-dt", "nan"}, "curio: --fixed-dt takes seconds between 0 and 1"},
    };
    for (const auto& c : cases) {
        // Slot 0 holds the program name, as in main, so the flag under test starts at index 1.
        std::vector<const char*> argv{"curio"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(std::string(c.args[0]) + " " + c.args[1]);
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), error));
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: a row that stops after "WIDTHxHEIGHT" passes whatever text follows.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}

TEST(CommandLineTest, TheLimitsThemselvesAreAccepted) {
    const char* argv[] = {"curio",    "--size", "16384x1", "--dpi", "10000", "--seed", "18446744073709551615",
                          "--frames", "0"};
    std::string error;
    // The count is written by hand: the program name plus four flag and value pairs make 9. Adding
    // a flag to argv means raising it.
    auto cl = CommandLine::Parse(9, argv, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->width, 16384);
    EXPECT_EQ(cl->height, 1);
    EXPECT_EQ(*cl->seed, 18446744073709551615u);
}

} // namespace
