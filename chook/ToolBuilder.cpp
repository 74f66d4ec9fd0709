/*
 * Builds one host mill tool from a tool record. The record's type chooses the host tool kind; then
 * the shape, neck, shank and cutting-parameter passes set its values in that order, with later
 * passes overwriting lengths and diameters that earlier ones set. For a custom tool the outline is
 * drawn on a level, and the tool's custom profile then refers to that level. The tool is wrapped
 * in an assembly with a single cylindrical holder and added to the host's tool system; a type with
 * no kind, or a host item of the wrong class, shows a message and adds nothing.
 */
#include "chook/ToolBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

#include "chook/ImportMessages.h"
#include "chook/ProfileDrawing.h"
#include "chook/ToolTypes.h"
#include "platform/mastercam/Geometry.h"
#include "platform/mastercam/Levels.h"
#include "platform/mastercam/MessageBox.h"
#include "platform/mastercam/Tool.h"

namespace chook {
namespace {

using namespace Cnc::Tool;

constexpr double kPi = 3.141592653589793;
// The taper length of a tapered shank has always been computed with this
// shorter value of pi; tools made before keep their lengths.
constexpr double kShankTaperPi = 3.1415926;
constexpr std::uint8_t kProfileFromLevel = 2;

// The first matching test wins: the exact lollipop type first, then taper before ball, radius and
// flat.
std::optional<ToolKind> KindOf(int type) {
  if (type == kLollipopType) return ToolKind::LollipopMill;
  if (IsTaperEndmill(type)) return ToolKind::TaperEndmill;
  if (IsBallEndmill(type)) return ToolKind::BallEndmill;
  if (IsRadiusEndmill(type)) return ToolKind::RadiusEndmill;
  if (IsFlatEndmill(type)) return ToolKind::FlatEndmill;
  return std::nullopt;
}

void SetNameAndLengths(const ToolFileRecord& r, TlToolMill& tool) {
  tool.SetName(r.NAME);
  tool.SetOverallDiameter(r.DIA);
  tool.SetCuttingDepth(r.FLUTE_LENGTH);
  // Shoulder length and diameter start at the flute length and tool diameter; ApplyNeck overwrites
  // both in each branch.
  tool.SetShoulderLength(r.FLUTE_LENGTH);
  tool.SetShoulderDiameter(r.DIA);
}

void SetLengthsToFlute(const ToolFileRecord& r, TlToolMill& tool) {
  tool.SetFluteCount(static_cast<std::int16_t>(r.FLUTE));
  // Overall and true lengths start at the flute length until ApplyNeck and ApplyShank replace
  // them.
  tool.SetOverallLength(r.FLUTE_LENGTH);
  tool.SetTruePhysicalLength(r.FLUTE_LENGTH);
}

// Pass A for the straight families, lollipops included.
void ApplyStraightShape(const ToolFileRecord& r, TlToolMill& tool) {
  // A ball's corner radius is half its diameter; flat end mills and lollipops get no corner radius
  // here.
  if (IsBallEndmill(r.TYPE)) {
    tool.SetCornerRadius(r.DIA / 2.0);
  } else if (IsRadiusEndmill(r.TYPE)) {
    tool.SetCornerRadius(r.CRAD);
  }
  SetNameAndLengths(r, tool);
  tool.SetArborDiameter(r.DIA);
  SetLengthsToFlute(r, tool);
}

void ApplyTaperShape(const ToolFileRecord& r, TlToolEndmill& tool) {
  tool.SetCornerRadius(r.CRAD);
  SetNameAndLengths(r, tool);
  tool.SetTaperAngle(r.TAPER_ANGLE);
  tool.SetArborDiameter(r.DIA);
  // A taper ball gets a full radius of half the diameter, which replaces the CRAD set above.
  if (r.TYPE == kTaperBallType) {
    tool.SetCornerType(TlCornerType::FullRadius);
    tool.SetCornerRadius(r.DIA / 2.0);
  } else if (tool.GetCornerRadius() > 0.0) {
    // The catalogue gives the diameter where the flank would meet the bottom
    // without the corner radius; the host wants it at the corner's tangent.
    const double taper = r.TAPER_ANGLE * kPi / 180.0;
    tool.SetCornerType(TlCornerType::Radius);
    // DIA 10, a 10 degree taper and CRAD 1 give 10 + 2·(0.1763 − 0.0154) ≈ 10.32.
    tool.SetOverallDiameter(r.DIA + 2.0 * (std::tan(taper) * r.CRAD - (r.CRAD / std::cos(taper) - r.CRAD)));
  } else {
    tool.SetCornerType(TlCornerType::Sharp);
  }
  SetLengthsToFlute(r, tool);
}

void ApplyNeck(const ToolFileRecord& r, TlToolMill& tool) {
  if (IsTaperEndmill(r.TYPE)) {
    // Taper end mills keep the flute-based shoulder; their overall length comes from ApplyShank,
    // and their arbor diameter from P5 at the end of BuildMastercamTool.
    tool.SetShoulderLength(r.FLUTE_LENGTH);
    tool.SetShoulderDiameter(r.DIA);
    tool.SetArborDiameter(r.DIA);
    tool.SetOverallLength(r.FLUTE_LENGTH);
    tool.SetTruePhysicalLength(r.FLUTE_LENGTH);
    return;
  }
  tool.SetCuttingDepth(r.FLUTE_LENGTH);
  // A lollipop's shoulder is at least as long as its diameter: shoulder 8 with DIA 10 gives 10.
  tool.SetShoulderLength(r.TYPE == kLollipopType ? std::max(r.shoulderLength, r.DIA) : r.shoulderLength);
  tool.SetShoulderDiameter(r.NECK_DIA);
  tool.SetArborDiameter(r.SHANK_DIA);
  tool.SetOverallLength(r.shoulderLength);
  tool.SetTruePhysicalLength(r.shoulderLength);
}

void ApplyShank(const ToolFileRecord& r, TlToolMill& tool) {
  if (IsTaperEndmill(r.TYPE)) {
    tool.SetArborDiameter(r.DIA);
  } else {
    tool.SetArborDiameter(r.SHANK_DIA);
    // Only a neck angle above the host's system tolerance makes the shank tapered; below it, the
    // shank type and taper length are left unchanged.
    if (std::fabs(r.NECK_ANGLE) >= g_sysTol.Value()) {
      // The taper length is the radial rise (SHANK_DIA − NECK_DIA) / 2 over tan(NECK_ANGLE): shank
      // 10, neck 6 and 45 degrees give 2.
      const double tangent = std::tan(r.NECK_ANGLE * kShankTaperPi / 180.0);
      tool.SetShankType(TlShankType::Tapered);
      // A neck angle whose tangent is 0 has no taper to measure.
      tool.SetTaperLength(std::fabs(tangent) < 0.0001 ? 0.0 : (r.SHANK_DIA - r.NECK_DIA) * 0.5 / tangent);
    }
  }
  // Every kind ends with overall and true physical lengths equal to the full LENGTH.
  tool.SetOverallLength(r.LENGTH);
  tool.SetTruePhysicalLength(r.LENGTH);
}

void ApplyCuttingParameters(const ToolFileRecord& r, TlToolMill& tool) {
  TlOpParams params = tool.GetOpParams();
  // The whole parameter set is read, changed and written back, so the host's other operation
  // parameters keep their values.
  params.SetFeedRate(r.feedRate);
  params.SetPlungeRate(r.plungeRate);
  params.SetRetractRate(r.retractRate);
  params.SetSpindleSpeed(r.spindleSpeed);
  tool.SetOpParams(params);
}

void ApplyCustomProfile(const ToolFileRecord& r, int level, TlToolMill& tool) {
  // The level is named and hidden before the outline is drawn on it.
  SetLevelName(level, r.NAME);
  set_level_visible(level, false);
  DrawToolProfile(r, level);
  TlCustomProfile profile = tool.GetCustomProfile();
  profile.source = kProfileFromLevel;
  profile.level = level;
  tool.SetCustomProfile(profile);
}

void RefuseType() { platform::mastercam::ShowMessageBox(messages::kUnexpectedToolType); }

}  // namespace

void ApplyEndmillShape(const ToolFileRecord& record, TlToolEndmill& tool) {
  if (IsTaperEndmill(record.TYPE)) {
    ApplyTaperShape(record, tool);
  } else {
    ApplyStraightShape(record, tool);
  }
}

void CreateMainHolder(const ToolFileRecord& record, TlAssembly& assembly) {
  const auto holder = CreateITlAssemblyItemFactory()->CreateHolder();
  holder->SetSegments({TlHolderSegment{record.holderDiameter, record.holderDiameter, record.holderLength}});
  assembly.SetMainHolder(holder);
}

void BuildMastercamTool(const ToolFileRecord& record, int level, int custom) {
  const std::optional<ToolKind> kind = KindOf(record.TYPE);
  if (!kind) {
    RefuseType();
    return;
  }
  const std::shared_ptr<TlToolMill> tool = CreateITlAssemblyItemFactory()->CreateMillTool(*kind);
  const bool lollipop = *kind == ToolKind::LollipopMill;
  // The cast gives null when the created item is not an end mill; lollipops are handled through
  // the base class and need no end mill.
  const auto endmill = std::dynamic_pointer_cast<TlToolEndmill>(tool);
  // A host that answers with no item, or with one of another class than the
  // kind needs, gets no half-built tool: the record is refused like a type
  // the host has no tool for.
  if (!tool || (!lollipop && !endmill)) {
    RefuseType();
    return;
  }
  if (lollipop) {
    ApplyStraightShape(record, *tool);
  } else {
    ApplyEndmillShape(record, *endmill);
  }
  // The neck and shank passes must run after the shape pass, because they overwrite its lengths
  // and diameters.
  ApplyNeck(record, *tool);
  ApplyShank(record, *tool);
  ApplyCuttingParameters(record, *tool);
  if (IsTaperEndmill(record.TYPE)) {
    // Taper end mills finally take their arbor diameter from twice P5's radius, so the profile
    // points must be computed before building.
    tool->SetArborDiameter(2.0 * record.P5.x);
  }
  // `custom` and `level` are used only here.
  if (custom > 0 && !lollipop) {
    ApplyCustomProfile(record, level, *tool);
  }
  // The assembly is built around the finished tool and given its holder before being added, so the
  // tool list receives it complete.
  const auto assembly = CreateITlAssemblyFactory()->CreateAssembly(tool);
  CreateMainHolder(record, *assembly);
  GetToolSystem().AddAssembly(assembly);
}

}  // namespace chook
