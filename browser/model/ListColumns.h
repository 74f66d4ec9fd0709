#pragma once
// The 24 data columns that the result list can show, by column index.

#include <array>
#include <string>
#include <string_view>

namespace browser {

inline constexpr int kListColumnCount = 24;

// The header name of every column index; the one table of column names.
inline constexpr std::array<std::string_view, kListColumnCount> ListHeaderNames = {
    "工具名",
    "メーカー",
    "状態",
    "タイプ",
    "被削材",
    "送り",
    "回転",
    "全長",
    "首下長",
    "刃長",
    "工具径",
    "工具R",
    "刃数",
    "テーパー角",
    "ねじれ角",
    "ランピング角",
    "ヘリカル半径",
    "首径",
    "首接続長",
    "首テーパー角",
    "首部R",
    "首角度",
    "シャンクテーパー角",
    "シャンクテーパー径",
};

// The column index whose name is exactly `name`, or -1.
int FindListColumn(std::string_view name);

// The shape class shown in the type column for a Japanese tool-type name:
// "スクエア", "ボール", "ラジアス" or "テーパー", or the whole name for the
// taper shapes and for names of no class.
std::string GetShapeClass(const std::string& japaneseTypeName);

}  // namespace browser
