/*
 * Compares names as file managers order them: runs of digits by their value, other characters
 * after case folding, and a plain comparison to break ties, so that only identical strings compare
 * equal. compareLoosely walks both strings together. It hands runs of digits to compareNumbers and
 * single characters to one shared CaseFolding, which lowercases ASCII itself and everything else
 * through its own C.UTF-8 locale. sortInNameOrder orders files by this comparison on their names
 * without extension, then on their full names.
 */
#include "VelmorNameOrder.h"

#include <algorithm>
#include <cwctype>
#include <utility>

#include <locale.h>

namespace velmor
{
namespace
{
// Case is folded with the C library's Unicode tables, through a locale of its own: the host's
// locale (a Turkish "i", say) changes nothing. Without those tables, ASCII letters still fold.
class CaseFolding final
{
public:
    // newlocale yields null when the system has no C.UTF-8; fold then leaves non-ASCII characters
    // as they are.
    CaseFolding() : locale(::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {}
    ~CaseFolding()
    {
        if (locale != static_cast<locale_t>(nullptr))
            ::freelocale(locale);
    }
    CaseFolding(const CaseFolding&) = delete;
    CaseFolding& operator=(const CaseFolding&) = delete;

    juce::juce_wchar fold(juce::juce_wchar c) const noexcept
    {
        if (c < 0x80)
            return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
        if (locale == static_cast<locale_t>(nullptr))
            return c;
        return static_cast<juce::juce_wchar>(::towlower_l(static_cast<wint_t>(c), locale));
    }

private:
    locale_t locale;
};

const CaseFolding& caseFolding()
{
    // A function-local static is built once, on first use and safely across threads, and its
    // locale is freed when the program exits.
    static const CaseFolding folding;
    return folding;
}

bool isDigit(juce::juce_wchar c) noexcept
{
    return c >= '0' && c <= '9';
}

// Compares the runs of digits at a and b by value and moves both past them.
int compareNumbers(juce::String::CharPointerType& a, juce::String::CharPointerType& b)
{
    const auto significant = [](juce::String::CharPointerType& p)
    {
        // Leading zeros are skipped, so "007" and "7" compare equal here and only the final plain
        // comparison tells them apart.
        while (*p == '0')
            ++p;
        auto start = p;
        int length = 0;
        while (isDigit(*p))
        {
            ++p;
            ++length;
        }
        return std::pair{start, length};
    };
    auto [aStart, aLength] = significant(a);
    auto [bStart, bLength] = significant(b);

    // With the zeros gone, a longer run is a larger number: "12" (two digits) comes after "9" (one
    // digit). No run is converted to an integer, so runs of any length cannot overflow.
    if (aLength != bLength)
        return aLength < bLength ? -1 : 1;
    for (int i = 0; i < aLength; ++i)
    {
        const auto x = aStart.getAndAdvance();
        const auto y = bStart.getAndAdvance();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

int compareLoosely(const juce::String& first, const juce::String& second)
{
    const auto& folding = caseFolding();
    auto a = first.getCharPointer();
    auto b = second.getCharPointer();

    for (;;)
    {
        if (a.isEmpty() || b.isEmpty())
            return a.isEmpty() ? (b.isEmpty() ? 0 : -1) : 1;

        if (isDigit(*a) && isDigit(*b))
        {
            if (const int order = compareNumbers(a, b); order != 0)
                return order;
            continue;
        }

        const auto x = folding.fold(a.getAndAdvance());
        const auto y = folding.fold(b.getAndAdvance());
        if (x != y)
            return x < y ? -1 : 1;
    }
}
} // namespace

int compareInNameOrder(const juce::String& a, const juce::String& b)
{
    if (const int order = compareLoosely(a, b); order != 0)
        return order;
    return a.compare(b);
}

void sortInNameOrder(juce::Array<juce::File>& files)
{
    // The names before their extensions first: "Alpha.vzrp" before "Alpha 2.vzrp".
    std::sort(files.begin(), files.end(),
              [](const juce::File& a, const juce::File& b)
              {
                  const int order = compareInNameOrder(a.getFileNameWithoutExtension(),
                                                       b.getFileNameWithoutExtension());
                  return order != 0 ? order < 0
                                    : compareInNameOrder(a.getFileName(), b.getFileName()) < 0;
              });
}
} // namespace velmor
