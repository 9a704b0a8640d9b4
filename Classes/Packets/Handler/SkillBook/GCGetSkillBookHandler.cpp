#include "Packets/Handler/SkillBook/GCGetSkillBookHandler.h"

#include "Packets/SkillBook/GCGetSkillBook.h"

namespace Packets {

// Nothing of the client reads these values.
int GCGetSkillBookHandler::ExecuteHandler(GCGetSkillBook* /*packet*/) {
    return 0;
}

} // namespace Packets
