/* The calendar library from C (and from anything that calls C): civil and lunar dates, the 24
 * solar terms with their moments, sexagenary names, festivals, reign eras, the almanac (黄历) of
 * a day, the official days off and working days.
 *
 * Conventions, for every function here:
 * - A civil date is Julian up to 1582-10-04 and Gregorian from 1582-10-15; the ten days between
 *   do not exist, and -1 is 1 BC (there is no year 0). The calendar functions cover the civil
 *   years 1..2100 (CNCAL_FIRST_YEAR..CNCAL_LAST_YEAR), the official schedules 1..9999.
 * - Every function returns an int. A negative one is an error code (CNCAL_E_*, cncal_strerror
 *   words it) and nothing was answered. Otherwise the result is CNCAL_OK or, where a function
 *   says so, a count, a length or a number. Nothing throws or aborts across this interface: a
 *   failure inside the library comes back as CNCAL_E_NO_MEMORY or CNCAL_E_INTERNAL.
 * - Texts are UTF-8 in simplified characters, written snprintf-style into the caller's buffer:
 *   at most `size` bytes, the last a NUL, and the result is the whole text's length in bytes
 *   without the NUL. The text was cut short exactly when the result is >= size; a text cut short
 *   ends on a whole character, so the buffer always holds valid UTF-8. `buffer` may be NULL when
 *   size is 0, to ask for the length first. Length 0 means "no such text" (a day without a
 *   festival). On an error a buffer of size > 0 holds the empty text.
 * - A pointer for an answer must not be NULL (CNCAL_E_ARGUMENT). The structures are plain values
 *   the caller owns; the only thing the library allocates is a cncal_schedule, which
 *   cncal_schedule_free releases.
 * - Every function may be called from several threads at once; a cncal_schedule is immutable
 *   once made and may be shared between threads until it is freed.
 *
 * The header is C99 and C++. Link with -lcncal (pkg-config cncal, or CMake's cncal::calendar);
 * the library is C++, so a program linked against the static libcncal.a also needs -lstdc++ -lm
 * (pkg-config --static and cncal::calendar_static give them). */
#ifndef CNCAL_CNCAL_C_H
#define CNCAL_CNCAL_C_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The library is built with hidden symbols; these functions are its C entry points. */
#if defined(__GNUC__) || defined(__clang__)
#define CNCAL_C_API __attribute__((visibility("default")))
#else
#define CNCAL_C_API
#endif

#define CNCAL_FIRST_YEAR 1
#define CNCAL_LAST_YEAR 2100

/* ------------------------------------------------------------------------------------------ */
/* Results                                                                                    */
/* ------------------------------------------------------------------------------------------ */

/* The library's reasons are minus the values of the C++ cncal::Error (cncal/Result.h); its
 * "none there" (8) is no error here but an answer: a count or a flag of 0, an empty text. */
enum {
    CNCAL_OK = 0,
    CNCAL_E_INVALID_DATE = -1,       /* no such civil date: year 0 (1 BC is -1), a month outside
                                        1..12, a day the month does not have */
    CNCAL_E_REFORM_GAP = -2,         /* 1582-10-05 to 1582-10-14, which the reform removed */
    CNCAL_E_YEAR_RANGE = -3,         /* a date or year, or the answer's, outside the years the
                                        function covers */
    CNCAL_E_INVALID_LUNAR_DATE = -4, /* a lunar month outside 1..12, a day outside 1..30, lunar
                                        year 0 */
    CNCAL_E_NO_LEAP_MONTH = -5,      /* the lunar year has no leap month after that month */
    CNCAL_E_NO_THIRTIETH_DAY = -6,   /* day 30 of a lunar month of 29 days */
    CNCAL_E_INDEX = -7,              /* an index outside its table (a term 0..23, a cycle 0..59) */
    CNCAL_E_SYNTAX = -9,             /* a name not known (a region code) */
    /* The C interface's own: */
    CNCAL_E_ARGUMENT = -10,  /* a NULL answer pointer, a NULL buffer with size > 0, an unknown
                                reckoning, region or field */
    CNCAL_E_NO_MEMORY = -11, /* the library ran out of memory */
    CNCAL_E_INTERNAL = -12   /* any other failure inside the library */
};

/* An error code -> a few words of English saying what is wrong ("no such civil date");
 * "no error" for CNCAL_OK and a non-negative result, "unknown error" for any other number. The
 * text is static. */
CNCAL_C_API const char* cncal_strerror(int code);

/* The library's version, "0.1.0"; static. */
CNCAL_C_API const char* cncal_version(void);

/* ------------------------------------------------------------------------------------------ */
/* Civil dates                                                                                */
/* ------------------------------------------------------------------------------------------ */

typedef struct cncal_date {
    int year;  /* never 0; negative before AD 1 */
    int month; /* 1..12 */
    int day;   /* 1..31 */
} cncal_date;

/* CNCAL_OK for an existing civil date of any year, else why not (CNCAL_E_INVALID_DATE,
 * CNCAL_E_REFORM_GAP). */
CNCAL_C_API int cncal_check_date(cncal_date date);

/* An existing civil date -> its Julian Day Number (2000-01-01 is 2451545, 1582-10-15 the day
 * after 1582-10-04), into *jdn. */
CNCAL_C_API int cncal_julian_day(cncal_date date, long long* jdn);
/* A Julian Day Number -> the civil date of that day, into *date; CNCAL_E_YEAR_RANGE when its
 * year does not fit an int. */
CNCAL_C_API int cncal_civil_from_julian_day(long long jdn, cncal_date* date);
/* An existing civil date -> its weekday, 0 = Sunday .. 6 = Saturday. */
CNCAL_C_API int cncal_weekday(cncal_date date);

/* Where the moments of the solar terms and the days of the new moons come from: the argument
 * `reckoning` of the functions below. CNCAL_EPHEMERIS takes 1900..2100 from an ephemeris table
 * and earlier years from the formulas, with Beijing's meridian and the issued calendars' months
 * of 1368..1911; CNCAL_FORMULA the formulas in every year. */
enum { CNCAL_EPHEMERIS = 0, CNCAL_FORMULA = 1 };

/* ------------------------------------------------------------------------------------------ */
/* Lunar dates                                                                                */
/* ------------------------------------------------------------------------------------------ */

typedef struct cncal_lunar_date {
    int year;  /* the lunar year; -1 (1 BC) for the one that ends in AD 1, no year 0 */
    int month; /* 1..12 */
    int day;   /* 1..30 */
    int leap;  /* non-zero for a leap month, which carries the number of the month it follows */
} cncal_lunar_date;

/* A civil date of the years 1..2100 -> its lunar date, into *lunar. */
CNCAL_C_API int cncal_to_lunar(cncal_date date, int reckoning, cncal_lunar_date* lunar);
/* A lunar date -> its civil date, into *date: CNCAL_E_NO_LEAP_MONTH for a leap month the year
 * does not have, CNCAL_E_NO_THIRTIETH_DAY for day 30 of a month of 29 days, CNCAL_E_YEAR_RANGE
 * when the day falls outside the civil years 1..2100. */
CNCAL_C_API int cncal_to_civil(cncal_lunar_date lunar, int reckoning, cncal_date* date);
/* A lunar year 1..2100 -> the month 1..12 its leap month follows, 0 for a year without one. */
CNCAL_C_API int cncal_leap_month(int year);

/* Texts: "正月" .. "腊月", "闰二月" (month 1..12); "初一" .. "三十" (day 1..30); the month and
 * day of a lunar date, "八月十五", "闰二月初一" (its year is not checked). */
CNCAL_C_API int cncal_lunar_month_name(int month, int leap, char* buffer, size_t size);
CNCAL_C_API int cncal_lunar_day_name(int day, char* buffer, size_t size);
CNCAL_C_API int cncal_lunar_date_name(cncal_lunar_date lunar, char* buffer, size_t size);

/* Room for a name of the tables (a solar term, a sexagenary name, an animal, a zodiac sign, a
 * badge), its NUL included. */
#define CNCAL_NAME_SIZE 16

/* ------------------------------------------------------------------------------------------ */
/* Solar terms                                                                                */
/* ------------------------------------------------------------------------------------------ */

typedef struct cncal_solar_term {
    int index;                  /* 0 = 小寒, 1 = 大寒, 2 = 立春 .. 23 = 冬至 */
    char name[CNCAL_NAME_SIZE]; /* "立春" */
    cncal_date date;            /* the civil day of its moment, in UTC+8 */
    int hour;                   /* 0..23, UTC+8 */
    int minute;                 /* 0..59 */
} cncal_solar_term;

/* The solar terms of a civil year 1..2100 in the order of their moments, 小寒 first: writes
 * min(count, capacity) of them into terms (NULL when capacity is 0) and returns their count,
 * 24, as the text functions return lengths. */
CNCAL_C_API int cncal_solar_terms(int year, int reckoning, cncal_solar_term* terms,
                                  size_t capacity);
/* The term whose moment falls on a civil date of the years 1..2100: 1 with it in *term, 0 on
 * the other days (*term untouched). */
CNCAL_C_API int cncal_solar_term_on_day(cncal_date date, int reckoning, cncal_solar_term* term);
/* Term index 0..23 -> its name. */
CNCAL_C_API int cncal_solar_term_name(int index, char* buffer, size_t size);

/* ------------------------------------------------------------------------------------------ */
/* Sexagenary names, animal, zodiac sign                                                      */
/* ------------------------------------------------------------------------------------------ */

/* A cycle index is 0..59: 0 = 甲子 .. 59 = 癸亥. */
typedef struct cncal_sexagenary {
    int year;       /* the year's, which turns on 立春 */
    int month;      /* the month's, which turns on the 节 terms */
    int day;        /* the day's; 2000-01-01 is 54 (戊午) */
    int lunar_year; /* the lunar year's, which turns on 春节: the name that goes with the animal */
    int animal;     /* 0..11, the lunar year's animal, 0 = 鼠 */
    char year_name[CNCAL_NAME_SIZE];
    char month_name[CNCAL_NAME_SIZE];
    char day_name[CNCAL_NAME_SIZE];
    char lunar_year_name[CNCAL_NAME_SIZE];
    char animal_name[CNCAL_NAME_SIZE];
} cncal_sexagenary;

/* A civil date of the years 1..2100 -> its sexagenary names, into *names. */
CNCAL_C_API int cncal_sexagenary_of(cncal_date date, int reckoning, cncal_sexagenary* names);
/* Cycle index 0..59 -> "甲子" .. "癸亥"; branch 0..11 -> its animal "鼠" .. "猪". */
CNCAL_C_API int cncal_sexagenary_name(int index, char* buffer, size_t size);
CNCAL_C_API int cncal_animal_name(int index, char* buffer, size_t size);
/* A civil date of the years 1..2100 -> its Western zodiac sign 0..11 (0 = 白羊; 宝瓶 from
 * 20 January), as the result; the sign's name. */
CNCAL_C_API int cncal_constellation(cncal_date date);
CNCAL_C_API int cncal_constellation_name(int index, char* buffer, size_t size);

/* ------------------------------------------------------------------------------------------ */
/* Festivals and reign eras                                                                   */
/* ------------------------------------------------------------------------------------------ */

/* A civil date of the years 1..2100 -> its festival of the Western calendar ("国庆节", "母亲节")
 * or of the lunar calendar ("春节", "除夕"); length 0 on a day without one. */
CNCAL_C_API int cncal_gregorian_festival(cncal_date date, char* buffer, size_t size);
CNCAL_C_API int cncal_lunar_festival(cncal_date date, int reckoning, char* buffer, size_t size);
/* A civil year 1..2100 -> its dynasty, ruler and reign-era year, "[清]德宗 爱新觉罗载湉 光绪26年";
 * length 0 from 1949 on. */
CNCAL_C_API int cncal_era_text(int year, char* buffer, size_t size);

/* ------------------------------------------------------------------------------------------ */
/* The almanac of a day                                                                       */
/* ------------------------------------------------------------------------------------------ */

/* What cncal_almanac_text gives. Lists are their items in order, one blank between. */
enum {
    CNCAL_ALMANAC_NAYIN = 0,    /* 纳音, "松柏木" */
    CNCAL_ALMANAC_DAY_OFFICER,  /* 建除, "危" */
    CNCAL_ALMANAC_MANSION,      /* 星宿, "角木蛟" */
    CNCAL_ALMANAC_CLASH_DAY,    /* the day it clashes with, "甲申" */
    CNCAL_ALMANAC_CLASH_ANIMAL, /* that day's animal, "猴" */
    CNCAL_ALMANAC_SHA,          /* 煞's direction, "北" */
    CNCAL_ALMANAC_PENGZU,       /* 彭祖百忌, the two taboos */
    CNCAL_ALMANAC_FETAL_GOD,    /* 胎神, "碓磨炉 外正北" */
    CNCAL_ALMANAC_XI_SHEN,      /* 喜神's direction */
    CNCAL_ALMANAC_FU_SHEN,      /* 福神's */
    CNCAL_ALMANAC_CAI_SHEN,     /* 财神's */
    CNCAL_ALMANAC_FU,           /* the place in 三伏, "中伏第1天"; empty on other days */
    CNCAL_ALMANAC_SHUJIU,       /* the place in 数九, "一九第1天"; empty on other days */
    /* The judgements after the 协纪辨方书 (1741): */
    CNCAL_ALMANAC_ZHISHEN,              /* 值神, "金匮" */
    CNCAL_ALMANAC_ZHISHEN_KIND,         /* "黄道" or "黑道" */
    CNCAL_ALMANAC_SUITABLE,             /* 宜, the activities: "祭祀 祈福 …" */
    CNCAL_ALMANAC_UNSUITABLE,           /* 忌 */
    CNCAL_ALMANAC_AUSPICIOUS_SPIRITS,   /* 吉神 */
    CNCAL_ALMANAC_INAUSPICIOUS_SPIRITS, /* 凶神 */
    CNCAL_ALMANAC_VERDICT, /* the whole day's word with its reason, "诸事不宜：…";
                              empty when the book has none */
    CNCAL_ALMANAC_FIELD_COUNT
};

/* A civil date of the years 1..2100 -> one text of its almanac; CNCAL_E_ARGUMENT for a field
 * outside 0..CNCAL_ALMANAC_FIELD_COUNT-1. */
CNCAL_C_API int cncal_almanac_text(cncal_date date, int reckoning, int field, char* buffer,
                                   size_t size);

/* ------------------------------------------------------------------------------------------ */
/* Official days off and working days                                                         */
/* ------------------------------------------------------------------------------------------ */

enum {
    CNCAL_REGION_MAINLAND = 0,  /* 中国大陆, "cn": the State Council's notices from 2001 */
    CNCAL_REGION_TAIWAN = 1,    /* 台灣, "tw" */
    CNCAL_REGION_HONG_KONG = 2, /* 香港, "hk" */
    CNCAL_REGION_MACAU = 3      /* 澳門, "mo" */
};

/* "cn", "tw", "hk", "mo" -> the region; CNCAL_E_SYNTAX for anything else. */
CNCAL_C_API int cncal_region_of_code(const char* code);
/* A locale name ("zh_TW.UTF-8") -> the region its users expect (zh_TW Taiwan, zh_HK Hong Kong,
 * zh_MO Macau, every other the mainland); NULL reads as the mainland's. */
CNCAL_C_API int cncal_region_of_locale(const char* locale);
/* "中国大陆", "台灣", "香港", "澳門". */
CNCAL_C_API int cncal_region_name(int region, char* buffer, size_t size);

/* A region's official schedule. Every function that takes one reads NULL as the mainland's
 * built-in schedule. */
typedef struct cncal_schedule cncal_schedule;

/* A region's built-in schedule, into *schedule. */
CNCAL_C_API int cncal_schedule_builtin(int region, cncal_schedule** schedule);
/* A region's built-in schedule with files of the same format read over it in order, each later
 * one winning (the format is described at the head of share/cncal/official-holidays.txt); a file
 * that does not exist is skipped. Lines that cannot be read are skipped and reported, one
 * diagnostic each ("file:12: reason"). files may be NULL when count is 0. */
CNCAL_C_API int cncal_schedule_load(int region, const char* const* files, size_t count,
                                    cncal_schedule** schedule);
/* The number of diagnostics loading found, and the index-th of them as text. */
CNCAL_C_API int cncal_schedule_diagnostic_count(const cncal_schedule* schedule);
CNCAL_C_API int cncal_schedule_diagnostic(const cncal_schedule* schedule, size_t index,
                                          char* buffer, size_t size);
/* 1 when a notice or list covers the year, else 0; 1 for a mainland year after the notices
 * that holds only the law's statutory days (2025..2100 when no notice covers it), else 0. */
CNCAL_C_API int cncal_schedule_covers_year(const cncal_schedule* schedule, int year);
CNCAL_C_API int cncal_schedule_is_statutory_year(const cncal_schedule* schedule, int year);
/* Releases a schedule; NULL is ignored. */
CNCAL_C_API void cncal_schedule_free(cncal_schedule* schedule);

enum {
    CNCAL_DAY_ORDINARY = 0, /* no mark */
    CNCAL_DAY_OFF = 1,      /* a day off of a holiday (休; 假 for Hong Kong's and Macau's) */
    CNCAL_DAY_WORK = 2,     /* a weekend day made a working day for a holiday (班) */
    CNCAL_DAY_STATUTORY = 3 /* a statutory day off of a mainland year whose arrangement is not
                               published (法) */
};

typedef struct cncal_official_day {
    int kind;         /* CNCAL_DAY_* */
    int index_in_run; /* OFF, STATUTORY: the 1-based place in the run of days off; else 0 */
    int run_length;   /* OFF, STATUTORY: the days in that run; else 0 */
    int year;         /* the year whose schedule gave the mark; 0 on an ordinary day */
    char badge[CNCAL_NAME_SIZE]; /* "休", "班", "法", "假"; empty on an ordinary day */
} cncal_official_day;

/* A civil date of the years 1..9999 -> its mark: 1 with it in *day, 0 on an ordinary day (with
 * *day set to CNCAL_DAY_ORDINARY). */
CNCAL_C_API int cncal_official_day_of(const cncal_schedule* schedule, cncal_date date,
                                      cncal_official_day* day);
/* Its holiday ("春节"; for a make-up working day the holiday it makes up for) and description
 * ("春节假期 第1天，共8天", "补班（春节调休）"); length 0 on an ordinary day. */
CNCAL_C_API int cncal_official_holiday(const cncal_schedule* schedule, cncal_date date,
                                       char* buffer, size_t size);
CNCAL_C_API int cncal_official_description(const cncal_schedule* schedule, cncal_date date,
                                           char* buffer, size_t size);

/* A civil date of the years 1..9999 -> 1 for a working day (a day marked 班, or a Monday to
 * Friday not marked off), 0 for a day off. Years no schedule covers count Monday to Friday. */
CNCAL_C_API int cncal_is_workday(const cncal_schedule* schedule, cncal_date date);

/* A count of working days, and the years it passed that have no published arrangement. */
typedef struct cncal_workday_count {
    long long count;     /* the working days */
    int plain_years;     /* years that no schedule covers, counted Monday to Friday */
    int statutory_years; /* years with only their statutory days, counted Monday to Friday less
                            those days */
} cncal_workday_count;

/* The working days from `from` to `to`, both included, into *result; negated when `from` comes
 * after `to`. */
CNCAL_C_API int cncal_workdays_between(const cncal_schedule* schedule, cncal_date from,
                                       cncal_date to, cncal_workday_count* result);

/* A step of n working days, and the years it passed over (the date it starts from excluded)
 * that have no published arrangement. */
typedef struct cncal_workday_step {
    cncal_date date; /* the day reached */
    int plain_years; /* as in cncal_workday_count */
    int statutory_years;
} cncal_workday_step;

/* The n-th working day after date (before it for a negative n, date itself for 0), into
 * *result; CNCAL_E_YEAR_RANGE when it would leave the years 1..9999. */
CNCAL_C_API int cncal_nth_workday(const cncal_schedule* schedule, cncal_date date, long long n,
                                  cncal_workday_step* result);

#ifdef __cplusplus
}
#endif

#endif /* CNCAL_CNCAL_C_H */
