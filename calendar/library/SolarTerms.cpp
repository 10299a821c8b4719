// Solar terms through the engine's term moments.
#include "cncal/SolarTerms.h"

#include <cstdint>

#include "calendar/library/Convert.h"

CNCAL_BEGIN_NAMESPACE

using libcncal::DateResult;
using libcncal::InRange;
using libcncal::NonEmpty;
using libcncal::ResultOf;
using libcncal::ToEngine;

namespace {

// The engine names its terms from 立春, two places after its index 0 (小寒).
std::string NameOfTerm(int index) {
    return CnCalendar::SolarTermName((index + 22) % 24);
}

}  // namespace

std::optional<SolarTerm> SolarTermOnDay(CivilDate date, Reckoning reckoning) {
    if (!InRange(date)) return std::nullopt;
    const std::optional<CnCalendar::DaySolarTerm> term =
        CnCalendar::SolarTermOnDay(date.year, date.month, date.day, ToEngine(reckoning));
    if (!term) return std::nullopt;
    return SolarTerm{term->Term, NameOfTerm(term->Term), date, term->Hour, term->Minute};
}

Result<SolarTerm> SolarTermOnDayOrError(CivilDate date, Reckoning reckoning) {
    return DateResult(SolarTermOnDay(date, reckoning), date, Error::NotFound);
}

std::vector<SolarTerm> SolarTermsOfYear(int year, Reckoning reckoning) {
    std::vector<SolarTerm> terms;
    if (year < kFirstYear || year > kLastYear) return terms;
    terms.reserve(24);
    for (int index = 0; index < 24; ++index) {
        // The engine's day of the term counts from 31 December of the year before, on the
        // civil calendar's days; the time of day is then the one the engine gives that day.
        const std::int64_t dayOfYear =
            CnCalendar::SolarTermDayOfYearNumber(year, index + 1, ToEngine(reckoning));
        const CivilDate day = AddDays(CivilDate{year, 1, 1}, dayOfYear - 1);
        std::optional<SolarTerm> term = SolarTermOnDay(day, reckoning);
        if (term && term->index == index) terms.push_back(std::move(*term));
    }
    return terms;
}

Result<std::vector<SolarTerm>> SolarTermsOfYearOrError(int year, Reckoning reckoning) {
    if (year < kFirstYear || year > kLastYear) return Error::YearOutOfRange;
    return SolarTermsOfYear(year, reckoning);
}

std::optional<std::string> SolarTermName(int index) {
    if (index < 0 || index > 23) return std::nullopt;
    return NonEmpty(NameOfTerm(index));
}

Result<std::string> SolarTermNameOrError(int index) {
    return ResultOf(SolarTermName(index), Error::InvalidIndex);
}

CNCAL_END_NAMESPACE
