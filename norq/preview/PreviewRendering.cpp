// The frame of the preview: gradient background, axis marks and the model display list.
#include "norq/preview/VxToolPreviewCtrl.h"

#include "lumo/geometry/Arc.h"
#include "lumo/geometry/PointArray.h"
#include "norq/preview/GlContext.h"
#include "norq/preview/MaterialPreset.h"
#include "norq/preview/ViewMath.h"

#include <GL/gl.h>

#include <algorithm>

namespace norqs {
namespace {

// A colour value 0x00BBGGRR as unsigned bytes.
void SetColor(unsigned long color) {
  // Red comes from the low byte and blue from bits 16 to 23; for example, 0x000080 gives red 128
  // and 0x800000 gives blue 128.
  glColor3ub(static_cast<GLubyte>(color & 0xFF), static_cast<GLubyte>((color >> 8) & 0xFF),
             static_cast<GLubyte>((color >> 16) & 0xFF));
}

// Emits two vertices, so it only has meaning between glBegin(GL_LINES) and glEnd.
void Line(double x0, double y0, double z0, double x1, double y1, double z1) {
  glVertex3d(x0, y0, z0);
  glVertex3d(x1, y1, z1);
}

// An axis head: a cone of height length / 5 on a base of radius length / 20 at the origin,
// pointing along +Z.
void CompileConeHead(double length) {
  lumo::math::Arc circle;
  circle.radius = length / 20.0;
  lumo::math::PointArray points;
  circle.GetPoints(6.0, points);
  glLineWidth(2.0f);
  glBegin(GL_TRIANGLES);
  // Side faces join the apex, at height length / 5, to each pair of neighbouring base points.
  for (std::size_t i = 1; i < points.size(); ++i) {
    glVertex3d(0.0, 0.0, length / 5.0);
    glVertex3d(points[i - 1].x, points[i - 1].y, 0.0);
    glVertex3d(points[i].x, points[i].y, 0.0);
  }
  // Base faces list the two base points in reverse order, so they wind opposite to the sides and
  // face -Z.
  for (std::size_t i = 1; i < points.size(); ++i) {
    glVertex3d(0.0, 0.0, 0.0);
    glVertex3d(points[i].x, points[i].y, 0.0);
    glVertex3d(points[i - 1].x, points[i - 1].y, 0.0);
  }
  glEnd();
}

void ApplyMaterial(int materialKind) {
  const MaterialPreset material(materialKind, 1.0);
  // GL_FRONT_AND_BACK is used because RenderModel turns on two-sided lighting and draws back faces
  // as lines.
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, material.ambient.data());
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, material.diffuse.data());
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, material.specular.data());
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, material.shininess);
}

}  // namespace

// Draws the gradient in pixel coordinates and pops both matrices afterwards, so the scene's
// projection and modelview are unchanged; the enlarged viewport stays set.
void VxToolPreviewCtrl::RenderBackground() {
  const wxSize client = GetClientSize();
  const double w = client.x;
  const double h = client.y;
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // One unit per pixel with the origin at bottom left, so the bottom colour sits at y 0.
  glOrtho(0.0, w, 0.0, h, -1.0, 1.0);
  // One pixel wider than the window on every side, for the rest of the frame.
  glViewport(-1, -1, client.x + 2, client.y + 2);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glPolygonMode(GL_FRONT, GL_FILL);
  // Lighting is off so that glColor sets the gradient's colours directly.
  glDisable(GL_LIGHTING);
  // This clears colour and depth, so it must run before anything else in the frame.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glShadeModel(GL_SMOOTH);
  glBegin(GL_QUADS);
  SetColor(bgBottomColor);
  // With near -1 and far 1, z -0.999 lies just before the far plane, so everything drawn later is
  // in front.
  glVertex3d(0.0, 0.0, -0.999);
  glVertex3d(w, 0.0, -0.999);
  SetColor(bgTopColor);
  glVertex3d(w, h, -0.999);
  glVertex3d(0.0, h, -0.999);
  glEnd();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
}

void VxToolPreviewCtrl::RenderAxis() {
  const glContext& record = glContextTable.At(contextIndex);
  const double width = record.viewportSize.x;
  const double height = record.viewportSize.y;
  glMatrixMode(GL_MODELVIEW);
  glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT);
  // axisType 1 draws long stippled lines through the origin; any other value draws a short triad
  // with cone heads.
  if (axisType == 1) {
    // Lines reach ten model sizes each way, so a 50 mm model gets lines from -500 to 500; without
    // a valid box the size is the window's larger side divided by zoom.
    const double size =
        record.bounds[0].IsValid() ? ModelSize(record.bounds[0]) : std::max(width, height) / record.zoom;
    const double half = 10.0 * size;
    glLineWidth(1.0f);
    // Factor 2 repeats each bit of the pattern over two pixels.
    glLineStipple(2, 0x33FF);
    glEnable(GL_LINE_STIPPLE);
    glBegin(GL_LINES);
    SetColor(0x000080);
    Line(-half, 0.0, 0.0, half, 0.0, 0.0);
    SetColor(0x008000);
    Line(0.0, -half, 0.0, 0.0, half, 0.0);
    SetColor(0x800000);
    Line(0.0, 0.0, -half, 0.0, 0.0, half);
    glEnd();
    glDisable(GL_LINE_STIPPLE);
  } else {
    // The triad keeps its size on screen whatever the zoom.
    const double length = 0.17 * height / record.zoom;
    // For example, height 600 px at zoom 2 px/mm gives length 51 mm, which is 102 px on screen.
    glLineWidth(2.0f);
    glBegin(GL_LINES);
    SetColor(0x000080);
    Line(0.0, 0.0, 0.0, length, 0.0, 0.0);
    SetColor(0x008000);
    Line(0.0, 0.0, 0.0, 0.0, length, 0.0);
    SetColor(0x800000);
    Line(0.0, 0.0, 0.0, 0.0, 0.0, length);
    glEnd();
    // The cone list is built and deleted within each call, so no list outlives this frame.
    const GLuint head = glGenLists(1);
    glNewList(head, GL_COMPILE);
    CompileConeHead(length);
    glEndList();
    glPushMatrix();
    // Each head moves to its axis end; the Z head needs no rotation because the cone already
    // points along +Z.
    glTranslated(0.0, 0.0, length);
    SetColor(0x800000);
    glCallList(head);
    glPopMatrix();
    glPushMatrix();
    glTranslated(length, 0.0, 0.0);
    // A 90° turn about Y points the cone's +Z along +X.
    glRotated(90.0, 0.0, 1.0, 0.0);
    SetColor(0x000080);
    glCallList(head);
    glPopMatrix();
    glPushMatrix();
    glTranslated(0.0, length, 0.0);
    // A -90° turn about X points the cone's +Z along +Y.
    glRotated(-90.0, 1.0, 0.0, 0.0);
    SetColor(0x008000);
    glCallList(head);
    glPopMatrix();
    glDeleteLists(head, 1);
  }
  glPopAttrib();
}

void VxToolPreviewCtrl::RenderModel() {
  glContext& record = glContextTable.At(contextIndex);
  glMatrixMode(GL_MODELVIEW);
  glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT);
  glLineWidth(1.0f);
  // The model is compiled once and then replayed each frame, until ClearDisplayList resets
  // modelList to 0.
  if (record.modelList == 0) {
    record.modelList = glGenLists(1);
    glNewList(record.modelList, GL_COMPILE);
    glEnable(GL_LIGHTING);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glPolygonMode(GL_FRONT, GL_FILL);
    glPolygonMode(GL_BACK, GL_LINE);
    // Vertex arrays are read when glDrawArrays is compiled into the list, so replays do not read
    // the parts' vectors again.
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    for (const PartRecord& part : record.parts) {
      ApplyMaterial(part.materialKind);
      glVertexPointer(3, GL_FLOAT, 0, part.cornerCoords.data());
      glNormalPointer(GL_FLOAT, 0, part.cornerNormals.data());
      // There are three floats per corner, so the corner count is size / 3; for example, 100
      // facets give 900 floats and 300 corners.
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(part.cornerCoords.size() / 3));
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    // Lighting is switched off again inside the list, so drawing after each replay starts unlit.
    glDisable(GL_LIGHTING);
    glEndList();
  }
  glCallList(record.modelList);
  glPopAttrib();
}

void VxToolPreviewCtrl::ClearDisplayList() {
  glContext& record = glContextTable.At(contextIndex);
  // The list can only be deleted with its context current; if MakeCurrent fails, the id is still
  // forgotten and the next RenderModel builds a new list.
  if (record.modelList != 0 && MakeCurrent()) {
    glDeleteLists(record.modelList, 1);
  }
  record.modelList = 0;
}

}  // namespace norqs
