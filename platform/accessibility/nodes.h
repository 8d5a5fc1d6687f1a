// The accessible objects: ATK objects standing for the application, its windows, the items of its
// lists and menus, and the pictures its windows paint. Each is made when a screen reader first
// asks for it and kept until its window is destroyed.
#pragma once
#include "accessibility/window_kinds.h"
#include <atk/atk.h>
#include <functional>

namespace platform::accessibility {

AtkObject* application_node();
// The object of a window, made if needed.
AtkObject* node_for(HWND hwnd);
// The object of a window if a screen reader has seen it, else null.
AtkObject* existing_node(HWND hwnd);
// The window an object stands for (0 for items, menus and the application).
HWND hwnd_of(AtkObject* node);
Kind kind_of_node(AtkObject* node);
// The parent object and this object's place among its children.
AtkObject* parent_of(AtkObject* node);
int index_of(AtkObject* node);
// The window is going: its object becomes defunct and leaves the tree.
void forget(HWND hwnd);
// The list's item objects when its items change (the cache of item objects is cut to the new count).
void list_changed(HWND list);
// Forget every object at exit.
void forget_all();

// Work a screen reader asks for that must not run inside a request (it may open a modal loop):
// done at the next idle moment.
void defer(std::function<void()> work);

} // namespace platform::accessibility
