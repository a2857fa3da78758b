#pragma once

#include "sablona.h"

#include <QList>

// Pagination: a report's rows over its pages.
namespace px42 {

// One page of a report: the rows on it and whether the summary follows them.
struct Rozpis {
    int od = 0, radku = 0;
    bool souhrn = false;

    bool operator==(const Rozpis &) const = default;
};

// The pages of a report of radku rows (at least one page, also with no rows). A row goes on a
// page when it ends above the footer and the bottom margin, and the first row of a page always
// does. The summary follows the last row where it fits; else it takes the last row along to a
// new page rather than start a page alone, and where even that does not fit it has a page of
// its own.
QList<Rozpis> rozdelNaStranky(const Sablona &sablona, int radku);

} // namespace px42
