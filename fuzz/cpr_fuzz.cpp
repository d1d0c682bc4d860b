// Any bytes as a Channel project: the ".cpr" description up to the first
// NUL byte, then the point data (".crc" or ".rec"). Every CRY file that
// the description names reads as the description's own text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "crystal/cpr_reader.h"
#include "crystal/ebsd_import.h"
#include "crystal/ini_file.h"

namespace {

class MemoryCompanions : public vornet::crystal::EbsdCompanionFiles {
 public:
  MemoryCompanions(std::string description, std::string data, bool has_data)
      : description_(std::move(description)),
        data_(std::move(data)),
        has_data_(has_data) {}

  bool Exists(std::string_view extension) override {
    return has_data_ && extension != ".prj";
  }
  std::unique_ptr<std::istream> Open(std::string_view extension) override {
    if (!Exists(extension)) return nullptr;
    return std::make_unique<std::istringstream>(data_);
  }
  std::unique_ptr<std::istream> OpenCry(std::string_view name,
                                        std::string& looked_up) override {
    looked_up = std::string(name);
    if (name.size() % 2 == 1) return nullptr;  // some files are missing
    return std::make_unique<std::istringstream>(description_);
  }

 private:
  std::string description_;
  std::string data_;
  bool has_data_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = bytes.find('\0');
  const std::string text(bytes.substr(0, nul));
  const std::string points =
      nul == std::string_view::npos ? "" : std::string(bytes.substr(nul + 1));
  const vornet::crystal::CprDescription description(
      vornet::crystal::IniFile::Parse(text));
  MemoryCompanions files(text, points, nul != std::string_view::npos);
  vornet::crystal::EulerData euler;
  const vornet::crystal::EbsdImportReport report =
      vornet::crystal::ImportCpr(description, "fuzz.cpr", files, euler);
  if (euler.phases.size() >
      static_cast<std::size_t>(vornet::crystal::kMaxCprPhases)) {
    __builtin_trap();
  }
  // At most one row per 25 bytes of point data (the smallest record).
  if (euler.rows.size() > points.size() / 25) __builtin_trap();
  if (report.status.ok() != report.show_view) __builtin_trap();
  return 0;
}
