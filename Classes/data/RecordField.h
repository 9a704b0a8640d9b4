#pragma once
// A record field with its virtual get/set pair, declared in slot order. Texts
// are handed out as copies and taken by value, like every other field type.
#define RECORD_FIELD(Type, member, Getter, Setter, start)                                                    \
protected:                                                                                                   \
    Type member = start;                                                                                     \
                                                                                                             \
public:                                                                                                      \
    virtual Type Getter() const {                                                                            \
        return member;                                                                                       \
    }                                                                                                        \
    virtual void Setter(Type value) {                                                                        \
        member = value;                                                                                      \
    }

// The same with the pair named get<Name> and set<Name>.
#define RECORD_PROPERTY(Type, member, Name, start) RECORD_FIELD(Type, member, get##Name, set##Name, start)
