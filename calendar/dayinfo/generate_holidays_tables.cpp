// cncal_holidays_tables OUTPUT FILE...: reads the built-in holiday files (the mainland's, then
// Taiwan's, Hong Kong's and Macau's), builds each region's schedule of them and writes the
// compiled tables to OUTPUT (only when they changed). Exits with 1, saying why, when a file
// cannot be read or reads or merges with a problem: the built-in data must be clean.
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "calendar/dayinfo/CompiledHolidays.h"
#include "calendar/dayinfo/OfficialHolidays.h"

namespace hol = ChnCalendarUse::holidays;

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: cncal_holidays_tables OUTPUT MAINLAND TW HK MO\n";
        return 2;
    }
    bool clean = true;
    std::vector<hol::ParsedFile> files;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) {
            std::cerr << "cncal_holidays_tables: cannot read " << argv[i] << '\n';
            return 1;
        }
        const std::string path = argv[i];
        const std::string name = path.substr(path.find_last_of('/') + 1) + " (built in)";
        files.push_back(hol::Parse(text.str(), name));
        for (const hol::Diagnostic& d : files.back().diagnostics) {
            std::cerr << hol::FormatDiagnostic(d) << '\n';
            clean = false;
        }
    }
    std::vector<hol::Schedule> schedules;
    for (const hol::Region region : hol::kRegions) {
        std::vector<hol::Diagnostic> merged;
        schedules.push_back(hol::Schedule::Build(files, region, &merged));
        for (const hol::Diagnostic& d : merged) {
            std::cerr << hol::FormatDiagnostic(d) << '\n';
            clean = false;
        }
    }
    if (!clean) return 1;
    const std::string source = hol::ScheduleTables::SourceOf(files, schedules);
    {
        std::ifstream old(argv[1], std::ios::binary);
        std::ostringstream existing;
        existing << old.rdbuf();
        if (old && existing.str() == source) return 0;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << source;
    out.close();
    if (!out) {
        std::cerr << "cncal_holidays_tables: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
