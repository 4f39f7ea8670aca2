// The camera file and the fly-path file on their fixed names, behind the
// main window's "Sv", "Ld" and "フライデータ保存".
//
//   camera file:   the camera block
//   fly-path file: the camera block; first frame, last frame, N; N eyes
#pragma once

namespace selkirn {

inline constexpr const char* kCameraFilePath = "C:\\Selkirn\\GXDAT\\syadat\\Syadat.txt";
inline constexpr const char* kFlyPathFilePath = "C:\\Selkirn\\CGXDAT\\flyData\\Syadatfly.txt";

// "Sv": writes the camera block. False (and told) when it was not saved.
bool SaveCameraFile();
// "Ld": reads the camera block and derives the working angles and the
// picture scales. A missing, short or malformed file keeps the camera as
// it was and says so.
bool LoadCameraFile();
// "フライデータ保存": sets FlyPath(0) to (1, N - 3, N) and writes the camera
// block and entries 0..N. A point count outside 0..800 is refused.
bool SaveFlyPathFile();

}  // namespace selkirn
