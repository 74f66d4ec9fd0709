/*
 * Plain constant strings with no formatting placeholders, so each text is shown exactly as
 * written.
 */
#pragma once
// The texts the plug-in's command shows to the user.

namespace chook::messages {

inline constexpr const char* kNeedsMachineDefinition = "Cindralの起動には、マシン定義が必要です。";
// The embedded newline splits the question over two lines when it is shown.
inline constexpr const char* kDriverMissingQuestion =
    "SQL Server Native Clientがインストールされていません。　\nインストールしますか？";
inline constexpr const char* kBrowserMissing = "Cindral実行ファイルが存在しません。";
inline constexpr const char* kStartTrouble =
    "GUIエントリーの起動中にトラブルが発生しました。問題を解決して下さい";
inline constexpr const char* kStartTroubleCaption = "警告";
inline constexpr const char* kCannotRunBrowser = "何らかの要因で、Cindralが実行できません。";
inline constexpr const char* kNoDataReceived = "Cindralからデータを受け取れませんでした。";

}  // namespace chook::messages
