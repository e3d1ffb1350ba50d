/*
 * Finds the genera for a span. The constructor reads the span, the limit and every column value
 * once, and marks which values are small (at or below the limit) and which columns are included.
 * compute empties the list and runs Hesapla_0, Hesapla_1 and Hesapla_2 over ordered pairs, triples
 * and quadruples of included columns. Each of these drops a prefix that reachable proves hopeless,
 * and the two longer ones take their later columns from Followers tables built once per running
 * sum. Every match goes through append, whose line limit sets m_tooMany; report then stops every
 * later loop and otherwise turns the work done into a progress share.
 */
#include "genus/genus_engine.h"

#include "genus/list_line.h"
#include "genus/value_text.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace genus {

namespace {

// Halves to even, as the 16-bit rounding of the running sum; kept in double so
// that sizes far beyond 16 bits compare instead of failing.
double roundSum(double value) {
    // Under the default rounding mode 21.5 becomes 22 and 22.5 also becomes 22.
    return std::nearbyint(value);
}

} // namespace

SpanProblem checkSpanAndLimit(std::string_view span, std::string_view limit) {
    double spanValue = 0;
    // The span is tested first, so when both texts are unreadable the result is SpanNotANumber.
    try {
        spanValue = readSetting(span);
    } catch (const std::runtime_error&) {
        return SpanProblem::SpanNotANumber;
    }
    try {
        // The limit is read only to see that it parses; its value is not needed here.
        readSetting(limit);
    } catch (const std::runtime_error&) {
        return SpanProblem::LimitNotANumber;
    }
    // Whole means equal to its own floor: 22 passes, 22.5 gives SpanNotWhole.
    if (spanValue != std::floor(spanValue))
        return SpanProblem::SpanNotWhole;
    return SpanProblem::None;
}

std::string GenusList::line(std::size_t row) const {
    // at throws std::out_of_range past the end; a -1 ends the record early, so only the first n
    // pointers are filled and handed on as spans.
    const auto& record = m_records.at(row);
    std::array<const std::string*, 4> values{};
    std::array<const std::string*, 4> symbols{};
    std::size_t n = 0;
    for (std::int16_t column : record) {
        if (column < 0)
            break;
        values[n] = &m_values[static_cast<std::size_t>(column)];
        symbols[n] = &m_symbols[static_cast<std::size_t>(column)];
        ++n;
    }
    // Rows count from 0, while the printed numbers count from 1.
    return genusLine(static_cast<std::int64_t>(row) + 1, std::span(values.data(), n),
                     std::span(symbols.data(), n));
}

int GenusList::intervalCount(std::size_t row) const {
    const auto& record = m_records.at(row);
    // Every append in the engine fills the first two positions, so only the third and fourth
    // decide: {3, 7, -1, -1} gives 2 and {3, 7, 1, -1} gives 3.
    return record[3] >= 0 ? 4 : record[2] >= 0 ? 3 : 2;
}

double GenusList::exactSum(std::size_t row) const {
    double sum = 0;
    for (std::int16_t column : m_records.at(row)) {
        if (column < 0)
            break;
        // There is no rounding between additions here: 4 + 5.5 is 9.5 and then 21, while the
        // search rounds 9.5 to 10 and 21.5 to 22.
        sum += m_numbers[static_cast<std::size_t>(column)];
    }
    return sum;
}

bool GenusList::sumIsExact(std::size_t row) const {
    const double sum = exactSum(row);
    // Plain equality is tried first; otherwise both numbers are compared as the texts numberToText
    // makes, so a difference beyond the digits those texts hold still counts as exact.
    return sum == m_span || runtime::numberToText(sum) == runtime::numberToText(m_span);
}

GenusEngine::GenusEngine(GenusInput input) {
    // A negative lastIndex gives no columns; otherwise the count is cut to the shortest of the
    // three vectors, so lastIndex 9 with only 8 symbols gives 8.
    m_count = input.lastIndex < 0 ? 0 : input.lastIndex + 1;
    if (static_cast<std::size_t>(m_count) > input.values.size() ||
        static_cast<std::size_t>(m_count) > input.symbols.size() ||
        static_cast<std::size_t>(m_count) > input.included.size())
        m_count = static_cast<int>(
            std::min({input.values.size(), input.symbols.size(), input.included.size()}));
    m_span = readValue(input.span);
    m_limit = readValue(input.limit);
    // The columns cannot change while a computation runs, so one reading each serves every test.
    m_v.reserve(static_cast<std::size_t>(m_count));
    m_small.reserve(static_cast<std::size_t>(m_count));
    for (int i = 0; i < m_count; ++i) {
        const double v = readValue(input.values[static_cast<std::size_t>(i)]);
        m_v.push_back(v);
        // A NaN value compares false with the limit and is therefore never small.
        m_small.push_back(v <= m_limit ? 1 : 0);
        // m_v and m_small cover every column so they can be indexed by column number, but only
        // included columns are searched.
        if (input.included[static_cast<std::size_t>(i)])
            m_included.push_back(static_cast<std::int16_t>(i));
    }
    // One infinite or NaN included value turns pruning off, because the extremes then bound
    // nothing.
    m_bounded = !m_included.empty();
    if (m_bounded) {
        m_lowest = m_highest = m_v[m_included.front()];
        for (std::int16_t i : m_included) {
            if (!std::isfinite(m_v[i]))
                m_bounded = false;
            m_lowest = std::min(m_lowest, m_v[i]);
            m_highest = std::max(m_highest, m_v[i]);
        }
    }
    // The list keeps its own copy of the numbers for exactSum, and the texts are moved into it.
    m_list.m_numbers = m_v;
    m_list.m_span = m_span;
    m_list.m_values = std::move(input.values);
    m_list.m_symbols = std::move(input.symbols);
}

bool GenusEngine::append(std::int16_t p, std::int16_t q, std::int16_t r, std::int16_t l) {
    // The size is checked before the push, so the list never exceeds the limit: with a limit of
    // 10, the eleventh call fails. m_tooMany stays set until compute clears it.
    if (m_list.m_records.size() >= m_lineLimit) {
        m_tooMany = true;
        return false;
    }
    m_list.m_records.push_back({p, q, r, l});
    return true;
}

void GenusEngine::DahilMi(std::int16_t adet, std::int16_t p, std::int16_t q, std::int16_t r,
                          std::int16_t l) {
    // Each addition is rounded before the next one: with span 22, the values 4, 9, 9 give 13 and
    // then 22.
    double sum = roundSum(m_v[q] + m_v[p]);
    if (adet >= 3)
        sum = roundSum(sum + m_v[r]);
    if (adet == 4)
        sum = roundSum(sum + m_v[l]);
    if (m_span != sum)
        return;
    // The neighbours are (p, q), (q, r) and (r, l), and r and l count only when adet reaches them.
    if (small(p) && small(q))
        return;
    if (adet >= 3 && small(q) && small(r))
        return;
    if (adet == 4 && small(r) && small(l))
        return;
    constexpr std::int16_t none = -1;
    // A refusal from append is left in m_tooMany.
    append(p, q, adet >= 3 ? r : none, adet == 4 ? l : none);
}

bool GenusEngine::reachable(double sum, int remaining) const {
    // With nothing left to add, the sum must already equal the span.
    if (remaining == 0)
        return sum == m_span;
    // Once not a number, the sum stays so and equals nothing.
    if (std::isnan(sum))
        return false;
    // Every sum is rounded to a whole number (or overflows), so a fractional span is never met.
    if (std::isfinite(m_span) && m_span != std::nearbyint(m_span))
        return false;
    // Without bounds every prefix is kept, and the search then tests every sequence.
    if (!m_bounded)
        return true;
    // Addition and rounding never decrease when an addend grows, and with finite
    // addends no step gives NaN; so the final sum of any completion lies between
    // those of the all-smallest and the all-largest completion.
    double low = sum;
    double high = sum;
    for (int n = 0; n < remaining; ++n) {
        // For example, take sum 4, remaining 2, lowest 4 and highest 12: low becomes 12 and high
        // becomes 28, so a span of 22 keeps the prefix.
        low = roundSum(low + m_lowest);
        high = roundSum(high + m_highest);
    }
    return low <= m_span && m_span <= high;
}

void GenusEngine::prepare(Followers& followers, int remaining) const {
    // Resetting drops the slots, map and lists of any earlier use.
    followers = Followers{};
    followers.remaining = remaining;
    if (!m_bounded)
        return;
    // The sums that can still reach the span lie near span - (remaining + 1) x size,
    // each rounding moving them by at most a half; those get a slot of their own.
    // Any other sum is still served, from the map.
    const double additions = remaining + 1;
    const double first = std::floor(m_span - additions * m_highest) - additions - 1;
    const double last = std::ceil(m_span - additions * m_lowest) + additions + 1;
    // Infinite bounds, or 65536 or more whole sums, leave dense empty, and every sum then goes to
    // the map.
    if (std::isfinite(first) && std::isfinite(last) && last - first < 65536) {
        followers.base = first;
        followers.dense.assign(static_cast<std::size_t>(last - first) + 1, -1);
    }
}

const std::vector<std::int16_t>& GenusEngine::followersOf(Followers& followers, double sum) const {
    // sum is a rounded running sum: whole, or infinite, never NaN.
    std::int32_t* slot = nullptr;
    // base and every sum are whole, so offset is a whole slot index; an infinite sum falls outside
    // and uses the map.
    const double offset = sum - followers.base;
    if (offset >= 0 && offset < static_cast<double>(followers.dense.size()))
        slot = &followers.dense[static_cast<std::size_t>(offset)];
    else
        slot = &followers.other.try_emplace(sum, -1).first->second;
    // -1 marks a sum not seen yet; its list is built once and its index stored, so every later
    // visit of that sum reuses it.
    if (*slot < 0) {
        std::vector<std::int16_t> columns;
        // m_included is ascending, so the list is too, which keeps DahilMi's order in the loops.
        for (std::int16_t m : m_included)
            if (reachable(roundSum(sum + m_v[m]), followers.remaining))
                columns.push_back(m);
        *slot = static_cast<std::int32_t>(followers.lists.size());
        followers.lists.push_back(std::move(columns));
    }
    return followers.lists[static_cast<std::size_t>(*slot)];
}

bool GenusEngine::report(const Progress& progress, double done) {
    // Once the line limit is passed, every loop stops at its next report, even without a callback.
    if (m_tooMany)
        return false;
    if (!progress)
        return true;
    // For example, with n = 10 and all sizes, 3 pairs into Hesapla_2 give (100 + 1000 + 300) /
    // 11100.
    return progress((m_workDone + done) / m_workTotal);
}

bool GenusEngine::Hesapla_0() {
    // There is no progress report here, and a prefix is dropped when no single included value
    // brings it to the span.
    for (std::int16_t i : m_included) {
        if (!reachable(m_v[i], 1))
            continue;
        for (std::int16_t j : m_included)
            if (roundSum(m_v[j] + m_v[i]) == m_span && !(small(i) && small(j)) &&
                !append(i, j, -1, -1))
                return false;
    }
    return !m_tooMany;
}

bool GenusEngine::Hesapla_1(const Progress& progress) {
    const double n = static_cast<double>(m_included.size());
    Followers last;
    prepare(last, 0);
    double step = 0;
    for (std::int16_t i : m_included) {
        // Each first column covers n² triples, so done counts those before it.
        if (!report(progress, step++ * n * n))
            return false;
        if (!reachable(m_v[i], 2))
            continue;
        for (std::int16_t j : m_included) {
            if (small(i) && small(j))
                continue; // every genus that starts so is refused
            const double sum2 = roundSum(m_v[j] + m_v[i]);
            if (!reachable(sum2, 1))
                continue;
            // With remaining 0, the table holds exactly the k whose rounded sum with sum2 equals
            // the span, so the third interval needs no sum test.
            for (std::int16_t k : followersOf(last, sum2))
                if (!(small(j) && small(k)) && !append(i, j, k, -1))
                    return false;
        }
    }
    return !m_tooMany;
}

bool GenusEngine::Hesapla_2(const Progress& progress) {
    const double n = static_cast<double>(m_included.size());
    Followers third;
    Followers last;
    prepare(third, 1);
    prepare(last, 0);
    double step = 0; // pairs (i, j) passed
    for (std::int16_t i : m_included) {
        if (!report(progress, step * n * n))
            return false;
        if (!reachable(m_v[i], 3)) {
            // A dropped i skips n pairs at once, so step still counts every pair.
            step += n;
            continue;
        }
        for (std::int16_t j : m_included) {
            // done counts the quadruples before this pair, n² for each pair passed.
            const double done = step++ * n * n;
            if (small(i) && small(j))
                continue;
            const double sum2 = roundSum(m_v[j] + m_v[i]);
            if (!reachable(sum2, 2))
                continue;
            // Reports come once per surviving pair, whose inner work can reach n² sequences.
            if (!report(progress, done))
                return false;
            // third gives the k after which one more value can still reach the span; last then
            // gives the l that meet it exactly.
            for (std::int16_t k : followersOf(third, sum2)) {
                if (small(j) && small(k))
                    continue;
                for (std::int16_t l : followersOf(last, roundSum(sum2 + m_v[k])))
                    if (!(small(k) && small(l)) && !append(i, j, k, l))
                        return false;
            }
        }
    }
    return !m_tooMany;
}

double GenusEngine::workFor(const std::array<bool, 3>& sizes) const {
    const double n = static_cast<double>(m_included.size());
    double work = 0;
    // For example, 10 included columns and all three sizes give 100 + 1000 + 10000 = 11100.
    if (sizes[0])
        work += n * n;
    if (sizes[1])
        work += n * n * n;
    if (sizes[2])
        work += n * n * n * n;
    return work;
}

bool GenusEngine::compute(const std::array<bool, 3>& sizes, const Progress& progress) {
    // Records are cleared only here, so each size appends after the one before it.
    m_list.m_records.clear();
    m_tooMany = false;
    m_workDone = 0;
    m_workTotal = workFor(sizes);
    // No included column or no chosen size gives 0; 1 keeps report from dividing by zero.
    if (m_workTotal <= 0)
        m_workTotal = 1;
    const double n = static_cast<double>(m_included.size());
    if (sizes[0]) {
        if (!Hesapla_0())
            return false;
        // Hesapla_0 reports nothing, so its share is added after it; nothing follows Hesapla_2, so
        // its share is never added.
        m_workDone += n * n;
    }
    if (sizes[1]) {
        if (!Hesapla_1(progress))
            return false;
        m_workDone += n * n * n;
    }
    if (sizes[2]) {
        if (!Hesapla_2(progress))
            return false;
    }
    return true;
}

} // namespace genus
