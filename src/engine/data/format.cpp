/*
 * Turns numbers, times and dates into text by small patterns, reads them back, and holds the text
 * helpers that this needs. Patterned numbers of each type go through FormatDigits, which rounds
 * decimal digits held as text rather than the binary value. FormatDate and ParseDate take a
 * pattern apart with the same helpers and tables, and ParseDate checks its result by writing it
 * out again, so a change to one must suit the other. The functions keep no state between calls.
 */
#include "engine/data/format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ctime>

namespace {

// Indexed by tm_mon, which counts from 0. The short names are the first three letters, which
// differ for all twelve.
constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

/// A number's decimal digits, with the point after `point` of them.
struct Digits {
    std::string digits;
    int point = 0;

    // Needs at least two significant digits, since the text is cut around the point. 12.5 with
    // seven gives "1.250000e+01", so the digits are "01250000" with the point after 3 of them, the
    // added zero included.
    Digits(double magnitude, int significant) {
        const std::string scientific = fmt::format("{:.{}e}", magnitude, significant - 1);
        const size_t exponent = scientific.find('e');
        digits = scientific.substr(0, 1) + scientific.substr(2, exponent - 2);
        point = std::atoi(scientific.c_str() + exponent + 1) + 1;
        // A leading zero leaves room for a carry.
        const int padding = std::max(1, 1 - point);
        // A magnitude below 1 needs more zeros to bring the point inside the digits: 0.05 becomes
        // "005..." with the point after 1.
        digits.insert(0, padding, '0');
        point += padding;
    }

    void RoundTo(int decimals) {
        // Keeps one digit past the wanted ones, and that digit alone decides the rounding. For
        // 9.99 to one decimal, "0999" loses its last 9 and carries through "099" to "100", which
        // reads 10.0. The leading zero stops the carry at the latest.
        digits.resize(point + decimals + 1, '0');
        bool carry = digits.back() >= '5';
        digits.pop_back();
        for (auto digit = digits.rbegin(); carry; ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : char(*digit + 1);
        }
    }
};

std::string FormatDigits(double value, int significant, std::string_view pattern) {
    // Infinities and NaN have no digits to lay out, so they are written as zero.
    if (!std::isfinite(value)) {
        value = 0;
    }
    // Without a point, the whole pattern describes the whole part and no decimals are kept.
    const size_t dot = std::min(pattern.find('.'), pattern.size());
    const std::string_view wholePattern = pattern.substr(0, dot);
    const std::string_view fractionPattern = pattern.substr(std::min(dot + 1, pattern.size()));

    Digits number(std::abs(value), significant);
    number.RoundTo(int(fractionPattern.size()));
    std::string whole = number.digits.substr(0, number.point);
    std::string fraction = number.digits.substr(number.point);

    // Drops every leading zero, even the only one, so 0.5 by "#.#" is ".5" and 0 by "#" is an
    // empty text.
    whole.erase(0, whole.find_first_not_of('0'));
    const size_t leastWhole = std::ranges::count(wholePattern, '0');
    // The inner minimum keeps the unsigned subtraction from wrapping when there are already enough
    // digits. Zeros go in before the commas, so 7 by "0,000" becomes "0,007".
    whole.insert(0, leastWhole - std::min(leastWhole, whole.size()), '0');
    if (Contains(wholePattern, ",")) {
        // Goes from right to left, so that an inserted comma does not shift the places still to
        // come. The signed index ends the loop for short numbers.
        for (int at = int(whole.size()) - 3; at > 0; at -= 3) {
            whole.insert(at, ",");
        }
    }
    // Cuts trailing zeros, but not those the pattern demands: 2.5 by "0.0#" has "50" and keeps
    // "5". A search that finds nothing gives npos, which wraps to 0 when 1 is added.
    fraction.resize(std::max(fraction.find_last_not_of('0') + 1, fractionPattern.rfind('0') + 1));

    // Looks at the rounded digits, so that -0.004 by "0.00" is "0.00" and not "-0.00".
    const bool negative = value < 0 && number.digits.find_first_not_of('0') != std::string::npos;
    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

struct DateField {
    std::string_view token;
    int std::tm::*member;
    // Added to the tm member when writing and taken off when reading: tm_year counts from 1900 and
    // tm_mon from 0.
    int bias;
};
// The token's length is also the number of digits written and read. Case matters: "MM" is the
// month, "mm" the minute.
constexpr DateField kDateFields[] = {{"yyyy", &std::tm::tm_year, 1900}, {"MM", &std::tm::tm_mon, 1},
                                     {"dd", &std::tm::tm_mday, 0},      {"HH", &std::tm::tm_hour, 0},
                                     {"mm", &std::tm::tm_min, 0},       {"ss", &std::tm::tm_sec, 0}};

const DateField* LeadingField(std::string_view pattern) {
    const auto field =
        std::ranges::find_if(kDateFields, [&](const DateField& f) { return pattern.starts_with(f.token); });
    return field == std::end(kDateFields) ? nullptr : field;
}

/// Takes "MMMM" or "MMM" off the pattern, and tells how many letters of the month's name it stands for.
std::optional<size_t> TakeMonthName(std::string_view& pattern) {
    // Must be tried before LeadingField, which would take the first two letters as "MM". The
    // pattern is left alone when there is no month name.
    if (!pattern.starts_with("MMM")) {
        return std::nullopt;
    }
    const bool whole = pattern.starts_with("MMMM");
    pattern.remove_prefix(whole ? 4 : 3);
    return whole ? std::string_view::npos : 3;
}

// from_chars accepts neither leading blanks nor a plus sign, so both are taken off first. The
// number must fill the rest: "12a", an empty text and a number out of range all give nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

int64_t WholeSeconds(double seconds) {
    // NaN fails the comparison and gives 0. The upper bound keeps the cast within int64_t.
    return seconds > 0 ? int64_t(std::min(seconds, 1e15)) : 0;
}

std::string MapLetters(std::string_view text, char first, char last, int shift) {
    std::string mapped(text);
    for (char& letter : mapped) {
        // The bytes of a multi-byte UTF-8 character lie outside both ASCII ranges, so they pass
        // unchanged.
        if (letter >= first && letter <= last) {
            letter = char(letter + shift);
        }
    }
    return mapped;
}

} // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    // Fifteen digits hide the binary error: 1.005 is stored slightly below itself, yet "0.00"
    // gives "1.01".
    return FormatDigits(value, 15, pattern);
}

std::string FormatNumber(float value, std::string_view pattern) {
    return FormatDigits(value, 7, pattern);
}

std::string FormatNumber(int value, std::string_view pattern) {
    return FormatDigits(value, 15, pattern);
}

std::string FormatNumber(float value) {
    return fmt::format("{}", value);
}

// Minutes do not roll over into hours: 6000 seconds give "100:00".
std::string FormatMinutesSeconds(float seconds) {
    const int64_t whole = WholeSeconds(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string FormatHoursMinutesSeconds(double seconds) {
    const int64_t whole = WholeSeconds(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string FormatGameDuration(float seconds) {
    const int64_t whole = WholeSeconds(seconds);
    return fmt::format("{}H : {}M", whole / 60, whole % 60);
}

std::string FormatDate(double unixSeconds, std::string_view pattern) {
    // The bounds keep the year between 68 and 8307, which four digits can hold. Rounding down puts
    // half a second before 1970 in the last second of 1969.
    const auto whole = std::time_t(std::floor(std::clamp(unixSeconds, -6e10, 2e11)));
    std::tm date{};
    gmtime_r(&whole, &date);
    std::string text;
    while (!pattern.empty()) {
        if (const std::optional<size_t> letters = TakeMonthName(pattern)) {
            text += kMonths[date.tm_mon].substr(0, *letters);
        } else if (const DateField* field = LeadingField(pattern)) {
            text += fmt::format("{:0{}}", date.*field->member + field->bias, field->token.size());
            pattern.remove_prefix(field->token.size());
        } else {
            // Anything that is no token stands for itself.
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

std::optional<double> ParseDate(std::string_view text, std::string_view pattern) {
    // Fields that the pattern lacks stay at the start of 1970, so "01:05" by "HH:mm" gives 3900.
    std::tm date{.tm_mday = 1, .tm_year = 70};
    std::string_view rest = text;
    for (std::string_view tokens = pattern; !tokens.empty();) {
        // A literal character is skipped without comparing it; the check at the end does that.
        size_t used = 1;
        if (const std::optional<size_t> letters = TakeMonthName(tokens)) {
            const auto month = std::ranges::find_if(
                kMonths, [&](std::string_view name) { return rest.starts_with(name.substr(0, *letters)); });
            // An unknown name gives 12, which wraps to January so that the index stays valid. The
            // written date then differs from the text.
            date.tm_mon = int(month - kMonths.begin()) % 12;
            used = kMonths[date.tm_mon].substr(0, *letters).size();
        } else if (const DateField* field = LeadingField(tokens)) {
            used = field->token.size();
            date.*field->member = ParseInt(rest.substr(0, used)).value_or(0) - field->bias;
            tokens.remove_prefix(used);
        } else {
            tokens.remove_prefix(1);
        }
        rest.remove_prefix(std::min(used, rest.size()));
    }
    // Whatever was wrong with the text, the 31st of February too, shows when the date is written back.
    const auto seconds = double(timegm(&date));
    // timegm turns 2021-02-31 into the 3rd of March, which does not match the text. Surplus
    // characters and numbers such as "+5" for "dd" fail here too.
    return FormatDate(seconds, pattern) == text ? std::optional(seconds) : std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> number = ParseNumber<float>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // The rest is a piece even when empty, so there is one piece more than separators: "a," gives
    // "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

// The result points into the caller's text and must not outlive it. A text of blanks alone gives
// an empty view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::string ToLower(std::string_view text) {
    return MapLetters(text, 'A', 'Z', 'a' - 'A');
}

std::string ToUpper(std::string_view text) {
    return MapLetters(text, 'a', 'z', 'A' - 'a');
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match forever, so it changes nothing. Replacements are not
    // searched again, so "a" can become "aa".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xfffd;
    // The least code that needs this many following bytes. Anything smaller was written too long
    // and is refused.
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    std::u32string decoded;
    for (size_t at = 0; at < text.size();) {
        const auto lead = uint8_t(text[at++]);
        if (lead < 0x80) {
            decoded += lead;
            continue;
        }
        const int following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
        // Keeps the lead byte's payload: five bits with one following byte, four with two, three
        // with three.
        char32_t code = lead & (0x3f >> following);
        int read = 0;
        // Stops before a byte that does not continue the sequence, so that it is decoded by
        // itself: E2 82 41 gives one replacement and then "A". A stray continuation byte reads
        // nothing further and is replaced alone.
        for (; lead >= 0xc0 && read < following && at < text.size() && (text[at] & 0xc0) == 0x80; ++read) {
            code = code << 6 | (text[at++] & 0x3f);
        }
        const bool isSurrogate = code >= 0xd800 && code < 0xe000;
        const bool valid = read == following && lead < 0xf8 && code >= kLeast[following] && code <= 0x10ffff;
        decoded += valid && !isSurrogate ? code : kReplacement;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr uint8_t kLead[] = {0, 0xc0, 0xe0, 0xf0};
    std::string encoded;
    for (const char32_t code : text) {
        // The comparisons add up to the number of following bytes. 0x20ac has two and becomes E2
        // 82 AC. Codes are expected to be at most 0x10ffff.
        int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        encoded += char(kLead[following] | code >> 6 * following);
        while (following-- > 0) {
            encoded += char(0x80 | (code >> 6 * following & 0x3f));
        }
    }
    return encoded;
}
