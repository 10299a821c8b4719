"""A tour of the calendar's Python module: both conversions, the solar terms with their moments,
the texts of a day, the almanac and the official working days."""
import datetime

import cncal

print("cncal", cncal.__version__)

# A datetime.date to its lunar date, and a lunar date (a leap month) to its datetime.date.
new_year = datetime.date(2024, 2, 10)
lunar = cncal.to_lunar(new_year)
print(f"{new_year} is lunar {lunar.year} {lunar.texts.month}{lunar.texts.day} ({lunar.texts.text})")
print(f"lunar 2023 闰二月初一 is {cncal.to_civil(2023, 2, 1, leap=True)}")
# datetime.date is proleptic Gregorian; before 1582-10-15 the calendar is Julian.
reform = datetime.date(1582, 10, 14)
civil = cncal.civil(reform)
print(f"{reform} is the civil {civil.year:04d}-{civil.month:02d}-{civil.day:02d}, "
      f"lunar {cncal.to_lunar(reform).texts.text}")
print(f"the tuple (1582, 10, 4) is lunar {cncal.to_lunar((1582, 10, 4)).texts.text}")

# The solar terms of a year, with their moments in UTC+8.
for term in cncal.solar_terms(2024):
    if term.name in ("立春", "冬至"):
        print(term.name, term.moment.isoformat(), "=",
              term.moment.astimezone(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC"))

# Every text of a day.
day = cncal.day(new_year)
print(f"{day.ganzhi.year}年 {day.ganzhi.month}月 {day.ganzhi.day}日, the year of the {day.animal}, "
      f"{day.weekday}, {day.constellation}座")
print("festivals:", ", ".join(day.festivals + cncal.day((2024, 10, 1)).festivals))
print("era of 1900:", cncal.day((1900, 6, 1)).era)
almanac = cncal.day((2024, 7, 25)).almanac
print(f"2024-07-25: 建除 {almanac.day_officer}, 冲{almanac.clash_animal}, {almanac.fu}")
print(f"{new_year}: 值神 {day.almanac.zhishen}（{'黄道' if day.almanac.huangdao else '黑道'}）, "
      f"宜 {' '.join(day.almanac.suitable[:3])} …")

# The official days off and working days.
print(day.official.badge, day.official.description)
print("working days in 2024:", cncal.workdays(datetime.date(2024, 1, 1), datetime.date(2024, 12, 31)))
print("the working day after 2024-09-30:", cncal.next_workday(datetime.date(2024, 9, 30)))

# Errors are ValueError with the reason.
try:
    cncal.to_civil(2024, 1, 30)
except ValueError as error:
    print("ValueError:", error)
