// cncal's command-line and date parsing with arbitrary argument lists.
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/FuzzInput.h"
#include "tools/cncal/Args.h"
#include "tools/cncal/CivilDate.h"
#include "tools/cncal/TextWidth.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Arguments are separated by NUL bytes, as they arrive in argv.
    std::vector<std::string> storage;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\0', start);
        storage.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    std::vector<std::string_view> args(storage.begin(), storage.end());
    cli::ParseCommandLine(args);
    for (const auto& arg : storage) {
        cli::ParseDateArgument(arg);
        cli::ParseInt(arg);
        cli::ShowArgument(arg);
    }
    return 0;
}
