#pragma once
// A fresh folder under the tests' temporary directory (or another folder) for files a test
// writes, removed with everything in it at the end of the test.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <stdlib.h>
#include <string>

namespace qelvan::testing_support {

class TempFolder {
  public:
    explicit TempFolder(const std::string& under = testing::TempDir()) {
        std::string pattern = under + "/qelvan-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }

    // Writes `bytes` to the file `name` in the folder (replacing it) and returns its path.
    std::string file(const std::string& name, const std::string& bytes) const {
        const std::string p = path_ + "/" + name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }

  private:
    std::string path_;
};

} // namespace qelvan::testing_support
