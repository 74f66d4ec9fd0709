#pragma once
// The entry points that the host looks up in a plug-in (a C-Hook) after
// loading it, by these names and with C linkage.

namespace platform::mastercam {

// int m_version(int hostVersion): the host version the plug-in runs with.
using ChookVersionEntry = int (*)(int);
// int m_main(void* parameter): runs the plug-in's command.
using ChookMainEntry = int (*)(void*);

inline constexpr const char* kChookVersionEntry = "m_version";
inline constexpr const char* kChookMainEntry = "m_main";

}  // namespace platform::mastercam
