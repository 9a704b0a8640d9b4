#include "Packets/Handler/SkillBook/GCPullSkillBookHandler.h"

#include "Packets/SkillBook/GCPullSkillBook.h"

namespace Packets {

// Nothing of the client reads these values.
int GCPullSkillBookHandler::ExecuteHandler(GCPullSkillBook* /*packet*/) {
    return 0;
}

} // namespace Packets
