// Layout files: arbitrary bytes through the layout reader. A file that parses
// must write back to the same records and build its nodes without reading
// past its bytes; anything else must be refused cleanly.
#include "engine/layout/LayoutFuzz.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(layout) {
    return engine::fuzzReadLayout(data, size);
}
