#pragma once

/// The object ids of the parts that dress the pet. Saves store them.
namespace DB_Pet {

// clang-format off
enum Id : int {
    // Bodies
    BODY0 = 1600, BODY1 = 1601, BODY2 = 1602, BODY3 = 1603, BODY4 = 1604, BODY5 = 1605, BODY6 = 1606, BODY7 = 1607,
    BODY8 = 1608, BODY9 = 1609, BODY10 = 1610,

    // Eyes
    EYES0 = 1620, EYES1 = 1621, EYES2 = 1622, EYES3 = 1623, EYES4 = 1624, EYES5 = 1625, EYES6 = 1626, EYES7 = 1627,
    EYES8 = 1628, EYES9 = 1629, EYES10 = 1630,

    // Mouths
    MOUTH0 = 1640, MOUTH1 = 1641, MOUTH2 = 1642, MOUTH3 = 1643, MOUTH4 = 1644, MOUTH5 = 1645, MOUTH6 = 1646,
    MOUTH7 = 1647, MOUTH8 = 1648, MOUTH9 = 1649, MOUTH10 = 1650,

    // Hats
    HAT0 = 1660, HAT1 = 1661, HAT2 = 1662, HAT3 = 1663, HAT4 = 1664, HAT5 = 1665, HAT6 = 1666, HAT7 = 1667,
    HAT8 = 1668, HAT9 = 1669, HAT10 = 1670,

    // Accessories
    HAND0 = 1680, HAND1 = 1681, HAND2 = 1682, HAND3 = 1683, HAND4 = 1684, HAND5 = 1685, HAND6 = 1686, HAND7 = 1687,
    HAND8 = 1688, HAND9 = 1689, HAND10 = 1690,

    // The pet itself, which is shown as a reward but never kept
    PET_UNLOCK = 1699,
};
// clang-format on

} // namespace DB_Pet
