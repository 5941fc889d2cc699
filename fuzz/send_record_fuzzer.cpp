// Feeds arbitrary bytes to the reader of the record of sent palettes, which the command line and
// the editor both read from the user's settings. Besides not crashing, what it read must come
// back as the same record after a write and a second read, less the lines it left out.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "send/send_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  tintfolio::SendRecord record = tintfolio::ParseSendRecord(bytes, "record");
  record.dropped.clear();
  if (tintfolio::ParseSendRecord(tintfolio::FormatSendRecord(record), "record") != record) {
    std::abort();
  }
  return 0;
}
