/* A tour of the calendar library from C: both conversions, the solar terms with their moments,
 * the sexagenary names, festivals, a reign era, the almanac, the official days off and working
 * days, and how a text too long for its buffer is noticed. */
#include <cncal/cncal_c.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Stops the tour on an error, with the library's words for it. */
static int check(int result, const char* what) {
    if (result < 0) {
        fprintf(stderr, "%s: %s\n", what, cncal_strerror(result));
        exit(1);
    }
    return result;
}

int main(void) {
    const cncal_date new_year = {2024, 2, 10};
    const cncal_lunar_date leap = {2023, 2, 1, 1};
    const cncal_date reform = {1582, 10, 4};
    const cncal_date national_day = {2024, 10, 1};
    const cncal_date dog_day = {2024, 7, 25};
    const cncal_date first = {2024, 1, 1}, last = {2024, 12, 31}, before_holiday = {2024, 9, 30};
    const cncal_date no_such_day = {2023, 2, 29};
    cncal_lunar_date lunar;
    cncal_date civil;
    cncal_solar_term terms[24];
    cncal_sexagenary gz;
    cncal_official_day mark;
    cncal_workday_count count;
    cncal_workday_step step;
    char text[256], small[8];
    int i, n, length;

    printf("cncal %s\n", cncal_version());

    /* A civil date to its lunar date, and a lunar date (a leap month) to its civil date. */
    check(cncal_to_lunar(new_year, CNCAL_EPHEMERIS, &lunar), "to_lunar");
    check(cncal_lunar_date_name(lunar, text, sizeof text), "lunar_date_name");
    printf("2024-02-10 is lunar %d %s\n", lunar.year, text);
    check(cncal_to_civil(leap, CNCAL_EPHEMERIS, &civil), "to_civil");
    check(cncal_lunar_date_name(leap, text, sizeof text), "lunar_date_name");
    printf("lunar 2023 %s is %04d-%02d-%02d\n", text, civil.year, civil.month, civil.day);
    /* Before the 1582 reform dates are Julian. */
    check(cncal_to_lunar(reform, CNCAL_EPHEMERIS, &lunar), "to_lunar");
    check(cncal_lunar_date_name(lunar, text, sizeof text), "lunar_date_name");
    printf("1582-10-04 is lunar %d %s\n", lunar.year, text);

    /* The solar terms of a year, with their moments in UTC+8. */
    n = check(cncal_solar_terms(2024, CNCAL_EPHEMERIS, terms, 24), "solar_terms");
    for (i = 0; i < n; ++i)
        if (strcmp(terms[i].name, "立春") == 0 || strcmp(terms[i].name, "冬至") == 0)
            printf("%s %04d-%02d-%02d %02d:%02d\n", terms[i].name, terms[i].date.year,
                   terms[i].date.month, terms[i].date.day, terms[i].hour, terms[i].minute);

    /* Sexagenary names: the year turns at 立春, the animal with the lunar year at 春节. */
    check(cncal_sexagenary_of(new_year, CNCAL_EPHEMERIS, &gz), "sexagenary_of");
    printf("%s年 %s月 %s日, the year of the %s\n", gz.year_name, gz.month_name, gz.day_name,
           gz.animal_name);

    /* Festivals and the reign era. */
    check(cncal_lunar_festival(new_year, CNCAL_EPHEMERIS, text, sizeof text), "lunar_festival");
    printf("festival: %s, ", text);
    check(cncal_gregorian_festival(national_day, text, sizeof text), "gregorian_festival");
    printf("%s\n", text);
    check(cncal_era_text(1900, text, sizeof text), "era_text");
    printf("era of 1900: %s\n", text);

    /* The almanac of a day, one text at a time. */
    check(
        cncal_almanac_text(dog_day, CNCAL_EPHEMERIS, CNCAL_ALMANAC_DAY_OFFICER, text, sizeof text),
        "almanac_text");
    printf("2024-07-25: 建除 %s, ", text);
    check(
        cncal_almanac_text(dog_day, CNCAL_EPHEMERIS, CNCAL_ALMANAC_CLASH_ANIMAL, text, sizeof text),
        "almanac_text");
    printf("冲%s, ", text);
    check(cncal_almanac_text(dog_day, CNCAL_EPHEMERIS, CNCAL_ALMANAC_FU, text, sizeof text),
          "almanac_text");
    printf("%s\n", text);
    check(cncal_almanac_text(new_year, CNCAL_EPHEMERIS, CNCAL_ALMANAC_ZHISHEN, text, sizeof text),
          "almanac_text");
    printf("2024-02-10: 值神 %s（", text);
    check(cncal_almanac_text(new_year, CNCAL_EPHEMERIS, CNCAL_ALMANAC_ZHISHEN_KIND, text,
                             sizeof text),
          "almanac_text");
    printf("%s）\n", text);

    /* A text longer than its buffer: the result is its whole length, so a second call with a
     * buffer of that size gets all of it. */
    length = check(
        cncal_almanac_text(new_year, CNCAL_EPHEMERIS, CNCAL_ALMANAC_SUITABLE, small, sizeof small),
        "almanac_text");
    if ((size_t)length >= sizeof small) {
        char* whole = malloc((size_t)length + 1);
        if (!whole) return 1;
        check(cncal_almanac_text(new_year, CNCAL_EPHEMERIS, CNCAL_ALMANAC_SUITABLE, whole,
                                 (size_t)length + 1),
              "almanac_text");
        printf("宜 (%d bytes, cut to \"%s\"): %s\n", length, small, whole);
        free(whole);
    }

    /* The official days off and working days of the mainland's built-in schedule (NULL). */
    if (check(cncal_official_day_of(NULL, new_year, &mark), "official_day_of") == 1) {
        check(cncal_official_description(NULL, new_year, text, sizeof text),
              "official_description");
        printf("%s %s\n", mark.badge, text);
    }
    check(cncal_workdays_between(NULL, first, last, &count), "workdays_between");
    printf("working days in 2024: %lld\n", count.count);
    check(cncal_nth_workday(NULL, before_holiday, 1, &step), "nth_workday");
    printf("the working day after 2024-09-30: %04d-%02d-%02d\n", step.date.year, step.date.month,
           step.date.day);

    /* Errors are negative numbers, never an answer. */
    printf("2023-02-29: %s\n",
           cncal_strerror(cncal_to_lunar(no_such_day, CNCAL_EPHEMERIS, &lunar)));
    return 0;
}
