#include "WindowOptions.h"

// The Windows window program reads no command line.

std::size_t WindowOptionArguments(const std::vector<std::string>&, std::size_t) {
    return 0;
}

const std::string_view windowOptionsHelp;
