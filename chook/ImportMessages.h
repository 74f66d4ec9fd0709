#pragma once
// The texts the plug-in's import shows to the user.

namespace chook::messages {

inline constexpr const char* kCannotOpenFile = "ファイルが開けません";
inline constexpr const char* kUnexpectedToolType = "想定される工具以外のタイプです。";
inline constexpr const char* kUndercutSuffix =
    "は、アンダー部を持つ工具です。　形状確認を行ってください。\n("
    "正しい工具の可能性もあります。カタログを参照下さい。)";
inline constexpr const char* kCustomToolNotice =
    "\n\n上記の工具は、その形状がMastercam標準工具として表現できないため、"
    "\nカスタム工具として出力します。"
    "\n\nツールパス計算は、カスタム工具を想定していません。"
    "\nシミュレーション、その他の動作確認は十分に行ってください。";
inline constexpr const char* kSummarySuffix =
    "本、カレントに工具を追加しました。\n\nツールパス→工具マネージャにて、工具を確認・保存できます。";
inline constexpr const char* kTaperRadiusNotice =
    "\n\n＊テーパーラジアス工具径を、メーカーカタログ値に合致するように変更しています。";
inline constexpr const char* kFeedSpindleWarning =
    "\n\n\n以下工具に、送り or 回転の設定がありません。\nご注意ください。\n";
inline constexpr const char* kMoreNames = "…\n";
// Shown when the level numbers up to the largest one are all taken; followed
// by the number of tools that could not be imported and kNoFreeLevelSuffix.
inline constexpr const char* kNoFreeLevelPrefix = "空きレベルが見つからないため、";
inline constexpr const char* kNoFreeLevelSuffix = "本の工具を取り込めませんでした。";

}  // namespace chook::messages
