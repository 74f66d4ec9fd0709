#pragma once
// The stand-in's in-memory document of the current file: what the host
// operations read and change. The host program and tests set it up and look
// at it; the plug-in reaches it only through the host operations.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/mastercam/Geometry.h"
#include "platform/mastercam/Tool.h"

namespace platform::mastercam {

// A level's state.
struct LevelState {
  std::string name;
  bool visible = true;
};

// A recorded OurShellExecute call.
struct ShellExecuteCall {
  bool inFolder = false;
  std::string file;
  std::string parameters;
  std::string folder;
};

// One call of a tool setter or a level or entity operation, in call order.
// `item` is the TlObject id for tool calls, 0 otherwise.
struct HostCall {
  std::string operation;
  int item = 0;
  std::vector<double> numbers;
  std::string text;
};

// The current file and the host's session state.
struct Document {
  std::string title = "Mastercam";
  int mainMachineGroupCount = 1;
  std::map<int, LevelState> levels{{1, LevelState{}}};
  std::vector<McEntity> entities;
  std::vector<std::shared_ptr<Cnc::Tool::TlAssembly>> toolList;
  std::map<int, std::string> folders;
  std::vector<ShellExecuteCall> shellExecutions;
  std::vector<HostCall> calls;
  // The kind the item factory really creates when asked for a kind, so that
  // tests can make the host answer with an item of another class or none.
  std::map<Cnc::Tool::ToolKind, Cnc::Tool::ToolKind> createAs;

  // The calls of one operation, in order.
  std::vector<HostCall> CallsOf(const std::string& operation) const;
};

// The document the host operations work on.
Document& CurrentDocument();

// Replaces the document with a new one and sets the session state (tol,
// g_sysTol, main_color, main_attrib) to the host's defaults.
void ResetDocument();

inline constexpr double kDefaultTol = 0.00005;
inline constexpr double kDefaultSysTol = 0.00001;
inline constexpr int kDefaultColour = 10;

}  // namespace platform::mastercam
