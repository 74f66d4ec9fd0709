#pragma once
// libNorq is built with hidden visibility: only what carries NORQ_API is exported.
#define NORQ_API __attribute__((visibility("default")))
