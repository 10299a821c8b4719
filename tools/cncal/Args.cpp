/*
 * Turns the words of a command line into one Command, or into an error message with the command
 * left at its defaults. ParseCommandLine first loops over the arguments, taking options wherever
 * they stand and gathering the rest as positional words; it then checks which options fit
 * together, and the first positional word picks the command. The Read helpers each turn one word
 * into a value, or return nullopt with the reason in `error`, and the first failure ends the parse
 * through Fail. Files named on the command line are only recorded, not opened. HelpText is written
 * by hand, so a changed option, range or limit has to be changed there too.
 */
#include "tools/cncal/Args.h"

#include <algorithm>

#include "tools/cncal/TextWidth.h"

namespace cli {
namespace {

// Decides whether a word goes to the option branches or is kept as positional. A lone "-" is too
// short to count, so `holidays parse -` can name standard input, and a dash before a digit does
// not count, so the -5 of `workday DATE -5` arrives as a number. "--" does count and gets its own
// branch in the loop. A file name such as -notice.txt looks like an option and has to stand after
// "--".
bool LooksLikeOption(std::string_view arg) {
    // "-0849-01-01" is a BC date, not an option.
    return arg.size() >= 2 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

// An argument as a message shows it: quoted, escaped, cut short.
std::string Quoted(std::string_view text) {
    // The error messages here pass user text through this helper, so the form in which arguments
    // are shown is decided in one place, ShowArgument.
    return ShowArgument(text);
}

// The value of an option given as "--name VALUE" or "--name=VALUE"; nullopt when `arg` is not
// that option. A missing value sets `missing`.
std::optional<std::string_view> OptionValue(const std::vector<std::string_view>& args,
                                            std::size_t& i, std::string_view name, bool& missing) {
    // Two forms are tried. With --event, the words "--event" "A=01-02" give the second word and
    // move `i` onto it, so the caller's ++i then steps past both; the single word
    // "--event=A=01-02" has '=' at index 7 and gives "A=01-02", leaving `i` alone.
    const std::string_view arg = args[i];
    if (arg == name) {
        // A missing value still returns an engaged, empty optional. The caller's `else if`
        // therefore enters this option's branch, where `missing` is tested first; nullopt would
        // let the word fall through the chain and end as an unknown option.
        if (i + 1 >= args.size()) {
            missing = true;
            return std::string_view{};
        }
        // The next word is taken whatever it looks like, so `--event --why` makes "--why" the text
        // of the event. This also lets a value begin with a dash.
        return args[++i];
    }
    // The '=' must come directly after the name, which keeps --event and --events apart: for
    // "--events=f" the character at index 7 is 's', so --event does not match and the later branch
    // for --events gets it. "--event=" matches with an empty value, which is not the same as a
    // missing one.
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=')
        return arg.substr(name.size() + 1);
    // Here neither `i` nor `missing` has been touched, so the caller can go on to try the next
    // option name on the same word.
    return std::nullopt;
}

// "lunar,terms" -> the kinds of days to export, or the reason not.
std::optional<IcsSelection> ReadSelection(std::string_view list, std::string& error) {
    // Every kind starts switched off, so the list names exactly what is exported: "lunar,terms"
    // turns on two kinds and leaves the other three off. Naming a kind twice changes nothing.
    IcsSelection out{false, false, false, false, false};
    std::string_view rest = list;
    // Takes one word per pass. For "lunar,terms" the first pass finds the comma at 5 and reads
    // "lunar", and the second finds none and reads "terms". When `comma` is npos, substr(0, npos)
    // gives all that is left.
    for (;;) {
        const std::size_t comma = rest.find(',');
        const std::string_view word = rest.substr(0, comma);
        if (word == "lunar")
            out.lunarFestivals = true;
        else if (word == "terms")
            out.solarTerms = true;
        else if (word == "western")
            out.westernFestivals = true;
        else if (word == "holidays")
            out.officialDays = true;
        else if (word == "almanac")
            out.almanac = true;
        else {
            // An empty word lands here as well, so "", "lunar," and "lunar,,terms" are all refused
            // rather than having their gaps skipped.
            error = "invalid --only kind " + Quoted(word) +
                    ": expected lunar, terms, western, holidays or almanac";
            return std::nullopt;
        }
        // Tested only after the word has been matched; an earlier test would return without the
        // last kind of the list.
        if (comma == std::string_view::npos) return out;
        // A comma was found, so comma + 1 is at most the size of `rest` and the prefix can be
        // removed. After a trailing comma `rest` becomes empty, and the next pass reports the
        // empty word.
        rest.remove_prefix(comma + 1);
    }
}

// Built from the same constants the checks compare with, so the messages follow a change of the
// range by themselves. The ranges in HelpText do not.
std::string YearRangeText() {
    return std::to_string(kFirstShownYear) + ".." + std::to_string(kLastShownYear);
}

// A year of the shown range, or the reason it is not one.
std::optional<int> ReadShownYear(std::string_view text, std::string& error) {
    // Text that is no number and a number out of range get different messages. The number test has
    // to come first, because the range test dereferences `year`.
    const std::optional<int> year = ParseInt(text);
    if (!year) {
        error = "invalid year " + Quoted(text) + ": expected a whole number";
        return std::nullopt;
    }
    if (*year < kFirstShownYear || *year > kLastShownYear) {
        error = "year " + Quoted(text) + " outside the supported range " + YearRangeText();
        return std::nullopt;
    }
    return year;
}

// A date of the years the working-day commands count in, or the reason it is not one.
std::optional<CivilDate> ReadCountedDate(std::string_view text, std::string& error) {
    // The parser's own message is passed on unchanged when the text is no date. A real date
    // outside the counted years gets the range message instead, so the user can tell a typing
    // error from a limit. These limits are separate constants from those of the shown years.
    const ParsedDate parsed = ParseDateArgument(text);
    if (!parsed.date) {
        error = parsed.error;
        return std::nullopt;
    }
    if (parsed.date->year < kFirstCountedYear || parsed.date->year > kLastCountedYear) {
        error = "date " + Quoted(text) + " outside the supported years " +
                std::to_string(kFirstCountedYear) + ".." + std::to_string(kLastCountedYear);
        return std::nullopt;
    }
    return parsed.date;
}

// A count of working days: a whole number with an optional sign, or the reason it is not one.
std::optional<long long> ReadDayCount(std::string_view text, std::string& error) {
    constexpr std::size_t kMaxDigits = 9;  // far more working days than the years 1..9999 hold
    // `digits` is narrowed step by step while `text` stays whole, so that messages quote what was
    // typed, sign and zeros included. For "-0012" the sign goes first, then the zeros, leaving
    // "12" and the result -12.
    std::string_view digits = text;
    const bool negative = !digits.empty() && digits[0] == '-';
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
    // Only one sign is removed, so "--5" fails here on its second dash, and a bare "-" or "+"
    // fails because nothing is left. This must come before the zeros are stripped: afterwards an
    // empty `digits` is a valid zero.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        error = "invalid number of working days " + Quoted(text) +
                ": expected a whole number such as 5 or -5";
        return std::nullopt;
    }
    // Leading zeros add nothing; the digits are counted before any is added up, so no length
    // overflows the sum.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    // For "000" the search for a non-zero digit gives npos, which min turns into the size 3; all
    // digits go and the value is 0. What is counted here is therefore only significant digits:
    // "0000000000012" passes as two, while "1000000000" has ten and is refused.
    if (digits.size() > kMaxDigits) {
        error = "invalid number of working days " + Quoted(text) + ": too large (at most " +
                std::string(kMaxDigits, '9') + ")";
        return std::nullopt;
    }
    // At most nine digits reach this loop, so the largest sum is 999999999, which fits in a long
    // long, and so does its negation. With no digits left the loop does not run and the result is
    // 0, with either sign.
    long long value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return negative ? -value : value;
}

// Returns a fresh ParsedCommand, so nothing gathered before the error leaks out in a half-filled
// command. The successful returns below pair the command with an empty error.
ParsedCommand Fail(std::string error) {
    ParsedCommand out;
    out.error = std::move(error);
    return out;
}

}  // namespace

// Works in three stages whose order decides which message the user sees: the loop over all
// arguments, then the rules between options and commands, then the words of the command itself.
// Within each stage the first problem found is the one reported. A new command needs a branch
// after the stage of common rules; an option that fits only some commands also needs a rule there,
// since the loop accepts it anywhere.
ParsedCommand ParseCommandLine(const std::vector<std::string_view>& args) {
    Command command;
    std::vector<std::string_view> positional;
    std::optional<std::string_view> dateArg;
    bool help = false;
    bool endOfOptions = false;
    // Shared by all options that take a value. It never needs resetting, because every branch that
    // can find it set returns at once.
    bool missing = false;        // an option at the end without its value
    std::string_view icsOption;  // the last option given that only ics takes
    // Has to be kept apart from command.lateZi: `--zishi early` stores false there, so the stored
    // value alone could not show that the option was given with the wrong command.
    bool zishiGiven = false;     // --zishi, which only hours takes
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Once "--" has been seen, every later word is positional, even one spelled like an
        // option, and a second "--" is an ordinary word too.
        if (endOfOptions || !LooksLikeOption(arg)) {
            positional.push_back(arg);
        } else if (arg == "--") {
            endOfOptions = true;
        } else if (arg == "-h" || arg == "--help") {
            // Only noted here, so the loop goes on and a bad option still wins: `--help --bogus`
            // reports the unknown option.
            help = true;
        } else if (arg == "--formula") {
            // The plain switches are compared as whole words, so "--formula=1" does not match and
            // ends as an unknown option.
            command.formula = true;
        } else if (arg == "--why") {
            command.why = true;
        } else if (const auto zishi = OptionValue(args, i, "--zishi", missing)) {
            if (missing) return Fail("--zishi needs early or late");
            if (*zishi != "early" && *zishi != "late")
                return Fail("invalid --zishi value " + Quoted(*zishi) + ": expected early or late");
            command.lateZi = *zishi == "late";
            zishiGiven = true;
        } else if (arg == "--date" || arg.starts_with("--date=")) {
            // A second --date is refused, while a repeated --region, --script, --color, --zishi or
            // --only replaces the earlier value, and --event and --events add up. The duplicate
            // has to be caught before the next statement overwrites dateArg.
            if (dateArg) return Fail("--date given more than once");
            // The branch condition already matched the name, so OptionValue cannot return nullopt
            // here; it is either a value or `missing`.
            dateArg = OptionValue(args, i, "--date", missing);
            if (missing) return Fail("--date needs a date YYYY-MM-DD");
        } else if (const auto event = OptionValue(args, i, "--event", missing)) {
            if (missing) return Fail("--event needs NAME=MM-DD");
            command.events.emplace_back(*event);
            icsOption = "--event";
        } else if (const auto file = OptionValue(args, i, "--events", missing)) {
            if (missing) return Fail("--events needs a file");
            command.eventFiles.emplace_back(*file);
            icsOption = "--events";
        } else if (const auto only = OptionValue(args, i, "--only", missing)) {
            if (missing) return Fail("--only needs a list such as lunar,terms,western");
            std::string error;
            const std::optional<IcsSelection> selection = ReadSelection(*only, error);
            if (!selection) return Fail(error);
            // Replaces the whole selection: `--only lunar --only terms` exports terms without
            // lunar festivals. The kinds have to be joined by commas in one list to be combined.
            command.only = *selection;
            icsOption = "--only";
        } else if (const auto region = OptionValue(args, i, "--region", missing)) {
            if (missing) return Fail("--region needs cn, tw, hk, mo or none");
            if (*region != "cn" && *region != "tw" && *region != "hk" && *region != "mo" &&
                *region != "none")
                return Fail("invalid --region value " + Quoted(*region) +
                            ": expected cn, tw, hk, mo or none");
            command.region = std::string(*region);
        } else if (const auto script = OptionValue(args, i, "--script", missing)) {
            if (missing) return Fail("--script needs hans, hant-tw or hant-hk");
            if (*script != "hans" && *script != "hant-tw" && *script != "hant-hk")
                return Fail("invalid --script value " + Quoted(*script) +
                            ": expected hans, hant-tw or hant-hk");
            command.script = std::string(*script);
        } else if (arg == "--color" || arg.starts_with("--color=")) {
            // A bare --color does not take the following word, unlike the options read through
            // OptionValue. In `--color never` the word "never" becomes positional and is then
            // reported as an unknown command; the value has to be joined with '='. The 8 is the
            // length of "--color=", and an empty value after it is refused.
            const std::string_view when = arg == "--color" ? "always" : arg.substr(8);
            if (when == "auto")
                command.color = ColorMode::Auto;
            else if (when == "always")
                command.color = ColorMode::Always;
            else if (when == "never")
                command.color = ColorMode::Never;
            else
                return Fail("invalid --color value " + Quoted(when) +
                            ": expected auto, always or never");
        } else {
            return Fail("unknown option " + Quoted(arg));
        }
    }
    // Placed after the loop and before the rules below, so help is given even when the other words
    // make no valid command, as in `cncal lunar --help`.
    if (help) {
        command.kind = CommandKind::Help;
        return {command, {}};
    }

    // Builds the message for an option that only ics takes, for example "--event goes with ics,
    // not with a month". It is called only when icsOption is not empty, as the text begins with
    // that name; if several such options were given, the last one is named.
    const auto icsOnly = [&](std::string_view what) {
        return Fail(std::string(icsOption) + " goes with ics, not with " + std::string(what));
    };
    std::string error;
    // positional.empty() has to be tested before positional[0] is read. --date is refused here
    // even beside the word hours, because it selects a command of its own.
    if (zishiGiven && (dateArg || positional.empty() || positional[0] != "hours"))
        return Fail("--zishi goes with hours");
    // With --date this rule is skipped, and stray words beside --date are refused in the next
    // block. --formula, --region, --script and --color have no such rule and are accepted with
    // every command.
    if (command.why && !dateArg && (positional.empty() || positional[0] != "lunar"))
        return Fail("--why goes with --date or lunar");
    // --date stands in for a command word, so this block always returns and the code below can
    // rely on there being no dateArg.
    if (dateArg) {
        if (!icsOption.empty()) return icsOnly("--date");
        if (!positional.empty())
            return Fail("unexpected argument " + Quoted(positional[0]) + " with --date");
        const ParsedDate parsed = ParseDateArgument(*dateArg);
        if (!parsed.date) return Fail(parsed.error);
        // A date can be well formed and still lie outside the shown years, so the range is checked
        // separately, and only after parsed.date is known to hold a value.
        if (parsed.date->year < kFirstShownYear || parsed.date->year > kLastShownYear)
            return Fail("date " + Quoted(*dateArg) + " outside the supported years " +
                        YearRangeText());
        command.kind = CommandKind::Date;
        command.date = *parsed.date;
        return {command, {}};
    }
    // Reached with no words at all or with options only, such as `cncal --color`. From here on
    // positional[0] exists.
    if (positional.empty()) {
        if (!icsOption.empty()) return icsOnly("a month");
        command.kind = CommandKind::CurrentMonth;
        return {command, {}};
    }

    const std::string_view first = positional[0];
    // Comes before the command word is looked at, so a stray --event, --events or --only is
    // reported even when that word is itself unknown. The branches below other than ics need no
    // check for these options.
    if (!icsOption.empty() && first != "ics") return icsOnly(Quoted(first));
    if (first == "lunar") {
        // One word after lunar is enough, since a whole date can be written as one, such as
        // 2024-08-15.
        if (positional.size() < 2)
            return Fail("lunar needs a lunar date: cncal lunar YEAR MONTH DAY [leap]");
        // Joins the words with single spaces and none in front: `lunar 2024 8 15 leap` gives "2024
        // 8 15 leap". The text is not checked here, so a lunar date that does not exist still
        // comes out of this function as a successful parse.
        for (std::size_t k = 1; k < positional.size(); ++k) {
            if (k > 1) command.lunarText += ' ';
            command.lunarText += positional[k];
        }
        command.kind = CommandKind::Lunar;
        return {command, {}};
    }
    if (first == "hours") {
        // The number of words is checked before positional[1] is read. The commands below do the
        // same with their own counts, too few first and then too many, naming the first word too
        // many.
        if (positional.size() < 2) return Fail("hours needs a date: cncal hours YYYY-MM-DD");
        if (positional.size() > 2)
            return Fail("unexpected argument " + Quoted(positional[2]) +
                        " after the date of hours");
        const ParsedDate parsed = ParseDateArgument(positional[1]);
        if (!parsed.date) return Fail(parsed.error);
        // The same limits as for --date, checked here again because this date arrives as a
        // positional word and not through dateArg.
        if (parsed.date->year < kFirstShownYear || parsed.date->year > kLastShownYear)
            return Fail("date " + Quoted(positional[1]) + " outside the supported years " +
                        YearRangeText());
        command.kind = CommandKind::Hours;
        command.date = *parsed.date;
        return {command, {}};
    }
    if (first == "dump" || first == "almanac") {
        const std::string name(first);
        if (positional.size() < 3)
            return Fail(name + " needs two dates: cncal " + name + " FROM TO");
        if (positional.size() > 3)
            return Fail("unexpected argument " + Quoted(positional[3]) +
                        " after the two dates of " + name);
        const ParsedDate from = ParseDateArgument(positional[1]);
        if (!from.date) return Fail(from.error);
        const ParsedDate to = ParseDateArgument(positional[2]);
        if (!to.date) return Fail(to.error);
        // Compares the parsed dates and not their texts, which would sort BC years wrongly. Equal
        // dates pass and make a range of one day. No year limit is set here beyond what
        // ParseDateArgument itself accepts.
        if (*to.date < *from.date)
            return Fail("reversed range: " + Quoted(positional[1]) + " comes after " +
                        Quoted(positional[2]));
        command.kind = first == "dump" ? CommandKind::Dump : CommandKind::Almanac;
        command.from = *from.date;
        command.to = *to.date;
        return {command, {}};
    }
    if (first == "workdays" || first == "workday") {
        // The two commands share the count of words and the first date and differ only in the last
        // word: a second date for workdays, a signed number for workday.
        const bool count = first == "workdays";
        const std::string usage = count ? "workdays needs two dates: cncal workdays FROM TO"
                                        : "workday needs a date and a number: cncal workday DATE N";
        if (positional.size() < 3) return Fail(usage);
        if (positional.size() > 3)
            return Fail("unexpected argument " + Quoted(positional[3]) + " after " +
                        (count ? "the two dates of workdays" : "the date and number of workday"));
        const std::optional<CivilDate> from = ReadCountedDate(positional[1], error);
        if (!from) return Fail(error);
        if (count) {
            const std::optional<CivilDate> to = ReadCountedDate(positional[2], error);
            if (!to) return Fail(error);
            command.kind = CommandKind::Workdays;
            // The dates are stored in the order given, without the check for a reversed range that
            // dump and ics make, because workdays accepts FROM after TO and counts it as negative.
            command.from = *from;
            command.to = *to;
        } else {
            const std::optional<long long> n = ReadDayCount(positional[2], error);
            if (!n) return Fail(error);
            command.kind = CommandKind::Workday;
            // workday keeps its start in `date`, not in `from`, and its signed N in `count`.
            // Whether the day N leads to still lies within the counted years is not checked here.
            command.date = *from;
            command.count = *n;
        }
        return {command, {}};
    }
    if (first == "holidays") {
        const std::string usage =
            "holidays needs parse or import and a file: cncal holidays parse FILE|-";
        if (positional.size() < 2) return Fail(usage);
        const std::string_view what = positional[1];
        // The subcommand is checked before the file is asked for, so `holidays foo` is told about
        // the unknown word rather than about a missing file.
        if (what != "parse" && what != "import")
            return Fail("unknown holidays command " + Quoted(what) + ": expected parse or import");
        if (positional.size() < 3)
            return Fail("holidays " + std::string(what) +
                        " needs the notice's file, or - for standard input");
        if (positional.size() > 3)
            return Fail("unexpected argument " + Quoted(positional[3]) +
                        " after the file of holidays " + std::string(what));
        command.kind = what == "parse" ? CommandKind::HolidaysParse : CommandKind::HolidaysImport;
        // Kept as typed, with "-" included; turning it into standard input is left to whoever runs
        // the command.
        command.noticeFile = std::string(positional[2]);
        return {command, {}};
    }
    if (first == "ics") {
        if (positional.size() < 3) return Fail("ics needs two years: cncal ics FROM_YEAR TO_YEAR");
        if (positional.size() > 3)
            return Fail("unexpected argument " + Quoted(positional[3]) +
                        " after the two years of ics");
        // FROM is read completely before TO, so when both are bad the message is about the first.
        // Both have to be in range before they are compared.
        const std::optional<int> from = ReadShownYear(positional[1], error);
        if (!from) return Fail(error);
        const std::optional<int> to = ReadShownYear(positional[2], error);
        if (!to) return Fail(error);
        // Equal years pass and export a single year.
        if (*to < *from)
            return Fail("reversed range: year " + Quoted(positional[1]) + " comes after " +
                        Quoted(positional[2]));
        command.kind = CommandKind::Ics;
        command.fromYear = *from;
        command.toYear = *to;
        return {command, {}};
    }
    // Whatever is left should be a year. The empty test protects first[0], as an argument can be
    // an empty string. A leading '-' is let through so that "-5" gets a message about years from
    // ReadShownYear instead of being called an unknown command.
    if (first.empty() || !((first[0] >= '0' && first[0] <= '9') || first[0] == '-'))
        return Fail("unknown command " + Quoted(first) + " (try 'cncal --help')");
    // Checked before the year is read, so `cncal 2024 5 7` names the extra word.
    if (positional.size() > 2) return Fail("unexpected argument " + Quoted(positional[2]));
    const std::optional<int> year = ReadShownYear(first, error);
    if (!year) return Fail(error);
    command.year = *year;
    if (positional.size() == 1) {
        command.kind = CommandKind::Year;
        return {command, {}};
    }
    // `month` is tested for a value before it is dereferenced. The number is read by ParseInt and
    // then held to 1..12, so 0 and 13 get the same message as text that is no number.
    const std::optional<int> month = ParseInt(positional[1]);
    if (!month || *month < 1 || *month > 12)
        return Fail("invalid month " + Quoted(positional[1]) + ": expected 1..12");
    command.kind = CommandKind::Month;
    command.month = *month;
    return {command, {}};
}

// The text is one raw string literal, printed exactly as it stands, indentation included, and a
// closing parenthesis directly followed by a double quote would end it early. Its numbers are
// typed in, not taken from constants: the 4096 bytes, 100000 lines and 10000 anniversaries under
// --events repeat the limits of AnniversaryLimits, and the year ranges repeat those checked above,
// so both places have to change together.
std::string HelpText() {
    // Kept within 80 columns (Chinese characters take two).
    return R"(Usage: cncal [--color[=WHEN]]                 this month
       cncal [--color[=WHEN]] YEAR MONTH      one month
       cncal [--color[=WHEN]] YEAR            the twelve months of a year
       cncal --date YYYY-MM-DD [--why]        every calendar text of one day
       cncal lunar YEAR MONTH DAY [leap]      the civil date of a lunar date
       cncal dump FROM TO                     one tab-separated line per day
       cncal almanac FROM TO                  the almanac (黄历) of every day
       cncal hours YYYY-MM-DD [--zishi WHEN]  the twelve hours (时辰) of a day
       cncal ics FROM_YEAR TO_YEAR [--only KINDS] [--event NAME=MM-DD]...
             [--events FILE]...               festivals, solar terms and
                                              anniversaries as iCalendar
       cncal workdays FROM TO                 the number of working days
       cncal workday DATE N                   the Nth working day after DATE
       cncal holidays parse FILE|-            a holiday notice as the data file
       cncal holidays import FILE|-           ... put into one's own file
       cncal --help                           this text

Chinese (lunar) calendar on the command line.

Month grids run Sunday to Saturday. Under each day number stands its lunar
line: the lunar day, or the lunar month on the first day of a lunar month,
replaced by a Gregorian festival, that by a solar term, and that by a lunar
festival. The title holds the year, the month, the sexagenary name and zodiac
animal of the lunar year of the month's first day (the year that begins at
春节, so the name and the animal always belong together) and, before 1949, the
reign-era year. A year shows two or three months side by side when the
terminal is wide enough, one below the other otherwise and when the output is
not a terminal.

Official days off (休) and the weekend days made working days (班) carry
their mark right of the day number, in red and bold with colour; the law's
days off of a year whose notice is not out yet carry 法, Hong Kong's and
Macau's public holidays 假. A line under the grid explains the marks. Days off
are red like weekends, make-up working days are not.

Ranges: month grids, --date, lunar and ics cover the years 1..2100; dump and
almanac cover -9999..9999; workdays and workday cover 1..9999.

Dates are civil dates: Julian up to 1582-10-04, Gregorian from 1582-10-15
(the days between do not exist), BC years negative with no year 0 (-0001 is
1 BC).

--date YYYY-MM-DD
    Prints the Gregorian date and weekday, the lunar date, and every text of
    the day: CnYear, CnMonth, CnDay, GzYear, GzMonth, GzDay, Animal,
    Constellation, SolarTerm, SolarTermTime (the term's moment, HH:MM Beijing
    time), Holiday, CnHoliday, Official, OfficialName, OfficialText, EraText
    and LunarNote, then the day's almanac: Nayin, DayOfficer, Mansion,
    ClashDay, ClashAnimal, Sha, Pengzu, FetalGod, XiShen, FuShen, CaiShen, Fu
    and Shujiu, and the day's judgements after the Qing court's 协纪辨方书
    (1741): Zhishen (the day's 黄道 or 黑道 spirit), Yi and Ji (what the day
    suits and forbids, of the 通书's sixty activities; 诸事皆忌, 余事皆忌,
    诸事不宜 or 诸事不忌 where the book says so of the whole day), Jishen and
    Xiongsha (its auspicious and baleful spirits).
    With --why, one Why line for each item says which spirits and which rule
    of the book (chapter and page) put it there. CnYear, the year name
    in LunarDate and Animal follow the lunar year, which begins at 春节;
    GzYear, the year of the stems and branches of GzMonth and GzDay, begins
    at 立春. Between the two they name neighbouring years. Official is off for
    an official day off, work for a make-up working day and statutory for a
    day off by law in a year whose arrangement is not published, OfficialName
    the holiday, OfficialText the day's place in it (春节假期 第3天，共8天,
    补班（春节调休）, 法定假日（2028年放假安排尚未发布）); all three are empty
    on other days. LunarNote, before 1368, says that the lunar date is
    computed from true new moons and may differ by a day from the calendar
    then in use (before 619 calendars used mean new moons).

lunar YEAR MONTH DAY [leap]
    Prints the civil date of a lunar date of the lunar years 1..2100, with
    the same fields as --date. The date may also be written 2024-08-15,
    2023-L02-01 (L for a leap month) or with Chinese names: 2024 八月 十五,
    农历2023年闰二月初一 (正月 ... 冬月 腊月, 初一 ... 廿九 三十). A lunar
    date that does not exist (day 30 of a month of 29 days, a leap month the
    year does not have) is bad input, and the message says which part.
    A date may also be written with a reign era, as genealogies write it:
    光绪十年三月初五, 康熙3年正月初一, 清光绪十年三月初五, 东汉建武二年三月初五
    (dynasty or ruler optional; 元年, Chinese or Arabic year numerals). The
    era year is a lunar year; 民国 dates without lunar names are civil
    (民国元年1月1日), with them lunar (民国元年正月初一). The report then adds
    EraDate, the era and the date as typed. An era name that several eras
    carry in that year is bad input, and the eras are listed; so is a year
    past the era's end.

dump FROM TO
    Every date from FROM to TO inclusive (years -9999..9999), after this
    header:
      date ok lunar_year lunar_month is_leap lunar_day year_cycle
      month_cycle day_cycle animal_index constellation_index solar_term
      holiday cn_holiday cn_month_text cn_day_text era_text solar_term_time
      official_day official_holiday
    Columns are separated by tabs. ok is 1 when the lunar date is known
    (years -849..2100); otherwise the lunar columns are empty. Booleans are
    0/1; cycles are indexes 0..59 (0 = 甲子), animal_index 0..11 (0 = 鼠),
    constellation_index 0..11 (0 = 白羊). official_day is off, work,
    statutory or empty, official_holiday the holiday it belongs to, as --date
    gives them.

almanac FROM TO
    The almanac (黄历) of every date from FROM to TO inclusive (years
    -9999..9999), tab-separated after this header:
      date gz_day nayin officer mansion chong chong_animal sha fetal_god
      pengzu xi_shen fu_shen cai_shen fu fu_day shujiu shujiu_day zhishen
      zhishen_kind jishen xiongsha yi ji
    gz_day is the day's stem and branch; officer the 建除 officer; mansion
    the lunar mansion with its planet and animal; chong, chong_animal and
    sha the clashing day, its animal and the direction of 煞; fetal_god the
    place and direction of 胎神; pengzu the stem's and the branch's taboos;
    xi_shen, fu_shen and cai_shen the directions of 喜神, 福神 and 财神. fu
    (初伏, 中伏, 末伏) and shujiu (一九 ... 九九) name the period of 三伏 and
    数九, fu_day and shujiu_day the day in it from 1; all four are empty
    outside them. zhishen is the day's 黄道/黑道 spirit and zhishen_kind 黄道 or
    黑道; jishen and xiongsha its auspicious and baleful spirits, yi and ji
    the activities it suits and forbids (every one of them on a day 诸事皆忌),
    comma-separated, after the 协纪辨方书; these six are empty outside 1..2100.

hours YYYY-MM-DD
    The twelve double hours of a day (years 1..2100), tab-separated after
    this header:
      branch name range gz zhishen luck spirits
    from 子 (23:00-01:00) to 亥: the hour's stem and branch by 五鼠遁, its
    黄道/黑道 spirit (宝光 in the 天德 place), luck 吉 on 黄道 and 凶 on 黑道,
    and its hour spirits (日禄, 天乙贵人, 喜神, 天官贵人, 福星贵人, 五不遇,
    路空, 日建, 日合, 日马, 日破, 日害, 日刑, 四大吉时, 贵登天门, 九丑, 旬空).
  --zishi WHEN        early (the default): the day begins at 23:00, so its
                      子 hour runs from 23:00 the evening before; late: the
                      civil day keeps 23:00-24:00 as its late 子 (晚子), a
                      13th line, with the next 子's stem, and its early 子
                      (早子) is 00:00-01:00

ics FROM_YEAR TO_YEAR
    Writes an iCalendar (RFC 5545) file to standard output: one all-day
    event for each lunar festival, Gregorian festival and solar term of the
    years FROM_YEAR..TO_YEAR (within 1..2100), and for each anniversary.
    Event dates are written in the Gregorian calendar, as calendar
    applications expect; UIDs and time stamps are stable, so the same
    arguments always give the same file.
  --only KINDS        only these kinds, comma-separated: lunar (lunar
                      festivals), terms (solar terms), western (Gregorian
                      festivals), holidays (official days off and make-up
                      working days, only when named), almanac (each day's
                      黄道/黑道 spirit, 宜, 忌 and spirits in the description
                      of an all-day event, only when named); anniversaries
                      are always written
  --event NAME=MM-DD  a lunar anniversary such as 妈妈生日=08-15: one event
                      a year on the civil date of lunar month MM, day DD;
                      LMM-DD for a leap month (爷爷忌日=L03-10); Chinese
                      names also do (八月十五, 闰三月初十); repeatable
  --events FILE       anniversaries from FILE (a pipe too), one NAME=MM-DD
                      a line; blank lines and lines starting with # are
                      skipped; a line holds at most 4096 bytes, at most
                      100000 lines are read in all, and at most 10000
                      anniversaries (with --event)
    In a year whose month has 29 days, an anniversary on day 30 falls on
    day 29. In a year without the leap month, a leap-month anniversary falls
    on the ordinary month of that number. Years before 1583 in which the
    calendar cannot place the day get no event (a note says so). With
    holidays, each run of official days off is one event over the whole run
    (春节假期), each make-up working day one event (补班（春节调休）), each
    statutory day of a year whose arrangement is not published one event
    (春节（法定假日）); notes name the years that no holiday schedule covers
    and those with their statutory days only.

workdays FROM TO
    The number of working days from FROM to TO inclusive (years 1..9999):
    Monday to Friday, less the official days off, plus the make-up working
    days. When FROM comes after TO the count of TO..FROM is printed negated.

workday DATE N
    The Nth working day after DATE (N > 0), before it (N < 0), or DATE
    itself (N = 0), within the years 1..9999.

    For years that no holiday schedule covers, both count Monday to Friday
    as the working days; for the years with their statutory days only,
    Monday to Friday less those days; a note on standard error names them.

Official days off and make-up working days:
    Each region's schedule is built in: the mainland's (cn) from the State
    Council's yearly notices from 2001, Taiwan's (tw), Hong Kong's (hk) and
    Macau's (mo) from their governments' lists from 2020. For a mainland year
    after the notices (up to 2100) only the law's statutory days are known,
    and shown as such, with no make-up working days. A file of the same
    format in $XDG_DATA_HOME/cncal/holidays.txt (~/.local/share/cncal/
    holidays.txt when XDG_DATA_HOME is not set) adds newer years or a
    schedule of one's own and wins over the years it covers; see man cncal
    for its format. Lines that cannot be read are reported on standard error
    with the file and line number, and the rest is used. Other years have no
    marks.

holidays parse FILE|-
    Reads a notice on the arrangement of holidays (国务院办公厅关于YYYY年部分
    节假日安排的通知, or a later one that changes a year) from FILE, or from
    standard input for -, and prints its year in the format of the data
    file, each paragraph quoted above its days. The text may be pasted from
    the web page or the page saved as HTML or text, in UTF-8, UTF-16 or
    GB18030, in simplified or traditional characters. Every day is checked
    against what the notice says of it (weekday and lunar remarks, 共N天,
    make-up working days on weekends); a sentence that cannot be read is
    quoted, cut short, and the exit status is 2. A JSON file of the year's
    days ({"year":..., "papers":[...], "days":[{"name","date","isOffDay"}]})
    is read too; such files leave out the weekend days a notice only joins
    "与周末连休" to a day off, and the output says so.

holidays import FILE|-
    As parse, then puts the year into $XDG_DATA_HOME/cncal/holidays.txt
    (created when missing): a block of that year for the mainland is
    replaced where it stands, otherwise the year is added at the end (after
    "region cn" when the file ends in another region); every other line of
    the file stays as it is. The file is replaced in one step, so that a
    failure leaves it as it was. Prints the days that changed (added,
    removed, changed) against what the schedules gave before.

Options:
  --formula       solar terms and new moons by the calendar's formulas in every
                  year; by default 1900..2100 take them from an ephemeris (the
                  moments computed with the IAU's routines, Beijing time)
  --color[=WHEN]  colour of month grids: auto (on a terminal, unless NO_COLOR
                  is set or TERM is dumb), always or never; a bare --color
                  means always; default auto
  --region WHICH  whose official days off: cn (the mainland), tw (Taiwan),
                  hk (Hong Kong), mo (Macau) or none; default as the locale
                  says (zh_TW -> tw, zh_HK -> hk, zh_MO -> mo, else cn)
  --script WHICH  the characters of every text cncal writes: hans
                  (simplified), hant-tw (traditional, Taiwan's forms and
                  words, with 民國 years beside the Western ones from 1912)
                  or hant-hk (traditional, Hong Kong's forms); default as
                  the locale says (LC_ALL, LC_MESSAGES or LANG: zh_TW ->
                  hant-tw, zh_HK and zh_MO -> hant-hk, else hans). dump and
                  almanac write one script per run
  -h, --help      show this text

Environment:
  NO_COLOR     when set to a value that is not empty, --color=auto prints no
               colour
  TERM         dumb: --color=auto prints no colour
  COLUMNS      width of the terminal for the year view, instead of the width
               the terminal reports
  LANG         zh_TW.UTF-8, zh_HK.UTF-8 or zh_MO.UTF-8: traditional
               characters without --script (LC_ALL and LC_MESSAGES first)
  CNCAL_TODAY  YYYY-MM-DD to mark as today instead of the system's date (for
               tests and scripts); a bad value is reported and ignored, an
               empty one counts as unset
  XDG_DATA_HOME, HOME  where the user's holiday file is looked for

Exit status: 0 on success, 1 when the output or the holiday file cannot be
written, 2 for bad input.
)";
}

}  // namespace cli
