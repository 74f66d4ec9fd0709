/*
 * Tool objects are value holders that log every setter call to the current document, tagged with
 * the object's id. Factories create tools by kind, following the document's createAs
 * substitutions, and holders. An assembly pairs a tool with a holder, and the tool system appends
 * assemblies to the document's tool list. Operation parameters are handed out as copies carrying
 * their tool's id, and only SetOpParams stores them back.
 */
#include "platform/mastercam/Tool.h"

#include "platform/mastercam/Document.h"

namespace Cnc::Tool {
namespace {

using platform::mastercam::CurrentDocument;

void Log(const char* operation, int item, std::vector<double> numbers, const std::string& text = {}) {
  CurrentDocument().calls.push_back({operation, item, std::move(numbers), text});
}

int NextObjectId() {
  // ResetDocument does not reset this counter, so ids keep rising across documents; the first
  // object gets 1.
  static int last = 0;
  return ++last;
}

}  // namespace

void TlOpParams::SetFeedRate(double feed) {
  feedRate_ = feed;
  // A default-constructed TlOpParams has owner_ 0 and logs with item 0 until it passes through
  // GetOpParams or SetOpParams.
  Log("SetFeedRate", owner_, {feed});
}

void TlOpParams::SetPlungeRate(double feed) {
  plungeRate_ = feed;
  Log("SetPlungeRate", owner_, {feed});
}

void TlOpParams::SetRetractRate(double feed) {
  retractRate_ = feed;
  Log("SetRetractRate", owner_, {feed});
}

void TlOpParams::SetSpindleSpeed(std::int32_t rpm) {
  spindleSpeed_ = rpm;
  Log("SetSpindleSpeed", owner_, {double(rpm)});
}

TlObject::TlObject() : id_(NextObjectId()) {}

TlObject::~TlObject() = default;

void TlObject::SetName(const std::string& name) {
  name_ = name;
  LogCall("SetName", {}, name);
}

void TlObject::LogCall(const char* operation, std::vector<double> numbers, const std::string& text) const {
  Log(operation, id_, std::move(numbers), text);
}

void TlToolMill::SetOverallDiameter(double mm) {
  KeepLength(values_.overallDiameter, "SetOverallDiameter", mm);
}

void TlToolMill::SetCuttingDepth(double mm) { KeepLength(values_.cuttingDepth, "SetCuttingDepth", mm); }

void TlToolMill::SetShoulderLength(double mm) { KeepLength(values_.shoulderLength, "SetShoulderLength", mm); }

void TlToolMill::SetShoulderDiameter(double mm) {
  KeepLength(values_.shoulderDiameter, "SetShoulderDiameter", mm);
}

void TlToolMill::SetArborDiameter(double mm) { KeepLength(values_.arborDiameter, "SetArborDiameter", mm); }

void TlToolMill::SetOverallLength(double mm) { KeepLength(values_.overallLength, "SetOverallLength", mm); }

void TlToolMill::SetTruePhysicalLength(double mm) {
  KeepLength(values_.truePhysicalLength, "SetTruePhysicalLength", mm);
}

void TlToolMill::SetTaperLength(double mm) { KeepLength(values_.taperLength, "SetTaperLength", mm); }

void TlToolMill::SetFluteCount(std::int16_t count) {
  values_.fluteCount = count;
  LogCall("SetFluteCount", {double(count)});
}

void TlToolMill::SetShankType(TlShankType type) {
  values_.shankType = type;
  LogCall("SetShankType", {double(static_cast<int>(type))});
}

void TlToolMill::SetCornerRadius(double mm) { KeepLength(values_.cornerRadius, "SetCornerRadius", mm); }

// All length setters go through here: the value is stored as given, with no range check, and
// logged under the setter's name.
void TlToolMill::KeepLength(double& value, const char* setter, double mm) {
  value = mm;
  LogCall(setter, {mm});
}

TlOpParams TlToolMill::GetOpParams() const {
  TlOpParams params = opParams_;
  params.owner_ = Id();
  return params;
}

void TlToolMill::SetOpParams(const TlOpParams& params) {
  opParams_ = params;
  opParams_.owner_ = Id();
  // Logs four numbers in the order feed, plunge, retract, spindle speed.
  LogCall("SetOpParams", {params.GetFeedRate(), params.GetPlungeRate(), params.GetRetractRate(),
                          double(params.GetSpindleSpeed())});
}

void TlToolMill::SetCustomProfile(const TlCustomProfile& profile) {
  customProfile_ = profile;
  LogCall("SetCustomProfile", {double(profile.source), double(profile.level)}, profile.profileFile);
}

void TlToolEndmill::SetTaperAngle(double degrees) {
  values_.taperAngle = degrees;
  LogCall("SetTaperAngle", {degrees});
}

void TlToolEndmill::SetCornerType(TlCornerType type) {
  values_.cornerType = type;
  LogCall("SetCornerType", {double(static_cast<int>(type))});
}

void TlHolder::SetSegments(const std::vector<TlHolderSegment>& segments) {
  segments_ = segments;
  std::vector<double> numbers;
  for (const TlHolderSegment& segment : segments) {
    // Each segment adds three numbers, so two segments log six values.
    numbers.insert(numbers.end(), {segment.lowerDiameter, segment.upperDiameter, segment.length});
  }
  LogCall("SetSegments", std::move(numbers));
}

void TlAssembly::SetMainHolder(const std::shared_ptr<TlHolder>& holder) {
  holder_ = holder;
  // A null holder is logged with item 0.
  Log("SetMainHolder", holder ? holder->Id() : 0, {});
}

std::shared_ptr<TlToolMill> ITlAssemblyItemFactory::CreateMillTool(ToolKind kind) const {
  const auto& createAs = CurrentDocument().createAs;
  const auto substitute = createAs.find(kind);
  // Example: with createAs mapping 10 to 18, asking for a flat end mill returns a TlToolLollipop.
  // A target outside the enum reaches the null return.
  const ToolKind created = substitute == createAs.end() ? kind : substitute->second;
  switch (created) {
    case ToolKind::FlatEndmill:
    case ToolKind::BallEndmill:
    case ToolKind::TaperEndmill:
    case ToolKind::RadiusEndmill:
      // The end mill keeps the substituted kind, so GetKind reports what was created, not what was
      // asked for.
      return std::make_shared<TlToolEndmill>(created);
    case ToolKind::LollipopMill:
      return std::make_shared<TlToolLollipop>();
  }
  return nullptr;
}

std::shared_ptr<TlHolder> ITlAssemblyItemFactory::CreateHolder() const {
  return std::make_shared<TlHolder>();
}

std::shared_ptr<TlAssembly> ITlAssemblyFactory::CreateAssembly(
    const std::shared_ptr<TlToolMill>& tool) const {
  // A null tool gives a null assembly, which AddAssembly refuses.
  return tool ? std::make_shared<TlAssembly>(tool) : nullptr;
}

bool TlToolSystem::AddAssembly(const std::shared_ptr<TlAssembly>& assembly) {
  if (!assembly) {
    return false;
  }
  CurrentDocument().toolList.push_back(assembly);
  // The log item is the tool's id, since an assembly has no id of its own.
  Log("AddAssembly", assembly->GetTool()->Id(), {});
  return true;
}

std::shared_ptr<ITlAssemblyItemFactory> CreateITlAssemblyItemFactory() {
  return std::make_shared<ITlAssemblyItemFactory>();
}

std::shared_ptr<ITlAssemblyFactory> CreateITlAssemblyFactory() {
  return std::make_shared<ITlAssemblyFactory>();
}

TlToolSystem& GetToolSystem() {
  static TlToolSystem system;
  return system;
}

}  // namespace Cnc::Tool
