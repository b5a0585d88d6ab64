/*
 * Embeds the column tables in the program as raw bytes and decodes them at the first call, or
 * solves them anew if rejected.
 */
#include "expert/SharedColumnValues.h"

#include <cstdio>

// The tables that expert-column-tables wrote at build time, placed in the
// program's read-only data as they are.
extern "C" const std::byte fivaro_column_tables[];
// Marks one past the last byte, so the two addresses give the length.
extern "C" const std::byte fivaro_column_tables_end[];
asm(".pushsection .rodata\n"
    ".balign 16\n"
    ".globl fivaro_column_tables\n"
    "fivaro_column_tables:\n"
    ".incbin \"" FIVARO_COLUMN_TABLES "\"\n"
    ".globl fivaro_column_tables_end\n"
    "fivaro_column_tables_end:\n"
    ".popsection\n");

namespace fivaro {

ColumnValues StoredOrSolved(std::span<const std::byte> stored,
                            const std::function<ColumnValues()>& solve) {
    if (std::optional<ColumnValues> values = ColumnValues::FromStored(stored))
        return *std::move(values);
    std::fputs("triple-fivaro: the expert's stored tables are damaged; solving them anew\n",
               stderr);
    return solve();
}

const ColumnValues& SharedColumnValues() {
    // The language initialises a local static once, so threads arriving together wait for the
    // first to finish.
    static const ColumnValues shared =
        StoredOrSolved({fivaro_column_tables, fivaro_column_tables_end}, ColumnValues::SolveAll);
    return shared;
}

} // namespace fivaro
