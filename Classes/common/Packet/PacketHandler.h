#pragma once
// The handler class of a server message: one static ExecuteHandler, defined in
// the handler's own source file.
//
//     PACKET_HANDLER(GCLogin)   // declares Packets::GCLogin and Packets::GCLoginHandler
//
// Use it inside namespace Packets.
#define PACKET_HANDLER(Message)                                                                              \
    class Message;                                                                                           \
    class Message##Handler {                                                                                 \
    public:                                                                                                  \
        static int ExecuteHandler(Message* packet);                                                          \
    }

// The same for a handler class whose name is not the message's plus "Handler".
#define PACKET_HANDLER_NAMED(Message, Handler)                                                               \
    class Message;                                                                                           \
    class Handler {                                                                                          \
    public:                                                                                                  \
        static int ExecuteHandler(Message* packet);                                                          \
    }
