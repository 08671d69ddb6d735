/*
 * Renders the notes table named first on the command line and writes each clip as a WAV file into
 * Audio under the second.
 */
#include <stdexcept>

#include "common/files.h"
#include "common/tool_main.h"
#include "sound/synthesiser.h"

int main(int argc, char** argv) {
    using namespace quorix::content;
    return RunTool([&] {
        if (argc != 3) throw std::invalid_argument("usage: make_sounds NOTES_TABLE ASSETS_DIR");
        for (const auto& [name, samples] : SynthesiseClips(Table::Load(argv[1]))) {
            WriteFile(Path(argv[2]) / "Audio" / (name + ".wav"), EncodeWav(samples));
        }
    });
}
