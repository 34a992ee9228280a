/*
 * Turns the time elapsed on the clock into a capped stock of gifts, carrying the unfinished part
 * of an hour from one reckoning to the next.
 */
#include "core/party/Party_Gifts.h"

#include <algorithm>
#include <limits>

void Party_Gifts::setExItemCollectDate(std::optional<Date> date) {
    exItemCollectDate = date.value_or(Calendar::now());
    exItemCollectExtra = 0;
}

void Party_Gifts::refreshExItemCollectNum() {
    const Date now = Calendar::now();
    const Date elapsed = now - exItemCollectDate.value_or(now) + exItemCollectExtra;
    const Date waiting = exItemCollectNum + elapsed / MILLISECONDS_IN_HOUR;
    exItemCollectNum = static_cast<int>(std::clamp<Date>(waiting, std::numeric_limits<int>::min(), MAX_COLLECT));
    // After 2.5 hours two gifts are added and 1,800,000 ms carry over; a negative span leaves a
    // negative remainder.
    exItemCollectExtra = elapsed % MILLISECONDS_IN_HOUR;
    exItemCollectDate = now;
}

void Party_Gifts::itemCollectOne() {
    // Time spent with a full stock earns nothing.
    if (exItemCollectNum >= MAX_COLLECT)
        setExItemCollectDate();
    --exItemCollectNum;
}
