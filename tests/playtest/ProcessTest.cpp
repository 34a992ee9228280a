#include "playtest/Process.h"
#include "playtest/Registry.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>

TEST(ProcessFigures, AreReadPastANameThatHoldsBracketsAndSpaces) {
    const double tick = 1.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    EXPECT_DOUBLE_EQ(processorSecondsIn("4242 (a) b (c d) S 1 4242 4242 0 -1 4194560 120 0 3 0 250 50 7 8 20 0 1 0"),
                     300 * tick);
    EXPECT_THROW(processorSecondsIn("4242 (cut short) S 1 2"), PlaytestFailure);

    const std::string status = "Name:\torvanta\nVmHWMX:\t1 kB\nVmHWM:\t   51200 kB\nVmRSS:\t   10240 kB\n";
    EXPECT_DOUBLE_EQ(mebibytesIn(status, "VmHWM"), 50);
    EXPECT_DOUBLE_EQ(mebibytesIn(status, "VmRSS"), 10);
    EXPECT_THROW(mebibytesIn(status, "Vm"), PlaytestFailure);
    EXPECT_THROW(mebibytesIn(status, "Name"), PlaytestFailure);
}

TEST(ProcessFigures, OfThisProcessGrowAsItWorks) {
    const double before = processorSeconds();
    const double mainBefore = mainThreadSeconds(getpid());
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < until) {
    }
    EXPECT_GT(processorSeconds(), before + 0.1);
    EXPECT_GT(mainThreadSeconds(getpid()), mainBefore + 0.1);

    const double peak = mebibytes("VmHWM");
    std::vector<char> touched(64 << 20, 1);
    EXPECT_GE(mebibytes("VmHWM"), peak + 32);
    EXPECT_GE(mebibytes("VmHWM"), mebibytes("VmRSS"));
    EXPECT_EQ(touched[touched.size() / 2], 1);
}

TEST(Process, HearsItsLinesInItsEnvironmentAndAnswersItsStatus) {
    Process said("sh", {"-c", R"(echo "one $WORD" >&2; echo two >&2; exit 3)"}, {"WORD=given"});
    EXPECT_TRUE(said.awaitLine("two", 10));
    EXPECT_FALSE(said.awaitLine("one", 0.1)) << "a line is found once";
    EXPECT_EQ(said.finish(), 3);
    EXPECT_EQ(said.heard(), "one given\ntwo\n");

    Process silent("sh", {"-c", "sleep 30"});
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(silent.awaitLine("anything", 0.2));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));

    EXPECT_THROW(Process("/no/such/program", {}), PlaytestFailure);
}
