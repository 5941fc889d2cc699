// Feeds arbitrary bytes to the reader of the record of sent palettes, which the command line and
// the editor both read from the user's settings. Besides not crashing, whatever it accepts must
// come back as the same record after a write and a second read.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/errors.h"
#include "send/send_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  tintfolio::SendRecord record;
  try {
    record = tintfolio::ParseSendRecord(bytes, "record");
  } catch (const tintfolio::DamagedFileError&) {
    return 0;
  }
  if (tintfolio::ParseSendRecord(tintfolio::FormatSendRecord(record), "record") != record) {
    std::abort();
  }
  return 0;
}
