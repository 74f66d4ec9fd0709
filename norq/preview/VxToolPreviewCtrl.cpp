#include "norq/preview/VxToolPreviewCtrl.h"

#include "norq/preview/GlCheck.h"
#include "norq/preview/GlContext.h"

#include <wx/dcclient.h>

#include <GL/gl.h>

namespace norqs {
namespace {

// The preview's pixel format: RGBA, 24 colour bits, double buffer, a depth buffer, no alpha,
// accumulation, stencil or auxiliary buffers. Like choosing the closest format, a display that
// lacks 32 depth bits is given the deepest depth buffer it has.
wxGLAttributes PreviewPixelFormat() {
  wxGLAttributes chosen;
  for (int depthBits : {32, 24, 16}) {
    wxGLAttributes attributes;
    attributes.PlatformDefaults()
        .RGBA()
        .MinRGBA(8, 8, 8, 0)
        .DoubleBuffer()
        .Depth(depthBits)
        .Stencil(0)
        .MinAcumRGBA(0, 0, 0, 0)
        .AuxBuffers(0)
        .Level(0)
        .EndList();
    if (wxGLCanvas::IsDisplaySupported(attributes)) {
      return attributes;
    }
    chosen = attributes;
  }
  return chosen;
}

}  // namespace

wxIMPLEMENT_CLASS(VxToolPreviewCtrl, wxGLCanvas);

// The formatter cannot follow the event-table macros.
// clang-format off
wxBEGIN_EVENT_TABLE(VxToolPreviewCtrl, wxGLCanvas)
  EVT_PAINT(VxToolPreviewCtrl::HandlePaint)
  EVT_SIZE(VxToolPreviewCtrl::HandleSize)
  EVT_WINDOW_CREATE(VxToolPreviewCtrl::HandleCreate)
wxEND_EVENT_TABLE()

VxToolPreviewCtrl::VxToolPreviewCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size)
    : wxGLCanvas(parent, PreviewPixelFormat(), id, pos, size, wxFULL_REPAINT_ON_RESIZE),
      contextIndex(glContextTable.Add()) {
  Initialize();
}
// clang-format on

VxToolPreviewCtrl::~VxToolPreviewCtrl() {
  // The window's destroy notification reaches only the base classes, so the GL resources are
  // released here, while the window still exists.
  OnDestroy();
  glContextTable.Remove(contextIndex);
}

VxToolPreviewCtrl* VxToolPreviewCtrl::AttachToFrame(wxWindow* frame) {
  if (frame == nullptr || frame->GetParent() == nullptr) {
    return nullptr;
  }
  auto* preview =
      new VxToolPreviewCtrl(frame->GetParent(), frame->GetId(), frame->GetPosition(), frame->GetSize());
  preview->MoveAfterInTabOrder(frame);
  frame->Destroy();
  return preview;
}

void VxToolPreviewCtrl::Initialize() {
  bgTopColor = 0x200000;
  bgBottomColor = 0xA00000;
  glContext& record = glContextTable.At(contextIndex);
  if (record.modelList != 0) {
    ClearDisplayList();
  }
  record.modelList = 0;
  record.bounds.fill(lumo::math::BoundsBox());
  record.parts.clear();
}

void VxToolPreviewCtrl::PreSubclassWindow() {
  auto context = std::make_unique<wxGLContext>(this);
  if (!context->IsOK()) {
    return;
  }
  renderingContext_ = std::move(context);
  glContextTable.At(contextIndex).renderingContext = renderingContext_.get();
  MakeCurrent();
}

// The native window may have been realised inside the base's construction, before this control
// could hear of it; then the first GL need attaches.
void VxToolPreviewCtrl::AttachOnce() {
  if (!attached_) {
    attached_ = true;
    PreSubclassWindow();
  }
}

void VxToolPreviewCtrl::HandleCreate(wxWindowCreateEvent& event) {
  event.Skip();
  if (event.GetWindow() == this) {
    AttachOnce();
  }
}

bool VxToolPreviewCtrl::MakeCurrent() {
  AttachOnce();
  wxGLContext* context = glContextTable.At(contextIndex).renderingContext;
  if (context == nullptr) {
    return false;
  }
#if defined(__WXGTK__)
  // Until the window is realised there is no drawable to bind the context to.
  if (GetXWindow() == 0) {
    return false;
  }
#endif
  if (!SetCurrent(*context)) {
    return false;
  }
  if (!contextStateReady_) {
    SetUpContextState();
  }
  return true;
}

// Runs once, the first time the context is current, while its model-view matrix is still the
// identity: light 0 is then given in eye coordinates and stays fixed to the viewer.
void VxToolPreviewCtrl::SetUpContextState() {
  contextStateReady_ = true;
  const LightSource& light = glContextTable.At(contextIndex).light0;
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glLightfv(GL_LIGHT0, GL_POSITION, light.position.data());
  glLightfv(GL_LIGHT0, GL_AMBIENT, light.ambient.data());
  glLightfv(GL_LIGHT0, GL_DIFFUSE, light.diffuse.data());
  glLightfv(GL_LIGHT0, GL_SPECULAR, light.specular.data());
  glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, light.spotDirection.data());
  glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, light.spotExponent);
  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, light.spotCutoff);
  glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, light.constantAttenuation);
  glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, light.linearAttenuation);
  glLightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, light.quadraticAttenuation);
  glEnable(GL_LIGHT0);
  NORQ_GL_CHECK();
}

void VxToolPreviewCtrl::SetBGColor(unsigned long topColor, unsigned long bottomColor) {
  bgTopColor = topColor;
  bgBottomColor = bottomColor;
}

void VxToolPreviewCtrl::EnableViewAxis(int enable) { viewAxisEnabled = enable; }

void VxToolPreviewCtrl::SetAxisType(int type) { axisType = type; }

void VxToolPreviewCtrl::UpdateView() {
  Refresh(false);
  Update();
}

void VxToolPreviewCtrl::UpdatePost() { Refresh(false); }

void VxToolPreviewCtrl::OnDestroy() {
  glContext& record = glContextTable.At(contextIndex);
  if (record.modelList != 0 && MakeCurrent()) {
    glDeleteLists(record.modelList, 1);
  }
  // A list that could not be deleted goes with its context.
  record.modelList = 0;
  record.renderingContext = nullptr;
  renderingContext_.reset();
  contextStateReady_ = false;
}

void VxToolPreviewCtrl::HandlePaint(wxPaintEvent&) { OnPaint(); }

void VxToolPreviewCtrl::OnPaint() {
  wxPaintDC paintDC(this);
  if (MakeCurrent()) {
    RenderFrame();
  }
}

void VxToolPreviewCtrl::RenderFrame() {
  // View changes made before the window could take the context reach it now.
  if (matricesPending_) {
    matricesPending_ = false;
    SetupViewingFrustum();
    SetupViewingTransform();
  }
  const wxSize client = GetClientSize();
  glViewport(0, 0, client.x, client.y);
  glContextTable.At(contextIndex).viewportSize = lumo::XY<int>(client.x, client.y);
  RenderBackground();
  if (viewAxisEnabled != 0) {
    RenderAxis();
  }
  RenderModel();
  NORQ_GL_CHECK();
  glFinish();
  SwapBuffers();
}

void VxToolPreviewCtrl::HandleSize(wxSizeEvent& event) {
  event.Skip();
  const wxSize client = GetClientSize();
  OnSize(0, client.x, client.y);
}

}  // namespace norqs
