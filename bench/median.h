#pragma once
// The median of a benchmark's runs: the middle value, or the mean of the two middle
// values for an even count; 0 when nothing was measured.
#include <algorithm>
#include <vector>

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
