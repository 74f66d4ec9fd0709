#include "norq/model/CncTool.h"

#include <initializer_list>

namespace lumo::cnc {

Tool::~Tool() = default;

void Tool::Init() {
  // The default member values are the initial state.
  *this = Tool();
}

int Tool::GetTypeGroup() const {
  for (int base : {100, 200, 300, 400, 500, 900}) {
    if (base <= shapeCode && shapeCode <= base + 99) return base;
  }
  return 0;
}

}  // namespace lumo::cnc
