// Writes the fuzzer's first inputs into a folder: a short save as a stream, and its texts as plain lines.

#include <filesystem>
#include <fstream>

#include "core/progress/progress.hpp"
#include "core/save/save_system_data.hpp"

int main(int argc, char** argv) {
    using namespace qx;
    if (argc != 2) return 2;
    const std::filesystem::path folder = argv[1];

    Progress progress;
    progress.levelsArraySave.resize(4);
    progress.levelsArraySave[2].bonus = bonus_id::kT2Color;
    progress.levelsArraySave[2].slotPositions = {1, 4, 2};
    const SaveSystemData data(progress);

    std::ofstream stream(folder / "stream", std::ios::binary);
    stream << data.toBytes();
    std::ofstream lines(folder / "lines");
    lines << SaveSystemData::EncryptDecrypt(data.levelsArraySave[2]) << '\n'
          << SaveSystemData::EncryptDecrypt(data.itemsSave[0]) << "\n3912345678,25\n3\n";
    return stream.flush() && lines.flush() ? 0 : 1;
}
