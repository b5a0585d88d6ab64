// Solves every column state and writes the stored tables to the file named by
// the one argument. Run by the build, whose program carries the file.

#include <cstdio>

#include "expert/ColumnValues.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: expert-column-tables OUTPUT\n", stderr);
        return 2;
    }
    const std::vector<std::byte> stored = fivaro::ColumnValues::SolveAll().Stored();
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(stored.data(), 1, stored.size(), out) == stored.size();
    if (std::fclose(out) != 0 || !written) {
        std::perror(argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
