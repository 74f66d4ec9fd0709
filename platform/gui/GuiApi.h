#pragma once
// The GUI library is one shared library, libplatform_gui.so, that libNorq and every program
// load once: what carries PLATFORM_GUI_API is its interface; the rest stays inside it.
#define PLATFORM_GUI_API __attribute__((visibility("default")))
