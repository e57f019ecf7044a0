#pragma once

#include "PackedFigure.h"
#include "PeriodConversion.h"

#include <array>
#include <cstdint>

// An entry and the five gross figures it should leave, hourly to yearly, as packed Figures,
// with their currency texts under the tests' settings (TestCurrencySettings.h): $ ahead, two
// decimals, comma groups and negatives in parentheses.
struct GrossFigureCase {
    char period;
    const char* entry;
    std::array<std::uint64_t, periodCount> figures;
    std::array<const char*, periodCount> texts;

    GrossFigures Expected() const {
        GrossFigures expected;
        for (std::size_t index = 0; index < periodCount; ++index) {
            expected[index] = PackedFigure(figures[index]);
        }
        return expected;
    }
};

// Worked out once with exact rational arithmetic, apart from the program's own code: the
// entry's decimal value rounded to the nearest extended value (ties to even) and that to 40
// significant bits (ties away from zero); each product of that figure and a factor's exact
// extended value (the factor bits in PeriodConversionTest) rounded the same two ways; each
// text the figure's exact value rounded to 18 significant digits and then to cents, halves
// away from zero. Daily and monthly amounts are linked by 24 days, every other link by a
// month of about 21.67 working days; so a daily or monthly entry gives amounts that disagree
// elsewhere.
inline constexpr GrossFigureCase grossFigureCases[] = {
    // 10, 80, 400, 1733.3333333004266, 20800
    {'H',
     "10",
     {0x2000000000'84, 0x2000000000'87, 0x4800000000'89, 0x58AAAAAA99'8B, 0x2280000000'8F},
     {"$10.00", "$80.00", "$400.00", "$1,733.33", "$20,800.00"}},
    // 12.5, 100, 500, 2400, 26000
    {'D',
     "100",
     {0x4800000000'84, 0x4800000000'87, 0x7A00000000'89, 0x1600000000'8C, 0x4B20000000'8F},
     {"$12.50", "$100.00", "$500.00", "$2,400.00", "$26,000.00"}},
    // 13.846153846185189, 100, 553.8461542725563, 2400, 28800
    {'M',
     "2400",
     {0x5D89D89D8C'84, 0x4800000000'87, 0x0A76276440'8A, 0x1600000000'8C, 0x6100000000'8F},
     {"$13.85", "$100.00", "$553.85", "$2,400.00", "$28,800.00"}},
    // 25, 200, 1000, 4333.3333299979568, 52000
    {'W',
     "1000",
     {0x4800000000'85, 0x4800000000'88, 0x7A00000000'8A, 0x076AAAA8EB'8D, 0x4B20000000'90},
     {"$25.00", "$200.00", "$1,000.00", "$4,333.33", "$52,000.00"}},
    // 25, 200, 1000, 4333.3333333358169, 52000
    {'Y',
     "52000",
     {0x4800000000'85, 0x4800000000'88, 0x7A00000000'8A, 0x076AAAAAAB'8D, 0x4B20000000'90},
     {"$25.00", "$200.00", "$1,000.00", "$4,333.33", "$52,000.00"}},
    {'W', "0", {0, 0, 0, 0, 0}, {"$0.00", "$0.00", "$0.00", "$0.00", "$0.00"}},
    // -10, -80, -400, -1733.3333333004266, -20800
    {'H',
     "-10",
     {0xA000000000'84, 0xA000000000'87, 0xC800000000'89, 0xD8AAAAAA99'8B, 0xA280000000'8F},
     {"($10.00)", "($80.00)", "($400.00)", "($1,733.33)", "($20,800.00)"}},
    // An entry that is no Figure itself: 15.431249999994179, 123.44999999995343, 617.25,
    // 2962.8000000007451, 32097
    {'D',
     "123.45",
     {0x76E6666666'84, 0x76E6666666'87, 0x1A50000000'8A, 0x392CCCCCCD'8C, 0x7AC2000000'8F},
     {"$15.43", "$123.45", "$617.25", "$2,962.80", "$32,097.00"}},
    // An entry on a Figure tie (16 + 2^-36), which rounds away from zero: 16.000000000029104,
    // 128.00000000023283, 640.00000000093132, 2773.3333332836628, 33280.000000059605
    {'H',
     "16.000000000014551915228366851806640625",
     {0x0000000001'85, 0x0000000001'88, 0x2000000001'8A, 0x2D55555548'8C, 0x0200000001'90},
     {"$16.00", "$128.00", "$640.00", "$2,773.33", "$33,280.00"}},
    // Two extended units under that tie (16 + 2^-36 - 2^-58), so it rounds down, though
    // rounded to double first it would be the tie: 16, 128, 640, 2773.3333332799375, 33280
    {'H',
     "16.0000000000145519117589198998530264361761510372161865234375",
     {0x0000000000'85, 0x0000000000'88, 0x2000000000'8A, 0x2D55555547'8C, 0x0200000000'90},
     {"$16.00", "$128.00", "$640.00", "$2,773.33", "$33,280.00"}},
    // The largest yearly entry, accepted since every yearly factor is below 1, so that no
    // product overflows; its texts take the exponent form: 4.8076923076927281e+34, 3.8461538461541824e+35,
    // 1.9230769230776957e+36, 8.3333333333294277e+36, 9.9999999999991819e+37
    {'Y',
     "1e38",
     {0x1426014B87'F4, 0x1426014B87'F7, 0x392F819E69'F9, 0x489E21C0F1'FB, 0x16769950B5'FF},
     {"4.80769230769272806E34", "3.84615384615418245E35", "1.92307692307769569E36",
      "8.33333333332942775E36", "9.99999999999918186E37"}},
};
