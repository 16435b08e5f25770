// A part of the host that is loaded only when it is used (the window with SDL, the video
// encoder with FFmpeg), so that a run without it never maps its libraries. A module is a shared
// object of this program's own, of the same build: found beside the executable (as in the build
// folder), or in the program's library folder, where it is installed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sundotte {

// Where the modules of the program at `executable` are looked for, in order.
std::vector<std::filesystem::path> module_folders(const std::filesystem::path& executable);

class HostModule {
 public:
  // Loads `file` ("sundotte-video.so"). A module that is missing, does not load or comes
  // from another build is a host error, `what` ("the video recorder") naming it.
  HostModule(std::string_view file, std::string_view what);
  ~HostModule();
  HostModule(const HostModule&) = delete;
  HostModule& operator=(const HostModule&) = delete;

  // The module's function `name`, of type Function; a host error when it has none.
  template <typename Function>
  Function& function(const char* name) const {
    return *reinterpret_cast<Function*>(address(name));
  }

 private:
  void* address(const char* name) const;

  std::string what_;
  std::filesystem::path path_;
  void* handle_ = nullptr;
};

}  // namespace sundotte
