// The plug-in's entry points, the only symbols it exports: the host calls
// m_version once after loading it and m_main when the user runs the command.

#include "chook/CindralCommand.h"

#define CHOOK_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The host versions this plug-in was built for.
constexpr int kFirstHostVersion = 2300;
constexpr int kLastHostVersion = 2399;

}  // namespace

CHOOK_EXPORT int m_version(int hostVersion) {
  return hostVersion >= kFirstHostVersion && hostVersion <= kLastHostVersion ? hostVersion
                                                                             : kFirstHostVersion;
}

CHOOK_EXPORT int cindralVelk_chookEntry(void* /*parameter*/) { return chook::RunCindralCommand(); }

CHOOK_EXPORT int m_main(void* /*parameter*/) { return cindralVelk_chookEntry(nullptr); }

CHOOK_EXPORT int m_open(void* /*parameter*/) { return 0; }

CHOOK_EXPORT int m_close(void* /*parameter*/) { return 0; }

CHOOK_EXPORT int m_notify(void* /*parameter*/) { return 0; }
