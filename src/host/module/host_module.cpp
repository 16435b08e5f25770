#include "host/module/host_module.hpp"

#include <dlfcn.h>

#include <cstring>
#include <system_error>

#include "display/program_exit.hpp"
#include "host/module/module_file.hpp"

namespace sundotte {

namespace {

std::filesystem::path own_executable() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) host_error("cannot find the program's own file (/proc/self/exe): " + error.message());
  return path;
}

std::string dl_message() {
  const char* message = ::dlerror();
  return message != nullptr ? message : "unknown error";
}

}  // namespace

std::vector<std::filesystem::path> module_folders(const std::filesystem::path& executable) {
  const std::filesystem::path folder = executable.parent_path();
  return {folder, (folder / SUNDOTTE_MODULES_FROM_BINARY).lexically_normal()};
}

HostModule::HostModule(std::string_view file, std::string_view what) : what_(what) {
  const std::filesystem::path executable = own_executable();
  const std::vector<std::filesystem::path> folders = module_folders(executable);
  for (const std::filesystem::path& folder : folders) {
    std::error_code ignored;
    if (std::filesystem::exists(folder / file, ignored)) {
      path_ = folder / file;
      break;
    }
  }
  if (path_.empty()) {
    host_error(what_ + " is not installed: no " + std::string(file) + " beside " +
               executable.string() + " nor in " + folders[1].string());
  }
  check_module_file(path_, what_);
  // Loaded for the rest of the process: the libraries a module maps may keep threads
  // and exit handlers of their own.
  handle_ = ::dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle_ == nullptr) host_error("cannot load " + what_ + ": " + dl_message());
  const auto* version = static_cast<const char*>(::dlsym(handle_, "sundotte_module_version"));
  if (version == nullptr || std::strcmp(version, SUNDOTTE_VERSION) != 0) {
    ::dlclose(handle_);
    host_error(what_ + " " + path_.string() + " is of another version than sundotte " +
               SUNDOTTE_VERSION);
  }
}

HostModule::~HostModule() {
  ::dlclose(handle_);
}

void* HostModule::address(const char* name) const {
  void* found = ::dlsym(handle_, name);
  if (found == nullptr) host_error(what_ + " " + path_.string() + " has no " + name);
  return found;
}

}  // namespace sundotte
