#pragma once
// An environment variable set (or unset, for a null value) for the life of
// the object, and put back as it was afterwards, also when a test stops
// at a failed assertion. Made without a value it only keeps the variable
// as it is now, for the test to change freely meanwhile.
#include <cstdlib>
#include <optional>
#include <string>

class EnvironmentSetting {
 public:
  explicit EnvironmentSetting(const char* name) : name_(name) {
    if (const char* now = std::getenv(name)) previous_ = now;
  }
  EnvironmentSetting(const char* name, const char* value) : EnvironmentSetting(name) {
    if (value != nullptr) ::setenv(name, value, 1); else ::unsetenv(name);
  }
  ~EnvironmentSetting() {
    if (previous_) ::setenv(name_, previous_->c_str(), 1); else ::unsetenv(name_);
  }
  EnvironmentSetting(const EnvironmentSetting&) = delete;
  EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

 private:
  const char* name_;
  std::optional<std::string> previous_;
};
