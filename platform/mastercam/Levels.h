#pragma once
// Levels of the current drawing. A level is in use once it is named, holds an
// entity, or the document was opened with it; level 1 is always there.

#include <string>

// With `levels` null: writes the number of levels in use to `count`. With a
// list: fills at most `count` numbers into it in ascending order and writes the
// number filled to `count`.
void get_active_levels(int* count, int* levels);

// Names a level (and puts it in use). Returns false for a level below 1.
bool SetLevelName(int level, const std::string& name);

// Shows or hides a level (and puts it in use). Returns false for a level below 1.
bool set_level_visible(int level, bool visible);
