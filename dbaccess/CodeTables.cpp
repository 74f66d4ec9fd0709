/*
 * Turns a numeric tool material or tool type code into its Japanese or English display name. Both
 * tables go through Lookup, which searches linearly and compares each entry's code as an int. That
 * lets the ToolType table and the plain int table share one path. A code missing from a table
 * gives an English fallback, whatever language was asked for.
 */
#include "dbaccess/CodeTables.h"

#include <algorithm>
#include <iterator>

namespace CindralLib {
namespace {

template <class Code>
struct CodeName {
  Code code;
  const char* japanese;
  const char* english;
};

// Codes are not contiguous, since 99 follows 6, so the tables are searched rather than indexed.
constexpr CodeName<int> kToolMaterials[] = {
    {0, "不明", "Unknown"},       {1, "超硬", "Carbide"},  {2, "ハイス", "HSS"},
    {3, "焼結ダイア", "SDT"},     {4, "CBN", "CBN"},       {5, "タングステン", "TUNGSTEN"},
    {6, "セラミック", "CERAMIC"}, {99, "その他", "Other"},
};

constexpr CodeName<ToolType> kToolTypes[] = {
    {ToolType::Unknown, "不明", "Unknown"},
    {ToolType::SquareEndmill, "スクエアエンドミル", "Square Endmill"},
    {ToolType::LongneckSquare, "ロングネックスクエア", "Longneck Square"},
    {ToolType::RoughingSquare, "ラフィングスクエア", "Roughing Square"},
    {ToolType::SlottingSquare, "スロッチングスクエア", "Slotting Square"},
    {ToolType::NcSquare, "NC用スクエア", "NC Square"},
    {ToolType::BallEndmill, "ボールエンドミル", "Ball Endmill"},
    {ToolType::LongneckBall, "ロングネックボール", "Longneck Ball"},
    {ToolType::RoughingBall, "ラフィングボール", "Roughing Ball"},
    {ToolType::SlottingBall, "スロッチングボール", "Slotting Ball"},
    {ToolType::LongneckLolipop, "ロングネックロリポップ", "Longneck Lolipop"},
    {ToolType::RadiusEndmill, "ラジアスエンドミル", "Radius Endmill"},
    {ToolType::LongneckRadius, "ロングネックラジアス", "Longneck Radius"},
    {ToolType::RoughingRadius, "ラフィングラジアス", "Roughing Radius"},
    {ToolType::TaperEndmill, "テーパーエンドミル", "Taper Endmill"},
    {ToolType::TaperSquare, "テーパースクエア", "Taper Square"},
    {ToolType::TaperBall, "テーパーボール", "Taper Ball"},
    {ToolType::TaperRadius, "テーパーラジアス", "Taper Radius"},
    {ToolType::Nonstandard, "定形外", "Nonstandard"},
};

template <class Code, size_t N>
std::string Lookup(const CodeName<Code> (&table)[N], int code, int english, const char* fallback) {
  const auto found = std::find_if(std::begin(table), std::end(table), [code](const CodeName<Code>& e) {
    // The cast lets enum codes compare against the plain int argument.
    return static_cast<int>(e.code) == code;
  });
  if (found == std::end(table)) return fallback;
  // Any nonzero `english` picks the English name: GetToolMaterialName(99, 1) gives "Other", while
  // an unlisted code such as 7 gives "Unknown Material Type" for either language.
  return english != 0 ? found->english : found->japanese;
}

}  // namespace

std::string GetToolMaterialName(int code, int english) {
  return Lookup(kToolMaterials, code, english, "Unknown Material Type");
}

std::string GetToolTypeName(int code, int english) {
  return Lookup(kToolTypes, code, english, "Unknown Tool Type");
}

}  // namespace CindralLib
