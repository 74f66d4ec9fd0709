#include "dbaccess/CodeTables.h"

#include <algorithm>
#include <iterator>

namespace CindralLib {
namespace {

struct CodeName {
  int code;
  const char* japanese;
  const char* english;
};

constexpr CodeName kToolMaterials[] = {
    {0, "不明", "Unknown"},       {1, "超硬", "Carbide"},  {2, "ハイス", "HSS"},
    {3, "焼結ダイア", "SDT"},     {4, "CBN", "CBN"},       {5, "タングステン", "TUNGSTEN"},
    {6, "セラミック", "CERAMIC"}, {99, "その他", "Other"},
};

constexpr CodeName kToolTypes[] = {
    {0, "不明", "Unknown"},
    {100, "スクエアエンドミル", "Square Endmill"},
    {101, "ロングネックスクエア", "Longneck Square"},
    {102, "ラフィングスクエア", "Roughing Square"},
    {103, "スロッチングスクエア", "Slotting Square"},
    {104, "NC用スクエア", "NC Square"},
    {200, "ボールエンドミル", "Ball Endmill"},
    {201, "ロングネックボール", "Longneck Ball"},
    {202, "ラフィングボール", "Roughing Ball"},
    {203, "スロッチングボール", "Slotting Ball"},
    {204, "ロングネックロリポップ", "Longneck Lolipop"},
    {300, "ラジアスエンドミル", "Radius Endmill"},
    {301, "ロングネックラジアス", "Longneck Radius"},
    {302, "ラフィングラジアス", "Roughing Radius"},
    {400, "テーパーエンドミル", "Taper Endmill"},
    {401, "テーパースクエア", "Taper Square"},
    {402, "テーパーボール", "Taper Ball"},
    {403, "テーパーラジアス", "Taper Radius"},
    {999, "定形外", "Nonstandard"},
};

template <size_t N>
std::string Lookup(const CodeName (&table)[N], int code, int english, const char* fallback) {
  const auto found =
      std::find_if(std::begin(table), std::end(table), [code](const CodeName& e) { return e.code == code; });
  if (found == std::end(table)) return fallback;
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
