#pragma once
// The catalogue's tool-type families, by the hundreds of the type code, and the
// two codes the plug-in tells apart within them. The plug-in reads the codes from
// the tool file and stands beside the database layer, not above it, so it names
// them here rather than taking the database layer's ToolType; the numbers agree.

namespace chook {

inline constexpr int kLollipopType = 204;
inline constexpr int kTaperBallType = 402;

inline bool IsFlatEndmill(int type) { return type >= 100 && type <= 199; }
inline bool IsBallEndmill(int type) { return type >= 200 && type <= 299; }
inline bool IsRadiusEndmill(int type) { return type >= 300 && type <= 399; }
inline bool IsTaperEndmill(int type) { return type >= 400 && type <= 499; }
// Flat, ball and radius end mills: a cylindrical flank.
inline bool IsStraightEndmill(int type) { return type >= 100 && type <= 399; }

}  // namespace chook
