#pragma once

#include "base/message_language.h"

namespace tintfolio {

// Sets the language of the core's messages for one scope, and puts back the one before.
class ScopedMessageLanguage {
 public:
  explicit ScopedMessageLanguage(MessageLanguage language) : previous_(CurrentMessageLanguage()) {
    SetMessageLanguage(language);
  }
  ~ScopedMessageLanguage() { SetMessageLanguage(previous_); }
  ScopedMessageLanguage(const ScopedMessageLanguage&) = delete;
  ScopedMessageLanguage& operator=(const ScopedMessageLanguage&) = delete;

 private:
  MessageLanguage previous_;
};

}  // namespace tintfolio
