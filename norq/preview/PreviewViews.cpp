// What the preview shows and from where: the model of a tool, the view transform and frustum,
// fit, standard views, rotation, zoom and pan with their animations.
#include "norq/preview/VxToolPreviewCtrl.h"

#include "lumo/geometry/STLObject.h"
#include "norq/model/CncTool.h"
#include "norq/model/Tool.h"
#include "norq/model/ToolFromRecord.h"
#include "norq/preview/GlCheck.h"
#include "norq/preview/GlContext.h"
#include "norq/preview/ViewMath.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace norqs {
namespace {

// Number of increments an animated fit, turn or zoom is split into.
constexpr int kAnimationSteps = 30;
// Pans are split into half as many increments.
constexpr int kPanSteps = 15;

// Material kinds of the tool's parts: gold cutting part, dark grey neck, silver shank.
struct ToolPart {
  int part;
  int materialKind;
};
// Part numbers are also indices into glContext::bounds, and parts are appended, and so drawn, in
// this order.
constexpr ToolPart kToolParts[] = {{1, 1}, {2, 5}, {3, 2}};

// True when the zoom or any centre coordinate differs from the target by 1e-6 or more; the
// rotation is not compared.
bool ViewDiffers(const lumo::opengl::OpenGLHelper& view, const FitTarget& target) {
  constexpr double kTolerance = 1e-6;
  return std::fabs(view.zoom - target.zoom) >= kTolerance ||
         std::fabs(view.viewCentre.x() - target.centre.x()) >= kTolerance ||
         std::fabs(view.viewCentre.y() - target.centre.y()) >= kTolerance ||
         std::fabs(view.viewCentre.z() - target.centre.z()) >= kTolerance;
}

}  // namespace

void VxToolPreviewCtrl::SetTool(const Tool& tool) {
  const lumo::cnc::Tool model = lumo::cnc::ToolFromRecord(tool);

  // The old list holds the old mesh, so it goes before the parts change.
  ClearDisplayList();
  glContext& record = glContextTable.At(contextIndex);
  // Resetting box 0 lets AddModelPart grow it from the new corners only; boxes 1 to 3 are
  // overwritten only for parts that yield facets.
  record.bounds[0] = lumo::math::BoundsBox();
  record.parts.clear();
  lumo::util::STLObject mesh;
  for (const ToolPart& part : kToolParts) {
    model.CreateSolid(mesh, part.part);
    if (mesh.facets.empty()) {
      continue;
    }
    AddModelPart(record, mesh, part.materialKind);
    record.bounds[part.part] = mesh.GetBoundsBox();
    // A tool without a neck or a shank part can still be fitted by those masks.
    if (part.part == 1) {
      record.bounds[2] = record.bounds[1];
      record.bounds[3] = record.bounds[1];
    }
  }
}

void VxToolPreviewCtrl::OnSize(unsigned int, int cx, int cy) {
  glContext& record = glContextTable.At(contextIndex);
  record.viewportSize = lumo::XY<int>(cx, cy);
  // The first size may come before anything else asked for the context.
  AttachOnce();
  // Without a context nothing can be set up; the new size is still kept in the record.
  if (record.renderingContext == nullptr) {
    return;
  }
  if (MakeCurrent()) {
    glViewport(0, 0, cx, cy);
  }
  SetupViewingFrustum();
  // Every resize refits all parts (mask 255) without animation.
  ViewFit(0, 255);
}

// Places the eye 1.5 model sizes along +Z from the view centre, looking at it with +Y up, then
// applies the rotation. It returns 1 either way, and records a failed MakeCurrent in
// matricesPending_.
int VxToolPreviewCtrl::SetupViewingTransform() {
  const glContext& record = glContextTable.At(contextIndex);
  if (!MakeCurrent()) {
    matricesPending_ = true;
    return 1;
  }
  const double size = ModelSize(record.bounds[0]);
  const lumo::math::Point3& centre = record.viewCentre;
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // For example, a 60 mm model puts the eye 90 mm from the centre.
  gluLookAt(centre.x(), centre.y(), centre.z() + 1.5 * size, centre.x(), centre.y(), centre.z(), 0.0, 1.0,
            0.0);
  glMultMatrixd(record.rotation.data());
  NORQ_GL_CHECK();
  return 1;
}

int VxToolPreviewCtrl::SetupViewingFrustum() {
  const glContext& record = glContextTable.At(contextIndex);
  if (!MakeCurrent()) {
    matricesPending_ = true;
    return 1;
  }
  const double size = ModelSize(record.bounds[0]);
  const double halfWidth = record.viewportSize.x * 0.5 / record.zoom;
  const double halfHeight = record.viewportSize.y * 0.5 / record.zoom;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // A viewport without area has no frustum; the projection stays the identity until it has.
  if (halfWidth > 0.0 && halfHeight > 0.0) {
    // Depth spans ±7.5 model sizes, so a 60 mm model gets planes at ±450 mm; a width of 800 px at
    // zoom 4 gives x from -100 to 100 mm.
    glOrtho(-halfWidth, halfWidth, -halfHeight, halfHeight, -5.0 * 1.5 * size, 5.0 * 1.5 * size);
  }
  NORQ_GL_CHECK();
  return 1;
}

BoundsBox VxToolPreviewCtrl::GetBoundsBoxProjection(unsigned long partMask) const {
  const glContext& record = glContextTable.At(contextIndex);
  return ProjectPartBounds(record.bounds, partMask, record.rotation);
}

void VxToolPreviewCtrl::ViewFit(int animate, unsigned long partMask) {
  glContext& record = glContextTable.At(contextIndex);
  const wxSize client = GetClientSize();
  if (MakeCurrent()) {
    glViewport(0, 0, client.x, client.y);
  }
  record.viewportSize = lumo::XY<int>(client.x, client.y);
  // The fit uses the projected box of the masked parts and the client size, and keeps the current
  // zoom when the box yields none.
  const FitTarget target = ComputeFit(GetBoundsBoxProjection(partMask), client.x, client.y, record.zoom);
  if (animate != 0 && ViewDiffers(record, target)) {
    // Linear steps: zoom 2 to 5 over 30 steps adds 0.1 each time, and every step is painted; the
    // end value is the summed steps, equal to the target up to rounding.
    const double zoomStep = (target.zoom - record.zoom) / kAnimationSteps;
    const Eigen::Vector3d centreStep = (target.centre - record.viewCentre) / kAnimationSteps;
    for (int step = 0; step < kAnimationSteps; ++step) {
      record.zoom += zoomStep;
      record.viewCentre += centreStep;
      SetupViewingFrustum();
      SetupViewingTransform();
      UpdateView();
    }
    return;
  }
  record.zoom = target.zoom;
  record.viewCentre = target.centre;
  SetupViewingFrustum();
  SetupViewingTransform();
  UpdateView();
}

void VxToolPreviewCtrl::TurnToStandardView(StandardView view, int animate) {
  glContext& record = glContextTable.At(contextIndex);
  MakeCurrent();
  const Eigen::Matrix4d& target = StandardViewMatrix(view);
  if (animate == 0) {
    record.rotation = target;
    SetupViewingTransform();
    ViewFit(0, 255);
    return;
  }
  const Eigen::Matrix4d start = record.rotation;
  // The animated turn first fits the current rotation with animation, then blends towards the
  // target.
  ViewFit(1, 255);
  // Blended entry by entry, each step fitted and painted at once.
  const Eigen::Matrix4d step = (target - start) / kAnimationSteps;
  // Each intermediate matrix is refitted without animation, so the frame follows the turn.
  for (int i = 0; i < kAnimationSteps; ++i) {
    record.rotation += step;
    SetupViewingTransform();
    ViewFit(0, 255);
  }
}

void VxToolPreviewCtrl::ViewTop(int animate) { TurnToStandardView(StandardView::Top, animate); }
void VxToolPreviewCtrl::ViewFront(int animate) { TurnToStandardView(StandardView::Front, animate); }
void VxToolPreviewCtrl::ViewRSide(int animate) { TurnToStandardView(StandardView::RightSide, animate); }
void VxToolPreviewCtrl::ViewIsome(int animate) { TurnToStandardView(StandardView::Isometric, animate); }
void VxToolPreviewCtrl::ViewIsome2(int animate) { TurnToStandardView(StandardView::Isometric2, animate); }

void VxToolPreviewCtrl::ViewAngle(double rx, double ry, double rz, double cx, double cy, double cz,
                                  int animate) {
  glContext& record = glContextTable.At(contextIndex);
  MakeCurrent();
  if (animate != 0) {
    ViewFit(1, 255);
  }
  // Left-multiplying applies the new turn about (cx, cy, cz) after the existing rotation, so it
  // acts in view axes.
  record.rotation = ViewAngleMatrix(rx, ry, rz, lumo::math::Point3(cx, cy, cz)) * record.rotation;
  SetupViewingTransform();
  ViewFit(animate, 255);
}

// Each call multiplies zoom by 1.01 thirty times, about 1.348 in all; ViewUnZoom's 0.99^30 is
// about 0.740, so one of each leaves about 0.997.
void VxToolPreviewCtrl::ViewZoom(int animate) { ZoomInSteps(1.01, animate); }

void VxToolPreviewCtrl::ViewUnZoom(int animate) { ZoomInSteps(0.99, animate); }

void VxToolPreviewCtrl::ZoomInSteps(double factor, int animate) {
  glContext& record = glContextTable.At(contextIndex);
  RunViewSteps(kAnimationSteps, animate, [&record, factor] { record.zoom *= factor; });
}

void VxToolPreviewCtrl::ViewOffset(double dx, double dy, int animate) {
  glContext& record = glContextTable.At(contextIndex);
  MakeCurrent();
  // dx and dy are fractions of the viewport; for example, dx 1 at 800 px and zoom 4 pans 200 mm,
  // in 15 steps of about 13.3 mm.
  const Eigen::Vector3d step((record.viewportSize.x / record.zoom) * dx / kPanSteps,
                             (record.viewportSize.y / record.zoom) * dy / kPanSteps, 0.0);
  RunViewSteps(kPanSteps, animate, [&record, step] { record.viewCentre += step; });
}

// Applies advance the given number of times and resets both matrices after each; animated runs
// paint every step, others paint once at the end.
void VxToolPreviewCtrl::RunViewSteps(int steps, int animate, const std::function<void()>& advance) {
  MakeCurrent();
  for (int i = 0; i < steps; ++i) {
    advance();
    SetupViewingFrustum();
    SetupViewingTransform();
    if (animate != 0) {
      UpdateView();
    }
  }
  if (animate == 0) {
    UpdateView();
  }
}

}  // namespace norqs
