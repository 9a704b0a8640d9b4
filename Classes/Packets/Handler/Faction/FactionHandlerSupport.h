#pragma once
// What the guild message handlers share: the catch-all around a handler, the
// rows that turn a message into a callback event, texts by id and the HUD.
#include <cstddef>
#include <string>

#include "common/Event/EventInterface.h"
#include "common/Packet/InterUTF.h"

class UIMainLogic;

namespace Packets {
namespace faction_handlers {

constexpr const char* kSource = "Classes/Packets/Handler/Faction";

// Runs `body`; an exception is reported ("ExecuteHandler", "FALSE") and
// answers 1, as does a null message.
void reportFault(const char* source, long line);

template <class Message, class Body> int run(Message* packet, Body body) {
    if (!packet)
        return 1;
    try {
        body(*packet);
    } catch (...) {
        reportFault(Message::SOURCE_PATH, __LINE__);
        return 1;
    }
    return 0;
}

// One way a message becomes an event: when `when` holds (always when null),
// the event is raised with a zeroed payload that `fill` completes, or with no
// payload when `fill` is null. The first row whose condition holds is raised.
template <class Message> struct EventRow {
    bool (*when)(const Message&);
    Events::CallbackEventID event;
    void (*fill)(Message&, Events::EVENTPARAM&);
};

template <class Message, std::size_t N> int raiseRows(Message* packet, const EventRow<Message> (&rows)[N]) {
    return run(packet, [&rows](Message& message) {
        for (const EventRow<Message>& row : rows) {
            if (row.when && !row.when(message))
                continue;
            if (row.fill) {
                Events::EVENTPARAM param;
                row.fill(message, param);
                Events::EventInterface::ExecuteCallbackEvent(row.event, &param);
            } else {
                Events::EventInterface::ExecuteCallbackEvent(row.event);
            }
            return;
        }
    });
}

// A raise of `event` without a payload, or with int slot 0.
void raise(Events::CallbackEventID event);
void raiseWith(Events::CallbackEventID event, int first);

// A database text through the message display, the text as its one argument.
void showText(int textId);
// A text as it stands, as its one argument.
void showPlain(const std::string& text);
void show(const InterUTF& text);

// The HUD's controller of the running game scene; null when a link is missing.
UIMainLogic* hud();

} // namespace faction_handlers
} // namespace Packets
