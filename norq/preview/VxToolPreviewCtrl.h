#pragma once

#include "norq/NorqApi.h"
#include "norq/preview/BoundsBox.h"

#include <wx/glcanvas.h>

#include <functional>
#include <memory>

namespace norqs {

struct Tool;
enum class StandardView;

// Shows one cutting tool as a lit, shaded solid over a two-colour gradient, with optional axis
// marks, animated standard views, fit, zoom and pan. Each control owns its own rendering context
// and its record in the process-wide context table; it runs on the user-interface thread only.
// Colours are 0x00BBGGRR; BOOL-like arguments are int; part masks: 1 cutting part, 2 neck,
// 4 shank, 255 all.
class NORQ_API VxToolPreviewCtrl : public wxGLCanvas {
 public:
  // Creates the window with the preview's pixel format (size and position in pixels), the record
  // in the context table and its defaults. The rendering context is made as soon as the native
  // window exists.
  VxToolPreviewCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
  ~VxToolPreviewCtrl() override;

  // A new control in the place of a dialog's placeholder frame, with its id, position and size;
  // the frame is destroyed. Null when there is no frame or it has no parent.
  static VxToolPreviewCtrl* AttachToFrame(wxWindow* frame);

  void SetBGColor(unsigned long topColor, unsigned long bottomColor);
  void EnableViewAxis(int enable);
  // 1 long stippled axis lines; any other value the small triad with cone heads.
  void SetAxisType(int type);
  // Paints the whole control now.
  void UpdateView();
  // Paints the whole control later, through the event queue.
  void UpdatePost();

  // Replaces the model by the parts of the tool; no repaint and no view change.
  void SetTool(const Tool& tool);
  // Frames the parts that the mask selects.
  void ViewFit(int animate, unsigned long partMask);
  // Turn to a standard view and frame the whole model.
  void ViewTop(int animate);
  void ViewFront(int animate);
  void ViewRSide(int animate);
  void ViewIsome(int animate);
  void ViewIsome2(int animate);
  // Turns the view by rx, ry, rz degrees about the point (cx, cy, cz) of the rotated frame (X to
  // the right, Y up, Z toward the viewer) and frames the whole model.
  void ViewAngle(double rx, double ry, double rz, double cx, double cy, double cz, int animate);
  // Zoom in (x 1.01) or out (x 0.99) thirty times.
  void ViewZoom(int animate);
  void ViewUnZoom(int animate);
  // Pans the view centre by dx view widths and dy view heights in fifteen steps.
  void ViewOffset(double dx, double dy, int animate);

 protected:
  // Creates the rendering context once the native window exists.
  virtual void PreSubclassWindow();
  // Releases the display list and the rendering context; runs while the window still exists.
  void OnDestroy();
  void OnSize(unsigned int type, int cx, int cy);
  void OnPaint();

  int axisType = 0;
  int viewAxisEnabled = 1;
  unsigned long bgTopColor = 0x200000;
  unsigned long bgBottomColor = 0xA00000;
  int contextIndex = -1;

 private:
  void Initialize();
  void RenderBackground();
  void RenderAxis();
  void RenderModel();
  void ClearDisplayList();
  // Binds this control's own context; false when there is none or the window cannot take it yet.
  bool MakeCurrent();
  void SetUpContextState();
  int SetupViewingTransform();
  int SetupViewingFrustum();
  BoundsBox GetBoundsBoxProjection(unsigned long partMask) const;
  void TurnToStandardView(StandardView view, int animate);
  // Thirty times zoom x factor.
  void ZoomInSteps(double factor, int animate);
  // Advances the view `steps` times; animated, each step is painted, otherwise the last only.
  void RunViewSteps(int steps, int animate, const std::function<void()>& advance);
  void RenderFrame();
  void AttachOnce();

  void HandleCreate(wxWindowCreateEvent& event);
  void HandlePaint(wxPaintEvent& event);
  void HandleSize(wxSizeEvent& event);

  std::unique_ptr<wxGLContext> renderingContext_;
  bool attached_ = false;           // PreSubclassWindow has run
  bool contextStateReady_ = false;  // depth and light set up in the rendering context
  bool matricesPending_ = false;    // a view change could not reach the context yet

  wxDECLARE_CLASS(VxToolPreviewCtrl);
  wxDECLARE_EVENT_TABLE();
  wxDECLARE_NO_COPY_CLASS(VxToolPreviewCtrl);
};

}  // namespace norqs
