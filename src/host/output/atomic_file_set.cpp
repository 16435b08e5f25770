#include "host/output/atomic_file_set.hpp"

#include <memory>
#include <vector>

#include "display/program_exit.hpp"
#include "host/output/atomic_file.hpp"

namespace sundotte {

void write_files_atomically(std::span<const FileContents> files) {
  // Until commit, a file that fails takes its own temporary and those of the files
  // before it along (the destructors remove them).
  std::vector<std::unique_ptr<AtomicFile>> pending;
  pending.reserve(files.size());
  for (const FileContents& file : files) {
    pending.push_back(std::make_unique<AtomicFile>(file.path));
    pending.back()->write(file.bytes);
  }
  std::size_t committed = 0;
  try {
    for (; committed < pending.size(); ++committed) pending[committed]->commit();
  } catch (const ProgramExit&) {
    // The files renamed already go again; the rest are still temporaries.
    for (std::size_t i = 0; i < committed; ++i) pending[i]->take_back();
    throw;
  }
}

}  // namespace sundotte
