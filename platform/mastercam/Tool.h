#pragma once
// The host's tool interface: mill tools, holders, assemblies and the current
// tool list. Lengths and diameters in mm, angles in degrees, feeds in mm/min,
// spindle speed in rpm.
//
// Host meanings chosen by this stand-in:
// - ToolKind: 10 flat end mill, 11 ball end mill, 17 taper end mill,
//   18 lollipop (undercut) mill, 19 radius (bull) end mill. Every kind but 18
//   is created as a TlToolEndmill; 18 is a TlToolLollipop. Another value
//   creates nothing.
// - TlCornerType: 0 sharp corner, 2 corner radius, 3 full radius (ball).
// - TlShankType: 0 cylindrical shank, 1 tapered shank (taper length above
//   the shoulder).
// - TlCustomProfile::source, the profile marker: 0 the tool's own standard
//   shape, 1 a profile file, 2 the geometry drawn on the record's level.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Cnc::Tool {

enum class ToolKind : int {
  FlatEndmill = 10,
  BallEndmill = 11,
  TaperEndmill = 17,
  LollipopMill = 18,
  RadiusEndmill = 19,
};

enum class TlCornerType : int { Sharp = 0, Radius = 2, FullRadius = 3 };

enum class TlShankType : int { Cylindrical = 0, Tapered = 1 };

// Where a mill tool's shape comes from.
struct TlCustomProfile {
  std::uint8_t source = 0;
  int level = 0;
  std::string profileFile;
};

// Every value a mill tool's setters received, the last one of each (the
// name is the TlObject's).
struct TlToolMillValues {
  double overallDiameter = 0.0;
  double cuttingDepth = 0.0;
  double shoulderLength = 0.0;
  double shoulderDiameter = 0.0;
  double arborDiameter = 0.0;
  double overallLength = 0.0;
  double truePhysicalLength = 0.0;
  double taperLength = 0.0;
  double cornerRadius = 0.0;
  double taperAngle = 0.0;
  std::int16_t fluteCount = 0;
  TlShankType shankType = TlShankType::Cylindrical;
  TlCornerType cornerType = TlCornerType::Sharp;
};

// Cutting parameters of a tool, a value the tool hands out and takes back.
class TlOpParams {
 public:
  void SetFeedRate(double feed);
  void SetPlungeRate(double feed);
  void SetRetractRate(double feed);
  void SetSpindleSpeed(std::int32_t rpm);
  double GetFeedRate() const { return feedRate_; }
  double GetPlungeRate() const { return plungeRate_; }
  double GetRetractRate() const { return retractRate_; }
  std::int32_t GetSpindleSpeed() const { return spindleSpeed_; }

 private:
  friend class TlToolMill;
  int owner_ = 0;  // the tool it came from, for the call log
  double feedRate_ = 0.0;
  double plungeRate_ = 0.0;
  double retractRate_ = 0.0;
  std::int32_t spindleSpeed_ = 0;
};

// Anything with a name in the tool system; `Id` tells items apart in the log.
class TlObject {
 public:
  virtual ~TlObject();
  void SetName(const std::string& name);
  const std::string& GetName() const { return name_; }
  int Id() const { return id_; }

 protected:
  TlObject();
  void LogCall(const char* operation, std::vector<double> numbers, const std::string& text = {}) const;

 private:
  int id_;
  std::string name_;
};

// A part of an assembly: a tool or a holder.
class TlAssemblyItem : public TlObject {};

// A milling tool.
class TlToolMill : public TlAssemblyItem {
 public:
  ToolKind GetKind() const { return kind_; }
  void SetOverallDiameter(double mm);
  void SetCuttingDepth(double mm);
  void SetShoulderLength(double mm);
  void SetShoulderDiameter(double mm);
  void SetArborDiameter(double mm);
  void SetOverallLength(double mm);
  void SetTruePhysicalLength(double mm);
  void SetTaperLength(double mm);
  void SetFluteCount(std::int16_t count);
  void SetShankType(TlShankType type);
  void SetCornerRadius(double mm);
  double GetCornerRadius() const { return values_.cornerRadius; }
  TlOpParams GetOpParams() const;
  void SetOpParams(const TlOpParams& params);
  TlCustomProfile GetCustomProfile() const { return customProfile_; }
  void SetCustomProfile(const TlCustomProfile& profile);

  // What the setters left, for the host's own use.
  const TlToolMillValues& Values() const { return values_; }
  const TlOpParams& OpParams() const { return opParams_; }

 protected:
  explicit TlToolMill(ToolKind kind) : kind_(kind) {}
  // Keeps a setter's value and logs the call.
  void KeepLength(double& value, const char* setter, double mm);
  TlToolMillValues values_;

 private:
  ToolKind kind_;
  TlOpParams opParams_;
  TlCustomProfile customProfile_;
};

// An end mill of any corner shape, straight or tapered.
class TlToolEndmill : public TlToolMill {
 public:
  explicit TlToolEndmill(ToolKind kind) : TlToolMill(kind) {}
  void SetTaperAngle(double degrees);
  void SetCornerType(TlCornerType type);
};

// A lollipop mill: a ball on a neck, no end mill.
class TlToolLollipop : public TlToolMill {
 public:
  TlToolLollipop() : TlToolMill(ToolKind::LollipopMill) {}
};

// One cylinder or cone of a holder, from the tool side up.
struct TlHolderSegment {
  double lowerDiameter = 0.0;
  double upperDiameter = 0.0;
  double length = 0.0;
};

// A tool holder made of segments.
class TlHolder : public TlAssemblyItem {
 public:
  void SetSegments(const std::vector<TlHolderSegment>& segments);
  const std::vector<TlHolderSegment>& GetSegments() const { return segments_; }

 private:
  std::vector<TlHolderSegment> segments_;
};

// A tool with its holder, the unit of the tool list.
class TlAssembly {
 public:
  explicit TlAssembly(std::shared_ptr<TlToolMill> tool) : tool_(std::move(tool)) {}
  void SetMainHolder(const std::shared_ptr<TlHolder>& holder);
  std::shared_ptr<TlHolder> GetMainHolder() const { return holder_; }
  std::shared_ptr<TlToolMill> GetTool() const { return tool_; }

 private:
  std::shared_ptr<TlToolMill> tool_;
  std::shared_ptr<TlHolder> holder_;
};

// Creates tools and holders.
class ITlAssemblyItemFactory {
 public:
  // A new mill tool of `kind`, or null when the host has no such kind.
  std::shared_ptr<TlToolMill> CreateMillTool(ToolKind kind) const;
  std::shared_ptr<TlHolder> CreateHolder() const;
};

// Creates assemblies.
class ITlAssemblyFactory {
 public:
  std::shared_ptr<TlAssembly> CreateAssembly(const std::shared_ptr<TlToolMill>& tool) const;
};

// The tool system of the current file.
class TlToolSystem {
 public:
  // Puts the assembly into the current tool list; false for a null one.
  bool AddAssembly(const std::shared_ptr<TlAssembly>& assembly);
};

std::shared_ptr<ITlAssemblyItemFactory> CreateITlAssemblyItemFactory();
std::shared_ptr<ITlAssemblyFactory> CreateITlAssemblyFactory();
TlToolSystem& GetToolSystem();

}  // namespace Cnc::Tool
