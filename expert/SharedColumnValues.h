#pragma once

#include <functional>
#include <span>

#include "expert/ColumnValues.h"

namespace fivaro {

// The tables of every column state, solved once when the program is built and
// carried in it; read and checked at the first call (a few milliseconds),
// then shared. Safe to call from any thread.
const ColumnValues& SharedColumnValues();

// The stored tables if they are whole, else whatever `solve` makes (stored
// tables that fail their check would give wrong advice).
ColumnValues StoredOrSolved(std::span<const std::byte> stored,
                            const std::function<ColumnValues()>& solve);

} // namespace fivaro
