#pragma once
// A test's own connection to the X display named by DISPLAY, for tests that look at or drive
// the windows of programs they started. A GUI test in a wx process uses the toolkit's
// connection instead (wxGetX11Display()).

struct _XDisplay;

namespace platform::testing {

class XConnection {
 public:
  XConnection();
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  bool IsOpen() const { return display != nullptr; }
  // True when the display opened and its server takes input through the XTest extension.
  bool CanTakeInput() const;
  _XDisplay* Display() const { return display; }

 private:
  _XDisplay* display = nullptr;
};

}  // namespace platform::testing
