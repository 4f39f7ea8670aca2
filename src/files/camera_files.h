// The camera file and the fly-path file on their fixed names, behind the
// main window's "Sv", "Ld" and "フライデータ保存".
//
//   camera file:   the camera block
//   fly-path file: the camera block; first frame, last frame, N; N eyes
#pragma once
#include <string>

namespace selkirn {

inline constexpr const char* kCameraFilePath = "C:\\Selkirn\\GXDAT\\syadat\\Syadat.txt";
inline constexpr const char* kFlyPathFilePath = "C:\\Selkirn\\CGXDAT\\flyData\\Syadatfly.txt";

// "Sv" (and 視野保存 under a chosen name, taken as it is): writes the camera
// block. False (and told) when it was not saved.
bool SaveCameraFile(const std::string& path = kCameraFilePath);
// "Ld": reads the camera block, derives the working angles and the picture
// scales and draws the perspective view from the camera read. A missing,
// short or malformed file, or one with more than blank lines after its
// data, keeps the camera as it was and says so. The file ends at a Ctrl-Z,
// as every sequential input does. 視野読込 passes the chosen name.
bool LoadCameraFile(const std::string& path = kCameraFilePath);
// Reads a fly-path file: the camera block as LoadCameraFile does (but the
// projection zoom stays), FlyPath entries 0..N, and sets FlyPathReady and
// ContinuousSaveOn. A file with more than 800 points, or a missing, short
// or malformed one, or one with more than blank lines after its data, keeps
// the camera and the path as they were and says so.
bool LoadFlyPathFile(const std::string& path = kFlyPathFilePath);
// "フライデータ保存": sets FlyPath(0) to (1, N - 3, N) and writes the camera
// block and entries 0..N. A point count outside 0..800 is refused.
bool SaveFlyPathFile();

}  // namespace selkirn
