#include "playtest/Process.h"
#include "playtest/Registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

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
    // Reading the figures is work of the thread that reads them, and it goes on until that thread has had a tenth of a
    // second, however long the machine takes to give it that; figures that stood still would end it after a million.
    const double before = processorSeconds();
    const double mainBefore = mainThreadSeconds(getpid());
    double main = mainBefore;
    for (int reads = 0; reads < 1'000'000 && main < mainBefore + 0.1; ++reads)
        main = mainThreadSeconds(getpid());
    EXPECT_GE(main, mainBefore + 0.1);
    // The process's time holds its first thread's; the kernel shares it out between user and system time in steps of
    // its own, so only its growth is certain.
    EXPECT_GT(processorSeconds(), before);

    // The tests before this one may have left the peak far above what the process holds now: touching as much again,
    // and 64 MiB more, raises it whatever they did.
    const double peak = mebibytes("VmHWM");
    const double below = std::max(0.0, peak - mebibytes("VmRSS"));
    std::vector<char> touched(static_cast<std::size_t>((below + 64) * (1 << 20)), 1);
    EXPECT_GE(mebibytes("VmHWM"), peak + 32);
    EXPECT_GE(mebibytes("VmHWM"), mebibytes("VmRSS"));
    EXPECT_EQ(touched[touched.size() / 2], 1);
}

TEST(Process, HearsItsLinesInItsEnvironmentAndAnswersItsStatus) {
    Process said("sh", {"-c", R"(echo "one $WORD" >&2; echo two >&2; exit 3)"}, {"WORD=given"});
    EXPECT_EQ(said.finish(), 3);
    EXPECT_EQ(said.heard(), "one given\ntwo\n");
    EXPECT_TRUE(said.awaitLine("two", 0));
    EXPECT_FALSE(said.awaitLine("one", 0)) << "a line is found once";

    // It hears a program that runs on, and gives up on a line that does not come without waiting for the end.
    Process running("sh", {"-c", "echo ready >&2; exec sleep 600"});
    EXPECT_TRUE(running.awaitLine("ready", 600));
    EXPECT_FALSE(running.awaitLine("anything", 0.2));
    EXPECT_EQ(waitpid(running.id(), nullptr, WNOHANG), 0) << "it waited for the program to end";

    EXPECT_THROW(Process("/no/such/program", {}), PlaytestFailure);
}
