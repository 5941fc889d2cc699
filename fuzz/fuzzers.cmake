# The libFuzzer targets. Each NAME is built from fuzz/NAME.cpp against the core libraries and
# starts from the seed inputs in fuzz/corpus/NAME/; the test suite runs every one of them.
set(TINTFOLIO_FUZZERS palette_fuzzer export_fuzzer import_fuzzer send_record_fuzzer)
