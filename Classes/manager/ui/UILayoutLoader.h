#pragma once
// The loader family: for every class X that a layout file can name, a node
// loader XLoader on the engine loader of X's kind (the layer loader for
// windows; scroll view, control, control button, text label or menu for the
// widgets) whose only work is to make a new X, and the creator X::create.
//
// A class adds itself with three lines:
//   in the class:          UI_LAYOUT_CREATOR(UIFoo)
//   after the class:       UI_LAYOUT_LOADER(UIFoo, engine::LayerLoader)
//   in the class's source: UI_LAYOUT_CREATE(UIFoo)
// and its row of the layout-loader table names layoutLoaderMaker<UIFooLoader>.
#include "data/RecordCreate.h"
#include "engine/layout/NodeLoader.h"

// Allocates and default-constructs an X, runs its (virtual) initialisation
// and returns it auto-released; when the initialisation fails the object is
// destroyed through its virtual destructor and null is returned.
template <class X> X* createLayoutNode() {
    return createRecord<X>();
}

// The creator of a layout class: declared in its class body, defined once in
// the class's source, so that the class is constructed (and its inline
// destructor and table emitted) there and not in every file that makes one.
#define UI_LAYOUT_CREATOR(X) static X* create();
#define UI_LAYOUT_CREATE(X)                                                                                  \
    X* X::create() {                                                                                         \
        return createLayoutNode<X>();                                                                        \
    }

// The loader of a layout class on an engine loader kind (or on another loader
// of the family). Stateless: one object serves every node of its names.
#define UI_LAYOUT_LOADER(X, Kind)                                                                            \
    class X##Loader : public Kind {                                                                          \
    public:                                                                                                  \
        static X##Loader* loader() { return engine::makeNodeLoader<X##Loader>(); }                           \
                                                                                                             \
    protected:                                                                                               \
        engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return X::create(); }      \
    };

// A loader maker as the layout-loader table keeps it.
using LayoutLoaderMaker = engine::NodeLoader* (*)();
template <class L> engine::NodeLoader* layoutLoaderMaker() {
    return L::loader();
}
