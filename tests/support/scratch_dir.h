#pragma once
// A fresh temporary directory that becomes the current directory for the
// life of the object, and is removed with everything in it afterwards.
// For as long, the user's folder for the program's files (XDG_CONFIG_HOME)
// is a folder inside it, not yet made: a test never finds or changes the
// files of the user who runs the tests.
#include <string>

#include "support/environment_setting.h"

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
  std::string previous_;
  const EnvironmentSetting userFolder_{"XDG_CONFIG_HOME"};
};

std::string readFileBytes(const std::string& path);
void writeFileBytes(const std::string& path, const std::string& bytes);
