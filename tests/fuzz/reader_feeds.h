// The program's readers of outside input, each fed one file's bytes as the
// program would meet them: the bytes are written where the reader looks and
// the reader is called as the command calls it. A feed checks the promise
// every reader makes: a refused file leaves the model, camera, path or map
// picture exactly as they were and says why; a model file taken says
// nothing (a message then is a refusal over a changed model). After a
// completed load the state is put back, so every input meets the same
// program.
//
// The fuzz targets (targets/) and the regression test of the inputs they
// found share these feeds.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace selkirn::fuzzing {

struct FeedResult {
  bool loaded = false;  // the reader took the file
  std::string fault;    // empty, or what the reader broke
};

using Feed = FeedResult (*)(std::string_view bytes);

struct Reader {
  const char* name;  // the corpus and target name: "model_file", ...
  Feed feed;
};

// The readers: model_file (part files included), camera_file,
// fly_path_file, picture (the map-picture check and the picture loader),
// map_texture (the renderer's texture picture), x_frame (an input of the
// ".x" frame joiner), depth_file (a saved frame's depth file) and
// frame_sequence (a saved sequence's path list and frame picture).
const std::vector<Reader>& Readers();
// The feed of a reader by name; nullptr for an unknown name.
Feed FeedNamed(std::string_view name);

// After the program has started (drive C: on a fresh folder): makes the
// small model every input meets and remembers the state to compare with.
void PrepareReaders();

}  // namespace selkirn::fuzzing
