// The diagnostic log: gating, prefix, time, the log file, and the development-only lines.
#include "app_fixture.h"

#include "app/analytics_manager.h"
#include "app/kivo_utils.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

using app_test::AppFixture;
using engine::LogLevel;
using game::Debuger;

namespace {

struct DebugerTest : AppFixture {};

// With the time on, a clock reading would stand between the arrow and the message, so the fixed
// texts "-> careful" and "-> broken" would not be found.
TEST_F(DebugerTest, InformationIsGatedWarningsAndErrorsAreNot) {
    Debuger::EnableTime() = false;
    struct {
        bool enableLog;
        int infos;
    } cases[] = {{true, 1}, {false, 0}};
    for (auto& c : cases) {
        // Without this the Info line of the first case would still be there in the second, which
        // expects a count of 0.
        h.log().Clear();
        Debuger::EnableLog() = c.enableLog;
        Debuger::Log("hello");
        Debuger::LogWarning("careful");
        Debuger::LogError("broken");
        EXPECT_EQ(h.log().Count(LogLevel::Info), c.infos);
        EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "-> careful"));
        EXPECT_TRUE(h.log().Contains(LogLevel::Error, "-> broken"));
    }
}

// The time is not switched on here, so the test relies on the state in which the fixture leaves
// it.
TEST_F(DebugerTest, LinesCarryThePrefixAndTheLocalTime) {
    h.log().Clear();
    Debuger::Log("tick");
    // This has to be fatal, because the next check indexes the first line.
    ASSERT_EQ(h.log().Lines().size(), 1u);
    // regex_match must cover the whole line, so nothing may stand before the arrow or after the
    // message; "-> 09:05:07.042 tick" would pass.
    EXPECT_TRUE(std::regex_match(h.log().Lines()[0].text, std::regex(R"(-> \d\d:\d\d:\d\d\.\d\d\d tick)")))
        << h.log().Lines()[0].text;
    Debuger::EnableTime() = false;
    EXPECT_EQ(Debuger::GetLogTime(), "");
}

TEST_F(DebugerTest, TaggedAndFormattedLines) {
    Debuger::EnableTime() = false;
    Debuger::LogTag("Map", "opened");
    // Arguments are turned into text and chosen by index, as often as they are named: {0} gives 3
    // twice and {1} gives ten.
    Debuger::LogWarningFormat("Map", "{0} of {1} ({0})", 3, "ten");
    EXPECT_TRUE(h.log().Contains(LogLevel::Info, "-> Map::opened"));
    EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "-> Map::3 of ten (3)"));
    // The single argument has index 0. So {2} is out of range, {x} is no index and the last brace
    // never closes; all three are copied through unchanged.
    EXPECT_EQ(Debuger::Format("{2} {x} {", {"a"}), "{2} {x} {") << "what has no argument stays";
    EXPECT_EQ(Debuger::Text(true), "True");
    EXPECT_EQ(Debuger::Text(0.5), "0.5");
}

TEST_F(DebugerTest, SavedLinesGoToATimeNamedFileWithMarkers) {
    Debuger::EnableSave() = true;
    Debuger::EnableTime() = false;
    Debuger::LogFileDir() = (h.dataDir() / "logs").string();
    Debuger::Log("info line");
    Debuger::LogWarning("warning line");
    Debuger::LogError("error line");
    // The gate comes before the file as well: "dropped" must be missing from the text compared at
    // the end.
    Debuger::EnableLog() = false;
    Debuger::Log("dropped");
    EXPECT_TRUE(
        std::regex_match(Debuger::LogFileName(), std::regex(R"(\d{4}_\d\d_\d\dT\d\d_\d\d_\d\d\.log)")))
        << Debuger::LogFileName();
    // The writer is closed before the file is read, because lines still held in its buffer might
    // not have reached the disk.
    Debuger::CloseLogFile();
    // The name depends on the moment the file was made, so the first entry of the folder is taken.
    // This needs the folder to hold just that one file.
    std::ifstream file(h.dataDir() / "logs" /
                       std::filesystem::directory_iterator(h.dataDir() / "logs")->path().filename());
    std::string text((std::istreambuf_iterator<char>(file)), {});
    // In the file a letter for the level takes the place of the arrow prefix, and the lines keep
    // the order of the calls.
    EXPECT_EQ(text, "[I]info line\n[W]warning line\n[E]error line\n");
}

TEST_F(DebugerTest, ALogFileThatCannotBeMadeIsReportedPerLineAndTheGameGoesOn) {
    Debuger::EnableSave() = true;
    testing_support::TempDir dir;
    // An ordinary file sits where a folder is needed, so no directory can be created below it,
    // whatever rights the test runs with.
    dir.Write("blocker", "not a folder");
    Debuger::LogFileDir() = (dir.path() / "blocker" / "logs").string();
    Debuger::LogWarning("first");
    Debuger::LogWarning("second");
    int reports = 0;
    // The comparison adds 0 or 1, and rfind from position 0 matches at the very start of the text
    // only. Two warnings that cannot be saved give 2.
    for (auto& line : h.log().Lines())
        reports += line.level == LogLevel::Error && line.text.rfind("LogToCache() ", 0) == 0;
    EXPECT_EQ(reports, 2);
    EXPECT_FALSE(Debuger::LogFileWriter());
    EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "second"));
}

TEST_F(DebugerTest, DevelopmentMessagesOnlyInADevelopmentBuild) {
    for (bool debugBuild : {false, true}) {
        h.log().Clear();
        // The flag is returned by reference and looked up when a message is sent, so it can be
        // switched between the rounds of one test.
        game::AppController::isDebugBuild() = debugBuild;
        game::KivoUtils::KivoDebugError("content broke");
        game::KivoUtils::KivoDebugWarning("notice");
        EXPECT_EQ(h.log().Contains(LogLevel::Error, "content broke"), debugBuild);
        EXPECT_EQ(h.log().Contains(LogLevel::Warning, "notice"), debugBuild);
    }
}

// Each parameter becomes its own "{name, value}" line in the order given, and the heading keeps
// its line break even when there are no parameters.
TEST_F(DebugerTest, AnalyticsEventText) {
    struct {
        const char* name;
        game::AnalyticsParameters parameters;
        const char* expected;
    } cases[] = {
        {"Rate", {}, "Log Event Rate with parameters:\n"},
        {"EventLevelStart",
         {{"LevelName", "Kitchen #kettle"}, {"LevelIndex", 3}, {"PassCount", 0}},
         "Log Event EventLevelStart with parameters:\n{LevelName, Kitchen #kettle}\n{LevelIndex, "
         "3}\n{PassCount, 0}\n"},
        {"AdsNotShowing",
         {{"Reason", "no network"}},
         "Log Event AdsNotShowing with parameters:\n{Reason, no network}\n"},
    };
    for (auto& c : cases)
        EXPECT_EQ(game::AnalyticsManager::EventText(c.name, c.parameters), c.expected) << c.name;
}

TEST_F(DebugerTest, AnalyticsEventsAreRecordedAsJsonLines) {
    game::AppController::isDebugBuild() = true;
    game::AnalyticsManager::LogEvent("OpenGallery", {{"LevelName", "MainMenu"}});
    game::AnalyticsManager::LogEvent("Rate");
    EXPECT_TRUE(h.log().Contains(LogLevel::Warning,
                                 "Log Event OpenGallery with parameters:\n{LevelName, MainMenu}\n"));
    std::ifstream file(h.dataDir() / "analytics.jsonl");
    std::vector<nlohmann::json> records;
    // One record stands on each line; parse throws on a line that is not valid JSON, which fails
    // the test.
    for (std::string line; std::getline(file, line);)
        records.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["event"], "OpenGallery");
    EXPECT_EQ(records[0]["parameters"]["LevelName"], "MainMenu");
    EXPECT_TRUE(std::regex_match(records[0]["time"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)")));
    EXPECT_EQ(records[1]["event"], "Rate");
    EXPECT_TRUE(records[1]["parameters"].empty());
}

TEST_F(DebugerTest, AnalyticsNumbersStayNumbersInTheRecord) {
    game::AnalyticsManager::LogEvent("EventLevelEnd", {{"LevelIndex", 4}, {"ParameterScore", 12500}});
    std::ifstream file(h.dataDir() / "analytics.jsonl");
    std::string line;
    std::getline(file, line);
    // The raw text is compared so that quoted numbers would show. The tail ends with the brace
    // that closes the record, so the parameters must also be its last member.
    EXPECT_EQ(line.substr(line.find("\"parameters\"")),
              R"("parameters":{"LevelIndex":4,"ParameterScore":12500}})");
}

} // namespace
