#pragma once

#include "runtime/Calendar.h"

#include <optional>

/// The pet's gifts: one for each hour on the wall clock, of which three can wait.
class Party_Gifts {
public:
    static constexpr int MILLISECONDS_IN_HOUR = 3'600'000;
    static constexpr int MAX_COLLECT = 3;

    /// When the gifts were last reckoned, if ever.
    std::optional<Date> getExItemCollectDate() const { return exItemCollectDate; }
    /// Starts a fresh hour at `date`, or now.
    void setExItemCollectDate(std::optional<Date> date = {});

    /// Below 0 after the clock was set back; later hours make up for it.
    int getExItemCollectNum() const { return exItemCollectNum; }
    void setExItemCollectNum(int count) { exItemCollectNum = count; }

    /// Adds the gifts earned since the last reckoning.
    void refreshExItemCollectNum();
    void itemCollectOne();

private:
    std::optional<Date> exItemCollectDate;
    int exItemCollectNum = 0;
    /// The milliseconds of the running hour that had passed by exItemCollectDate. Not saved.
    Date exItemCollectExtra = 0;
};
