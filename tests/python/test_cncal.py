"""The Python module against the calendar's known days, an independent Julian-calendar count and
the cncal tool's dump (CNCAL_TOOL names the program; those cases are skipped without it)."""

import datetime
import os
import pickle
import subprocess
import warnings

import pytest

import cncal

CST = datetime.timezone(datetime.timedelta(hours=8))


def julian_day_of_julian_calendar(year, month, day):
    """The Julian Day Number of a Julian-calendar date (astronomical years), by the textbook
    formula, so that the module's reading of datetime.date is checked by other arithmetic."""
    if year < 0:
        year += 1
    a = (14 - month) // 12
    y = year + 4800 - a
    m = month + 12 * a - 3
    return day + (153 * m + 2) // 5 + 365 * y + y // 4 - 32083


def julian_day_of(date):
    return date.toordinal() + 1721425


# --- reading days ------------------------------------------------------------------------


@pytest.mark.parametrize(
    "date, civil",
    [
        (datetime.date(2024, 2, 10), (2024, 2, 10)),
        (datetime.date(1582, 10, 15), (1582, 10, 15)),  # the first Gregorian day
        (datetime.date(1582, 10, 14), (1582, 10, 4)),   # the last Julian day
        (datetime.date(1582, 10, 5), (1582, 9, 25)),
        (datetime.date(1000, 1, 1), (999, 12, 27)),  # 5 days apart then
        (datetime.date(1, 1, 1), (1, 1, 3)),            # datetime.date.min
        (datetime.datetime(1582, 10, 14, 23, 59), (1582, 10, 4)),  # a datetime's date
    ],
)
def test_a_datetime_date_is_the_same_day_of_the_civil_calendar(date, civil):
    assert cncal.civil(date) == civil
    assert cncal.day(date).civil == civil
    assert cncal.day(civil).date == datetime.date(date.year, date.month, date.day)
    assert cncal.to_lunar(date) == cncal.to_lunar(civil)


def test_days_cross_by_the_julian_day_number_over_the_whole_range():
    # Every 37th day from datetime.date.min to the end of 2100: each Julian civil date must have
    # the datetime's Julian Day Number, and each answer must come back as the same datetime.
    last = datetime.date(2100, 12, 31).toordinal()
    for ordinal in range(1, last + 1, 37):
        date = datetime.date.fromordinal(ordinal)
        civil = cncal.civil(date)
        if julian_day_of(date) < 2299161:
            assert julian_day_of_julian_calendar(*civil) == julian_day_of(date), date
        else:
            assert civil == (date.year, date.month, date.day)
        assert cncal.day(date).date == date


@pytest.mark.parametrize(
    "civil, reason",
    [
        ((2023, 2, 29), "2023-02-29: no such civil date (2023-02 has 28 days)"),
        ((1582, 10, 10), "1582-10-10: a date the 1582 calendar reform removed"),
        ((2024, 13, 1), "2024-13-01: no such civil date (month 13; months are 1..12)"),
        ((2024, 4, 31), "(2024-04 has 30 days)"),
        ((0, 1, 1), "no such civil date (there is no year 0; 1 BC is -1)"),
        ((2101, 1, 1), "2101-01-01: year outside the range covered (the years 1..2100)"),
        ((-1, 12, 31), "-0001-12-31: year outside the range covered (the years 1..2100)"),
        ((2024, 2, 2**70), "day 1180591620717411303424 is out of range"),
    ],
)
def test_a_day_that_is_not_one_or_outside_the_years_is_refused_with_its_reason(civil, reason):
    for function in (cncal.to_lunar, cncal.day):
        with pytest.raises(ValueError) as error:
            function(civil)
        assert reason in str(error.value)


def test_datetime_dates_after_2100_are_refused_for_the_calendar_but_not_the_schedule():
    with pytest.raises(ValueError, match=r"year outside the range covered \(the years 1..2100\)"):
        cncal.to_lunar(datetime.date(2101, 1, 1))
    assert cncal.is_workday(datetime.date(2101, 1, 3)) is True  # a Monday
    with pytest.raises(ValueError, match=r"year outside the range covered \(the years 1..9999\)"):
        cncal.is_workday((10000, 1, 1))


@pytest.mark.parametrize("value", ["2024-02-10", (2024, 2), (2024, 2, 10, 0), [2024, 2, 10],
                                   (2024.0, 2, 10), None, 20240210])
def test_a_day_of_the_wrong_type_is_a_type_error(value):
    with pytest.raises(TypeError):
        cncal.to_lunar(value)


# --- lunar dates -------------------------------------------------------------------------


def test_to_lunar_gives_the_lunar_date_and_its_texts():
    lunar = cncal.to_lunar(datetime.date(2024, 2, 10))
    assert lunar == (2024, 1, 1, False, ("甲辰", "龙", "正月", "初一", "甲辰年正月初一"))
    assert (lunar.year, lunar.month, lunar.day, lunar.leap) == (2024, 1, 1, False)
    assert lunar.texts.text == "甲辰年正月初一"
    assert pickle.loads(pickle.dumps(lunar)) == lunar  # the types are found as cncal.LunarDate
    # The day before 春节 is still the old year, with its name and animal.
    eve = cncal.to_lunar((2024, 2, 9))
    assert eve[:4] == (2023, 12, 30, False)
    assert eve.texts == ("癸卯", "兔", "腊月", "三十", "癸卯年腊月三十")
    leap = cncal.to_lunar((2023, 3, 22))
    assert leap[:4] == (2023, 2, 1, True) and leap.texts.month == "闰二月"
    # The first days of AD 1 belong to lunar year -1 (1 BC).
    assert cncal.to_lunar((1, 1, 1))[:4] == (-1, 11, 19, False)


@pytest.mark.parametrize(
    "lunar, civil",
    [
        ((2024, 1, 1, False), datetime.date(2024, 2, 10)),
        ((2023, 2, 1, True), datetime.date(2023, 3, 22)),
        ((2023, 2, 1, False), datetime.date(2023, 2, 20)),
        ((2100, 12, 29, False), datetime.date(2101, 1, 28)),  # in the schedule years only
        ((1582, 9, 18, False), datetime.date(1582, 10, 14)),  # the civil 1582-10-04
        ((1582, 9, 19, False), datetime.date(1582, 10, 15)),
    ],
)
def test_to_civil_gives_the_datetime_date_of_a_lunar_date(lunar, civil):
    if civil.year > 2100:
        with pytest.raises(ValueError, match="year outside the range covered"):
            cncal.to_civil(*lunar[:3], leap=lunar[3])
        return
    assert cncal.to_civil(*lunar[:3], leap=lunar[3]) == civil
    assert cncal.to_lunar(civil)[:4] == lunar


def test_to_civil_round_trips_every_lunar_day_of_some_years():
    for year in (1, 1000, 1582, 1900, 2023, 2033, 2100):
        leap = cncal.leap_month(year)
        months = [(m, False) for m in range(1, 13)]
        if leap:
            months.insert(leap, (leap, True))
        for month, is_leap in months:
            for day in range(1, 31):
                try:
                    civil = cncal.to_civil(year, month, day, leap=is_leap)
                except ValueError as error:
                    # Lunar 2100's last month runs on into 2101 from its second day.
                    past_2100 = (year, month, is_leap) == (2100, 12, False) and day >= 2
                    assert ((day == 30 and "the lunar month has 29 days" in str(error))
                            or (past_2100 and "year outside the range" in str(error))), (
                                year, month, is_leap, day, str(error))
                    continue
                assert cncal.to_lunar(civil)[:4] == (year, month, day, is_leap)


@pytest.mark.parametrize(
    "args, reason",
    [
        ((2023, 3, 1, True), "lunar 2023 leap 3 1: the lunar year has no such leap month "
                             "(the leap month of 2023 follows month 2)"),
        ((2024, 3, 1, True), "(2024 has no leap month)"),
        ((2024, 1, 30, False), "lunar 2024 1 30: the lunar month has 29 days "
                               "(month 1 of lunar year 2024 has 29 days)"),
        ((2024, 13, 1, False), "no such lunar month or day (months are 1..12, days 1..30)"),
        ((2024, 1, 31, False), "no such lunar month or day"),
        ((0, 1, 1, False), "(there is no lunar year 0; 1 BC is -1)"),
        ((2101, 1, 1, False), "year outside the range covered (its day lies outside the civil "
                              "years 1..2100)"),
    ],
)
def test_to_civil_refuses_a_lunar_date_the_calendar_does_not_have(args, reason):
    year, month, day, leap = args
    with pytest.raises(ValueError) as error:
        cncal.to_civil(year, month, day, leap=leap)
    assert reason in str(error.value)


def test_leap_month():
    assert cncal.leap_month(2023) == 2
    assert cncal.leap_month(2024) is None
    assert cncal.leap_month(2033) == 11
    with pytest.raises(ValueError):
        cncal.leap_month(2101)


# --- solar terms -------------------------------------------------------------------------


def test_solar_terms_have_their_moments_in_utc8():
    terms = cncal.solar_terms(2024)
    assert [t.index for t in terms] == list(range(24))
    assert terms[0].name == "小寒" and terms[23].name == "冬至"
    assert terms[2] == (2, "立春", datetime.datetime(2024, 2, 4, 16, 27, tzinfo=CST))
    assert terms[23].moment == datetime.datetime(2024, 12, 21, 17, 20, tzinfo=CST)
    assert all(t.moment.utcoffset() == datetime.timedelta(hours=8) for t in terms)
    assert terms[2].moment.astimezone(datetime.timezone.utc) == datetime.datetime(
        2024, 2, 4, 8, 27, tzinfo=datetime.timezone.utc)
    moments = [t.moment for t in terms]
    assert moments == sorted(moments)
    assert cncal.day(terms[2].moment.date()).solar_term == terms[2]


def test_solar_terms_before_the_reform_are_proleptic_gregorian_datetimes():
    # In 1000 the Julian calendar runs 5 days behind the Gregorian: the civil day of each moment
    # is the datetime's day, read back through civil().
    for term in cncal.solar_terms(1000):
        day = cncal.day(term.moment.date())
        assert day.solar_term == term
        assert julian_day_of_julian_calendar(*day.civil) == julian_day_of(term.moment.date())
    assert len(cncal.solar_terms(1)) == 24


@pytest.mark.parametrize("year", [0, -5, 2101])
def test_solar_terms_refuse_years_outside_the_range(year):
    with pytest.raises(ValueError, match=r"year outside the range covered \(the years 1..2100\)"):
        cncal.solar_terms(year)


# --- the texts of a day ------------------------------------------------------------------


def test_day_gives_every_text_of_spring_festival():
    day = cncal.day(datetime.date(2024, 2, 10))
    assert day.weekday == "星期六"
    assert day.lunar.texts.text == "甲辰年正月初一"
    assert day.ganzhi == ("甲辰", "丙寅", "甲辰")
    assert (day.animal, day.constellation) == ("龙", "宝瓶")
    assert day.festivals == ("春节",) and day.solar_term is None and day.era is None
    assert day.official == ("off", "春节", "休", "春节假期 第1天，共8天")
    a = day.almanac
    assert (a.nayin, a.day_officer, a.clash_day, a.clash_animal) == ("覆灯火", "满", "戊戌", "狗")
    assert (a.zhishen, a.huangdao) == ("金匮", True)
    assert a.suitable[0] == "祭祀" and "嫁娶" in a.unsuitable
    assert "天巫" in a.auspicious_spirits and "招摇" in a.inauspicious_spirits
    assert a.shujiu == "六九第6天" and a.fu is None


@pytest.mark.parametrize(
    "date, check",
    [
        ((2024, 10, 1), lambda d: d.festivals == ("国庆节",) and d.official.kind == "off"),
        ((2024, 9, 17), lambda d: d.festivals == ("中秋节",)),
        ((2024, 2, 4), lambda d: d.solar_term.name == "立春" and d.ganzhi.year == "甲辰"),
        ((2024, 2, 3), lambda d: d.ganzhi.year == "癸卯" and d.official is None),
        ((2024, 2, 18), lambda d: d.official == ("work", "春节", "班", "补班（春节调休）")),
        ((2024, 7, 25), lambda d: (d.almanac.day_officer, d.almanac.clash_animal, d.almanac.fu)
         == ("危", "猴", "中伏第1天")),
        ((1900, 6, 1), lambda d: d.era == "[清]德宗 爱新觉罗载湉 光绪26年"),
        ((1582, 10, 4), lambda d: d.weekday == "星期四" and d.era.endswith("万历10年")),
        ((1582, 10, 15), lambda d: d.weekday == "星期五"),
    ],
)
def test_day_texts(date, check):
    assert check(cncal.day(date))


def test_day_of_a_region_uses_its_schedule():
    assert cncal.day((2024, 10, 10), region="tw").official.holiday == "國慶日"
    assert cncal.day((2024, 10, 10)).official is None
    with pytest.raises(ValueError, match="region 'xx': not in a form that can be read"):
        cncal.day((2024, 10, 10), region="xx")


def test_reckoning_is_named():
    assert cncal.to_lunar((2024, 2, 10), reckoning="formula")[:4] == (2024, 1, 1, False)
    with pytest.raises(ValueError, match="reckoning must be"):
        cncal.to_lunar((2024, 2, 10), reckoning="moon")


# --- working days ------------------------------------------------------------------------


def test_working_days_of_2024():
    with warnings.catch_warnings():
        warnings.simplefilter("error")  # a published year warns of nothing
        assert cncal.workdays(datetime.date(2024, 1, 1), datetime.date(2024, 12, 31)) == 251
        assert cncal.workdays((2024, 12, 31), (2024, 1, 1)) == -251
        assert cncal.next_workday(datetime.date(2024, 9, 30)) == datetime.date(2024, 10, 8)
        assert cncal.next_workday((2024, 10, 8), -1) == datetime.date(2024, 9, 30)
        assert cncal.next_workday((2024, 10, 1), 0) == datetime.date(2024, 10, 1)
        assert cncal.is_workday((2024, 9, 29)) is True  # a Sunday made a working day
        assert cncal.is_workday((2024, 10, 7)) is False  # a Monday off
        assert cncal.is_workday((2024, 10, 12)) is True  # 补班 on a Saturday


def test_years_without_an_arrangement_are_counted_with_a_warning():
    with pytest.warns(cncal.ScheduleWarning, match="arrangement of 2030 is not published"):
        assert cncal.workdays((2030, 1, 1), (2030, 12, 31)) == 250
    with pytest.warns(cncal.ScheduleWarning, match="no official schedule for 1990"):
        assert cncal.workdays((1990, 1, 1), (1990, 1, 7)) == 5
    assert issubclass(cncal.ScheduleWarning, UserWarning)


def test_working_days_refuse_days_outside_the_schedule_years():
    with pytest.raises(ValueError, match="working day 1 from it lies outside the years 1..9999"):
        with pytest.warns(cncal.ScheduleWarning):
            cncal.next_workday((9999, 12, 31), 1)
    with pytest.raises(ValueError, match="2024-02-30: no such civil date"):
        cncal.workdays((2024, 2, 30), (2024, 3, 1))


# --- against the cncal tool --------------------------------------------------------------


def dump(first, last, *options):
    tool = os.environ.get("CNCAL_TOOL")
    if not tool:
        pytest.skip("CNCAL_TOOL is not set")
    out = subprocess.run([tool, "dump", first, last, *options], check=True, capture_output=True,
                         text=True, env=dict(os.environ, LC_ALL="C.UTF-8")).stdout
    lines = out.splitlines()
    header = lines[0].split("\t")
    return [dict(zip(header, line.split("\t"))) for line in lines[1:]]


@pytest.mark.parametrize(
    "first, last, options",
    [("1582-09-01", "1582-11-30", ()), ("2023-01-01", "2024-12-31", ()),
     ("2099-11-01", "2100-12-31", ()), ("0001-01-01", "0001-03-31", ()),
     ("1900-01-01", "1900-12-31", ("--formula",))],
)
def test_every_day_agrees_with_the_cncal_tool(first, last, options):
    reckoning = "formula" if "--formula" in options else "ephemeris"
    for row in dump(first, last, *options):
        civil = tuple(int(part) for part in row["date"].split("-"))
        day = cncal.day(civil, reckoning=reckoning)
        lunar = day.lunar
        assert (lunar.year, lunar.month, lunar.leap, lunar.day) == (
            int(row["lunar_year"]), int(row["lunar_month"]), row["is_leap"] == "1",
            int(row["lunar_day"])), row["date"]
        # The dump keeps a leap month to three characters: 闰二 for 闰二月.
        month_text = row["cn_month_text"] + ("月" if lunar.leap else "")
        assert (lunar.texts.month, lunar.texts.day) == (month_text, row["cn_day_text"])
        assert day.festivals == tuple(f for f in (row["holiday"], row["cn_holiday"]) if f)
        assert (day.era or "") == row["era_text"]
        term = day.solar_term
        assert (term.name if term else "") == row["solar_term"]
        assert (term.moment.strftime("%H:%M") if term else "") == row["solar_term_time"]
        assert (day.official.kind if day.official else "") == row["official_day"]
        args = (lunar.year, lunar.month, lunar.day)
        if day.date is None:  # the civil 0001-01-01 and 0001-01-02
            with pytest.raises(ValueError, match="before datetime.date.min"):
                cncal.to_civil(*args, leap=lunar.leap, reckoning=reckoning)
        else:
            assert cncal.to_civil(*args, leap=lunar.leap, reckoning=reckoning) == day.date


# --- the examples in the docstrings and the README ---------------------------------------


def test_the_examples_in_the_docstrings_and_the_readme_hold():
    import doctest
    import pathlib
    names = {"cncal": cncal, "datetime": datetime}
    results = doctest.testmod(cncal, extraglobs=names)
    assert results.failed == 0 and results.attempted >= 4
    readme = (pathlib.Path(__file__).parents[2] / "README.md").read_text(encoding="utf-8")
    start = readme.index("```python\n") + len("```python\n")
    block = readme[start:readme.index("```", start)]
    test = doctest.DocTestParser().get_doctest(block, dict(names), "README.md", "README.md", 0)
    runner = doctest.DocTestRunner()
    runner.run(test)
    assert runner.failures == 0 and runner.tries > 5
